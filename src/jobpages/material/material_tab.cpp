#include "jobpages/material/material_tab.h"

#include "model/material_list.h"
#include "resources/control_ids.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kMaterialPageLog;

constexpr int kFirstList = IDC_COMBO_DATEN_1;
constexpr int kGapEdit = IDC_EDIT_OPTIONEN_2;
constexpr int kThirdList = IDC_COMBO_DATEN_3;

constexpr Limits kGapLimits{0, 20, 500};
constexpr Limits kReceiptOffsetLimits{0, 5, 50};

std::vector<Choice> StoredMaterials(HANDLE hPrinter, size_t count) {
    const std::wstring names = ReadMaterialList(hPrinter).value_or(L"");
    if (names.empty() || names.front() == L'\0') return {};

    std::vector<Choice> materials;
    for (size_t walked = 0, start = 0; walked < count && start < names.size(); ++walked) {
        const std::wstring name = names.substr(start, names.find(L'\0', start) - start);
        if (!name.empty()) materials.emplace_back(Cut(name, kLongestPath));
        start += name.size() + 1;
    }
    return materials;
}

std::vector<Choice> Materials(HANDLE hPrinter, size_t count) {
    std::vector<Choice> materials = StoredMaterials(hPrinter, count);
    if (!materials.empty()) return materials;

    kLog(L"MaterialAktivieren() kein Reg-Eintrag MaterialName");
    for (size_t number = 1; number <= count; ++number) {
        materials.emplace_back(Format(L"Material %d", number));
    }
    return materials;
}

// The texts end in a line feed, which a list would draw as a box.
std::vector<Choice> ReceiptFonts() {
    std::vector<Choice> fonts = ChoicesFrom(FixedText::ReceiptFont01, FixedText::ReceiptFont29);
    for (Choice& font : fonts) {
        font.text = BeforeLast(font.text.In(SprachOffset::German), L'\n');
    }
    return fonts;
}

}  // namespace

bool HasMaterialSettings(const DOCUMENT_UI& ui) {
    return ui.HasFeature(DOC_FEATURE_MATERIAL) || !ui.HasFeature(DOC_FEATURE_ONLY_CONTINUOUS);
}

void MaterialTab::Describe() {
    if (!HasMaterialSettings(ui)) return;
    const bool onlyContinuous = ui.HasFeature(DOC_FEATURE_ONLY_CONTINUOUS);
    const bool reduced = ui.HasFeature(DOC_FEATURE_EQSTUDIO);

    if (ShowsLabelType()) DescribeLabelType();
    if (HasLabelTypes()) {
        if (OffersMaterials()) AddMaterialList(IDC_LABEL_3, kThirdList);
    } else if (ui.HasFeature(DOC_FEATURE_MATERIAL) && (onlyContinuous || !reduced)) {
        AddMaterialList(IDC_LABEL_1, kFirstList);
    }
    if (ui.HasFeature(DOC_FEATURE_RECEIPT)) DescribeReceipts();
    if (onlyContinuous || reduced) PlaceRow(kThirdList, 1);
}

void MaterialTab::DescribeLabelType() {
    Add(ChoiceRow{.label = {IDC_LABEL_1, Text::LabelType},
                  .list = kFirstList,
                  .value = dm.dwLabelType,
                  .choices = {Text::AdhesiveLabels,
                              Text::ContinuousLabels,
                              {Text::ContinuousReceipts, kLabelReceipt, ui.HasFeature(DOC_FEATURE_RECEIPT)}},
                  .onChoice = [this](LONG type) {
                      if (type == kLabelAdhesive) Refill(kGapEdit);
                  }});
    Add(NumberRow{.label = {IDC_LABEL_2, Text::GapLength},
                  .edit = kGapEdit,
                  .unit = {IDC_UNIT_2, L"mm"},
                  .value = dm.dwGap,
                  .format = NumberFormat::Tenths,
                  .limits = kGapLimits,
                  .enabled = WhenTypeIs(kLabelAdhesive),
                  .collected = WhenTypeIs(kLabelAdhesive)});
    AddLimitLine();
}

void MaterialTab::AddMaterialList(int label, int list) {
    Add(ChoiceRow{.label = {label, Text::PrintMaterial},
                  .list = list,
                  .value = dm.dwMaterial,
                  .choices = OffersMaterials() ? Materials(ui.Printer(), dm.iMaxMaterial + 1) : std::vector<Choice>{}});
}

// The font takes the row of the material list when there is none, and the last row otherwise.
void MaterialTab::DescribeReceipts() {
    const bool lowerRows = !ui.HasOption(kPrintModules) && !ui.HasFeature(DOC_FEATURE_EQSTUDIO);
    const bool fontInLastRow = OffersMaterials();
    Add(NumberRow{.label = {IDC_LABEL_4, Text::ReceiptOffset},
                  .edit = IDC_EDIT_OPTIONEN_4,
                  .unit = {IDC_UNIT_4, L"mm"},
                  .value = dm.wBelegOffset,
                  .limits = kReceiptOffsetLimits,
                  .shown = lowerRows,
                  .enabled = WhenTypeIs(kLabelReceipt),
                  .collected = WhenTypeIs(kLabelReceipt)});
    Add(ChoiceRow{.label = {fontInLastRow ? IDC_LABEL_5 : IDC_LABEL_3, Text::ReceiptFont},
                  .list = fontInLastRow ? IDC_COMBO_DATEN_5 : kThirdList,
                  .value = dm.wBelegFontH1,
                  .choices = ReceiptFonts(),
                  .shown = lowerRows || !fontInLastRow,
                  .enabled = WhenTypeIs(kLabelReceipt)});
}

Live<bool> MaterialTab::WhenTypeIs(LabelType type) const {
    return [this, type] {
        const auto chosen = ShowsLabelType() ? Chosen(kFirstList) : std::nullopt;
        return static_cast<DWORD>(chosen.value_or(dm.dwLabelType)) == type;
    };
}

}  // namespace zt
