// The ask-the-size-then-call dance of the spooler, the registry and the security calls.
#pragma once

#include "platform/bytes.h"
#include "platform/result.h"

namespace zt {

inline DWORD ErrorOf(BOOL succeeded) {
    if (succeeded) return ERROR_SUCCESS;
    const DWORD error = GetLastError();
    return error == ERROR_SUCCESS ? ERROR_GEN_FAILURE : error;
}

// Room for most stored values, which then take a single call.
inline constexpr size_t kUsualValueSize = 4096;

// Calls `query(buffer, size, &needed)`, which returns a Windows error, until the buffer is large enough.
// The first call gets no buffer unless `firstGuess` says so: Wine's spooler writes past one that holds only a part of
// its records.
template <class Query>
Result<Bytes> QuerySized(Query&& query, size_t firstGuess = 0) {
    // More than two rounds are needed only when the value grows between two calls.
    constexpr int kRounds = 4;
    Bytes buffer(firstGuess);
    for (int round = 0; round < kRounds; ++round) {
        DWORD needed = 0;
        const DWORD error = query(buffer.data(), static_cast<DWORD>(buffer.size()), &needed);
        if (error == ERROR_SUCCESS) {
            buffer.resize(std::min<size_t>(needed, buffer.size()));
            return buffer;
        }
        if (error != ERROR_MORE_DATA && error != ERROR_INSUFFICIENT_BUFFER) return Failure{error};
        buffer.resize(needed);
    }
    return Failure{ERROR_MORE_DATA};
}

}  // namespace zt
