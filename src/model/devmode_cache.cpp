#include "model/devmode_cache.h"

#include <atomic>
#include <mutex>

#include "model/devmode_store.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kDevmodeLog;

// What a devmode was read for. Handle values are reused, so only the name tells that it is still the same printer.
struct Reading {
    HANDLE hPrinter = nullptr;
    std::wstring printerName;
    unsigned changes = 0;

    bool operator==(const Reading&) const = default;
};

std::atomic<unsigned> gChanges;

// The spooler merges the jobs of several printers at once. It is not called with the lock held, as it may merge in
// turn.
std::mutex gCacheLock;
Reading gCachedReading;
std::optional<ZT_DEVMODE> gCachedDevmode;

}  // namespace

std::optional<ZT_DEVMODE> ReadCachedDevmode(HANDLE hPrinter, const std::wstring& printerName) {
    const Reading reading{hPrinter, printerName, gChanges};
    if (const std::scoped_lock lock(gCacheLock); gCachedDevmode && !printerName.empty() && reading == gCachedReading) {
        kLog(L"ConvertOEMDevmode() verwende gespeicherte DevmodeSettings ");
        return gCachedDevmode;
    }
    const auto stored = ReadDevmodeSettings(hPrinter);
    const std::scoped_lock lock(gCacheLock);
    gCachedReading = reading;
    gCachedDevmode = stored;
    return stored;
}

void InvalidateDevmodeCache() {
    ++gChanges;
}

}  // namespace zt
