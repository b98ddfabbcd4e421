#include "core/devmode_handler.h"

#include <cstring>

#include "core/public_devmode_merge.h"
#include "model/devmode_cache.h"
#include "model/devmode_store.h"
#include "model/recognition.h"
#include "support/allocation.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kDevmodeLog;

// Either block may be of an older layout, and shorter than ZT_DEVMODE.
struct PrivateParts {
    const ZT_DEVMODE* in;
    ZT_DEVMODE* out;

    explicit PrivateParts(const OEMDMPARAM& param)
        : in(static_cast<const ZT_DEVMODE*>(param.pOEMDMIn)), out(static_cast<ZT_DEVMODE*>(param.pOEMDMOut)) {}
    explicit operator bool() const { return in && out; }
};

// Unless the application manages the size, the printer's stored settings replace the job's.
void ConvertOEMDevmode(HANDLE hPrinter, const std::wstring& printerName, PrivateParts parts, WORD wPrioritaet) {
    const OEM_DMEXTRAHEADER in = parts.in->dmOEMExtra;
    const OEM_DMEXTRAHEADER out = parts.out->dmOEMExtra;
    if (in.dwSignature != out.dwSignature) {
        kLog(L"Unknown DEVMODE signature, pOEMDMIn ignored.");
    } else if (wPrioritaet != kSizeByApplication) {
        if (const auto stored = ReadCachedDevmode(hPrinter, printerName)) {
            std::memcpy(parts.out, &*stored, std::min({in.dwSize, out.dwSize, DWORD{kDevmodeSize}}));
        }
    }
    parts.out->dmOEMExtra = kDevmodeHeader;
    kLog(L"ConvertOEMDevmode() Ende ");
}

bool ForbidsCollation(const ZT_DEVMODE& dm) {
    return dm.dmOEMExtra.dwSize >= offsetof(ZT_DEVMODE, dwFlags) + sizeof dm.dwFlags && (dm.dwFlags & AUTO_COLLATE_OFF);
}

bool AnswerSize(OEMDMPARAM& param) {
    param.cbBufSize = kDevmodeSize;
    kLog(L"hrOEMDevMode(OEMDM_SIZE) pOemDMParam->cbBufSize: %d ", param.cbBufSize);
    return true;
}

bool WriteDefaults(OEMDMPARAM& param) {
    if (!param.pOEMDMOut) {
        kLog.Error(L"hrOEMDevMode(OEMDM_DEFAULT) pOEMDevOut ERROR.");
        return false;
    }
    SetDevmodeDefaults(*PrivateParts(param).out, GetDocFeaturesIntern(param.hPrinter));
    param.cbBufSize = kDevmodeSize;
    return true;
}

// Older layouts are converted when stored settings are read; here the output keeps the settings it holds.
bool Convert(OEMDMPARAM& param) {
    if (const PrivateParts parts{param}) ConvertOEMDevmode(param.hPrinter, {}, parts, kSizeByApplication);
    return true;
}

bool Merge(OEMDMPARAM& param) {
    const PrivateParts parts(param);
    if (!parts) {
        kLog.Error(L"hrOEMDevMode(OEMDM_MERGE) ERROR.");
        return false;
    }
    const std::wstring printerName = GetRealPrinterName(param.hPrinter);
    const DevmodeFtkn stored = ReadDevmodeFtknSettings(param.hPrinter, printerName);
    kLog(
        L"hrOEMDevMode(OEMDM_MERGE) wPrioritaet: %d, wDruckmodus: %d, wFarbband: %d, wForceColor: %d, "
        L"dwDocFeatures: 0x%x, wFormSizeID: %d ",
        stored.wPrioritaet, stored.wDruckmodus, stored.wFarbband, stored.wForceColor, stored.dwDocFeatures,
        stored.wFormSizeID);
    ConvertOEMDevmode(param.hPrinter, printerName, parts, stored.wPrioritaet);
    if (!param.pPublicDMOut) return true;

    DEVMODEW& out = *param.pPublicDMOut;
    MergePaper(param.hPrinter, stored, parts.out->ShortDevmode, param.pPublicDMIn, out);
    if (ForbidsCollation(*parts.out) || ForbidsCollation(*parts.in)) out.dmFields &= ~DM_COLLATE;
    MergeColour(stored, out);
    return true;
}

using Request = bool (*)(OEMDMPARAM&);
constexpr std::pair<DWORD, Request> kRequests[] = {
    {OEMDM_SIZE, AnswerSize},
    {OEMDM_DEFAULT, WriteDefaults},
    {OEMDM_CONVERT, Convert},
    {OEMDM_MERGE, Merge},
};

}  // namespace

HRESULT hrOEMDevMode(DWORD dwMode, OEMDMPARAM* pOemDMParam) {
    for (const auto& [mode, answer] : kRequests) {
        if (mode != dwMode || !pOemDMParam) continue;
        if (!answer(*pOemDMParam)) return E_FAIL;
        LogAllocations(kLog, L"Ende von hrOEMDevMode()");
        return S_OK;
    }
    kLog.Error(L"hrOEMDevMode() ERROR_INVALID_PARAMETER, dwMode: %u ", dwMode);
    SetLastError(ERROR_INVALID_PARAMETER);
    return E_FAIL;
}

}  // namespace zt
