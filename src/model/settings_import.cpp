/*
 * Turns a settings file into a devmode, barcode tables and material names, and stores them in
 * printer data. ImportPrivateDevmode reads everything into memory first and writes afterwards.
 * ReplaceAllSettings wraps it for a full replacement: it checks that the file is whole, refuses a
 * server's printer, imports, stores the remaining groups, and only then deletes the user's own
 * copies. The caller's working devmode is changed last, so after a failure it is still as it was
 * passed in.
 */
#include "model/settings_import.h"

#include "model/devmode_store.h"
#include "model/driver_paths.h"
#include "model/etiquor_param.h"
#include "model/form_lookup.h"
#include "model/form_selection.h"
#include "model/gpd_reader.h"
#include "model/recognition.h"
#include "model/settings_store.h"
#include "model/xml/barcode_groups.h"
#include "model/xml/device_groups.h"
#include "model/xml/fonts_group.h"
#include "model/xml/label_groups.h"
#include "model/xml/print_groups.h"
#include "platform/registry.h"
#include "platform/spooler.h"

namespace zt {
namespace {

struct JobSettings {
    ZT_DEVMODE dm;
    BarcodeTables barcodes;
    std::wstring materialNames;
};

// Whatever is not set here stays zero. A dmPaperSize still 0 after reading tells
// ImportPrivateDevmode that the form has to be found by its size.
ZT_DEVMODE EmptyDevmode(DWORD dwDocFeatures) {
    ZT_DEVMODE dm{};
    dm.dmOEMExtra = kDevmodeHeader;
    dm.wDevmodeVersion = kDevmodeVersion;
    dm.wDevmodeGroesse = kDevmodeSize;
    dm.szPassword.Set(kCurrentValidityMark);
    dm.szDevice.Set(kDeviceTag);
    dm.w9999 = kLayoutMark;
    dm.FixedData.szFixed.Set(kFixedTag);
    dm.FixedData.dwDocFeatures = dwDocFeatures;
    return dm;
}

JobSettings ReadJobSettings(HANDLE hPrinter, const XmlFile& xml) {
    DWORD dwDocFeatures = GetDocFeaturesIntern(hPrinter);
    const DWORD dwDeviceOptionsFlags = GetDeviceOptionsFlagsIntern(hPrinter);
    kXmlLog(L"ImportPrivateDevmode() dwDocFeatures: 0x%x, dwDeviceOptionsFlags: 0x%x ", dwDocFeatures,
            dwDeviceOptionsFlags);
    JobSettings settings{.dm = EmptyDevmode(dwDocFeatures)};
    // These names refer to the members of `settings`, so whatever the readers write through them
    // is in the returned object.
    auto& [dm, barcodes, materialNames] = settings;

    // The file is asked for the fixed settings only when the driver's data file does not yield
    // them.
    if (!GetFixedPrinterSettingsFromGPD(dm.FixedData, dwDocFeatures, GetDriverPath(hPrinter, DriverPath::DataFile))) {
        GetFixedPrinterSettingsFromXML(xml, dm.FixedData);
    }
    const bool quality = dwDocFeatures & DOC_FEATURE_QUALITY;
    // Set after both sources, so that the feature bit decides and not what either of them left in
    // the field.
    dm.FixedData.bQuality = quality;
    kXmlLog(L"ImportPrivateDevmode() bQuality: %d ", quality);

    GetLayoutSizeFromXML(xml, dm);
    GetPrintParamFromXML(xml, dm);
    CopyPrintParamToDevmode(GetDevmodePrintParamFromXML(xml, Selector::Value), dm);
    materialNames = GetMaterialMulticolFromXML(xml, dm, dwDeviceOptionsFlags);
    GetDeviceOptionsFromXML(xml, dm, dwDeviceOptionsFlags);
    PreferPrintParameterModes(dm, dwDeviceOptionsFlags);

    // The tables are initialised before the file is read, so that its values are laid over the
    // initial ones and not overwritten by them.
    Init1DBarcodes(barcodes.codes1D, dwDocFeatures);
    Init2DBarcodes(barcodes.codes2D, dwDocFeatures);
    GetBarcodeSettingsFromXML(xml, dm, barcodes.codes1D);
    GetBarcode2D_TTFSettingsFromXML(xml, barcodes.codes2D);

    GetPrintjobSettingsFromXML(xml, dm);
    if (dwDocFeatures & DOC_FEATURE_COLORPRINT) GetColorPrintSettingsFromXML(xml, dm);
    if (quality) GetPrintQualitySettingsFromXML(xml, dm);
    GetFontSettingsFromXML(xml, dm);
    return settings;
}

// No names in the file counts as success and leaves the stored list untouched.
bool StoreMaterialNames(HANDLE hPrinter, const std::wstring& names) {
    if (names.empty()) return true;
    // A REG_MULTI_SZ list ends with an empty string, hence the NUL added to the text besides the
    // one that follows every text.
    const DWORD error =
        WritePrinterData(hPrinter, REG_KEY_MATERIAL_NAME, REG_MULTI_SZ, BytesOfTextAndNul(names + L'\0'));
    if (error) kXmlLog(L"GetMaterialMulticolFromXML() SetPrinterData szMaterialTable ERROR: %d  ", error);
    return !error;
}

// Saving a devmode only ever switches this value on.
bool StoreUserFormSwitch(HANDLE hPrinter, const ZT_DEVMODE& dm) {
    // A missing value reads as 0, so a devmode with 0 then needs no write. With 1 stored and 0 in
    // the devmode the values differ and the 0 is written. The empty name keeps the write out of
    // the user's key.
    const DWORD allowed = DevmodeFtknOf(dm).EnableUserForm;
    return GetRegistryData(hPrinter, REG_KEY_ENABLE_USER_FORM) == allowed ||
           SetBufferToRegistry({}, REG_KEY_ENABLE_USER_FORM, hPrinter, BytesOf(allowed));
}

// The keys of the connections to a server of the printer's name may lie below its own: they are not its settings.
bool UserHasOwnSettings(const std::wstring& printerName) {
    // A key without values does not count, as it may remain only for the keys below it. When the
    // number of values cannot be found out, the key is taken to hold some.
    KeyHandle key;
    DWORD values = 0;
    const bool holdsValues =
        RegOpenKeyExW(HKEY_CURRENT_USER, UserKeyOf(printerName).c_str(), 0, KEY_READ, key.put()) == ERROR_SUCCESS &&
        (RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                          nullptr, nullptr) != ERROR_SUCCESS ||
         values > 0);
    return holdsValues || ReadRegistryValue(HKEY_CURRENT_USER, kDevModes2Key, printerName) ||
           ReadRegistryValue(HKEY_CURRENT_USER, kDevModePerUserKey, printerName);
}

// The private part is replaced as a whole, while in the public part only the paper is set from the
// new devmode.
void Update(const WorkingDevmode& working, const ZT_DEVMODE& dm) {
    if (working.privateDm) *working.privateDm = dm;
    if (!working.publicDm) return kXmlLog(L"ImportPrivateDevmode() kein pPublicDM vorhanden ");
    SetPublicPaper(*working.publicDm, dm.ShortDevmode);
}

enum class Presence { Absent, Whole, LeftOpen };

// An opening tag counts only at the start of a line, so that none inside a text or a comment is mistaken for it.
Presence PresenceOfGroup(const XmlFile& xml, const std::wstring& group) {
    const std::wstring opening = L"<" + group + L">";
    const std::wstring closing = L"</" + group + L">";
    // A closing tag counts only after an opening one on an earlier line; alone it leaves the group
    // Absent. A further opening after a whole group sets LeftOpen again, so a repeated group that
    // breaks off is noticed too.
    Presence presence = Presence::Absent;
    for (const std::wstring& line : xml.Lines()) {
        if (Contains(line, closing)) {
            if (presence == Presence::LeftOpen) presence = Presence::Whole;
        } else if (Contains(line, opening) && line.find(opening) == line.find_first_not_of(L" \t")) {
            presence = Presence::LeftOpen;
        }
    }
    return presence;
}

// The opening is searched without its bracket, so that a root with attributes is found. A file
// with no root at all is not left open; the groups alone then decide.
bool IsRootLeftOpen(const XmlFile& xml) {
    const auto holds = [&xml](const std::wstring& tag) {
        return std::ranges::any_of(xml.Lines(), [&tag](const std::wstring& line) { return Contains(line, tag); });
    };
    return holds(Format(L"<%s", kRootElement)) && !holds(Format(L"</%s>", kRootElement));
}

}  // namespace

