// The allocators' counts of live blocks, which show leaks in the log, and objects on UNIDRV's heap.
#pragma once

#include <atomic>
#include <new>

#include "platform/win32.h"
#include "support/log.h"

namespace zt {

inline std::atomic<int> iNewZaehler;     // from operator new
inline std::atomic<int> iHAllocZaehler;  // from a Windows heap
inline std::atomic<int> iMAllocZaehler;  // from malloc, other than for operator new

// Logs the three counts behind the name of the place that asks.
inline void LogAllocations(const Log& log, const wchar_t* place) {
    log(L"%s iHAllocZaehler: %d, iNewZaehler: %d, iMAllocZaehler: %d ", place, iHAllocZaehler.load(),
        iNewZaehler.load(), iMAllocZaehler.load());
}

// A copy of the record on the heap; NULL without memory. Records must own nothing, since UNIDRV may drop its heap
// without telling us.
template <class Record>
    requires std::is_trivially_destructible_v<Record>
Record* CopyToHeap(HANDLE heap, const Record& record) {
    void* block = HeapAlloc(heap, HEAP_ZERO_MEMORY, sizeof(Record));
    if (!block) return nullptr;
    ++iHAllocZaehler;
    return new (block) Record(record);
}

inline bool FreeFromHeap(HANDLE heap, void* block) {
    if (!HeapFree(heap, 0, block)) return false;
    --iHAllocZaehler;
    return true;
}

}  // namespace zt
