#include "core/driver_event.h"

#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kDriverEventLog;

void LogEvent(const wchar_t* event, DWORD level, const DRIVER_INFO_2W* driver) {
    kLog(L"hrOEMDriverEvent(%s) dwLevel: %d ", event, level);
    if (driver && driver->pName) kLog(L"hrOEMDriverEvent(%s) pName: %s ", event, driver->pName);
}

}  // namespace

HRESULT hrOEMDriverEvent(DWORD event, DWORD level, const BYTE* driverInfo) {
    // From level 2 on, the records begin alike.
    const auto* driver = reinterpret_cast<const DRIVER_INFO_2W*>(driverInfo);
    switch (event) {
        case DRIVER_EVENT_INITIALIZE:
            LogEvent(L"DRIVER_EVENT_INITIALIZE", level, level == 3 ? driver : nullptr);
            return S_OK;
        case DRIVER_EVENT_DELETE:
            LogEvent(L"DRIVER_EVENT_DELETE", level, level >= 2 ? driver : nullptr);
            return S_OK;
        default:
            return E_FAIL;
    }
}

}  // namespace zt
