// What all pages have in common, shown on the print page.
#include "pagekit/pictures.h"
#include "support/language.h"
#include "tests/fixtures/debug_log.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using testing::ElementsAre;

constexpr int kPrintPage = 5117;
constexpr int kInfoPage = 5101;
constexpr int kSpeedEdit = 6111;
// Byte offset of the speed, a WORD, in the private devmode. It holds for the printer's copy, the
// user's copy and the private part of the per-user devmode.
constexpr size_t kSpeedOffset = 104;

WORD StoredSpeed(const host::SamplePrinter& printer) {
    return WordAt(PrinterData(printer, L"PrivateDevmode"), kSpeedOffset);
}

// Leaves the sheet open with the change pending; the caller ends it with Ok, Apply or Cancel.
void TypeSpeed(SheetDriver& sheet, const wchar_t* speed) {
    sheet.GoToPage(kPrintPage);
    sheet.Type(kSpeedEdit, speed);
}

// Opens a sheet of its own, so the text comes from what was stored and not from a sheet that is
// already open.
std::wstring SpeedOnOpening(const SheetFixture& fixture) {
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kPrintPage);
    return sheet.Text(kSpeedEdit);
}

TEST(PagePattern, ApplyStoresEverywhereAndTheNextSheetShowsIt) {
    const SheetFixture fixture;
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kPrintPage);
    EXPECT_FALSE(sheet.CanApply());
    sheet.Type(kSpeedEdit, L"150");
    sheet.Apply();
    EXPECT_FALSE(sheet.CanApply());
    // Cancel after Apply must not take back what was applied.
    sheet.Cancel();

    EXPECT_EQ(StoredSpeed(fixture.printer), 150);
    EXPECT_EQ(WordAt(UserValue(fixture.printer, L"PrivateDevmode"), kSpeedOffset), 150);
    const Bytes perUser = PerUserDevmode(fixture.printer);
    // The private part takes up the last 3892 bytes of the per-user devmode, so its start is
    // counted from the end, whatever the size of the part before it.
    EXPECT_EQ(WordAt(perUser, perUser.size() - 3892 + kSpeedOffset), 150);
    EXPECT_EQ(SpeedOnOpening(fixture), L"150");
}

TEST(PagePattern, NeitherCancelNorOkWithoutAChangeStores) {
    const SheetFixture fixture;
    const Bytes before = PrinterData(fixture.printer, L"PrivateDevmode");

    // The typed value has already left its page when the sheet is cancelled, so changing pages
    // alone must not store it.
    SheetDriver cancelled = fixture.OpenJobSheet();
    TypeSpeed(cancelled, L"150");
    cancelled.GoToPage(kInfoPage);
    cancelled.Cancel();

    // Giving the field the focus and changing the tab make the page read its fields without any
    // change by the user. Ok must then write nothing, not even a per-user devmode.
    SheetDriver untouched = fixture.OpenJobSheet();
    untouched.GoToPage(kPrintPage);
    untouched.Focus(kSpeedEdit);
    untouched.ClickTab(1);
    untouched.Ok();

    EXPECT_EQ(PrinterData(fixture.printer, L"PrivateDevmode"), before);
    EXPECT_THAT(PerUserDevmode(fixture.printer), testing::IsEmpty());
}

TEST(PagePattern, TwoSheetsKeepTheirOwnChanges) {
    const SheetFixture fixture;
    // Both sheets open before either changes anything, so each starts from the same stored speed.
    // The one closed last decides what is stored, here 200.
    SheetDriver first = fixture.OpenJobSheet();
    SheetDriver second = fixture.OpenJobSheet();
    TypeSpeed(first, L"150");
    TypeSpeed(second, L"200");

    first.Ok();
    EXPECT_EQ(StoredSpeed(fixture.printer), 150);
    // Leaves the print page first, so the pending 200 has to outlast a change of page.
    second.GoToPage(kInfoPage);
    second.Ok();
    EXPECT_EQ(StoredSpeed(fixture.printer), 200);
}

TEST(PagePattern, AFailedSaveIsReportedAndCanBeTriedAgain) {
    SheetFixture fixture;
    SheetDriver sheet = fixture.OpenJobSheet();
    TypeSpeed(sheet, L"150");
    {
        // Both ways of storing fail, the printer's through the spooler and the user's through the
        // registry. The redirections last only for this block, so the second try below reaches the
        // real functions again. Each lambda must return the type of the function it replaces.
        const auto spooler = REDIRECT_IMPORT(SetPrinterDataW, [](auto...) -> DWORD { return ERROR_DISK_FULL; });
        const auto registry = REDIRECT_IMPORT(RegSetValueExW, [](auto...) -> LONG { return ERROR_DISK_FULL; });
        sheet.Ok();
    }
    // These two are assertions because the rest depends on them: typing needs an open sheet, and
    // messages[0] needs an entry.
    ASSERT_TRUE(sheet.IsOpen());
    ASSERT_EQ(fixture.user.messages.size(), 1U);
    EXPECT_EQ(fixture.user.messages[0].text, L"The settings could not be stored.");
    EXPECT_TRUE(sheet.CanApply());

    // A different speed shows that the stored value comes from the second try.
    sheet.Type(kSpeedEdit, L"160");
    sheet.Ok();
    EXPECT_FALSE(sheet.IsOpen());
    EXPECT_EQ(StoredSpeed(fixture.printer), 160);
}