std::optional<ZT_DEVMODE> ImportPrivateDevmode(HANDLE hPrinter, const XmlFile& xml, const ImportOptions& options) {
    auto [dm, barcodes, materialNames] = ReadJobSettings(hPrinter, xml);
    dm.wForceColor = options.wForceColor;
    if (options.bForceForm || dm.ShortDevmode.dmPaperSize == 0) {
        GetFormIDfromSizes(hPrinter, dm.ShortDevmode);
        kXmlLog(L"ImportPrivateDevmode() dmPaperSize: %d ", dm.ShortDevmode.dmPaperSize);
    }

    // The results are joined with &= and not &&, so each part is attempted even when an earlier
    // one failed. One failure is enough for the caller to get no devmode.
    bool stored = StoreMaterialNames(hPrinter, materialNames);
    stored &= GetFormnameFromSize(hPrinter, dm.ShortDevmode.dmPaperSize, options.language);
    stored &= SaveDevmodeSettings({}, hPrinter, dm, UserForm::Store);
    stored &= SaveBarcodeSettings({}, hPrinter, barcodes);
    if (!stored) return std::nullopt;
    return dm;
}

// Groups may be absent, but one that is left open rejects the file at once, even if all others are
// whole. At least one whole group is needed.
bool IsUsableSettingsFile(const XmlFile& xml) {
    if (!xml.IsOpen()) {
        kXmlLog(L"OpenSettingsXML() XML_KEINE_DATEI");
        return false;
    }
    bool holdsGroup = false;
    for (const wchar_t* group : kAllGroups) {
        const Presence presence = PresenceOfGroup(xml, group);
        if (presence == Presence::LeftOpen) return false;
        holdsGroup |= presence == Presence::Whole;
    }
    return holdsGroup && !IsRootLeftOpen(xml);
}

