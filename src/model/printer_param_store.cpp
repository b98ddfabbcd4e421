/*
 * Loads and stores a printer's parameter records and its equipment. Reading takes the user's copy
 * first and printer data second; for the parameters the model's XML description comes last. Saving
 * stamps the user's key, opens a handle through OpenForSaving and then writes record by record.
 * The feature words decide which parameter records a model has, and so steer both directions.
 * dwRibbonControl and lRCorrection exist twice, in the photocell or shift record and again in the
 * interface record, and the code keeps the interface record's copies in step with the others.
 */
#include "model/printer_param_store.h"

#include "model/recognition.h"
#include "model/save_target.h"
#include "model/settings_store.h"
#include "model/xml/features_group.h"
#include "model/xml/printer_groups.h"
#include "platform/spooler.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kPrinterParamLog;
constexpr const Log& kToolsLog = kPrinterParamToolsLog;

// The user's copy while it comes from this driver version, or else printer data.
class StoredValues {
public:
    // The version gate is asked once per object, so all reads through it rest on the same
    // decision. When the gate refuses, user_ stays empty and the printer's name never reaches
    // ReadUserValue.
    StoredValues(HANDLE hPrinter, const std::wstring& printerName, const Log& log, const wchar_t* caller)
        : hPrinter_(hPrinter), log_(log), caller_(caller) {
        if (PassesVersionGate(hPrinter, printerName, VersionGate::CurrentInStored, log, caller)) user_ = printerName;
    }

    // Whatever the reason the user's copy cannot be read, printer data is tried next, so an error
    // that the caller sees is the one from printer data. The log line appears only when the user's
    // copy was used.
    Result<Bytes> Read(const wchar_t* valueName, const wchar_t* nameInLog) const {
        auto value = ReadUserValue(user_, valueName);
        if (!value) return ReadPrinterData(hPrinter_, valueName);
        log_(L"%s() %s aus HCU gelesen ", caller_, nameInLog);
        return value;
    }

private:
    // Borrowed: the caller keeps the handle open for as long as this object reads.
    HANDLE hPrinter_;
    Log log_;
    // Only the pointer is kept, so the text must outlive the object; the callers here pass
    // literals.
    const wchar_t* caller_;
    std::wstring user_;
};

// One of the records that make up the parameters. A model has it when its feature word is not 0.
struct ParamRecord {
    // An index into SuppFeatures, not a bit mask.
    FeatureWord feature;
    const wchar_t* valueName;
    const wchar_t* featureInLog;
    const wchar_t* nameInLog;
};
constexpr ParamRecord kInterface{FEATURE_INTERFACE, REG_KEY_PRN_INTERFACE, L"FEATURE_INTERFACE",
                                 L"REG_KEY_PRN_INTERFACE"};
constexpr ParamRecord kPhotocell{FEATURE_PHOTOCELL, REG_KEY_PHOTOCELLPARAM, L"FEATURE_PHOTOCELL",
                                 L"REG_KEY_PHOTOCELLPARAM"};
constexpr ParamRecord kShiftOptim{FEATURE_SHIFTOPTIM, REG_KEY_SHIFTOPTIMPARAM, L"FEATURE_SHIFTOPTIM",
                                  L"REG_KEY_SHIFTOPTIMPARAM"};

// Fixes the selector, which gives the function the one-argument signature that the reader in
// GetPrinterParam expects of its fallback.
PhotocellParam DefaultPhotocell(const XmlFile& xml) {
    return GetPhotocellParamFromXML_new(xml, Selector::Value);
}

ShiftOptimParam DefaultShiftOptim(const XmlFile& xml) {
    return GetShiftOptimParamFromXML_new(xml, Selector::Value);
}

// False when the user's copies could not be stamped, without which they are never read.
bool BeginSaving(HANDLE hPrinter, const std::wstring& printerName, const wchar_t* caller) {
    // Without a name there is no user's key to stamp, and that counts as success. The setup
    // functions save in this way.
    if (printerName.empty()) {
        kToolsLog(L"%s() pName = NULL ", caller);
        return true;
    }
    const DWORD error = StampUserKey(hPrinter, printerName, EmptyVersion::Write);
    if (error) kToolsLog.Error(L"%s() HCU ERROR %d ", caller, error);
    return !error;
}

// The pages offer the transmission settings and the language on every model. Where the model lacks the feature, the
// record is all zeros and is not stored until the user changes something.
PRN_INTERFACE InterfaceWithoutFeature(const StoredValues& stored) {
    // Every read error ends in the zero record, not only a missing value, because RecordFrom then
    // gets empty bytes.
    return RecordFrom<PRN_INTERFACE>(stored.Read(kInterface.valueName, kInterface.nameInLog).value_or(Bytes()));
}

