#include "model/xml/device_groups.h"

#include "model/xml/selector_rows.h"
#include "records/model_flags.h"

namespace zt {
namespace {

constexpr SelectorRow<DispenserParam> kDispenserRows[] = {
    {L"Mode", &DispenserParam::Mode, &ZT_DEVMODE::dispenser_dwMode, {0, 0, 6}},
    {L"Level", &DispenserParam::Level, &ZT_DEVMODE::dispenser_dwPhotocellLevel, {25, 5, 40}},
    {L"Offset", &DispenserParam::Offset, &ZT_DEVMODE::dispenser_dwOffset, {110, 0, 300}},
};
constexpr SelectorTable<DispenserParam> kDispenserTable{kDeviceOptionsGroup, L"Dispenser", kDispenserRows};

constexpr SelectorRow<CutterParam> kCutterRows[] = {
    {L"Mode", &CutterParam::Mode, &ZT_DEVMODE::cutter_dwMode, {0, 0, 6}},
    {L"Interval", &CutterParam::Interval, &ZT_DEVMODE::cutter_dwInterval, {1, 1, 99}},
    {L"Offset", &CutterParam::Offset, &ZT_DEVMODE::cutter_lOffset, {200, 0, 500}},
    {L"Doublecut", &CutterParam::Doublecut, &ZT_DEVMODE::cutter_dwDoubleCut, {0, 0, 990}},
    {L"Cutwidth", &CutterParam::Cutwidth, &ZT_DEVMODE::cutter_dwCutWidth, {1200, 200, 1200}},
    {L"Control", &CutterParam::Control, &ZT_DEVMODE::cutter_wControl, {0, 0, 1}},
    {L"GuillotineEnable", &CutterParam::GuillotineEnable, &ZT_DEVMODE::wGuillotineMesser, {}},
    {L"GuillotineOffset", &CutterParam::GuillotineOffset, &ZT_DEVMODE::cutter_dwGuillotineOffset, {340, 0, 500}},
};
constexpr SelectorTable<CutterParam> kCutterTable{kDeviceOptionsGroup, L"Cutter", kCutterRows};

constexpr SelectorRow<ScannerParam> kScannerRows[] = {
    {L"Mode", &ScannerParam::Mode, &ZT_DEVMODE::scanner_dwMode, {0, 0, 2}},
    {L"Port", &ScannerParam::Port, &ZT_DEVMODE::scanner_dwPort, {}},
    {L"NoReads", &ScannerParam::NoReads, &ZT_DEVMODE::scanner_dwNoReads, {1, 1, 9}},
    {L"FeedLabels", &ScannerParam::FeedLabels, &ZT_DEVMODE::scanner_dwFeedLabels, {1, 1, 5}},
    {L"Offset", &ScannerParam::Offset, &ZT_DEVMODE::scanner_dwOffset, {0, 0, 2500}},
    {L"Lenght", &ScannerParam::Lenght, &ZT_DEVMODE::scanner_dwLength, {}},
    {L"Scan", &ScannerParam::Scan, &ZT_DEVMODE::scanner_dwScan, {0, 0, 1}},
    {L"Delay", &ScannerParam::Delay, &ZT_DEVMODE::scanner_dwDelay, {0, 0, 9990}},
    {L"Timeout", &ScannerParam::Timeout, &ZT_DEVMODE::scanner_dwTimeout, {0, 0, 9990}},
    {L"SVNr", &ScannerParam::SVNr, &ZT_DEVMODE::scanner_dwSVNr, {}},
};
constexpr SelectorTable<ScannerParam> kScannerTable{kDeviceOptionsGroup, L"Scanner", kScannerRows};

constexpr SelectorRow<ApplicatorParam> kApplicatorRows[] = {
    {L"Mode", &ApplicatorParam::Mode, &ZT_DEVMODE::applicator_dwMode, {0, 0, 3}},
    {L"ApplMode", &ApplicatorParam::ApplMode, &ZT_DEVMODE::applicator_dwApplMode, {0, 0, 1}},
    {L"DelayAirOn", &ApplicatorParam::DelayAirOn, &ZT_DEVMODE::applicator_dwDelayAirOn, {0, 0, 2500}},
    {L"DelayAirOff", &ApplicatorParam::DelayAirOff, &ZT_DEVMODE::applicator_dwDelayAirOff, {500, 0, 2500}},
    {L"VacuumControl", &ApplicatorParam::VacuumControl, &ZT_DEVMODE::applicator_dwVacuumControl, {1, 0, 1}},
    {L"Blowtime", &ApplicatorParam::Blowtime, &ZT_DEVMODE::applicator_dwBlowtime, {100, 0, 2500}},
    {L"WaitPosition", &ApplicatorParam::WaitPosition, &ZT_DEVMODE::applicator_dwWaitPosition, {0, 0, 1}},
    {L"RollTime", &ApplicatorParam::RollTime, &ZT_DEVMODE::applicator_dwRollTime, {0, 0, 5000}},
    {L"CleaningTime", &ApplicatorParam::CleaningTime, &ZT_DEVMODE::applicator_dwCleaningTime, {100, 0, 2500}},
    {L"TimeoutHub", &ApplicatorParam::TimeoutHub, &ZT_DEVMODE::applicator_dwTimeoutHub, {0, 0, 5000}},
    {L"PressureControl", &ApplicatorParam::PressureControl, &ZT_DEVMODE::applicator_dwPressureControl, {1, 0, 1}},
    {L"PressureTime", &ApplicatorParam::PressureTime, &ZT_DEVMODE::applicator_dwPressureTime, {50, 0, 5000}},
    {L"VacuumDelay", &ApplicatorParam::VacuumDelay, &ZT_DEVMODE::applicator_dwVacuumDelay, {0, 0, 2500}},
};
constexpr SelectorTable<ApplicatorParam> kApplicatorTable{kDeviceOptionsGroup, L"QMX", kApplicatorRows};

constexpr SelectorRow<KRMiParam> kITypeRows[] = {
    {L"Mode", &KRMiParam::Mode, &ZT_DEVMODE::krmi_dwMode, {2, 1, 5}},
    {L"ServicePtDistance", &KRMiParam::ServicePtDistance, &ZT_DEVMODE::krmi_dwServicePtDistance, {0, 0, 999}},
    {L"Lift", &KRMiParam::Lift, &ZT_DEVMODE::krmi_dwLift, {}},
    {L"Pressure", &KRMiParam::Pressure, &ZT_DEVMODE::krmi_dwPressure, {}},
    {L"BackSpeed", &KRMiParam::BackSpeed, &ZT_DEVMODE::krmi_dwBackSpeed, {200, 50, 400}},
    {L"Cycle", &KRMiParam::Cycle, &ZT_DEVMODE::krmi_dwCycle, {1, 1, 25}},
    {L"Offset", &KRMiParam::Offset, &ZT_DEVMODE::krmi_dwOffset, {0, 0, 9999}},
    {L"RibbonSpeed", &KRMiParam::RibbonSpeed, &ZT_DEVMODE::krmi_dwRibbonSpeed, {100, 50, 100}},
    {L"Printposition", &KRMiParam::Printposition, &ZT_DEVMODE::krmi_dwPrintposition, {830, 0, 930}},
};
constexpr SelectorTable<KRMiParam> kIType{kDeviceOptionsGroup, L"iType", kITypeRows};

constexpr SelectorRow<KRMcParam> kCTypeRows[] = {
    {L"Mode", &KRMcParam::Mode, &ZT_DEVMODE::krmc_dwMode, {5, 1, 6}},
    {L"Offset", &KRMcParam::Offset, &ZT_DEVMODE::krmc_dwOffset, {0, 0, 9999}},
    {L"OffsetUnit", &KRMcParam::OffsetUnit, &ZT_DEVMODE::krmc_dwOffsetUnit, {0, 0, 1}},
    {L"Cycle", &KRMcParam::Cycle, &ZT_DEVMODE::krmc_dwCycle, {1, 1, 1}},
};
constexpr SelectorTable<KRMcParam> kCType{kDeviceOptionsGroup, L"cType", kCTypeRows};

constexpr SelectorRow<CorvexParam> kCorvexRows[] = {
    {L"LabelOffset", &CorvexParam::LabelOffset, &ZT_DEVMODE::cx_wLabelOffset, {}},
    {L"Gap", &CorvexParam::Gap, &ZT_DEVMODE::cx_wGap, {}},
    {L"Lanes", &CorvexParam::Lanes, &ZT_DEVMODE::cx_wLanes, {1}},
    {L"KOVrow", &CorvexParam::KOVrow, &ZT_DEVMODE::cx_wKOVrow, {1}},
    {L"KOVhost", &CorvexParam::KOVhost, &ZT_DEVMODE::cx_wKOVhost, {}},
    {L"KOVoffset", &CorvexParam::KOVoffset, &ZT_DEVMODE::cx_wKOVoffset, {}},
    {L"Enable", &CorvexParam::Enable, &ZT_DEVMODE::dwOptionEnable, {}},
    {L"Contrast", &CorvexParam::Contrast, kNotInDevmode, {70}},
    {L"XOffset", &CorvexParam::XOffset, kNotInDevmode, {}},
};
constexpr SelectorTable<CorvexParam> kCorvex{kCorvexGroup, L"Options", kCorvexRows};

struct DeviceItem {
    DWORD readFor;  // the device options that have this item
    DWORD writtenFor;
    Item item;
};

std::vector<DeviceItem> Devices(ZT_DEVMODE& dm) {
    return {
        {DEVICE_OPTION_DISPENSER, DEVICE_OPTION_DISPENSER, kDispenserTable.ItemOf(dm)},
        {DEVICE_OPTION_CUTTER, DEVICE_OPTION_CUTTER, kCutterTable.ItemOf(dm)},
        {DEVICE_OPTION_SCANNER, DEVICE_OPTION_SCANNER, kScannerTable.ItemOf(dm)},
        {DEVICE_OPTION_APPLICATOR, DEVICE_OPTION_APPLICATOR, kApplicatorTable.ItemOf(dm)},
        {DEVICE_OPTION_KRM_I, DEVICE_OPTION_KRM_I | DEVICE_OPTION_SPINDRA, kIType.ItemOf(dm)},
        {DEVICE_OPTION_KRM_C, DEVICE_OPTION_KRM_C, kCType.ItemOf(dm)},
    };
}

}  // namespace

DispenserParam GetDispenserParamFromXML(const XmlFile& xml, Selector selector) {
    return kDispenserTable.Read(xml, selector);
}

CutterParam GetCutterParamFromXML(const XmlFile& xml, Selector selector) {
    return kCutterTable.Read(xml, selector);
}

ScannerParam GetScannerParamFromXML(const XmlFile& xml, Selector selector) {
    return kScannerTable.Read(xml, selector);
}

ApplicatorParam GetQMXParamFromXML(const XmlFile& xml, Selector selector) {
    return kApplicatorTable.Read(xml, selector);
}

KRMiParam GetKRMiParamFromXML_new(const XmlFile& xml, Selector selector) {
    return kIType.Read(xml, selector);
}

KRMcParam GetKRMcParamFromXML(const XmlFile& xml, Selector selector) {
    return kCType.Read(xml, selector);
}

CorvexParam GetCorvexParamFromXML(const XmlFile& xml) {
    return kCorvex.Read(xml, Selector::Value);
}

void GetDeviceOptionsFromXML(const XmlFile& xml, ZT_DEVMODE& dm, DWORD dwDeviceOptionsFlags) {
    for (const DeviceItem& device : Devices(dm)) {
        if (dwDeviceOptionsFlags & device.readFor) ReadItem(xml, kDeviceOptionsGroup, device.item);
    }
    if (dwDeviceOptionsFlags & DEVICE_OPTION_CORVEX) kCorvex.CopyToDevmode(GetCorvexParamFromXML(xml), dm);
}

void PreferPrintParameterModes(ZT_DEVMODE& dm, DWORD options) {
    if ((options & DEVICE_OPTION_DISPENSER) && dm.wDispenserMode > 0 && dm.wDispenserMode < kDispenserModeNotSet) {
        dm.dispenser_dwMode = dm.wDispenserMode;
    }
    if ((options & DEVICE_OPTION_CUTTER) && dm.wCutterMode > 0 && dm.wCutterMode < kCutterModeNotSet) {
        dm.cutter_dwMode = dm.wCutterMode;
        dm.cutter_dwInterval = dm.wCutterInterval;
    }
}

void WriteDeviceOptions(SettingsWriter& writer, ZT_DEVMODE dm, const DEVICE_OPTIONS& options) {
    writer.DialogComment(L"Geraeteausstattung");
    writer.OpenGroup(kDeviceOptionsGroup);
    for (const DeviceItem& device : Devices(dm)) {
        if (options.dwOptions & device.writtenFor) writer.Write(device.item);
    }
    PrinterOptions equipment = options.printerOptions;
    if (options.dwOptions & DEVICE_OPTION_SPINDRA) writer.Write(Item{L"Spindra", {{L"Type", equipment.OptionSpindra}}});
    if (options.dwOptions & DEVICE_OPTION_VARIANT)
        writer.Value(SettingsWriter::kItem, L"Variant", equipment.OptionVariant);
    writer.CloseGroup();
}

void WriteCorvexOptions(SettingsWriter& writer, ZT_DEVMODE dm) {
    writer.Write(Group{kCorvex.group, {kCorvex.ItemOf(dm)}});
}

}  // namespace zt
