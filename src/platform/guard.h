// The guards that keep exceptions and faults from travelling further than they should.
#pragma once

#include <new>

#include "platform/win32.h"

namespace zt {

// The boundary to Windows: no exception leaves a COM method, a dialog procedure or a callback.
template <class Value, class Body>
Value Guarded(Value onException, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return onException;
    }
}

template <class Body>
HRESULT GuardedComCall(Body&& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

namespace detail {
bool CallUnderFaultHandler(bool (*function)(void*), void* argument);
}

// Runs `body` under a structured exception handler; false when it faulted or threw. Meant for calls into system code
// that third parties extend (shell, network providers), never as a substitute for a bounds check.
template <class Body>
bool RunsWithoutFault(Body body) {
    const auto call = [](void* argument) {
        return Guarded(false, [&] {
            (*static_cast<Body*>(argument))();
            return true;
        });
    };
    return detail::CallUnderFaultHandler(call, &body);
}

}  // namespace zt
