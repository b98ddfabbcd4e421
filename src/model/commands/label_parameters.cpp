#include "model/commands/command_block.h"
#include "model/devmode_store.h"
#include "model/recognition.h"
#include "model/settings_store.h"

namespace zt {
namespace {

// The size fields are signed in name only: a label may be longer than 32767 tenths.
DWORD Hundredths(short tenths) {
    return static_cast<WORD>(tenths) * 10;
}

void AddLabel(CommandBlock& block, const ZT_DEVMODE& dm, DWORD features) {
    constexpr DWORD kMostLanes = 9, kWidestLane = 99999;
    const bool hasGaps = !(features & DOC_FEATURE_ONLY_CONTINUOUS);
    const bool continuous = dm.dwLabelType == kLabelContinuous;
    const bool lanes = dm.dwFlags & MULTICOL;
    block.Add({
        {hasGaps, "FCDA--r%d-------", continuous},
        {features & DOC_FEATURE_MATERIAL, "FCDNC-r%04u----", dm.dwMaterial},
        {features & DOC_FEATURE_MULTICOL, "FCCHA-r%u-------",
         lanes ? std::min<DWORD>(dm.sMultiColNumber, kMostLanes) : 1},
        {features & DOC_FEATURE_MULTICOL && lanes, "FCCHB-r%03u-----",
         std::min<DWORD>(dm.dwMultiLabelWidth + dm.dwMultiGapWidth, kWidestLane)},
        {features & DOC_FEATURE_ROTATE180, "FCDN--r%d-------", dm.dwFlags & PDMFLAG_ROTATED && !lanes},
        {features & DOC_FEATURE_MIRROR, "FCDO--r%d-------", dm.dwFlags & MIRRORED && !lanes},
        {features & (DOC_FEATURE_ALIGNMENT | DOC_FEATURE_CALIBRATE), "FCCJ--r%u-------",
         features & DOC_FEATURE_CALIBRATE ? WORD{kAlignCentre} : dm.dwAusrichtung},
        {kAlways, "FCCL--r%07u-", Hundredths(dm.ShortDevmode.dmPaperLength)},
        {hasGaps, "FCCM--r%05u---", continuous ? 0 : dm.dwGap * 10},
        {kAlways, "FCCO--r%07u-", Hundredths(dm.ShortDevmode.dmPaperWidth)},
    });
}

void AddPrintParameters(CommandBlock& block, const ZT_DEVMODE& dm, const LabelCapabilities& printer) {
    const DWORD features = printer.dwFeaturePrint;
    const bool spindra = printer.dwDeviceOptionsFlags & DEVICE_OPTION_SPINDRA;
    const bool hasSpeed = features & PRINTFLAG_SPEED && (!spindra || printer.OptionSpindra == kSpindraCType);
    const bool twoColours = printer.dwDocFeatures & DOC_FEATURE_COLORPRINT;
    block.Add({
        {features & PRINTFLAG_Y_OFFSET, WithSign("FCCD--r%c%03ld----", dm.lYOffset)},
        {features & PRINTFLAG_X_OFFSET, WithSign("FCCE--r%c%03ld----", dm.lXOffset)},
        {hasSpeed, "FCAA--r%03lu-----", spindra ? dm.dwSpeed_Spind_c : dm.dwSpeed},
        {features & PRINTFLAG_CONTRAST, "FCAB--r%03lu-----", dm.dwContrast},
        {features & PRINTFLAG_CONTRAST && twoColours, "FCAB-2r%03lu-----", dm.wColorContrast},
    });
}

}  // namespace

std::string LabelParameters(const ZT_DEVMODE& dm, const LabelCapabilities& printer, Framing framing) {
    CommandBlock block(framing);
    AddLabel(block, dm, printer.dwDocFeatures);
    AddPrintParameters(block, dm, printer);
    return block.text();
}

std::optional<std::string> FillLabelParam_ServicePage(DWORD dwFeaturePrint, HANDLE hPrinter,
                                                      const std::wstring& printerName, Framing framing) {
    const auto dm = ReadDevmodeSettings(hPrinter);
    if (!dm) {
        kCommandLog.Error(L"FillLabelParam_ServicePage() ReadDevmodeSettings failed");
        return std::nullopt;
    }
    const auto options = ReadStoredRecord<PrinterOptions>(printerName, REG_KEY_OPTIONS, hPrinter);
    return LabelParameters(*dm,
                           {.dwFeaturePrint = dwFeaturePrint,
                            .dwDocFeatures = GetDocFeaturesIntern(hPrinter),
                            .dwDeviceOptionsFlags = GetDeviceOptionsFlagsIntern(hPrinter),
                            .OptionSpindra = options.value_or(PrinterOptions{}).OptionSpindra},
                           framing);
}

}  // namespace zt
