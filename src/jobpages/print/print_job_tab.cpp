#include "jobpages/print/print_job_tab.h"

#include <algorithm>

#include "resources/dialogs/print_page.h"
#include "resources/picture_ids.h"
#include "support/log_modules.h"
#include "support/number.h"

namespace zt {
namespace {

constexpr const Log& kLog = kPrintPageLog;

constexpr int kJobPrintingList = IDC_COMBO_DATEN_1;
constexpr int kCollateList = IDC_COMBO_DATEN_2;

constexpr size_t kLongestPrintOrder = 31;
constexpr wchar_t kHighestPage[] = L"10";
constexpr LONG kMostCopies = 9999;
constexpr size_t kCopiesCharactersChecked = 6;
constexpr size_t kCopiesCharactersTaken = 4;

}  // namespace

std::wstring NormalisedPrintOrder(std::wstring typed) {
    constexpr int kPasses = 5;  // each replaces one occurrence of every number
    constexpr int kFirstInvalidPage = 11;
    constexpr int kLastInvalidPage = 1001;

    std::ranges::replace_if(typed, [](wchar_t c) { return c == L',' || c == L'.' || c == L':'; }, L';');
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int invalid = kFirstInvalidPage; invalid <= kLastInvalidPage; ++invalid) {
            const std::wstring digits = std::to_wstring(invalid);
            const size_t at = typed.find(digits);
            if (at == std::wstring::npos) continue;
            const std::wstring replacement = Cut(std::wstring(kHighestPage) + L';', digits.size());
            typed.replace(at, replacement.size(), replacement);
            kLog(L"DruckenCheckAndSaveSettings(Korrektur) temp: %s", typed);
        }
    }
    return typed;
}

void PrintJobTab::Describe() {
    dm.szPrintOrder.Set(StringASCII(dm.szPrintOrder.Get()));
    const TextField printOrder{[this] { return dm.szPrintOrder.Empty() ? L"1" : dm.szPrintOrder.Get(); },
                               [this](const std::wstring& typed) {
                                   dm.szPrintOrder.Set(NormalisedPrintOrder(typed));
                                   kLog(L"DruckenCheckAndSaveSettings() szPrintOrder: %s", dm.szPrintOrder.Get());
                               }};
    const auto on = [this] { return JobPrintingOn(); };
    const bool lanes = DriverMakesLanes() || (dm.dwFlags & (MULTICOL | MULTICOL_ALTPROTOKOLL));

    Add(ChoiceRow{.label = {IDC_LABEL_1, Text::MultiplePages},
                  .list = kJobPrintingList,
                  .value = Flag(dm.dwFlags, JOBDRUCK),
                  .choices = {Text::Off, Text::On},
                  .enabled = !lanes});
    // The list leaves the label no more room to the right, and a font wider than ours needs it.
    GiveSecondLine(IDC_LABEL_1);
    // These labels follow the list above, not the inputs beside them.
    Add(StaticRow{
        .captions = {{IDC_LABEL_2, Text::Collate}, {IDC_LABEL_3, Text::PrintOrder}, {IDC_LABEL_4, Text::CopiesPerPage}},
        .enabled = !lanes && page.MayChange() && !ui.LabelParametersFixed()});
    Add(ChoiceRow{.list = kCollateList,
                  .value = Flag(dm.dwFlags, JOBDRUCK_SORTIERT),
                  .choices = {Text::No, Text::Yes},
                  .enabled = on});
    Add(TextRow{.edit = IDC_EDIT_OPTIONEN_3,
                .value = printOrder,
                .longest = kLongestPrintOrder,
                .enabled = on,
                .onInput = [this](EditEvent) { ShowLimitLine(kHighestPage); }});
    for (int pageIndex = 0; pageIndex < std::ssize(dm.KopieProSeite); ++pageIndex) {
        DescribeCopies(pageIndex);
    }
    Add(StaticRow{.captions = {{IDC_NOTE_2, Text::NoteDriverLanes}}, .shown = DriverMakesLanes()});
    AddLimitLine(L"Max.");
}

// Unlike other numbers, copies lose their sign, and an empty field keeps the stored count.
void PrintJobTab::DescribeCopies(int pageIndex) {
    const int edit = IDC_EDIT_ANZAHL_1 + pageIndex;
    short& copies = dm.KopieProSeite[pageIndex];
    Add(Row{.label = {.id = IDC_PAGE_NUMBER_1 + pageIndex},
            .input = edit,
            .enabled = [this] { return JobPrintingOn(); },
            .fill = [this, edit, &copies] { dialog.SetText(edit, std::to_wstring(copies)); },
            .notify = [this, edit, &copies](WORD) { CheckCopies(edit, copies); },
            .collect =
                [this, edit, &copies] {
                    const std::wstring typed = Cut(dialog.GetText(edit), kCopiesCharactersTaken);
                    if (!typed.empty()) copies = static_cast<short>(std::abs(LeadingNumber(typed)));
                }});
}

void PrintJobTab::CheckCopies(int edit, short stored) {
    const std::wstring typed = Cut(dialog.GetText(edit), kCopiesCharactersChecked);
    const LONG copies = LeadingNumber(typed);
    if (!typed.empty() && std::abs(copies) != stored) {
        kLog(L"DruckenProc(IDC_EDIT_ANZAHL_x) wEditfeld: %d", edit);
        page.MarkChanged();
        const LONG allowed = std::clamp<LONG>(copies, 0, kMostCopies);
        if (allowed != copies) dialog.SetText(edit, std::to_wstring(allowed));
    }
    ShowLimitLine({});
}

bool PrintJobTab::JobPrintingOn() const {
    return Chosen(kJobPrintingList) == 1;
}

bool PrintJobTab::Allows(int) const {
    return !ui.LabelParametersFixed();
}

std::optional<int> PrintJobTab::Picture() const {
    if (LastInput() != kCollateList) return std::nullopt;
    return Chosen(kCollateList) == 1 ? IDB_COLLATED : IDB_UNCOLLATED;
}

}  // namespace zt
