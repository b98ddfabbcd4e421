#include "model/xml/label_groups.h"

#include "model/material_list.h"
#include "records/model_flags.h"

namespace zt {
namespace {

constexpr size_t kLongestMaterialName = 100;
constexpr size_t kLongestNamesRead = kLargestMaterialList - 2;  // leaves room for the NULs that close the list
constexpr size_t kShortestFirstNameRead = 6;
constexpr size_t kShortestNameWritten = 4;

Item Layout(ZT_DEVMODE& dm) {
    return {L"Layout",
            {
                {L"Rotate", Bit(dm.dwFlags, PDMFLAG_ROTATED)},
                {L"Mirror", Bit(dm.dwFlags, MIRRORED)},
                {L"Alignment", dm.dwAusrichtung},
                {L"Orientation", dm.ShortDevmode.dmOrientation},
                {L"RotateAny", Bit(dm.dwFlags, ROTATE_ANY)},
                {L"RotateValue", dm.dwWinkel},
                {L"Inverse", Bit(dm.dwFlags, PRINT_INVERSE)},
                {L"Scaling", dm.wSkalierung, 100},
                {L"FitToPage", dm.wFitToPage},
                {L"DrvMultipage", dm.wDrvMultipage},
                {L"DrvMultipageGap", dm.wDrvMultipageGap},
                {L"DrvMultipageAlign", dm.wDrvMultipageAlign},
                {L"DrvMultirow", dm.wDrvMultirow},
                {L"Rotate90Steps", dm.wRotate90Steps},  // last, since only some models write it
            }};
}

Item Size(ZT_DEVMODE& dm) {
    const auto asShort = [](LONG value) -> LONG { return static_cast<short>(value); };
    const auto absolute = [](LONG value) { return static_cast<LONG>(std::abs(LONGLONG{value})); };
    return {L"Size",
            {
                {L"PaperSize", Converted(dm.ShortDevmode.dmPaperSize, asShort), 0},
                {L"PaperLength", dm.ShortDevmode.dmPaperLength, 1480},
                {L"PaperWidth", dm.ShortDevmode.dmPaperWidth, 1050},
                {L"Correction", Converted(dm.wPrioritaet, absolute)},
                {L"W2010", Bit(dm.dwFlags, LANDSCAPE_DISABLE)},
                {L"EnableUserForm", Bit(dm.dwFlags, ENABLE_USER_FORM)},
                {L"AutoCollate", Bit(dm.dwFlags, AUTO_COLLATE_OFF)},
                {L"CopiesMode", Bit(dm.dwFlags, COPIES_MANUAL)},
                {L"NumCopies", dm.dwAnzahlKopien, 1},
                {L"CommonPrintstart", dm.wCommonPrintstart, 0},
                {L"Infinite", dm.wInfinite},
            }};
}

constexpr wchar_t kMaterialItem[] = L"MatDlg";

Elements Material(ZT_DEVMODE& dm) {
    return {
        {L"LabelType", dm.dwLabelType},          {L"Gap", dm.dwGap},
        {L"MatSelect", dm.dwMaterial},           {L"MaxMaterial", dm.iMaxMaterial, 0},
        {L"DocumentOffset", dm.wBelegOffset, 5}, {L"DocumentFontH1", dm.wBelegFontH1, 10},
    };
}

Item Multicol(ZT_DEVMODE& dm) {
    return {L"Multicol",
            {
                {L"Mode", Bit(dm.dwFlags, MULTICOL)},
                {L"MultiLabelWidth", dm.dwMultiLabelWidth},
                {L"MultiGapWidth", dm.dwMultiGapWidth},
                {L"MultiColNumber", dm.sMultiColNumber},
            }};
}

std::wstring MaterialElement(int number) {
    return Format(L"Material%d", number);
}

std::wstring ReadMaterialNames(const XmlFile& xml, WORD iMaxMaterial) {
    std::wstring names;
    for (int number = 1; number <= std::max(2, iMaxMaterial + 1); ++number) {
        const XmlValue value = LookUp(xml, kMaterialMulticolGroup, kMaterialItem, MaterialElement(number));
        const std::wstring name = Cut(value.text, kLongestMaterialName);
        if (!value || (number == 1 && name.size() < kShortestFirstNameRead)) break;
        if (names.size() + name.size() >= kLongestNamesRead) break;
        names += name + L'\0';
        if (name.empty()) break;
    }
    return names;
}

// Numbered in their order. Written with the other elements, so that each line comes before any name that holds it.
Elements MaterialNameElements(std::wstring_view names) {
    Elements elements;
    for (int number = 1;; ++number) {
        const std::wstring name = Cut(names, names.find(L'\0'));
        if (name.size() < kShortestNameWritten) return elements;
        elements.emplace_back(MaterialElement(number), [name] { return name; }, [](const XmlValue&) {});
        names.remove_prefix(std::min(names.size(), name.size() + 1));
    }
}

}  // namespace

void GetLayoutSizeFromXML(const XmlFile& xml, ZT_DEVMODE& dm) {
    ReadGroup(xml, {kLayoutSizeGroup, {Layout(dm), Size(dm)}});
}

std::wstring GetMaterialMulticolFromXML(const XmlFile& xml, ZT_DEVMODE& dm, DWORD dwDeviceOptionsFlags) {
    ReadGroup(xml, {kMaterialMulticolGroup, {{kMaterialItem, Material(dm)}, Multicol(dm)}});
    if (dwDeviceOptionsFlags & kPrintModules) dm.dwLabelType = kLabelContinuous;
    return ReadMaterialNames(xml, dm.iMaxMaterial);
}

void WriteLayoutSize(SettingsWriter& writer, ZT_DEVMODE dm, DWORD dwDocFeatures) {
    Item layout = Layout(dm);
    if (!(dwDocFeatures & DOC_FEATURE_ROTATE90)) layout.elements.pop_back();
    writer.DialogComment(L"Layout - Groesse");
    writer.Write(Group{kLayoutSizeGroup, {layout, Size(dm)}});
}

void WriteMaterialMulticol(SettingsWriter& writer, ZT_DEVMODE dm, std::wstring_view materialNames) {
    writer.DialogComment(L"Material - Mehrbahn");
    writer.OpenGroup(kMaterialMulticolGroup);
    writer.OpenItem(kMaterialItem);
    Elements elements = Material(dm);
    std::ranges::move(MaterialNameElements(materialNames), std::back_inserter(elements));
    writer.Values(SettingsWriter::kSubItem, elements);
    writer.CloseItem();
    writer.Write(Multicol(dm));
    writer.CloseGroup();
}

}  // namespace zt