TEST(PagePattern, AUserWhoMayNotAdministerKeepsSettingsOfTheirOwn) {
    const SheetFixture fixture;
    // Read before the rights are taken away, to compare with later: the printer's own value must
    // stay as it was, while the user's copy gets the 150 and the next sheet prefers that copy.
    const WORD installed = StoredSpeed(fixture.printer);
    fixture.printer.access().plainUser = true;
    SheetDriver sheet = fixture.OpenJobSheet();
    TypeSpeed(sheet, L"150");
    sheet.Ok();

    EXPECT_FALSE(sheet.IsOpen());
    EXPECT_EQ(StoredSpeed(fixture.printer), installed);
    EXPECT_EQ(WordAt(UserValue(fixture.printer, L"PrivateDevmode"), kSpeedOffset), 150);
    EXPECT_EQ(SpeedOnOpening(fixture), L"150");
}

TEST(PagePattern, RightsAndTheTwoSwitchesDecideWhetherControlsAreEnabled) {
    const SheetFixture fixture;
    // Opens a new sheet for each question, so that the switches and rights just set are the ones
    // in force. The tab button must work in all cases, and control 6151 must be enabled exactly
    // when the speed field is.
    const auto editable = [&] {
        SheetDriver sheet = fixture.OpenJobSheet();
        sheet.GoToPage(kPrintPage);
        EXPECT_TRUE(sheet.Enabled(6070));
        EXPECT_EQ(sheet.Enabled(6151), sheet.Enabled(kSpeedEdit));
        return sheet.Enabled(kSpeedEdit);
    };
    PutPrinterDword(fixture.printer, L"DisableAll", 1);
    EXPECT_FALSE(editable());

    PutPrinterDword(fixture.printer, L"DisableAll", 0);
    // The list lets everyone use the printer and read its security descriptor, but not administer
    // it. DisableAll is back at 0, so the missing right alone must disable the field.
    fixture.printer.access().list = L"D:(A;;SWRC;;;WD)";
    EXPECT_FALSE(editable());

    // The restricting list is still in place; this switch outweighs it.
    PutPrinterDword(fixture.printer, L"DisableNothing", 1);
    EXPECT_TRUE(editable());
}

TEST(PagePattern, ALetterKeepsTheFocusInItsField) {
    const SheetFixture fixture;
    SheetDriver sheet = fixture.OpenJobSheet();
    // The letter makes the text invalid, so moving to another field brings the focus back. Cancel
    // must still close the sheet in that state.
    TypeSpeed(sheet, L"150x");
    sheet.Focus(6110);
    EXPECT_EQ(sheet.Focused(), kSpeedEdit);
    sheet.Cancel();
    EXPECT_FALSE(sheet.IsOpen());
}

TEST(PagePattern, F1OpensTheHelpOfTabAndLanguageAndLeavingClosesIt) {
    SheetFixture fixture;
    // Language and button setting are chosen before the sheet opens. F1 must work even though the
    // button is hidden.
    fixture.ChooseLanguage(kLanguageFrench);
    PutPrinterDword(fixture.printer, L"ShowHelpButton", 0);
    SheetDriver sheet = fixture.OpenJobSheet();
    EXPECT_FALSE(sheet.HasHelpButton());
    sheet.GoToPage(kPrintPage);
    sheet.Focus(kSpeedEdit);
    sheet.PressF1();
    sheet.GoToPage(kInfoPage);

    using testing::FieldsAre;
    // The first call comes from F1 and names the French help file; the second, without a file,
    // comes from leaving the page.
    EXPECT_THAT(fixture.user.helpCalls,
                ElementsAre(FieldsAre(fixture.printer.driverDirectory() + L"\\QVBDRV-FR-263.CHM", 15, 73),
                            FieldsAre(L"", 0x12, 0)));

    PutPrinterDword(fixture.printer, L"ShowHelpButton", 1);
    SheetDriver withButton = fixture.OpenJobSheet();
    withButton.GoToPage(kPrintPage);
    withButton.Help();
    // The button must ask for the same topic as F1. Calls add up over both sheets, so only the
    // last one counts here.
    EXPECT_THAT(fixture.user.helpCalls.back(), FieldsAre(testing::EndsWith(L"-FR-263.CHM"), 15, 73));
}

