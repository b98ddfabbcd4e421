/*
 * Works the tabs of the fonts page through their controls and checks which bytes of the stored
 * devmode change, which controls can be used and which tab a button opens. Model, installed fonts,
 * access rights and stored values are set on the fixture before the sheet is opened, because they
 * decide what the page offers. Code pages are checked at two places, in the devmode and in the
 * value told to the label software. Other settings are checked by offset, so a value that lands in
 * its neighbour's place is noticed.
 */
#include "tests/fontpages/fonts_fixture.h"

namespace zt {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr int kCodepageList = 6220;

void OfferExtendedCodepages(const FontsFixture& fixture, bool offered) {
    // Only bit 0x100 is touched: 0x103 becomes 0x003 when the long list is not offered, and 0x003
    // becomes 0x103 when it is.
    ChangeStored(fixture.printer, L"SuppFeatures",
                 [&](Bytes& words) { PutDword(words, 0, (DwordAt(words, 0) & ~0x100U) | (offered ? 0x100 : 0)); });
}

// Applies every entry of the list in turn, the one that sends nothing last.
void ExpectCodepages(const FontsFixture& fixture, const std::vector<std::tuple<std::wstring, int, int>>& entries) {
    SheetDriver sheet = fixture.OpenTab(1);
    // The extra entry is number 0, which sends no code page, so entry n of the list belongs to
    // entries[n - 1]. A failed assertion leaves only this helper, not the test that called it.
    ASSERT_EQ(sheet.Items(kCodepageList).size(), entries.size() + 1);
    for (int entry = std::ssize(entries); entry > 0; --entry) {
        const auto& [text, wCodepage, windows] = entries[entry - 1];
        sheet.Choose(kCodepageList, entry);
        sheet.Apply();
        EXPECT_THAT(fixture.Codepage(), FieldsAre(wCodepage, 1, windows));
        sheet.ClickTab(1);
        EXPECT_EQ(sheet.Text(kCodepageList), text);
    }
    // Entry 3 first stores a code page that is sent, so that entry 0 has something to undo.
    // Changing tabs before Apply shows that a choice outlives its tab. Page 0 also belongs to
    // entry 1; only the second word tells the two apart.
    sheet.Choose(kCodepageList, 3);
    sheet.Apply();
    sheet.Choose(kCodepageList, 0);
    sheet.ClickTab(2);
    sheet.Apply();
    EXPECT_THAT(fixture.Codepage(), FieldsAre(0, 0, 1252));
}

// The stored numbers are not positions in the list: 852 is the fourth code page but is stored as
// 9, as 3 to 8 belong to entries found only in the long list.
TEST(FontsPage, TheShortCodePageList) {
    const FontsFixture fixture;
    fixture.ChooseLanguage(kLanguageGerman);
    OfferExtendedCodepages(fixture, false);
    ExpectCodepages(fixture, {{L"Codepage 1252 (Westeurop. - ANSI)", 0, 1252},
                              {L"Codepage 437 (Engl.)", 1, 437},
                              {L"Codepage 850 (Westeurop.)", 2, 850},
                              {L"Codepage 852 (Slawisch)", 9, 852},
                              {L"Codepage 857 (Türkisch)", 10, 857},
                              {L"Codepage 1250 (Zentral- u. Osteurop.)", 11, 1250},
                              {L"Codepage 1251 (Kyrillisch)", 12, 1251},
                              {L"Codepage 1253 (Griechisch)", 13, 1253},
                              {L"Codepage 1254 (Türkisch)", 14, 1254},
                              {L"Codepage 1257 (Baltisch)", 15, 1257},
                              {L"WGL4 (Unicode)", 16, 9999}});
}

TEST(FontsPage, TheLongCodePageList) {
    const FontsFixture fixture(L"LUMEN104");
    fixture.ChooseLanguage(kLanguageGerman);
    OfferExtendedCodepages(fixture, false);
    // Without the feature bit this model's list stops at number 7; with it the list goes on to 15.
    EXPECT_EQ(fixture.OpenTab(1).Items(kCodepageList).back(), L"GEM dänisch");

    OfferExtendedCodepages(fixture, true);
    ExpectCodepages(fixture, {{L"ANSI-Zeichensatz", 0, 1252},
                              {L"Codepage 437", 1, 437},
                              {L"Codepage 850", 2, 850},
                              {L"GEM deutsch", 3, 0},
                              {L"GEM englisch", 4, 0},
                              {L"GEM französisch", 5, 0},
                              {L"GEM schwedisch", 6, 0},
                              {L"GEM dänisch", 7, 0},
                              {L"Codepage 437 (griechisch)", 8, 0},
                              {L"Codepage 852 (osteurop.)", 9, 852},
                              {L"Codepage 857 (türkisch)", 10, 857},
                              {L"Codepage 1250 (Zentral- u. Osteurop.)", 11, 1250},
                              {L"Codepage 1251 (Kyrillisch)", 12, 1251},
                              {L"Codepage 1253 (Griechisch)", 13, 1253},
                              {L"Codepage 1254 (Türkisch)", 14, 1254},
                              {L"Codepage 1257 (Baltisch)", 15, 1257}});
}

TEST(FontsPage, ACodePageThatTheListLacksSurvivesApply) {
    for (const WORD wCodepage : {3, 6, 8, 0xFFFF}) {
        const FontsFixture fixture;
        fixture.PutCodepage(wCodepage);
        SheetDriver sheet = fixture.OpenTab(1);
        EXPECT_EQ(sheet.Selection(kCodepageList), -1);
        // This unrelated switch gives OK something to store while the code page list has no
        // selection. The unknown number must stay, and the label software is told 0.
        sheet.Choose(6228, 1);
        sheet.Ok();
        EXPECT_THAT(fixture.Codepage(), FieldsAre(wCodepage, 1, 0));
    }
}

TEST(FontsPage, EachSwitchLandsAtItsOwnOffset) {
    const FontsFixture fixture;
    const struct {
        int tab, list;
        size_t offset;
    } switches[] = {{1, 6222, 146}, {1, 6221, 142}, {1, 6224, 148}, {1, 6223, 144},
                    {1, 6227, 150}, {1, 6228, 152}, {3, 6225, 164}};
    SheetDriver sheet = fixture.OpenTab(1);
    const DWORD flags = DwordAt(fixture.Devmode(), 12);
    sheet.Choose(6229, 1);
    // The three edits are stored at 158, 162 and 160 in this order. 12 is cut to 9 and 1001 to
    // 1000, while 0 is kept.
    sheet.Type(6115, L"12");
    sheet.Type(6145, L"0");
    sheet.Type(6116, L"1001");
    sheet.Apply();
    Bytes expected = fixture.Devmode();
    EXPECT_EQ(DwordAt(expected, 12), flags + 0x100);
    EXPECT_THAT(std::tuple(WordAt(expected, 158), WordAt(expected, 162), WordAt(expected, 160)), FieldsAre(9, 0, 1000));

    // Each round adds one word to the expected devmode and compares all of it, so a stray write
    // anywhere fails. The order of the table matters: 6222 comes before 6221 and 6224 before 6223,
    // since with 6221 and 6223 at 1 the other two can no longer be worked.
    for (const auto& [tab, list, offset] : switches) {
        sheet.ClickTab(tab);
        sheet.Choose(list, 1);
        sheet.Apply();
        PutWord(expected, offset, 1);
        EXPECT_EQ(fixture.Devmode(), expected) << list;
    }
    sheet.ClickTab(1);
    EXPECT_THAT(UsableInputs(sheet), ElementsAre(6220, 6221, 6223, 6227, 6228, 6229));
    sheet.Choose(6221, 0);
    sheet.Choose(6223, 0);
    EXPECT_THAT(UsableInputs(sheet), ElementsAre(6220, 6221, 6222, 6223, 6224, 6115, 6145, 6116, 6227, 6228, 6229));
}

// Typing in 6115 or 6145 corrects both other fields, to 9 or 1000. Typing in 6116 corrects 6115
// but leaves 15 standing in 6145.
TEST(FontsPage, ABitmapFieldCorrectsOnlyTheFieldsThatItChecks) {
    const struct {
        int pending;
        const wchar_t* text;
        int typed;
        const wchar_t* shown;  // by the pending field afterwards
    } cases[] = {
        {6145, L"15", 6115, L"9"},      {6116, L"1500", 6115, L"1000"}, {6115, L"15", 6145, L"9"},
        {6116, L"1500", 6145, L"1000"}, {6115, L"15", 6116, L"9"},      {6145, L"15", 6116, L"15"},
    };
    const FontsFixture fixture;
    SheetDriver sheet = fixture.OpenTab(1);
    for (const auto& [pending, text, typed, shown] : cases) {
        sheet.Type(pending, text);
        sheet.Type(typed, L"5");
        EXPECT_EQ(sheet.Text(pending), shown) << pending << " after " << typed;
    }
}

// The button number does not identify the tab. On a TRELL210 without fonts button 3 opens the tab
// with help 94, which button 4 opens otherwise; LUMEN104 keeps that tab on button 4 and merely
// lacks button 3. NOVIK does not have it at all.
TEST(FontsPage, ModelAndCommandFontDecideWhichButtonOpensWhichTab) {
    const struct {
        const wchar_t* model;
        bool fonts;
        std::vector<std::pair<int, DWORD>> helpOfButtons;
    } cases[] = {
        {L"TRELL210", true, {{1, 91}, {2, 92}, {3, 93}, {4, 94}}},
        {L"TRELL210", false, {{1, 91}, {2, 92}, {3, 94}}},
        {L"CRXNLP", false, {{1, 91}, {2, 92}, {3, 94}}},
        {L"LUMEN104", false, {{1, 91}, {2, 92}, {4, 94}}},
        {L"NOVIK", true, {{1, 91}, {2, 92}, {3, 93}}},
        {L"NOVIK", false, {{1, 91}, {2, 92}}},
    };
    for (const auto& [model, fonts, helpOfButtons] : cases) {
        FontsFixture fixture(L"TRELL210", {.model = model});
        if (!fonts) fixture.printer.computer().fonts.clear();
        SheetDriver sheet = fixture.OpenTab(1);
        std::vector<std::pair<int, DWORD>> seen;
        for (const int button : sheet.Tabs()) {
            sheet.ClickTab(button);
            // The help context that F1 asks for tells which tab is really open behind the button.
            sheet.PressF1();
            seen.emplace_back(button, fixture.user.helpCalls.back().context);
        }
        EXPECT_EQ(seen, helpOfButtons) << model;
        EXPECT_FALSE(sheet.CanApply());
    }
}

// In dialog units: the lists in one column, as wide as the code pages' longest entry needs; the zoom and the installed
// font's two edits at 112 and 177, 55 wide.
TEST(FontsPage, ListsAndEditsKeepTheirColumns) {
    for (const DWORD language : {kLanguageGerman, kLanguageEnglish}) {
        const FontsFixture fixture;
        fixture.ChooseLanguage(language);
        SheetDriver sheet = fixture.OpenTab(1);
        // The template rounds a place and a width apart.
        const auto across = [&](int left, int width) {
            // The width travels in the right member and comes back as a width in pixels, so the
            // right edge is the sum. A list of 146 units at 112 ends near unit 258.
            const RECT pixels = sheet.InPixels({left, 0, width, 0});
            return std::pair(pixels.left, pixels.left + pixels.right);
        };
        const auto at = [&](int control) { return std::pair(sheet.Rect(control).left, sheet.Rect(control).right); };
        for (const int list : {6220, 6221, 6222, 6223, 6224, 6227, 6228, 6229}) {
            EXPECT_EQ(at(list), across(112, 146)) << list;
        }
        EXPECT_EQ(at(6115), across(112, 55));
        EXPECT_EQ(at(6145), across(177, 55));

        sheet.ClickTab(4);
        EXPECT_EQ(at(6113), across(112, 55));
        EXPECT_EQ(at(6115), across(112, 55));
        EXPECT_EQ(at(6143), across(177, 55));
        EXPECT_EQ(at(6145), across(177, 55));
        for (const int list : {6220, 6238, 6222, 6224}) {
            EXPECT_EQ(at(list), across(112, 146)) << list;
        }
    }
}

TEST(FontsPage, WithoutFontsOnlyCodePageAndCorrectionsRemain) {
    const FontsFixture fixture(L"CRXNLP");
    fixture.printer.computer().fonts.clear();
    SheetDriver sheet = fixture.OpenTab(1);
    EXPECT_THAT(UsableInputs(sheet), ElementsAre(6220, 6227, 6228, 6229));
    sheet.ClickTab(3);
    // With no command font the third button leads to the substitution tab, which opens but has
    // nothing to work.
    EXPECT_EQ(sheet.Text(6080), L"[ Substitution ]");
    EXPECT_THAT(UsableInputs(sheet), IsEmpty());
}

TEST(FontsPage, OnlyAVectorFontThatThePrinterHasCounts) {
    const FontsFixture fixture;
    const auto counts = [&](const wchar_t* face) {
        fixture.printer.computer().fonts = {face};
        // The given face replaces all other fonts, and 6221 can be worked only if that face
        // counts. The sheet is opened anew for each question, so it sees the current
        // VectorFontMax.
        return fixture.OpenTab(1).Enabled(6221);
    };
    PutPrinterDword(fixture.printer, L"VectorFontMax", 23);
    EXPECT_FALSE(counts(L"ZT RFID"));
    PutPrinterDword(fixture.printer, L"VectorFontMax", 17);
    EXPECT_TRUE(counts(L"OCR A Extended"));
    EXPECT_FALSE(counts(L"OCR-B"));
    RemovePrinterData(fixture.printer, L"VectorFontMax");
    EXPECT_FALSE(counts(L"Swiss 721 KD"));
}

TEST(FontsPage, AnOlderModelLacksVectorFontsClockAndPrompt) {
    const FontsFixture fixture(L"TRELL210", {.model = L"NOVIK"});
    SheetDriver sheet = fixture.OpenTab(1);
    EXPECT_FALSE(sheet.Enabled(6221));
    sheet.ClickTab(2);
    // Missing here are 6490, 6491 and 6496, which the test of the variables' offsets does use on
    // the default model.
    EXPECT_THAT(UsableInputs(sheet), ElementsAre(6500, 6494, 6495, 6497, 6498, 6502, 6499, 6503));
}

TEST(FontsPage, WithoutTheRightNoTabCanBeWorked) {
    const FontsFixture fixture;
    // Everyone may use the printer and read its permissions, but the right to administer it is not
    // granted.
    fixture.printer.access().list = L"D:(A;;SWRC;;;WD)";
    SheetDriver sheet = fixture.OpenTab(1);
    for (const int tab : {1, 2, 3, 4}) {
        sheet.ClickTab(tab);
        EXPECT_THAT(UsableInputs(sheet), IsEmpty()) << tab;
    }
}

TEST(FontsPage, VariablesLandAtTheirOffsets) {
    const FontsFixture fixture;
    SheetDriver sheet = fixture.OpenTab(2);
    sheet.Choose(6490, 4);
    sheet.Choose(6491, 1);
    sheet.Choose(6500, 2);
    for (int edit = 6494; edit <= 6498; ++edit) {
        sheet.Type(edit, std::to_wstring(edit));
    }
    sheet.Paste(6499, std::wstring(70, L'x'));
    sheet.Click(6503);
    sheet.ClickTab(3);
    sheet.Ok();

    const Bytes dm = fixture.Devmode();
    EXPECT_THAT(std::tuple(WordAt(dm, 76), WordAt(dm, 78), WordAt(dm, 80), LongAt(dm, 84), LongAt(dm, 88)),
                FieldsAre(1, 4, 2, 0, 1));
    std::vector<std::wstring> texts;
    // Eight texts of 122 bytes, 61 characters each, fill 372 up to 1348, where the escape
    // character is stored. The first two follow from the chosen time and date formats, the next
    // five hold what was typed, and the last shows 70 characters cut to 59.
    for (size_t offset = 372; offset < 1348; offset += 122) {
        texts.push_back(TextAt(dm, offset));
    }
    EXPECT_THAT(texts, ElementsAre(L"=CL(0;0;1)<HE:MI:SS AM>", L"=CL(0;0;1)<MO/DD/YYYY>", L"6494", L"6495", L"6496",
                                   L"6497", L"6498", std::wstring(59, L'x')));
}

TEST(FontsPage, ConfirmingTheStoredFormatIsAChangeWhenItRewritesTheText) {
    const FontsFixture fixture;
    fixture.ChangeDevmode([](Bytes& dm) { PutText(dm, 494, L"mine"); });
    SheetDriver sheet = fixture.OpenTab(2);
    // Format 0 is already the stored one, but 494, the second text, holds something else. Choosing
    // it again must therefore count as a change.
    sheet.Choose(6490, 0);
    sheet.Ok();
    EXPECT_EQ(TextAt(fixture.Devmode(), 494), L"=CL(0;0;1)<DD.MO.YYYY>");
}

TEST(FontsPage, PlaceholdersBeginWithTheEscapeCharacter) {
    const FontsFixture fixture;
    // An empty text stands for the default escape character, which is the paragraph sign.
    fixture.ChangeDevmode([](Bytes& dm) { PutText(dm, 1348, L""); });
    EXPECT_EQ(fixture.OpenTab(2).Text(6516), L"<§date>");
    fixture.ChangeDevmode([](Bytes& dm) { PutText(dm, 1348, L"#"); });
    EXPECT_EQ(fixture.OpenTab(2).Text(6532), L"<#aux2>");
}

}  // namespace
}  // namespace zt
