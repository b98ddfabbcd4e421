/*
 * Checks how paper names are paired with the spooler's forms and how a stored form is found again
 * among the resulting entries. The first three tests go through Match, which numbers the forms,
 * calls MatchForms and turns each entry into text. MatchForms also edits the list of papers it is
 * given, so these tests look at that list as well as at the result. The last test calls FindEntry
 * directly with entries built by hand and expects an index, or nullopt if nothing fits.
 */
#include "jobpages/layout/form_matching.h"

#include <gmock/gmock.h>

#include "support/text.h"

namespace zt {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::wstring>;

// Each entry as "text=id", for spooler forms of these names.
Names Match(Names& papers, const Names& formNames) {
    std::vector<Form> forms;
    for (const std::wstring& name : formNames) {
        // The size is read before the form is added, so the ids are positions counted from 1.
        forms.push_back({name, static_cast<WORD>(forms.size() + 1), {100, 100}});
    }
    Names entries;
    for (const FormEntry& entry : MatchForms(papers, forms)) {
        entries.push_back(Format(L"%s=%d", entry.text, entry.form.id));
    }
    return entries;
}

TEST(FormMatching, OnlyWholeNamesAreDuplicatesOrMatches) {
    Names papers{L"Label 100", L"Label 10", L"LABEL 100", L"", L"Label 1", L"A4"};
    // Entries follow the order of the papers, not of the forms. "LABEL 100" repeats the first name
    // apart from case and is blanked, whereas "Label 1" is merely the start of another name: it
    // stays but gets no entry.
    EXPECT_THAT(Match(papers, {L"A4", L"Label 10", L"Label 100"}), ElementsAre(L"Label 100=3", L"Label 10=2", L"A4=1"));
    EXPECT_THAT(papers, ElementsAre(L"Label 100", L"Label 10", L"", L"", L"Label 1", L"A4"));
}

TEST(FormMatching, EnvelopesAreFoundInTheSpoolersLanguage) {
    Names papers{L"Umschlag 10", L"Sobre C6", L"Enveloppe C65", L"Envelope #9", L"Envelope #11", L"Sheet 12"};
    // The kind and number must match, not the word: "Umschlag 10" takes "Envelope #10". C6 is not
    // taken for C65, and "Sheet 12" does not match "Umschlag 12". The entry keeps the paper's own
    // text.
    EXPECT_THAT(Match(papers, {L"Umschlag 9", L"Envelope #10", L"Umschlag 12", L"Envelope C6", L"Envelope C65"}),
                ElementsAre(L"Umschlag 10=2", L"Sobre C6=4", L"Enveloppe C65=5", L"Envelope #9=1"));
}

TEST(FormMatching, ALabelWithoutAFormIsTriedOnceInTheOtherLanguage) {
    const struct {
        std::wstring paper, form;
    } cases[] = {
        {L"Default label 1 x 2", L"Standardetikett 1 x 2"},
        {L"Dispatch label 3", L"Versand 3"},
        {L"Label 4", L"Etikett 4"},
        {L"Standardetikett 5", L"Default label 5"},
        {L"Etikett 6", L"Label 6"},
        {L"Label", L"Etikett "},
        {L"Versand 100 x 200 mm glossy", L"Dispatch label 100 x 200 mm glo"},
    };
    for (const auto& [paper, form] : cases) {
        Names papers{paper, L"Label 99"};
        EXPECT_THAT(Match(papers, {form}), ElementsAre(form + L"=1"));
        // A paper found by translation takes over the form's name, cut to 31 characters in the
        // last case, the most a devmode's form name holds beside its terminator. "Label 99" has no
        // form in either language and keeps its text.
        EXPECT_THAT(papers, ElementsAre(form, L"Label 99"));
    }
    // Translating the first name would repeat the second, and only one entry may result.
    Names bothLanguages{L"Label 4", L"Etikett 4"};
    EXPECT_THAT(Match(bothLanguages, {L"Etikett 4"}), ElementsAre(L"Etikett 4=1"));
}

TEST(FormMatching, TheEntryFoundNeverStandsForAnotherLabel) {
    std::vector<FormEntry> entries{
        {L"Small", {L"Small", 117, {500, 300}}},
        {L"Umschlag 10", {L"Envelope #10", 20, {1048, 2413}}},
        {L"Twin", {L"Twin", 118, {500, 300}}},
        {L"User defined", {L"User defined", 256, {}}, FormEntry::Kind::UserDefined},
    };
    const struct {
        const char* what;
        Form stored;
        const wchar_t* publicName;
        size_t expected;
    } cases[] = {
        {"by the spooler's name", {L"Envelope #10", 20, {1048, 2413}}, L"Small", 1},
        {"another computer's id", {L"Twin", 117, {501, 300}}, L"Small", 2},
        {"an edited form", {L"Small", 117, {503, 300}}, L"", 0},
        {"by the public name", {L"Gone", 130, {500, 300}}, L"Twin", 2},
        {"stale names", {L"Small", 20, {1048, 2413}}, L"Twin", 1},
        {"a typed size under a form's name", {L"Small", 256, {500, 300}}, L"Small", 3},
        {"a form that is gone", {L"Sm", 117, {700, 700}}, L"Twin", 3},
    };
    for (const auto& [what, stored, publicName, expected] : cases) {
        // An id or a name counts only together with a fitting size: 501 still fits 500, and 503 is
        // accepted for "Small" because id and name both agree. "Sm" with 117 and 700 x 700 fits
        // nothing and falls to the user-defined entry, 3.
        EXPECT_EQ(FindEntry(entries, stored, publicName), expected) << what;
    }
    // Removes the user-defined entry, which must therefore be last in the list. Without it a typed
    // size has nowhere to go.
    entries.pop_back();
    EXPECT_EQ(FindEntry(entries, {L"Small", 256, {700, 700}}, L"Small"), std::nullopt);
}

}  // namespace
}  // namespace zt