// Compares all bytes with what is stored, except for the two fields that GetPrinterParam copies in
// from other records. Say nothing is stored for the interface and the photocell record has
// dwRibbonControl 1: the loaded interface record then holds 1 against a stored 0. Without taking
// that field over into `before`, saving untouched settings would look like a change.
bool HasChanged(const PRN_INTERFACE& settings, HANDLE hPrinter, const std::wstring& printerName) {
    PRN_INTERFACE before = InterfaceWithoutFeature({hPrinter, printerName, kToolsLog, L"SavePrinterParam"});
    before.dwRibbonControl = settings.dwRibbonControl;
    before.lRCorrection = settings.lRCorrection;
    return !std::ranges::equal(BytesOf(before), BytesOf(settings));
}

DWORD EquipmentOf(const DEVICE_OPTIONS& options, DWORD dwTransmitParameter) {
    const PrinterOptions& fitted = options.printerOptions;
    const struct {
        DWORD option;
        WORD fitted;
        EquipmentBits bits;
    } devices[] = {
        {DEVICE_OPTION_DISPENSER, fitted.OptionDispenser, kDispenserBits},
        {DEVICE_OPTION_CUTTER, fitted.OptionCutter, kCutterBits},
        {DEVICE_OPTION_SCANNER, fitted.OptionScanner, kScannerBits},
        {DEVICE_OPTION_APPLICATOR, fitted.OptionApplicator, kApplicatorBits},
    };
    DWORD dwAusstattung = 0;
    for (const auto& device : devices) {
        // The model decides first, the settings second. If the model offers only a cutter and both
        // OptionCutter and OptionScanner are 1, the result holds the cutter's bits alone.
        if (!(options.dwOptions & device.option)) continue;
        dwAusstattung |= device.bits.adjustable;
        // A dwTransmitParameter other than 0 keeps every device from counting as mounted, while
        // its adjustable bits stay set.
        if (device.fitted == 1 && dwTransmitParameter == 0) dwAusstattung |= device.bits.mounted;
    }
    return dwAusstattung;
}

}  // namespace

// An empty result means a read error other than the two handled below; the caller must then find
// the feature words elsewhere.
std::optional<FeatureWords> GetFeatures(HANDLE hPrinter) {
    const auto value = ReadPrinterData(hPrinter, REG_KEY_FEATURES);
    if (value) return RecordFrom<FeatureWords>(*value);
    if (value.error() == ERROR_FILE_NOT_FOUND || value.error() == ERROR_INVALID_HANDLE) {
        kLog(L"GetFeatures() ERROR_FILE_NOT_FOUND or ERROR_INVALID_HANDLE ");
        return GetFeaturesFromXML_new(OpenXML(hPrinter));
    }
    kLog.Error(L"GetPrinterData() failed. Error = %u", value.error());
    return std::nullopt;
}

PrinterParam GetPrinterParam(HANDLE hPrinter, const std::wstring& printerName) {
    const StoredValues stored(hPrinter, printerName, kLog, L"GetPrinterParam");
    const auto features = GetFeatures(hPrinter);
    // GetFeatures has already turned to the description for a missing value, so this second
    // fallback covers the remaining errors. The words must be in place before `read` looks at
    // them.
    PrinterParam param{.SuppFeatures = features ? *features : GetFeaturesFromXML_new(OpenXML(hPrinter))};

    // The result tells whether the model has the feature, not whether a value was found. Without
    // the feature the record is left untouched. With it, a failed read is logged, the record is
    // filled from the description and the result is still true.
    const auto read = [&]<class Record>(const ParamRecord& which, Record& record, Record (*described)(const XmlFile&)) {
        const DWORD word = param.SuppFeatures[which.feature];
        if (!word) return false;
        const auto value = stored.Read(which.valueName, which.nameInLog);
        if (!value) {
            kLog.Error(L"GetPrinterParam(%s) 0x%x, ERROR: %d, %d - %d ", which.featureInLog, word, value.error(),
                       static_cast<int>(sizeof record), 0);
        }
        record = value ? RecordFrom<Record>(*value) : described(OpenXML(hPrinter));
        return true;
    };
    if (!read(kInterface, param.prnInterface, GetDataTransmissionParamFromXML_new)) {
        param.prnInterface = InterfaceWithoutFeature(stored);
    }
    // Has to follow the interface record, which is replaced as a whole above. The photocell record
    // wins: with dwRibbonControl 0 stored in the interface record and 1 in the photocell record,
    // the caller gets 1 in both. lRCorrection is treated likewise below.
    if (read(kPhotocell, param.photocell, DefaultPhotocell)) {
        param.prnInterface.dwRibbonControl = param.photocell.dwRibbonControl;
    }
    if (read(kShiftOptim, param.shiftOptim, DefaultShiftOptim)) {
        param.prnInterface.lRCorrection = param.shiftOptim.lRCorrection;
    }
    kLog(L"GetPrinterParam() Ende ");
    return param;
}

