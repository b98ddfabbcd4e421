/*
 * Sets a printer up from an XML file by writing its switches, equipment, feature words and
 * parameters, and builds the ETIQUOR_PARAM record that goes with them. That record is put together
 * from the transmission settings, optionally the devmode, and what DescribeModel finds out about
 * the model. SetupDeviceOptions has to run before SetupPrinterParam, because the devmode's scanner
 * mode is mirrored only if the stored equipment shows a mounted scanner. SetupEtiquorParam applies
 * DescribeModel alone to a record that is already stored.
 */
#include "model/printer_setup.h"

#include <cmath>

#include "model/driver_paths.h"
#include "model/etiquor_param.h"
#include "model/gpd_reader.h"
#include "model/printer_param_store.h"
#include "model/recognition.h"
#include "model/settings_store.h"
#include "model/versions.h"
#include "model/xml/printer_groups.h"
#include "platform/spooler.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kPrinterParamToolsLog;
// Goes into a log line only; nothing is sized by it.
constexpr int kLoggedParamSize = 2348;

XmlValue PrinterValue(const XmlFile& xml, const wchar_t* name) {
    return LookUp(xml, kPrinterGroup, {}, name);
}

// The label-design software has its own bits for the equipment.
DWORD EtiquorOptions(DWORD dwDocFeatures, DWORD dwDeviceOptionsFlags) {
    constexpr DWORD kColourPrinting = 0x20;
    constexpr std::pair<DWORD, DWORD> kBitOfDevice[] = {
        {DEVICE_OPTION_CUTTER, 0x1},     {DEVICE_OPTION_SCANNER, 0x2}, {DEVICE_OPTION_DISPENSER, 0x4},
        {DEVICE_OPTION_APPLICATOR, 0x8}, {DEVICE_OPTION_KRM_I, 0x80},  {DEVICE_OPTION_KRM_C, 0x100},
        {DEVICE_OPTION_SPINDRA, 0x200},
    };
    DWORD options = dwDocFeatures & DOC_FEATURE_COLORPRINT ? kColourPrinting : 0;
    // A model with cutter and dispenser gets 0x1 | 0x4 = 0x5, and 0x25 if it also prints in
    // colour. Device flags that are not in the table are dropped.
    for (const auto& [device, bit] : kBitOfDevice) {
        if (dwDeviceOptionsFlags & device) options |= bit;
    }
    return options;
}

// In hundredths of a millimetre, rounded to tenths.
DWORD HeadWidth(DWORD bytes, DWORD dpi) {
    constexpr double kDotsPerByte = 8;
    constexpr double kMillimetresPerInch = 25.4;
    // 104 bytes at 203 dpi are 832 dots or 104.102 mm; times 10 and rounded that is 1041, and the
    // result is 10410. The calculation runs in floating point from the first product on, so
    // nothing is cut off before the rounding. `dpi` must not be 0.
    return static_cast<DWORD>(std::llround(bytes * kDotsPerByte / dpi * kMillimetresPerInch * 10) * 10);
}

void DescribeModel(HANDLE hPrinter, ETIQUOR_PARAM& record) {
    const std::wstring gpdPath = GetDriverPath(hPrinter, DriverPath::DataFile);
    // Without a data file the whole record stays as it is, including the version and the options.
    if (gpdPath.empty()) return;

    const auto [bytes, dpi] = GetGPDContentOEMCustomData(gpdPath);
    // The two values are taken over only as a pair, so that the width is never computed from the
    // bytes of one source and the resolution of another.
    if (bytes >= 1 && dpi >= 1) {
        record.dwDruckkopfBytes = bytes;
        record.dwDPI = dpi;
    }
    // The record may still have a resolution of 0 when the GPD gave none, and HeadWidth divides by
    // it.
    if (record.dwDPI) record.dwDruckkopfBreite = HeadWidth(record.dwDruckkopfBytes, record.dwDPI);
    record.szVersion.Set(GetPluginVersion(hPrinter));
    kLog(L"SetupEtiquorParam() dwDruckkopfBytes: %d, dwDPI: %d, dwDruckkopfBreite: %d ", record.dwDruckkopfBytes,
         record.dwDPI, record.dwDruckkopfBreite);

    const DWORD dwDocFeatures = GetDocFeaturesIntern(hPrinter);
    record.dwOptions = EtiquorOptions(dwDocFeatures, GetDeviceOptionsFlagsIntern(hPrinter));
    // Centre replaces whatever alignment was there before, even one taken from the devmode. For
    // other models the next line only limits the value, so anything above kAlignRight becomes
    // kAlignRight.
    if (dwDocFeatures & DOC_FEATURE_CALIBRATE) record.dwAusrichtung = kAlignCentre;
    record.dwAusrichtung = std::min<DWORD>(record.dwAusrichtung, kAlignRight);
}

// What the job sheet's pages put into the record when these settings are applied there.
void MirrorJobSettings(HANDLE hPrinter, const ZT_DEVMODE& dm, ETIQUOR_PARAM& record) {
    record.dwCodepage = GetWindowsCodepage(dm.wCodepage);
    record.dwAusrichtung = dm.dwAusrichtung;
    // Asked with an empty name because SetupDeviceOptions saves the equipment with an empty name
    // too.
    const bool scanner = GetDeviceOptions(hPrinter, {}).printerOptions.dwAusstattung & kScannerBits.mounted;
    // Values from kScannerModeNotSet upwards leave the record's scanner mode alone.
    if (scanner && dm.scanner_dwMode < kScannerModeNotSet) record.dwScannerMode = dm.scanner_dwMode;
}

