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

// Calls `query(buffer, size, &needed)`, which returns a Windows error, until the buffer is large enough.
template <class Query>
Result<Bytes> QuerySized(Query&& query) {
    // More than two rounds are needed only when the value grows between two calls.
    constexpr int kRounds = 4;
    // Room for any one record: Wine's GetPrinterDriver clears a whole record, however small the buffer is said to be.
    constexpr size_t kFirstSize = 256;
    Bytes buffer(kFirstSize);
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