PrinterParam GetDefaultPrinterParam(const XmlFile& xml) {
    kLog(L"GetDefaultPrinterParam() Neuinstallation ... ");
    PrinterParam param{.SuppFeatures = GetFeaturesFromXML_new(xml),
                       .prnInterface = GetDataTransmissionParamFromXML_new(xml),
                       .photocell = DefaultPhotocell(xml)};
    if (param.SuppFeatures[FEATURE_SHIFTOPTIM]) param.shiftOptim = DefaultShiftOptim(xml);
    // Both copies are made without asking the feature words, so the description's own interface
    // values for these two fields are replaced in any case.
    param.prnInterface.dwRibbonControl = param.photocell.dwRibbonControl;
    param.prnInterface.lRCorrection = param.shiftOptim.lRCorrection;
    return param;
}

bool SavePrinterParam(const PrinterParam& param, HANDLE hPrinter, const std::wstring& printerName) {
    // Starts with the outcome of the stamp, and each failed write turns it false. Neither ends the
    // save, so one failing record does not keep the others from being written.
    bool stored = BeginSaving(hPrinter, printerName, L"SavePrinterParam");
    const SaveTarget target = OpenForSaving(printerName, hPrinter);
    const std::pair<ParamRecord, ByteView> records[] = {
        {kInterface, BytesOf(param.prnInterface)},
        {kPhotocell, BytesOf(param.photocell)},
        {kShiftOptim, BytesOf(param.shiftOptim)},
    };
    for (const auto& [which, bytes] : records) {
        // The interface record is the exception to the feature rule: without its feature word it
        // is still written once it differs from what is stored. HasChanged reads the stored record
        // again, but only when the word is 0.
        const bool kept = param.SuppFeatures[which.feature] ||
                          (which.feature == FEATURE_INTERFACE && HasChanged(param.prnInterface, hPrinter, printerName));
        if (!kept) continue;
        stored &= SetBufferToRegistry(printerName, which.valueName, target.hPrinter, bytes, target.bServer);
    }
    return stored;
}

// dwOptions is told from the model and not read from storage. Unlike the parameters, the equipment
// has no fallback to the description: a failed read is logged and printerOptions keeps its initial
// values.
DEVICE_OPTIONS GetDeviceOptions(HANDLE hPrinter, const std::wstring& printerName) {
    DEVICE_OPTIONS options{.dwOptions = GetDeviceOptionsFlagsIntern(hPrinter)};
    kToolsLog(L"GetDeviceOptions() dwOptions 0x%x ", options.dwOptions);

    const StoredValues stored(hPrinter, printerName, kToolsLog, L"GetDeviceOptions");
    if (const auto value = stored.Read(REG_KEY_OPTIONS, L"REG_KEY_OPTIONS")) {
        options.printerOptions = RecordFrom<PrinterOptions>(*value);
    } else {
        kToolsLog.Error(L"GetDeviceOptions() REG_KEY_OPTIONS nicht gefunden - %d ", value.error());
    }
    return options;
}

// Works on its own copy of `options`: dwAusstattung is computed afresh, whatever the caller put
// there, and the caller does not see the new value. Only printerOptions is stored, while dwOptions
// merely serves the computation.
bool SaveDeviceOptions(DEVICE_OPTIONS options, HANDLE hPrinter, const std::wstring& printerName,
                       DWORD dwTransmitParameter) {
    const bool stamped = BeginSaving(hPrinter, printerName, L"SaveDeviceOptions");
    const SaveTarget target = OpenForSaving(printerName, hPrinter);
    PrinterOptions& record = options.printerOptions;
    record.dwAusstattung = EquipmentOf(options, dwTransmitParameter);
    kToolsLog(L"SaveDeviceOptions() Spender usw. dwAusstattung: 0x%x ", record.dwAusstattung);

    if (!SetBufferToRegistry(printerName, REG_KEY_OPTIONS, target.hPrinter, BytesOf(record), target.bServer))
        return false;
    kToolsLog(L"SaveDeviceOptions() %s abgespeichert ", REG_KEY_OPTIONS);
    // A failed stamp is reported only here, after the record has been written; a failed write has
    // returned earlier.
    return stamped;
}

DWORD GetWindowsCodepage(WORD wCodepage) {
    constexpr DWORD kUnicodeWgl4 = 9999;
    // Windows has no code pages for the positions 3 to 8.
    constexpr DWORD kCodepages[] = {1252, 437, 850,  0,    0,    0,    0,    0,           0,
                                    852,  857, 1250, 1251, 1253, 1254, 1257, kUnicodeWgl4};
    // Position 9 gives 852 and position 16, the last, gives 9999. From 17 on the result is 0, the
    // same as for the gaps, so a caller cannot tell the two apart.
    return wCodepage < std::size(kCodepages) ? kCodepages[wCodepage] : 0;
}

}  // namespace zt