bool ReplaceAllSettings(HANDLE hPrinter, const std::wstring& printerName, const XmlFile& xml, SettingsSource source,
                        SprachOffset language, const WorkingDevmode& working) {
    if (!IsUsableSettingsFile(xml)) return false;
    // The printer data of a connection belongs to the server, so such a target is refused before
    // anything is written.
    const SaveTarget target = OpenForSaving(printerName, hPrinter);
    if (!target.hPrinter || target.bServer) return false;

    // Everything goes to the printer alone. The user's copies, which would win over it, are removed only once it is
    // all there: until then they may be the only whole set of settings.
    const auto dm = ImportPrivateDevmode(
        target.hPrinter, xml, {.bForceForm = true, .wForceColor = GetForceColorFromXML(xml), .language = language});
    // The chain stops at the first failure, before the user's copies are touched; parts stored
    // until then remain in printer data. The form switch comes after the import because saving the
    // devmode can turn it on but not off.
    if (!dm || !StoreUserFormSwitch(target.hPrinter, *dm) || !SetupDeviceOptions(target.hPrinter, xml) ||
        !SetupPrinterParam(target.hPrinter, xml, source, {}, &*dm) || !RenewPrinterDefault(target.hPrinter, *dm)) {
        return false;
    }
    // The removal returns no result, so the check that follows looks for itself whether a copy is
    // left that would still win over the new settings.
    HCURegistryLoeschen(printerName);
    if (UserHasOwnSettings(printerName)) return false;

    // As after an installation, the label-design software finds its record under the user's key too.
    if (source == SettingsSource::ModelDefaults)
        ChangeEtiquorParam(target.hPrinter, printerName, [](ETIQUOR_PARAM&) {});
    Update(working, *dm);
    return true;
}

}  // namespace zt
