#include "model/xml/printer_groups.h"

#include "model/xml/selector_rows.h"
#include "platform/file.h"
#include "support/language.h"

namespace zt {
namespace {

Group MountedOptions(PrinterOptions& options) {
    const Elements device{
        {L"Option", options.dwAusstattung},
        {L"OptionKRM", options.dwAusstattungKRM},
        {L"OptionDispenser", options.OptionDispenser},
        {L"OptionCutter", options.OptionCutter},
        {L"OptionScanner", options.OptionScanner},
        {L"OptionApplicator", options.OptionApplicator},
        {L"OptionSpindra", options.OptionSpindra},
        {L"OptionVariant", options.OptionVariant},
        {L"OptionCX", options.OptionCX},
        {L"OptionEnable", options.dwAusstattungwDlgEnable},
    };
    return {kMountedOptionsGroup, {{L"Device", device}}};
}

constexpr SelectorRow<PhotocellParam> kPhotocellRows[] = {
    {L"PhotocellType", &PhotocellParam::dwPhotocellType, kNotInDevmode, {}},
    {L"RibbonControl", &PhotocellParam::dwRibbonControl, kNotInDevmode, {1, 0, 2}},
    {L"RibbonSave", &PhotocellParam::wRibbonSave, kNotInDevmode, {}},
};
constexpr SelectorTable<PhotocellParam> kPhotocell{kDeviceSettingsGroup, L"Photocell", kPhotocellRows};

constexpr SelectorRow<ShiftOptimParam> kShiftoptRows[] = {
    {L"RCorrection", &ShiftOptimParam::lRCorrection, kNotInDevmode, {-1, -200, 9999}},
    {L"XShift", &ShiftOptimParam::lXShift, kNotInDevmode, {0, -1280, 1280}},
    {L"YShift", &ShiftOptimParam::lYShift, kNotInDevmode, {0, -5000, 5000}},
    {L"Lanes", &ShiftOptimParam::dwLanes, kNotInDevmode, {1, 1, 100}},
    {L"RShift", &ShiftOptimParam::lRShift, kNotInDevmode, {0, -100, 500}},
};
constexpr SelectorTable<ShiftOptimParam> kShiftopt{kDeviceSettingsGroup, L"Shiftopt", kShiftoptRows};

// A file may come from another computer, so only a path that exists on this one is taken.
Element Path(const wchar_t* name, StoredPath& path) {
    return {name, [&path] { return path.Get(); },
            [name, &path](const XmlValue& value) {
                if (!value) return;
                if (PathExists(value.text)) return path.Set(value.text);
                kXmlLog(L"GetDataTransmissionParamFromXML_new() falscher %s: %s ", name, value.text);
            }};
}

Group DataTransmission(PRN_INTERFACE& settings) {
    const Elements backup{
        {L"EnableBackup", settings.dwEnableBackup},   {L"EnableCSV", settings.dwEnableCSV},
        {L"BackupFormat", settings.dwBackupFormat},   {L"BackupPathCombine", settings.dwBackupPathCombine},
        {L"BackupCSVKopf", settings.dwBackupCSVKopf}, Path(L"BackupFilePath", settings.szBackupFilePath),
    };
    const Elements protocol{
        {L"Compression", settings.dwCompression, 1},
        {L"ExtendedProtocol", settings.dwExtendedProtocol, 1},
        {L"ClearPrintMemory", settings.dwClearPrintMemory},
        {L"SohEtb", settings.dwSohEtb},
        {L"OwnSoh", settings.cOwnSoh},
        {L"OwnEtb", settings.cOwnEtb},
        {L"EtbSohAutomatik", settings.dwEtbSohAutomatik},
        {L"DataMemory", settings.dwDataMemory, 4},
        {L"QueueJob", settings.dwQueueJob},
        {L"PrinterTime", settings.dwPrinterTime},
    };
    const Elements files{
        {L"PrnFileComment", settings.dwPrnFileComment},
        {L"LogFileEnable", settings.dwLogFileEnable},
        {L"LogFileTimeStamp", settings.dwLogFileTimeStamp, 1},
        {L"LogFilesCount", settings.dwLogFilesCount, 50},
        {L"DebugFile", settings.dwDebugFile},
        Path(L"LogFilePath", settings.szLogFilePath),
        {L"PreviewFile", settings.wPreviewFile},
        {L"PreviewWidth", settings.wPreviewWidth, 500},
        {L"PreviewHeight", settings.wPreviewHeight, 400},
        {L"PreviewRatio", settings.wPreviewRatio},
    };
    const Elements parameter{
        {L"TransmitParameter", settings.dwTransmitParameter},
        {L"TransmitLabelParameter", settings.dwTransmitEtiParameter},
        {L"PrefixSuffix", settings.dwPrePostFix},
        Path(L"PreSufFilePath", settings.szPrePostFilePath),
        {L"UseExternalFile", settings.dwExternalFile},
        Path(L"ExternalFilePath", settings.szExternalFilePath),
        {L"SendJobName", settings.dwSendJobName},
        {L"SendPrintStart", settings.dwSendPrintStart},
        {L"Lang_Mode", settings.dwSprachModus},
        {L"Language", settings.dwSprache, GetLanguage()},
    };
    return {kDataTransmissionGroup,
            {{L"Backup", backup, WithoutFirst::Skip},
             {L"Protocol", protocol},
             {L"Files", files},
             {L"Parameter", parameter}}};
}

}  // namespace

PrinterOptions GetAusstattungParamFromXML_new(const XmlFile& xml) {
    PrinterOptions options{};
    ReadGroup(xml, MountedOptions(options));
    return options;
}

PhotocellParam GetPhotocellParamFromXML_new(const XmlFile& xml, Selector selector) {
    return kPhotocell.Read(xml, selector);
}

ShiftOptimParam GetShiftOptimParamFromXML_new(const XmlFile& xml, Selector selector) {
    return kShiftopt.Read(xml, selector);
}

PRN_INTERFACE GetDataTransmissionParamFromXML_new(const XmlFile& xml) {
    PRN_INTERFACE settings{};
    ReadGroup(xml, DataTransmission(settings));
    return settings;
}

void WriteMountedOptions(SettingsWriter& writer, PrinterOptions options) {
    writer.Write(MountedOptions(options));
}

void WritePrinterParam(SettingsWriter& writer, PrinterParam param) {
    writer.DialogComment(L"Geraeteeinstellungen");
    writer.OpenGroup(kDeviceSettingsGroup);
    writer.Write(kPhotocell.ItemOfRecord(param.photocell));
    if (param.SuppFeatures[FEATURE_SHIFTOPTIM]) writer.Write(kShiftopt.ItemOfRecord(param.shiftOptim));
    writer.CloseGroup();

    writer.DialogComment(L"Datenuebertragung");
    writer.Write(DataTransmission(param.prnInterface));
}

}  // namespace zt
