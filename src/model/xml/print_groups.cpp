#include "model/xml/print_groups.h"

#include "model/xml/selector_rows.h"
#include "records/model_flags.h"

namespace zt {
namespace {

constexpr SelectorRow<PrintParam> kPrintRows[] = {
    {L"Contrast", &PrintParam::Contrast, &ZT_DEVMODE::dwContrast, {100, 10, 200}},
    {L"Speed", &PrintParam::Speed, &ZT_DEVMODE::dwSpeed, {100, 50, 300}},
    {L"YOffset", &PrintParam::YOffset, &ZT_DEVMODE::lYOffset, {0, -200, 900}},
    {L"XOffset", &PrintParam::XOffset, &ZT_DEVMODE::lXOffset, {0, -900, 900}},
    {L"dwSpeed_Spind_c", &PrintParam::dwSpeed_Spind_c, &ZT_DEVMODE::dwSpeed_Spind_c, {100, 50, 300}},
    {L"MemCard", &PrintParam::MemCard, &ZT_DEVMODE::wSpeicherkarte, {0, 0, 1}},
    {L"TearOffOffset", &PrintParam::TearOffOffset, &ZT_DEVMODE::lTearOffOffset, {120, 0, 700}},
    {L"ScanPosition", &PrintParam::ScanPosition, &ZT_DEVMODE::wAbtastPosition, {10, 1, 99}},
    {L"LabelChange", &PrintParam::LabelChange, &ZT_DEVMODE::dwLabelChange, {0, 0, 1}},
};
constexpr SelectorTable<PrintParam> kPrint{kPrintParameterGroup, L"Print", kPrintRows};

constexpr SelectorRow<PrintParam> kColorRows[] = {
    {L"Contrast", &PrintParam::ColorContrast, &ZT_DEVMODE::wColorContrast, {100, 10, 200}},
    {L"Tolerance", &PrintParam::Tolerance, &ZT_DEVMODE::dwColorTolerance, {90, 25, 125}},
    {L"HorizontalPixel", &PrintParam::HorizontalPixel, &ZT_DEVMODE::wHorizontalCorrGap, {50, 5, 100}},
};
constexpr SelectorTable<PrintParam> kColor{kPrintParameterGroup, L"Color", kColorRows};

// The colour item has its defaults only as a whole: once it gives a contrast, what it leaves out is 0.
void ReadColorParam(const XmlFile& xml, Selector selector, PrintParam& param) {
    const auto lookUp = [&](const SelectorRow<PrintParam>& row) {
        return LookUp(xml, kColor.group, SelectedItem(kColor.item, selector), row.name).Number();
    };
    const SelectorRow<PrintParam>& contrast = kColor.rows.front();
    const std::optional<LONG> givenContrast = lookUp(contrast);
    FieldOf(param, contrast.param).Set(givenContrast.value_or(contrast.defaults.For(selector)));
    for (const auto& row : kColor.rows.subspan(1)) {
        FieldOf(param, row.param).Set(givenContrast ? lookUp(row).value_or(0) : row.defaults.For(selector));
    }
}

// Three of the values may stand among the device settings instead.
void ReadFromDeviceSettings(const XmlFile& xml, Selector selector, PrintParam& param) {
    const std::pair<const wchar_t*, Element> places[] = {
        {L"Print", {L"TearOffOffset", param.TearOffOffset}},
        {L"Print", {L"LabelChange", param.LabelChange}},
        {L"Photocell", {L"ScanPosition", param.ScanPosition}},
    };
    for (const auto& [item, element] : places) {
        if (LookUp(xml, kPrint.group, SelectedItem(kPrint.item, selector), element.name)) continue;
        element.set(LookUp(xml, kDeviceSettingsGroup, SelectedItem(item, selector), element.name));
    }
}

Group Printjob(ZT_DEVMODE& dm) {
    Elements copies;
    for (short& lane : dm.KopieProSeite) {
        copies.emplace_back(Format(L"S%d", static_cast<int>(copies.size() + 1)), lane);
    }
    return {kPrintjobGroup,
            {
                {L"", {{L"Mode", Bit(dm.dwFlags, JOBDRUCK)}, {L"Collate", Bit(dm.dwFlags, JOBDRUCK_SORTIERT)}}},
                {L"KopieProSeite", copies},
                {L"", {{L"PrintOrder", dm.szPrintOrder}}},
            }};
}

Group ColorPrint(ZT_DEVMODE& dm) {
    const Elements values{
        {L"ColorContrast", dm.wColorContrast, 100},
        {L"ColorRibbon", dm.wFarbband, kRibbonRed},
        {L"RGBColorOwn1", dm.dwRGBColorOwn1},
        {L"ColorSeam", dm.wFarbsaum},
        {L"ColorChannel", dm.wFarbkanal},
        {L"ColorTolerance", dm.dwColorTolerance, 90},
        {L"NoColorOptimization", dm.bKeineFarboptimierung},
        {L"HorizontalCorrGap", dm.wHorizontalCorrGap, 50},
        {L"ChangeColorRibbon", dm.wFarbeTauschen},
    };
    return {kColorPrintGroup, {{L"", values}}};
}

Group PrintQuality(ZT_DEVMODE& dm) {
    const Elements values{
        {L"PrintMode", dm.wDruckmodus},
        {L"GrafikFilter", dm.wGrafikFilter},
        {L"PhotoFilter", dm.wPhotoFilter},
        {L"Intensity", dm.wEmpfindlichkeit, 128},
        {L"Brightness_all", dm.lGammaGesamt},
        {L"Brightness_curve", dm.lGammaKurve},
        {L"Brightness_Contrast", dm.wHelligkeitKontrast},
    };
    return {kPrintQualityGroup, {{L"", values}}};
}

}  // namespace

PrintParam GetDevmodePrintParamFromXML(const XmlFile& xml, Selector selector) {
    PrintParam param = kPrint.Read(xml, selector);
    ReadColorParam(xml, selector, param);
    ReadFromDeviceSettings(xml, selector, param);
    return param;
}

void GetPrintParamFromXML(const XmlFile& xml, ZT_DEVMODE& dm) {
    const Elements olderPlaces{
        {L"CutterMode", dm.wCutterMode, kCutterModeNotSet},
        {L"CutterIntervall", dm.wCutterInterval, 1},
        {L"DispenserMode", dm.wDispenserMode, kDispenserModeNotSet},
        {L"ScanPosition", dm.wAbtastpos},
    };
    ReadElements(xml, kPrint.group, kPrint.item, olderPlaces);
}

void CopyPrintParamToDevmode(const PrintParam& values, ZT_DEVMODE& dm) {
    kPrint.CopyToDevmode(values, dm);
    kColor.CopyToDevmode(values, dm);
}

void GetPrintjobSettingsFromXML(const XmlFile& xml, ZT_DEVMODE& dm) {
    ReadGroup(xml, Printjob(dm));
}

void GetColorPrintSettingsFromXML(const XmlFile& xml, ZT_DEVMODE& dm) {
    ReadGroup(xml, ColorPrint(dm));
}

void GetPrintQualitySettingsFromXML(const XmlFile& xml, ZT_DEVMODE& dm) {
    ReadGroup(xml, PrintQuality(dm));
}

void WritePrintSettings(SettingsWriter& writer, ZT_DEVMODE dm, DWORD dwDocFeatures) {
    writer.DialogComment(L"Drucken - Druckjob");
    writer.Write(Printjob(dm));
    writer.DialogComment(L"Drucken - Parameter");
    writer.Write(Group{kPrint.group, {kPrint.ItemOf(dm)}});
    if (dwDocFeatures & DOC_FEATURE_COLORPRINT) {
        writer.DialogComment(L"Farbdruck");
        writer.Write(ColorPrint(dm));
    }
    if (dwDocFeatures & DOC_FEATURE_QUALITY) {
        writer.DialogComment(L"Druck-Qualiteat");
        writer.Write(PrintQuality(dm));
    }
}

}  // namespace zt
