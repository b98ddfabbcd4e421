#include "model/devmode_dump.h"

#include <utility>

#include "platform/bytes.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kDevmodeLog;

constexpr std::pair<DWORD, const wchar_t*> kFlagNames[] = {
    {PDMFLAG_ROTATED, L"ROTATED"},
    {MIRRORED, L"MIRRORED"},
    {MULTICOL, L"MULTICOL"},
    {BARCODE_AUTOCORR, L"BARCODE_AUTOCORR"},
    {BARCODE_FNC1_ENDE, L"BARCODE_FNC1_ENDE"},
    {JOBDRUCK, L"JOBDRUCK"},
    {JOBDRUCK_SORTIERT, L"JOBDRUCK_SORTIERT"},
};

void LogField(const wchar_t* name, const std::wstring& value) {
    DebugPrintW(L"\t %-22s = %s\r\n", name, value);
}

void LogField(const wchar_t* name, std::integral auto value) {
    LogField(name, std::to_wstring(value));
}

std::wstring DescribeFlags(DWORD dwFlags) {
    std::wstring text = Format(L"0x%x", dwFlags);
    for (const auto& [bit, name] : kFlagNames) {
        if (dwFlags & bit) text += Format(L" %s", name);
    }
    return text;
}

}  // namespace

bool Dump(const ZT_DEVMODE& dm) {
    if (dm.dmOEMExtra.dwSize < kDevmodeSize || dm.dmOEMExtra.dwSignature != kDevmodeSignature) {
        kLog.Error(L"Dump(POEMDEV) unknown private OEM DEVMODE.  ");
        return false;
    }
    if (!IsDebugFileOpen()) return true;

    kLog(L"Dump(POEMDEV) ");
    LogField(L"dwSize", dm.dmOEMExtra.dwSize);
    LogField(L"dwFlags", DescribeFlags(dm.dwFlags));
    LogField(L"dwLabelType", dm.dwLabelType);
    LogField(L"dwGap", dm.dwGap);
    LogField(L"dwMaterial", dm.dwMaterial);
    LogField(L"sMultiColNumber", dm.sMultiColNumber);
    LogField(L"dwMultiLabelWidth", dm.dwMultiLabelWidth);
    LogField(L"dwMultiGapWidth", dm.dwMultiGapWidth);
    LogField(L"lXOffset", dm.lXOffset);
    LogField(L"lYOffset", dm.lYOffset);
    LogField(L"wPrioritaet", dm.wPrioritaet);
    LogField(L"dmPaperSize", dm.ShortDevmode.dmPaperSize);
    LogField(L"dmPaperLength", dm.ShortDevmode.dmPaperLength);
    LogField(L"dmPaperWidth", dm.ShortDevmode.dmPaperWidth);
    LogField(L"dmOrientation", dm.ShortDevmode.dmOrientation);
    LogField(L"wFarbband", dm.wFarbband);
    LogField(L"wDruckmodus", dm.wDruckmodus);
    return true;
}

void DebugDevmode(const wchar_t* caller, const DEVMODEW& publicDm) {
    if (!IsDebugFileOpen()) return;
    const auto logOptional = [&](const wchar_t* name, DWORD bit, const std::wstring& value) {
        LogField(name, value + (publicDm.dmFields & bit ? L" valid" : L" not used"));
    };

    kLog(L"DebugDevmode() %s ", caller);
    LogField(L"dmDeviceName", TextFrom(BytesOf(publicDm.dmDeviceName)));
    LogField(L"dmSpecVersion", Format(L"0x%x", publicDm.dmSpecVersion));
    LogField(L"dmDriverVersion", Format(L"0x%x", publicDm.dmDriverVersion));
    LogField(L"dmFields", Format(L"0x%x", publicDm.dmFields));
    LogField(L"dmDriverExtra", publicDm.dmDriverExtra);
    LogField(L"dmSize", publicDm.dmSize);
    logOptional(L"dmOrientation", DM_ORIENTATION, std::to_wstring(publicDm.dmOrientation));
    logOptional(L"dmPaperSize", DM_PAPERSIZE, std::to_wstring(publicDm.dmPaperSize));
    logOptional(L"dmPaperLength", DM_PAPERLENGTH, std::to_wstring(publicDm.dmPaperLength));
    logOptional(L"dmPaperWidth", DM_PAPERWIDTH, std::to_wstring(publicDm.dmPaperWidth));
    logOptional(L"dmFormName", DM_FORMNAME, TextFrom(BytesOf(publicDm.dmFormName)));
    logOptional(L"dmColor", DM_COLOR, std::to_wstring(publicDm.dmColor));
}

}  // namespace zt
