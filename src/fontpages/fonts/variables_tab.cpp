/*
 * Lays out one group of inputs per printer variable: a label with the placeholder, and mostly an
 * edit for the text stored in dm. Describe first derives from the driver's name what the printer
 * can fill, and the rows for the clock and the user prompt are disabled accordingly. Date and time
 * also have a list of formats, and a choice there rewrites the text in the edit beside it.
 */
#include "fontpages/fonts/variables_tab.h"

#include "model/driver_paths.h"
#include "resources/dialogs/fonts_page.h"

namespace zt {
namespace {

constexpr size_t kLongestVariableText = 59;

}  // namespace

// Models are found by a part of the driver's name, and the order of the tests matters: the names
// ending in 2 contain the shorter ones tested below them. Were the shorter ones tested first, a
// model with the 2 would lose its user prompt, and in one case its clock. A name that matches
// nothing gets both.
VariableSupport VariableSupportOf(std::wstring_view driverName) {
    const auto is = [&](const wchar_t* model) { return Contains(driverName, model); };
    if (is(L"RUNA2") || is(L"TRELL2") || is(L"MIRA2")) return {};
    if (is(L"NOVIK") || is(L"RUNA")) return {.clock = false, .userPrompt = false};
    return {.userPrompt = !is(L"TRELL") && !is(L"MIRA")};
}

void VariablesTab::Describe() {
    // Support is determined once here, and the rows keep the result as long as the tab stays
    // built.
    const auto [clock, userPrompt] = VariableSupportOf(StoredDriverName(ui.Printer()));

    DescribeName(IDC_LABEL_DATE, Text::VariableDate, L"date", clock);
    DescribeClock(IDC_COMBO_DATE, dm.wDateStyle, ChoicesFrom(FixedText::DateNumeric, FixedText::DateMonthFirst),
                  IDC_EDIT_DATE, dm.szDateString, clock);
    DescribeName(IDC_LABEL_TIME, Text::VariableTime, L"time", clock);
    DescribeClock(IDC_COMBO_TIME, dm.wTimeStyle, {FixedText::Time24Hours, FixedText::Time12Hours}, IDC_EDIT_TIME,
                  dm.szTimeString, clock);

    DescribeName(IDC_LABEL_SPECIAL_COUNTER, Text::VariableSpecialCounter, L"sn");
    Add(ChoiceRow{.list = IDC_COMBO_SPECIAL_COUNTER,
                  .value = dm.wSpecNumStyle,
                  .choices = ChoicesFrom(Text::CounterWithZeros, Text::CounterWithStep)});
    DescribeName(IDC_LABEL_COUNTER, Text::VariableCounter, L"num");
    DescribeText(IDC_EDIT_COUNTER, dm.szNumString);
    DescribeName(IDC_LABEL_EXTENDED_COUNTER, Text::VariableExtendedCounter, L"ext");
    DescribeText(IDC_EDIT_EXTENDED_COUNTER, dm.szExtNumString);

    DescribeName(IDC_LABEL_USER_PROMPT, Text::VariableUserPrompt, L"user", userPrompt);
    DescribeText(IDC_EDIT_USER_PROMPT, dm.szUserString, userPrompt);
    DescribeName(IDC_LABEL_LINK, Text::VariableLinkField, L"link");
    DescribeText(IDC_EDIT_LINK, dm.szLinkString);

    DescribeName(IDC_LABEL_AUX_1, Text::VariableOther, L"aux1");
    DescribeText(IDC_EDIT_AUX_1, dm.szAux1String);
    Add(CheckRow{.box = {IDC_CHECK_AUX_1, Text::VariableDirect}, .value = dm.bAux1UseDirect});
    DescribeName(IDC_LABEL_AUX_2, Text::VariableOther, L"aux2");
    DescribeText(IDC_EDIT_AUX_2, dm.szAux2String);
    Add(CheckRow{.box = {IDC_CHECK_AUX_2, Text::VariableDirect}, .value = dm.bAux2UseDirect});

    Add(StaticRow{.captions = {{IDC_NOTE_2, Text::NoteInterfaceManual}}, .enabled = page.MayChange()});
}

// A variable's label, and beside it the placeholder that a document writes for it.
void VariablesTab::DescribeName(int label, Text caption, const wchar_t* name, bool supported) {
    // An empty sign in dm falls back to the default one. With the sign # the date's placeholder
    // would read <#date>.
    const std::wstring escape = dm.szIdentSign.Empty() ? kDefaultIdentSign : dm.szIdentSign.Get();
    // The placeholder's control is derived from the label's, so a new label needs its matching
    // placeholder in the dialog.
    Add(StaticRow{.captions = {{label, caption}, {IDC_PLACEHOLDER_OF(label), Format(L"<%s%s>", escape, name)}},
                  .enabled = supported && page.MayChange()});
}

void VariablesTab::DescribeText(int edit, VariableText& text, bool supported) {
    Add(TextRow{.edit = edit, .value = text, .longest = kLongestVariableText, .enabled = supported});
}

// Choosing a format replaces the variable's text with the command that prints the printer's clock in it.
void VariablesTab::DescribeClock(int list, WORD& style, Choices formats, int edit, VariableText& text, bool supported) {
    // The lambda runs long after this call. It therefore copies the two control numbers, while
    // text refers to the caller's field in dm, which has to outlive the row.
    const auto writeCommand = [this, list, edit, &text](LONG) {
        // The command takes the format as the list shows it: an entry X becomes =CL(0;0;1)<X>.
        const std::wstring command = Format(L"=CL(0;0;1)<%s>", dialog.GetText(list));
        dialog.SetText(edit, command);
        // Choosing the format that the stored text already contains does not mark the page as
        // changed.
        if (command != text.Get()) page.MarkChanged();
    };
    Add(ChoiceRow{
        .list = list, .value = style, .choices = std::move(formats), .enabled = supported, .onChoice = writeCommand});
    DescribeText(edit, text, supported);
}

}  // namespace zt
