// The outcome of a system call: a value, or the Windows error that prevented it.
#pragma once

#include <optional>
#include <utility>

#include "platform/win32.h"

namespace zt {

struct Failure {
    DWORD error = GetLastError();
};

template <class T>
class Result : public std::optional<T> {
public:
    Result(T value) : std::optional<T>(std::move(value)) {}
    Result(Failure failure) : error_(failure.error) {}

    DWORD error() const { return error_; }

private:
    DWORD error_ = ERROR_SUCCESS;
};

}  // namespace zt
