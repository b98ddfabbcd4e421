/*
 * Exports a printer's stored settings as an XML file. SaveSettingsXML first needs the stored
 * devmode and gives up without it. SettingsText then builds the whole text in memory from the
 * devmode, the values in ExportSource and further stored records, and the order of its calls is
 * the order of the groups in the file. The target file is touched only when the text is complete.
 */
#include "model/settings_export.h"

#include "model/devmode_store.h"
#include "model/gpd_reader.h"
#include "model/material_list.h"
#include "model/printer_setup.h"
#include "model/recognition.h"
#include "model/settings_store.h"
#include "model/versions.h"
#include "model/xml/barcode_groups.h"
#include "model/xml/device_groups.h"
#include "model/xml/features_group.h"
#include "model/xml/fonts_group.h"
#include "model/xml/label_groups.h"
#include "model/xml/print_groups.h"
#include "model/xml/printer_groups.h"
#include "platform/file.h"
#include "platform/spooler.h"

namespace zt {
namespace {

constexpr size_t kLargestModelValue = 260;  // bytes

template <class Record>
std::optional<Record> Stored(const ExportSource& source, const wchar_t* valueName) {
    return ReadStoredRecord<Record>(source.printerName, valueName, source.hPrinter);
}

std::optional<ZT_DEVMODE> StoredDevmode(const ExportSource& source) {
    const auto value = ReadPrinterData(source.hPrinter, REG_KEY_PRIVATE_DEVMODE);
    // A value of four bytes or fewer counts as no devmode at all, and ReadDevmodeSettings is then
    // not asked.
    if (!value || value->size() <= sizeof(DWORD)) return std::nullopt;
    auto dm = ReadDevmodeSettings(source.hPrinter);
    // The pages go by this value rather than by the devmode's bit.
    if (dm) SetFlag(dm->dwFlags, ENABLE_USER_FORM, Stored<DWORD>(source, REG_KEY_ENABLE_USER_FORM) == 1U);
    return dm;
}

// Unlike the recognition, this asks the GPD of the bare model too.
DWORD DocFeaturesWithQuality(HANDLE hPrinter) {
    const DWORD dwDocFeatures = GetDocFeaturesIntern(hPrinter);
    const auto colourPlanes = GetColourPlanes(hPrinter);
    if (colourPlanes) kXmlLog(L"SaveSettingsXML() ColorMode vorhanden ");
    return dwDocFeatures | QualityFeatureOf(colourPlanes);
}

std::wstring ShortPluginVersion(HANDLE hPrinter) {
    // MAKELONG takes the low word first, so these two values stand for 2.0 and 1 and give "2.0.1"
    // when the plug-in has no readable version. The last of the four version parts is not
    // exported.
    constexpr VS_FIXEDFILEINFO kAssumed{.dwFileVersionMS = MAKELONG(0, 2), .dwFileVersionLS = MAKELONG(0, 1)};
    const VS_FIXEDFILEINFO info = GetVersionInfo(GetPluginPath(hPrinter)).value_or(kAssumed);
    const int high = HIWORD(info.dwFileVersionMS);
    const int low = LOWORD(info.dwFileVersionMS);
    const int build = HIWORD(info.dwFileVersionLS);
    kXmlLog(L"SaveSettingsXML() H-Version: %d, L-Version: %d, Build: %d ", high, low, build);
    return Format(L"%d.%d.%d", high, low, build);
}

void WritePrinter(SettingsWriter& writer, const ExportSource& source, const ZT_DEVMODE& dm, DWORD dwDocFeatures) {
    using enum SettingsWriter::Level;
    writer.OpenGroup(kPrinterGroup);
    // A model that cannot be read costs only its element; the export goes on.
    if (const auto model = GetPrinterModel(source.hPrinter)) writer.Value(kItem, L"DeviceName", *model);
    writer.Value(kItem, L"Version", ShortPluginVersion(source.hPrinter));

    // The format indents the remaining values one level deeper.
    writer.Value(kSubItem, L"HeadWidthByte", dm.FixedData.dwHeadWidthByte);
    writer.Value(kSubItem, L"MasterUnit", dm.FixedData.wMasterUnit);
    writer.Value(kSubItem, L"MaxSizeX", dm.FixedData.lMaxSizeX);
    writer.Value(kSubItem, L"MaxSizeY", dm.FixedData.lMaxSizeY);
    writer.Value(kSubItem, L"Quality", dm.FixedData.bQuality);
    // The ID comes from the stored record and not from the model's description, so it is left out
    // where no such record exists.
    if (const auto record = Stored<ETIQUOR_PARAM>(source, REG_KEY_EQSTUDIO)) {
        writer.Value(kSubItem, L"PrinterID", record->szPrinterID.Get());
    }
    for (const wchar_t* name : kInterfaceSwitches) {
        writer.Value(kSubItem, name, GetRegistryData(source.hPrinter, name));
    }
    // On reading back, GetForceColorFromXML takes a missing element as 0.
    if (dwDocFeatures & DOC_FEATURE_COLORPRINT) writer.Value(kSubItem, L"ForceColor", dm.wForceColor);
    writer.CloseGroup();
}

std::string SettingsText(const ExportSource& source, const ZT_DEVMODE& dm) {
    // Determined once and handed to the writers, so that all groups go by the same features.
    const DWORD dwDocFeatures = DocFeaturesWithQuality(source.hPrinter);
    SettingsWriter writer;
    WritePrinter(writer, source, dm, dwDocFeatures);
    WriteFeatures(writer, source.SuppFeatures);
    WriteDeviceOptions(writer, dm, source.deviceOptions);
    WriteMountedOptions(writer, source.deviceOptions.printerOptions);
    if (source.param) WritePrinterParam(writer, *source.param);
    WriteLayoutSize(writer, dm, dwDocFeatures);
    // An unreadable material list is passed on as empty text and does not stop the export.
    WriteMaterialMulticol(writer, dm, ReadMaterialList(source.hPrinter).value_or(L""));
    WriteBarcodeSettings(writer, dm, Stored<BARCODES_1D>(source, REG_KEY_BARCODES_1D), dwDocFeatures);
    const auto codes2D = Stored<BARCODES_2D>(source, REG_KEY_BARCODES_2D);
    // Needs both a stored record and a model without DOC_FEATURE_NO_ZTPL. The 1D settings above
    // are always handed over, even when their record is missing.
    if (codes2D && !(dwDocFeatures & DOC_FEATURE_NO_ZTPL)) WriteBarcode2DSettings(writer, *codes2D);
    WritePrintSettings(writer, dm, dwDocFeatures);
    WriteFontSettings(writer, dm, GetVectorFontLimits(source.hPrinter));
    if (source.deviceOptions.dwOptions & DEVICE_OPTION_CORVEX) WriteCorvexOptions(writer, dm);
    return writer.Content();
}

}  // namespace

bool SaveSettingsXML(const ExportSource& source, const std::wstring& path) {
    const auto dm = StoredDevmode(source);
    if (!dm) {
        kXmlLog.Error(L"SaveSettingsXML() keine Devmode vorhanden ");
        return false;
    }
    // The temporary text lives until the end of this statement, so its bytes stay valid for the
    // whole write.
    const DWORD error = ReplaceWholeFile(path, BytesOfText(SettingsText(source, *dm)));
    if (error) kXmlLog(L"SaveSettingsXML() Open failed on input file: %s ", path);
    return !error;
}

std::optional<std::wstring> GetPrinterModel(HANDLE hPrinter) {
    const auto value = ReadPrinterData(hPrinter, REG_KEY_MODEL);
    // A value that is too large is treated like a missing one and not cut.
    if (!value || value->size() > kLargestModelValue) return std::nullopt;
    return TextFrom(*value);
}

}  // namespace zt
