// A module's exported function under its true type.
#pragma once

#include <bit>

#include "platform/win32.h"

namespace host {

// NULL when the module has none of this name.
template <class Function>
Function* Exported(HMODULE module, const char* name) {
    return std::bit_cast<Function*>(GetProcAddress(module, name));
}

}  // namespace host
