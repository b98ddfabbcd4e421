#include "core/plugin_info.h"

#include <cstring>

#include "platform/plugin_interface.h"
#include "records/devmode.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kGetInfoLog;

constexpr wchar_t kProfileName[] = L"OEMPROFILE.icm";
constexpr ULONG kProfileSize = 32;
static_assert(sizeof kProfileName <= kProfileSize);

HRESULT FailWith(DWORD error) {
    SetLastError(error);
    return E_FAIL;
}

}  // namespace

HRESULT hrGetInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed) {
    if (!needed || (mode != OEMGI_GETSIGNATURE && mode != OEMGI_GETVERSION && mode != OEMGI_GETPUBLISHERINFO)) {
        kLog(L"hrGetInfo() exit pcbNeeded is NULL! INVALID_PARAMETER\r");
        if (needed) *needed = 0;
        return FailWith(ERROR_INVALID_PARAMETER);
    }
    kLog(L"hrGetInfo() entry. \r");
    *needed = sizeof(DWORD);
    if (!buffer || size < *needed) {
        kLog(L"hrGetInfo() exit insufficient buffer!\r");
        return FailWith(ERROR_INSUFFICIENT_BUFFER);
    }
    if (mode == OEMGI_GETPUBLISHERINFO) {
        kLog(L"hrGetInfo() exit mode not supported.\r");
        *needed = 0;
        return FailWith(ERROR_NOT_SUPPORTED);
    }
    const DWORD answer = mode == OEMGI_GETSIGNATURE ? kDevmodeSignature : kDevmodeVersion;
    std::memcpy(buffer, &answer, sizeof answer);
    kLog(L"hrGetInfo() exit S_OK, (*pBuffer is %#x).\r", answer);
    return S_OK;
}

HRESULT NameColorProfile(ULONG queryMode, void* data, ULONG* dataSize, ULONG* flags) {
    if (queryMode != QCP_DEVICEPROFILE) return E_FAIL;
    if (!dataSize) return FailWith(ERROR_INVALID_PARAMETER);
    if (!data || *dataSize < kProfileSize) {
        *dataSize = kProfileSize;
        return FailWith(ERROR_INSUFFICIENT_BUFFER);
    }
    if (!flags) return FailWith(ERROR_INVALID_PARAMETER);
    std::memcpy(data, kProfileName, sizeof kProfileName);
    *dataSize = kProfileSize;
    *flags = QCP_PROFILEDISK;
    return S_OK;
}

}  // namespace zt
