#include "platform/guard.h"

namespace zt::detail {

// The handler covers calls only, so the work has to stay behind a function pointer.
bool CallUnderFaultHandler(bool (*function)(void*), void* argument) {
    __try {
        return function(argument);
    } __except (EXCEPTION_EXECUTE_HANDLER) {
        return false;
    }
}

}  // namespace zt::detail
