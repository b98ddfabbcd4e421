#include "model/xml/fonts_group.h"

namespace zt {
namespace {

constexpr wchar_t kSubstitutionsItem[] = L"Unicode";
constexpr size_t kLongestFontName = LF_FACESIZE - 1;

enum class SlotSet { First, Second };

Elements Substitution(ZT_DEVMODE& dm, SlotSet set, size_t slot) {
    const bool second = set == SlotSet::Second;
    const std::wstring suffix = Format(second ? L"_%d_2" : L"_%d", static_cast<int>(slot));
    const auto of = [&](auto& firstSet, auto& secondSet) -> auto& { return (second ? secondSet : firstSet)[slot]; };
    return {
        {L"Original_FontName" + suffix, of(dm.szOriginalSchriftart, dm.szOriginalSchriftart_2), kLongestFontName},
        {L"PrinterFont" + suffix, of(dm.wDruckerschriftID, dm.wDruckerschriftID_2)},
        {L"ZoomX" + suffix, of(dm.sFontZoomX, dm.sFontZoomX_2), 100},
        {L"ZoomY" + suffix, of(dm.sFontZoomY, dm.sFontZoomY_2), 100},
        {L"FontID" + suffix, of(dm.wFontErsatzID, dm.wFontErsatzID_2), 100},
        {L"Installed_Name" + suffix, of(dm.szInstallierte_Schriftart, dm.szInstallierte_Schriftart_2),
         kLongestFontName},
    };
}

Elements FontCount(ZT_DEVMODE& dm) {
    return {{L"AnzahlFonts", dm.wAnzahlFonts}};
}

bool UsesSecondSet(const ZT_DEVMODE& dm) {
    return dm.wAnzahlFonts > kFontSlotsPerSet;
}

Element IdentSign(ZT_DEVMODE& dm) {
    return {L"Ident_Sign", [&dm] { return dm.szIdentSign.Get(); },
            [&dm](const XmlValue& value) {
                const bool usable = value && !value.text.empty() && !Contains(L"@!#", Cut(value.text, 1));
                dm.szIdentSign.Set(usable ? value.text : kDefaultIdentSign);
            }};
}

Item Variables(ZT_DEVMODE& dm) {
    return {L"Variables",
            {
                {L"TimeStyle", dm.wTimeStyle},
                {L"DateStyle", dm.wDateStyle},
                {L"SpecNumStyle", dm.wSpecNumStyle},
                {L"Aux1UseDirect", dm.bAux1UseDirect},
                {L"Aux2UseDirect", dm.bAux2UseDirect},
                {L"TimeString", dm.szTimeString},
                {L"DateString", dm.szDateString},
                {L"NumString", dm.szNumString},
                {L"ExtNumString", dm.szExtNumString},
                {L"UserString", dm.szUserString},
                {L"LinkString", dm.szLinkString},
                {L"Aux1String", dm.szAux1String},
                {L"Aux2String", dm.szAux2String},
                IdentSign(dm),
            }};
}

// The file says 1 for "use" where the devmode says 0.
Field Negated(WORD& word) {
    return {[&word] { return word == 0; }, [&word](LONG value) { word = value == 0; }};
}

Item FontDlg(ZT_DEVMODE& dm) {
    return {L"FontDlg",
            {
                {L"Codepage", dm.wCodepage},
                {L"TTF_invers", dm.wTTFinvers},
                {L"TTF_use", Negated(dm.wTTFverwenden)},
                {L"TTF_desegm", dm.wDesegmentieren},
                {L"BMP_invers", dm.wBMPinvers},
                {L"BMP_use", Negated(dm.wBMPverwenden)},
                {L"TAVENOR_active", dm.wNETKorrektur},
                {L"BitmapFontZoom", dm.wBitmapFontZoom, 1},
                {L"BitmapFontZoomY", dm.wBitmapFontZoomY, 1},
                {L"BitmapFontDistance", dm.wBitmapFontAbstand, 30},
                {L"ShortCommandCorr", dm.wKurzbefehlKorrektur},
                {L"FontSplitCorr", Bit(dm.dwFlags, FONT_SPLITKORR)},
            }};
}

void ReadSubstitutions(const XmlFile& xml, ZT_DEVMODE& dm, SlotSet set) {
    for (size_t slot = 0; slot < kFontSlotsPerSet; ++slot) {
        ReadElements(xml, kFontsGroup, kSubstitutionsItem, Substitution(dm, set, slot));
    }
}

// In one order over all slots, since a font's name may hold the name of another slot's element.
void WriteSubstitutions(SettingsWriter& writer, ZT_DEVMODE& dm) {
    std::vector<Elements> blocks;
    for (size_t slot = 0; slot < kFontSlotsPerSet; ++slot) {
        blocks.push_back(Substitution(dm, SlotSet::First, slot));
    }
    if (UsesSecondSet(dm)) {
        blocks.push_back(FontCount(dm));
        for (size_t slot = 0; slot < kFontSlotsPerSet; ++slot) {
            if (!dm.szOriginalSchriftart_2[slot].Empty()) blocks.push_back(Substitution(dm, SlotSet::Second, slot));
        }
    }
    writer.OpenItem(kSubstitutionsItem);
    writer.Blocks(SettingsWriter::kSubItem, blocks);
    writer.CloseItem();
}

}  // namespace

void GetFontSettingsFromXML(const XmlFile& xml, ZT_DEVMODE& dm) {
    ReadSubstitutions(xml, dm, SlotSet::First);
    ReadElements(xml, kFontsGroup, kSubstitutionsItem, FontCount(dm));
    if (UsesSecondSet(dm)) ReadSubstitutions(xml, dm, SlotSet::Second);

    // This one item is found by its bare name, without the brackets.
    const Item variables = Variables(dm);
    for (const Element& element : variables.elements) {
        element.set(xml.ReadXML(kFontsGroup, variables.name, element.name));
    }
    ReadItem(xml, kFontsGroup, FontDlg(dm));
}

void WriteFontSettings(SettingsWriter& writer, ZT_DEVMODE dm, VectorFontLimits vectorFonts) {
    writer.DialogComment(L"Schriftarten");
    writer.OpenGroup(kFontsGroup);
    WriteSubstitutions(writer, dm);
    writer.Write(Variables(dm));
    writer.Write(FontDlg(dm));
    writer.BlankLine();
    writer.Write(Item{L"SupportedTTF", {{L"Min", vectorFonts.min}, {L"Max", vectorFonts.max}}});
    writer.CloseGroup();
}

}  // namespace zt
