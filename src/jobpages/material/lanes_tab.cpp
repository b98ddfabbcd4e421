#include "jobpages/material/lanes_tab.h"

#include <algorithm>

#include "resources/dialogs/material_page.h"
#include "support/number.h"

namespace zt {
namespace {

constexpr int kFunctionList = IDC_COMBO_DATEN_1;
constexpr int kWidthEdit = IDC_EDIT_OPTIONEN_2;
constexpr int kGapEdit = IDC_EDIT_OPTIONEN_3;
constexpr int kCountEdit = IDC_EDIT_OPTIONEN_4;

constexpr Limits kWidthLimits{10, 500, 9990};
constexpr Limits kGapLimits{1, 20, 500};
constexpr Limits kCountLimits{1, 1, 9};
constexpr size_t kLongestOverallLabel = 24;

enum LaneFunction : LONG { kLanesOff, kLanesOn, kLanesOnOldProtocol };

Field FunctionIn(DWORD& dwFlags) {
    return {[&dwFlags] {
                if (!(dwFlags & MULTICOL)) return kLanesOff;
                return dwFlags & MULTICOL_ALTPROTOKOLL ? kLanesOnOldProtocol : kLanesOn;
            },
            [&dwFlags](LONG function) {
                SetFlag(dwFlags, MULTICOL, function != kLanesOff);
                SetFlag(dwFlags, MULTICOL_ALTPROTOKOLL, function == kLanesOnOldProtocol);
            }};
}

}  // namespace

void LanesTab::Describe() {
    DescribeFunction();
    DescribeLanes();
    DescribeOverallWidth();
    AddLimitLine();
}

void LanesTab::DescribeFunction() {
    const bool printJob = dm.dwFlags & JOBDRUCK;
    Add(ChoiceRow{.label = {IDC_LABEL_1, Text::ColumnPrinting},
                  .list = kFunctionList,
                  .value = FunctionIn(dm.dwFlags),
                  .choices = {Text::Off,
                              Text::On,
                              {Text::OnOldProtocol, kLanesOnOldProtocol, ui.HasFeature(DOC_FEATURE_EXTENDED)}},
                  .enabled = !printJob && !DriverMakesLanes() && !(dm.dwFlags & PDMFLAG_ROTATED),
                  .onChoice = [this](LONG function) { OnFunctionChosen(function); }});
    Add(StaticRow{.captions = {{IDC_NOTE_2, printJob ? Text::NotePrintJobActive : Text::NoteDriverLanes}},
                  .shown = printJob || DriverMakesLanes()});
}

void LanesTab::DescribeLanes() {
    const auto on = [this] { return LanesOn(); };
    Add(NumberRow{
        .label = {IDC_LABEL_2, Text::LabelWidth},
        .edit = kWidthEdit,
        .unit = {IDC_UNIT_2, L"mm"},
        .value = dm.dwMultiLabelWidth,
        .format = NumberFormat::Tenths,
        .limits = kWidthLimits,
        .limitsShown = Limits{dm.FixedData.wMinPrintWidth, kWidthLimits.standard, dm.FixedData.wPrintHeadWidth},
        .enabled = on,
        .onInput = [this](EditEvent) { FitLanes(&Lanes::width, kWidthEdit, NumberFormat::Tenths); }});
    // Where the material tab moved this label up, building the tab returns it to the template's third row, level with
    // its edit.
    Add(NumberRow{.label = {IDC_LABEL_3, Text::GapWidth},
                  .edit = kGapEdit,
                  .unit = {IDC_UNIT_3, L"mm"},
                  .value = dm.dwMultiGapWidth,
                  .format = NumberFormat::Tenths,
                  .limits = kGapLimits,
                  .enabled = on,
                  .onInput = [this](EditEvent) { FitLanes(&Lanes::gap, kGapEdit, NumberFormat::Tenths); }});
    Add(NumberRow{.label = {IDC_LABEL_4, Text::NumberOfColumns},
                  .edit = kCountEdit,
                  .unit = {IDC_UNIT_4, L"#"},
                  .value = dm.sMultiColNumber,
                  .limits = kCountLimits,
                  .limitUnit = Text::Pieces,
                  .enabled = on,
                  .onInput = [this](EditEvent) { FitLanes(&Lanes::count, kCountEdit, NumberFormat::Whole); }});
}

void LanesTab::DescribeOverallWidth() {
    const std::wstring label =
        ReplaceStringWithString_New(Say(Text::OverallWidth), L"%.1f", FormatTenths(PrintWidth(dm.FixedData)));
    const auto overall = [this] {
        return FormatTenths(std::clamp<int64_t>(OverallWidth(TypedLanes(), LastGapRule()), 0, LONG_MAX));
    };
    Add(StaticRow{.captions = {{IDC_LABEL_5, Cut(label, kLongestOverallLabel)},
                               {IDC_OVERALL_WIDTH, overall},
                               {IDC_UNIT_5, L"mm"}},
                  .shown = [this] { return LanesOn(); },
                  .enabled = page.MayChange() && !ui.LabelParametersFixed()});
}

void LanesTab::OnFunctionChosen(LONG function) {
    if (function == kLanesOff) {
        dm.sMultiColNumber = 1;
    } else {
        Refill(kWidthEdit);
        Refill(kGapEdit);
    }
    Refill(kCountEdit);
}

void LanesTab::FitLanes(LONG Lanes::* edited, int edit, NumberFormat format) {
    const Lanes typed = TypedLanes();
    const Lanes fitted = MultibahnKontrolle(typed, edited, PrintWidth(dm.FixedData), LastGapRule());
    if (fitted == typed) return;
    dialog.SetText(edit, FormatNumber(fitted.*edited, format));
    page.MarkChanged();
}

// A function that this model does not offer shows no selection; the lanes that go with it are then kept as well.
void LanesTab::Collect() {
    if (Chosen(kFunctionList)) JobTab::Collect();
}

bool LanesTab::LanesOn() const {
    return Chosen(kFunctionList) != kLanesOff;
}

Lanes LanesTab::TypedLanes() const {
    const auto typed = [this](int edit, NumberFormat format, const Limits& limits) {
        return std::max<LONG>(ReadNumber(dialog.GetText(edit), format, 0, limits, Correction::None).value, 0);
    };
    return {typed(kWidthEdit, NumberFormat::Tenths, kWidthLimits), typed(kGapEdit, NumberFormat::Tenths, kGapLimits),
            typed(kCountEdit, NumberFormat::Whole, kCountLimits)};
}

}  // namespace zt