ETIQUOR_PARAM NewEtiquorParam(HANDLE hPrinter, const PRN_INTERFACE& settings, const ZT_DEVMODE* dm) {
    ETIQUOR_PARAM record{};
    MirrorProtocol(record, settings);
    if (dm) MirrorJobSettings(hPrinter, *dm, record);
    // The ID is the model's, whatever a settings file says.
    if (const XmlValue id = PrinterValue(OpenXML(hPrinter), L"PrinterID")) {
        record.szPrinterID.Set(id.text);
        kXmlLog(L"GetEQSPrinterIDFromXML() szPrinterID: %s ", id.text);
    }
    // Comes last because it overrides or limits the alignment that MirrorJobSettings has taken
    // from the devmode.
    DescribeModel(hPrinter, record);
    return record;
}

}  // namespace

bool SetupAdditionalSettings(HANDLE hPrinter, const XmlFile& xml) {
    bool stored = true;
    for (const wchar_t* name : kInterfaceSwitches) {
        // A switch that the XML lacks is written as 0, so no earlier value survives a new setup. A
        // failed write is noted, and the loop goes on to the remaining switches.
        const LONG value = PrinterValue(xml, name).Number().value_or(0);
        if (const DWORD error = WritePrinterData(hPrinter, name, REG_DWORD, BytesOf(value))) {
            kLog.Error(L"SetupAdditionalSettings() %s ERROR %d ", name, error);
            stored = false;
        }
    }
    return stored;
}

WORD GetForceColorFromXML(const XmlFile& xml) {
    const LONG value = PrinterValue(xml, L"ForceColor").Number().value_or(0);
    kLog(L"SetupAdditionalSettings() ForceColor dwRetval: %d ", value);
    return LOWORD(value);
}

bool SetupDeviceOptions(HANDLE hPrinter, const XmlFile& xml) {
    kLog(L"SetupDeviceOptions() z.B. Neuinstallation ... ");
    DEVICE_OPTIONS options{.dwOptions = GetDeviceOptionsFlagsIntern(hPrinter)};
    // Without device flags the description is not asked for the equipment, but the record is saved
    // all the same.
    if (options.dwOptions) {
        options.printerOptions = GetAusstattungParamFromXML_new(xml);
    } else {
        kLog(L"GetDeviceOptionsFlagsIntern() ERROR oder keine dwOptions vorhanden. ");
    }
    // The model's own switch counts, not that of a settings file: changing it on its page unmounts no device either.
    const DWORD dwTransmitParameter = GetDataTransmissionParamFromXML_new(OpenXML(hPrinter)).dwTransmitParameter;
    return SaveDeviceOptions(options, hPrinter, {}, dwTransmitParameter);
}

ParamSetup SetupPrinterParam(HANDLE hPrinter, const XmlFile& xml, SettingsSource source,
                             const std::wstring& printerName, const ZT_DEVMODE* dm) {
    kLog(L"SetupPrinterParam() Start, %d ", kLoggedParamSize);
    PrinterParam param = GetDefaultPrinterParam(xml);
    if (GetDeviceOptionsFlagsIntern(hPrinter) & DEVICE_OPTION_PROTOCOL_FIXED) {
        // Set before the record for the label-design software is made, so that this record also
        // carries the fixed protocol.
        param.prnInterface.dwCompression = param.prnInterface.dwExtendedProtocol = 1;
    }

    const DWORD featuresError = WritePrinterData(hPrinter, REG_KEY_FEATURES, REG_BINARY, BytesOf(param.SuppFeatures));
    if (featuresError) kLog.Error(L"SetupPrinterParam() REG_KEY_FEATURES failed. ");
    // Has to be made before the interface settings may be cleared below. The label-design software
    // thus gets the transmission settings of the description even where the printer's own record
    // starts from zeros.
    const ETIQUOR_PARAM record = NewEtiquorParam(hPrinter, param.prnInterface, dm);

    // A model without interface features starts from zeros, whatever its description says.
    if (source == SettingsSource::ModelDefaults && !param.SuppFeatures[FEATURE_INTERFACE]) param.prnInterface = {};
    // If the interface settings were cleared and none are stored, SavePrinterParam finds no change
    // and leaves that record out. Non-zero settings from before are overwritten with zeros.
    const bool paramStored = SavePrinterParam(param, hPrinter, {});
    const bool recordStored = SetBufferToRegistry(printerName, REG_KEY_EQSTUDIO, hPrinter, BytesOf(record));
    if (recordStored) kLog(L"SetupPrinterParam() ETIQUOR_PARAM abgespeichert ");
    kLog(L"SetupPrinterParam() Ende ");
    // A failed write of the feature words has not stopped the other writes; it is handed on
    // separately so that the caller can tell which part failed.
    return {featuresError, paramStored && recordStored};
}

bool SetupEtiquorParam(HANDLE hPrinter, const std::wstring& printerName) {
    kLog(L"SetupEtiquorParam() start ");
    // The change touches only the fields that DescribeModel sets. Protocol settings, code page and
    // scanner mode are not among them, but the alignment is, so a model that calibrates goes back
    // to centre.
    const bool stored =
        ChangeEtiquorParam(hPrinter, printerName, [&](ETIQUOR_PARAM& record) { DescribeModel(hPrinter, record); });
    kLog(L"SetupEtiquorParam() Ende bReturn: %d ", stored);
    return stored;
}

}  // namespace zt
