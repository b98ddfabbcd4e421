#include <cmath>

#include "model/commands/command_block.h"
#include "records/model_flags.h"
#include "support/number.h"

namespace zt {
namespace {

constexpr DWORD kModeOff = 0;
constexpr DWORD kModeNotSent = 0xFFFFFFFF;

std::string InMillimetres(const char* format, LONG tenths) {
    return Format(format, Narrow(FormatTenths(tenths)));
}

// The list of photocells has four common entries; what follows them depends on the model.
DWORD PhotocellNumber(DWORD dwPhotocellType, DWORD features) {
    constexpr DWORD kLastCommon = 3, kUltrasonic = 4, kSecondNormal = 5;
    if (dwPhotocellType <= kLastCommon) return dwPhotocellType;
    if (features & PHOTOCELLFLAG_ULTRASONIC) return kUltrasonic;
    return features & PHOTOCELLFLAG_NORMAL_2 ? kSecondNormal : dwPhotocellType;
}

void FillPhotocellParam(CommandBlock& block, const PhotocellParam& photocell, DWORD features) {
    constexpr DWORD kRibbonControlStrong = 2;
    const char on = photocell.dwRibbonControl != 0 ? '1' : '0';
    const char strong = photocell.dwRibbonControl == kRibbonControlStrong ? '1' : '0';
    block.Add({
        {features & PHOTOCELLFLAG_TYPE,
         Format("FCDE--r%1lu-------", PhotocellNumber(photocell.dwPhotocellType, features)),
         Format("\t// Photocell Type %d \n", photocell.dwPhotocellType)},
        {features & kAnyRibbonControl, Format("FCDB--r%c%c------", on, strong),
         Format("\t// Ribbon-Control OnOff:%c - WeakStrong:%c \n", on, strong)},
    });
}

void FillShiftOptimParam(CommandBlock& block, const ShiftOptimParam& shift) {
    block.Add({
        {kAlways, WithSign("FCDRFCr%c%04ld---", shift.lRCorrection, '0'),
         Format("\t// R correction %d \n", shift.lRCorrection)},
        {kAlways, WithSign("FCDRSXr%c%05d--", shift.lXShift), InMillimetres("\t// X Shift %s \n", shift.lXShift)},
        {kAlways, WithSign("FCDRSYr%c%05d--", shift.lYShift), InMillimetres("\t// Y Shift %s \n", shift.lYShift)},
        {kAlways, "FCDRSRr%06d--", shift.dwLanes, "\t// lanes %d \n"},
        {kAlways, WithSign("FCDRSZr%c%05d--", shift.lRShift), InMillimetres("\t// R Shift %s \n", shift.lRShift)},
    });
}

// Without an offset of its own, a dispenser or cutter uses the printer's one tear-off offset.
constexpr char kSharedOffset[] = "FCCC--r+%03ld----";

// True when the dispenser has taken the shared offset.
bool FillDispenserParam(CommandBlock& block, const ZT_DEVMODE& dm, DWORD features, bool mounted) {
    const DWORD mode = mounted ? dm.dispenser_dwMode : kModeOff;
    if (mode == kModeNotSent) return false;
    block.Add({{kAlways, "FCDC--r%1lu-------", mode, "\t// Dispenser Mode %d \n"}});
    if (mode == kModeOff) return false;

    const bool ownOffset = features & DISPENSERFLAG_SEPARATE_OFFSET;
    block.Add({
        {!(features & DISPENSERFLAG_NO_LEVEL), "FCCF--r+%02lu-----", dm.dispenser_dwPhotocellLevel,
         "\t// Dispenser PhotocellLevel %d \n"},
        {kAlways, ownOffset ? "FCSDA-r+%03ld----" : kSharedOffset, dm.dispenser_dwOffset,
         "\t// Dispenser extra Offset %d \n"},
    });
    return !ownOffset;
}

void FillCutterParam(CommandBlock& block, const ZT_DEVMODE& dm, DWORD features, bool mounted, bool sharedOffsetSent) {
    constexpr DWORD kFirstIntervalMode = 4, kSecondIntervalMode = 5;
    DWORD mode = mounted ? dm.cutter_dwMode : kModeOff;
    if (mode == kModeNotSent) return;
    if (mode == kRetiredCutterMode) mode = kRetiredCutterModeSuccessor;
    block.Add({{kAlways, "FCDD--r%1lu-------", mode, "\t// Cuttermode %d \n"}});
    if (mode == kModeOff) return;

    const bool ownOffset = features & CUTTERFLAG_SEPARATE_OFFSET;
    const DWORD widthMm = std::lround(static_cast<LONG>(dm.cutter_dwCutWidth) / 10.0);
    block.Add({
        {mode == kFirstIntervalMode || mode == kSecondIntervalMode, "FBBD--r%04lu----", dm.cutter_dwInterval,
         "\t// Cutter Intervall %d \n"},
        {ownOffset || !sharedOffsetSent, ownOffset ? "FCSCA-r+%03ld----" : kSharedOffset,
         static_cast<DWORD>(dm.cutter_lOffset), "\t// Cutteroffset %d \n"},
        {features & CUTTERFLAG_DOUBLE_CUT, "FCSCB-r+%03ld----", dm.cutter_dwDoubleCut, "\t// Doublecut %d \n"},
        {features & CUTTERFLAG_CUT_WIDTH, "FCSCC-r%03ld-----", widthMm, "\t// Cutwidth %d \n"},
        {features & CUTTERFLAG_CONTROL, "FCSCD-r%lu-------", dm.cutter_wControl, "\t// Cutter Control-Flag %d \n"},
    });
}

void FillScannerParam(CommandBlock& block, const ZT_DEVMODE& dm, bool mounted) {
    constexpr DWORD kCompareAll = 1, kCompareMarked = 4;  // one and the same mode to the printer
    DWORD mode = mounted ? dm.scanner_dwMode : kModeOff;
    if (mode == kCompareMarked) mode = kCompareAll;
    // The printer counts from 0, and has one digit for each count.
    const auto digit = [](DWORD count) { return count > 0 ? count - 1 : 0; };
    block.Add({{kAlways,
                Format("FCDM--r%1lu%1lu%1lu%1lu----", mode, dm.scanner_dwPort, digit(dm.scanner_dwNoReads),
                       digit(dm.scanner_dwFeedLabels)),
                "\t// Scanner \r\n"}});
    if (mode == kModeOff) return;

    block.Add({
        {kAlways, Format("FCDMA-r%04lu----", dm.scanner_dwOffset),
         InMillimetres("\t// Scan offset %s mm \n", dm.scanner_dwOffset)},
        {kAlways, Format("FCDMB-r%04lu----", dm.scanner_dwLength),
         InMillimetres("\t// Scan lenght %s mm \n", dm.scanner_dwLength)},
        {kAlways, "FCDMC-r%1lu-------", dm.scanner_dwScan, "\t// Scan mode \n"},
        {kAlways, "FCDMD-r%04lu----", dm.scanner_dwDelay, "\t// Scan delay %d ms \n"},
        {kAlways, "FCDME-r%04lu----", dm.scanner_dwTimeout, "\t// Scan timeout %d ms \n"},
    });
}

void FillApplicatorParam(CommandBlock& block, const ZT_DEVMODE& dm, bool mounted) {
    const DWORD mode = mounted ? dm.applicator_dwMode : kModeOff;
    const bool on = static_cast<LONG>(mode) > 0;
    block.Add({
        {kAlways, "FCPA--r%u-------", mode, "\t// Applicator working mode %d \n"},
        {on, "FCPB--r%u-------", dm.applicator_dwApplMode, "\t// Applicator application mode %d \n"},
        {on, "FCPC--r%04u----", dm.applicator_dwDelayAirOn, "\t// Applicator delay air on %d [ms] \n"},
        {on, "FCPD--r%04u----", dm.applicator_dwDelayAirOff, "\t// Applicator delay air off %d [ms] \n"},
        {on, "FCPE--r%u-------", dm.applicator_dwVacuumControl, "\t// Applicator vacuum control \n"},
        {on, "FCPF--r%04u----", dm.applicator_dwBlowtime, "\t// Applicator blowtime %d [ms] \n"},
        {on, "FCPG--r%u-------", dm.applicator_dwWaitPosition, "\t// Applicator waitposition \n"},
        {on, "FCPH--r%04u----", dm.applicator_dwRollTime, "\t// Applicator enrolltime %d [ms] \n"},
        {on, "FCPK--r%04u----", dm.applicator_dwCleaningTime, "\t// Applicator cleaningtime %d [ms] \n"},
        {on, "FCPL--r%04u----", dm.applicator_dwTimeoutHub, "\t// Applicator Timeout Hub %d [ms] \n"},
        {on, "FCPM--r%01u-------", dm.applicator_dwPressureControl, "\t// Applicator pressure control \n"},
        {on, "FCPN--r%04u----", dm.applicator_dwPressureTime, "\t// Applicator pressure time %d [ms] \n"},
        {on, "FCPO--r%04u----", dm.applicator_dwVacuumDelay, "\t// Applicator vacuum delay %d [ms] \n"},
    });
}

void FillExitDevices(CommandBlock& block, const ZT_DEVMODE& dm, const FeatureWords& features,
                     const DEVICE_OPTIONS& options) {
    const PrinterOptions& equipment = options.printerOptions;
    const auto adjustable = [&](const Device& device) { return IsAdjustable(equipment, device); };
    const auto mounted = [&](const Device& device) { return IsMounted(equipment, device); };

    bool sharedOffsetSent = false;
    if (const DWORD dispenser = FeaturesOf(equipment, features, kDispenser);
        dispenser && dm.dispenser_dwMode != kDispenserModeNotSet) {
        sharedOffsetSent = FillDispenserParam(block, dm, dispenser, mounted(kDispenser));
    }
    if (const DWORD cutter = FeaturesOf(equipment, features, kCutter);
        cutter && dm.cutter_dwMode != kCutterModeNotSet) {
        FillCutterParam(block, dm, cutter, mounted(kCutter), sharedOffsetSent);
    }
    if (adjustable(kScanner) && options.dwOptions & DEVICE_OPTION_SCANNER && dm.scanner_dwMode != kScannerModeNotSet) {
        FillScannerParam(block, dm, mounted(kScanner));
    }
    if (adjustable(kApplicator) && options.dwOptions & DEVICE_OPTION_APPLICATOR &&
        dm.applicator_dwMode != kApplicatorModeNotSet) {
        FillApplicatorParam(block, dm, mounted(kApplicator));
    }
}

void FillKRMParam(CommandBlock& block, const ZT_DEVMODE& dm, DWORD features) {
    block.Add({
        {features & KRMFLAG_SERVICE_POINT, "FCADD-r%lu", dm.krmi_dwServicePtDistance * 10,
         "\t// KRM Service Point Distance %d \n"},
        {features & KRMFLAG_BACKSPEED, "FCADG-r%lu", dm.krmi_dwBackSpeed, "\t// KRM BackSpeed %d \n"},
        {features & KRMFLAG_MODE, "FCADH-r%lu", dm.krmi_dwMode, "\t// KRM Mode %d \n"},
        {features & KRMFLAG_CYCLE, "FCADI-r%lu", dm.krmi_dwCycle, "\t// KRM Cycle %d \n"},
        {features & KRMFLAG_PRINTPOSITION, "FCADK-r%05lu", dm.krmi_dwPrintposition, "\t// KRM Printposition %d \n"},
        {features & KRMFLAG_OFFSET, "FCADL-r%04lu", dm.krmi_dwOffset, "\t// KRM Offset %d \n"},
        {features & KRMFLAG_RIBBONSPEED, "FCADM-r%03lu", dm.krmi_dwRibbonSpeed, "\t// KRM RibbonSpeed %d \n"},
    });
}

void FillKRMcParam(CommandBlock& block, const ZT_DEVMODE& dm, DWORD features) {
    block.Add({
        {kAlways, "FCDC--r%1lu-------", dm.krmc_dwMode, "\t// KRMc Mode %d \n"},
        {features & KRMCFLAG_OFFSET, Format("FCADLAr%05lu--%lu", dm.krmc_dwOffset, dm.krmc_dwOffsetUnit),
         Format("\t// KRMc Offset %d %d \n", dm.krmc_dwOffset, dm.krmc_dwOffsetUnit)},
        {features & KRMCFLAG_CYCLE, "FCADI-r%lu", dm.krmc_dwCycle, "\t\t// KRMc Cycle %d \n"},
    });
}

void FillCorvexParam(CommandBlock& block, const ZT_DEVMODE& dm, DWORD features) {
    if (!(dm.dwOptionEnable & OPTION_OFFSET_PAGE_PRESENT && dm.dwOptionEnable & OPTION_OFFSET_PAGE_ENABLED)) return;
    block.Add({
        {features & CORVEXFLAG_LABEL_OFFSET, "FCNB--r%05lu0--", dm.cx_wLabelOffset, "\t// First Label Offset %d \n"},
        {features & CORVEXFLAG_GAP, "FCCM--r%05lu---", dm.cx_wGap, "\t// Gap %d \n"},
        {features & CORVEXFLAG_LANES, "FCNA--r%02lu------", dm.cx_wLanes, "\t// Lanes %d \n"},
        {features & CORVEXFLAG_KOV, "FCNWMRr%03lu-----", dm.cx_wKOVrow, "\t// KOV row %d \n"},
        {features & CORVEXFLAG_KOV, "FCNWMDr%04lu----", dm.cx_wKOVhost, "\t// KOV host %d \n"},
        {features & CORVEXFLAG_KOV, "FCNWMOr%04lu----", dm.cx_wKOVoffset, "\t// KOV offset %d \n"},
    });
}

}  // namespace

std::optional<std::string> FillPrinterParam(const PrinterParam& param, const DEVICE_OPTIONS& options, Framing framing,
                                            const ZT_DEVMODE* dm) {
    const FeatureWords& features = param.SuppFeatures;

    // A Spindra describes both kinds of print module and is built as one of them.
    const bool spindra = options.dwOptions & DEVICE_OPTION_SPINDRA;
    const WORD spindraType = options.printerOptions.OptionSpindra;
    const bool iType = spindra ? spindraType == kSpindraIType : features[FEATURE_KRM] != 0;
    const bool cType = spindra ? spindraType == kSpindraCType : features[FEATURE_KRMC] != 0;
    const bool corvex = options.dwOptions & DEVICE_OPTION_CORVEX;
    if (spindra && !iType && !cType) {
        kCommandLog.Error(L"FillPrinterParam() OptionSpindra %d failed", spindraType);
        return std::nullopt;
    }
    if (!dm && (iType || cType || corvex)) {
        kCommandLog.Error(L"FillPrinterParam() without a devmode failed");
        return std::nullopt;
    }

    CommandBlock block(framing, param.prnInterface.dwPrnFileComment == 1);
    FillPhotocellParam(block, param.photocell, features[FEATURE_PHOTOCELL]);
    if (features[FEATURE_SHIFTOPTIM]) FillShiftOptimParam(block, param.shiftOptim);
    if (dm) FillExitDevices(block, *dm, features, options);
    if (iType) FillKRMParam(block, *dm, features[FEATURE_KRM]);
    if (cType) FillKRMcParam(block, *dm, features[FEATURE_KRMC]);
    if (corvex) FillCorvexParam(block, *dm, features[FEATURE_CORVEX]);
    return block.text();
}

}  // namespace zt