TEST(PagePattern, TheTabKeyFollowsRowsThatWereMoved) {
    const SheetFixture fixture;
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kPrintPage);
    // In the template the two offsets stand below contrast and speed.
    sheet.Focus(6112);
    // Windows takes the tab order from the order of the controls and not from their positions, so
    // moving a row on the screen is not enough to change it.
    for (const int next : {6113, 6110, kSpeedEdit}) {
        sheet.PressTab();
        EXPECT_EQ(sheet.Focused(), next);
    }
}

// Across by the resolution, down by the dialog's units, which at 120 dpi are 16 pixels to 8 of them, not 16.25.
TEST(PagePattern, PlacedRowsScaleWithTheScreen) {
    SheetFixture fixture;
    fixture.UseDpi(120);
    SheetDriver sheet = fixture.OpenJobSheet();
    // Across, 157 * 1.25 = 196.25 gives 196 and 127 * 1.25 = 158.75 gives 159. Down, 8 dialog
    // units are 13 pixels at 96 dpi and 16 here, so 71 * 16 / 13 = 87.4 gives 87; with 16.25 it
    // would be 89.
    sheet.GoToPage(kPrintPage);
    // (157, 71), 127 x 20 at 96 dpi
    EXPECT_THAT(sheet.Rect(6112), testing::FieldsAre(196, 87, 196 + 159, 87 + 25));
}

// Whichever call of the pagekit moves a control, the log says where to, except at 96 dpi, where nothing is scaled.
TEST(PagePattern, EveryMoveIsLoggedAsPlacingInPixelsIs) {
    SheetFixture fixture(L"LUMEN104");
    for (const int dpi : {120, 96}) {
        fixture.UseDpi(dpi);
        // The sheet is opened within the logged call, because the controls are placed while their
        // pages open.
        const auto open = [&] {
            SheetDriver sheet = fixture.OpenPrinterSheet();  // the device settings widen their labels where they stand
            sheet.GoToPage(5111);                            // the protocol tab moves its lists up
            sheet.Cancel();
        };
        const auto lines = LogLinesWhile(fixture, open, L"SetWindowPosEx(");
        if (dpi == 96) {
            EXPECT_THAT(lines, testing::IsEmpty());
            continue;
        }
        // 151 pixels wide at 96 dpi; 99 down, in 16 pixels to 8 dialog units
        EXPECT_THAT(lines, testing::Contains(testing::AllOf(testing::HasSubstr(L"SetWindowPosEx(6150) x: "),
                                                            testing::HasSubstr(L", cx: 189, "))));
        // 99 * 16 / 13 = 121.8 gives 122, just as 151 * 1.25 = 188.75 gives the 189 above.
        EXPECT_THAT(lines, testing::Contains(testing::AllOf(testing::HasSubstr(L"SetWindowPosEx(6222) x: "),
                                                            testing::HasSubstr(L", y: 122, "))));
    }
}

// Every template's first row stands at 44 units, two below the limit frame's top where the page has one; the layout
// page's at 42.
TEST(PagePattern, TheTemplatesShareOneGridOfRows) {
    const struct {
        const wchar_t* model;
        SheetKind kind;
        int page, firstInput;
        bool limitFrame;
        // Applies to the entries that give no row of their own; only the last one does.
        int firstRow = 44;
    } pages[] = {
        {L"TRELL210", SheetKind::Job, 5109, 6100, true},      {L"TRELL210", SheetKind::Job, 5114, 6220, true},
        {L"TRELL210", SheetKind::Job, 5107, 6220, false},     {L"KRM4", SheetKind::Job, 5110, 6100, true},
        {L"TRELL210", SheetKind::Printer, 5111, 6220, false}, {L"TRELL210", SheetKind::Job, 5115, 6220, false, 42},
    };
    for (const DWORD language : {kLanguageGerman, kLanguageEnglish}) {
        for (const auto& [model, kind, page, firstInput, limitFrame, firstRow] : pages) {
            const SheetFixture fixture(model);
            fixture.ChooseLanguage(language);
            SheetDriver sheet(fixture.plugin, fixture.printer, kind);
            sheet.GoToPage(page);
            // InPixels converts with the units of the open dialog, so the expected rows need no
            // fixed pixel values.
            EXPECT_EQ(sheet.Rect(firstInput).top, sheet.InPixels({0, firstRow, 0, 0}).top) << page;
            if (limitFrame) EXPECT_EQ(sheet.Rect(6261).top, sheet.InPixels({0, 42, 0, 0}).top) << page;
        }
    }
}

TEST(PrinterPictures, TheFirstCodeInTheTableDecides) {
    // The name holds two codes. "krm4" alone gives 55100, so the code that stands first in the
    // name does not win here, and the case of the letters does not matter.
    EXPECT_EQ(PrinterPictureOf(L"KRM4-KRM3I"), 55009);
    EXPECT_EQ(PrinterPictureOf(L"LUMEN216"), 55018);
    EXPECT_EQ(PrinterPictureOf(L"krm4"), 55100);
}

}  // namespace
}  // namespace zt
