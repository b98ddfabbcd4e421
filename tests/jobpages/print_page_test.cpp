/*
 * Drives the print page of the job sheet, its parameters and its print job tab, and compares what
 * the controls accept with the bytes stored afterwards. A test picks a model, may change stored
 * values first, opens the sheet, works on controls by number and reads the devmode after Ok. A
 * field being edited keeps what is typed while the limit line shows its range; the correction
 * comes when the field is left or the sheet is stored. Two tests take another way: one reads the
 * debug log, and the last calls the print order function without a sheet.
 */
#include "jobpages/print/print_job_tab.h"
#include "tests/fixtures/debug_log.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using testing::ElementsAre;

constexpr int kPrintPage = 5117;
constexpr int kLimitLine = 6265;
// A single colour counted in this area means that no picture is drawn there.
constexpr RECT kPictureArea{359, 145, 473, 290};

// Relies on the print job tab being the last one. Tabs() is asked after the page is showing,
// because it is this page's tabs that count.
void ClickPrintJobTab(SheetDriver& sheet) {
    sheet.GoToPage(kPrintPage);
    sheet.ClickTab(sheet.Tabs().back());
}

TEST(PrintPage, ParametersLandAtTheirOffsets) {
    const SheetFixture fixture(L"FZ2104");
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kPrintPage);
    sheet.Type(6112, L"-1,5");
    sheet.Type(6113, L"2.38");
    sheet.Type(6110, L"126");
    sheet.Type(6114, L"9999");
    sheet.Type(6115, L"0");
    sheet.Choose(6226, L"Do not send");
    // 6120 stays disabled until 6228 is set to Transmit, so that choice has to come before the
    // typing.
    EXPECT_FALSE(sheet.Enabled(6120));
    sheet.Choose(6228, L"Transmit");
    sheet.Type(6120, L"300");
    EXPECT_EQ(sheet.Text(kLimitLine), L"1 ... 18 ... 255 ");
    EXPECT_EQ(sheet.Text(6201), L"Eti-LS");
    sheet.Ok();

    // A comma and a point both work as the decimal sign, and further digits are cut, not rounded:
    // 2.38 gives 23. The 126 goes to the nearest ten, 130, while 9999 and 300 stop at 700 and 255.
    const Bytes dm = PrinterData(fixture.printer, L"PrivateDevmode");
    EXPECT_EQ(LongAt(dm, 92), -15);
    EXPECT_EQ(LongAt(dm, 96), 23);
    EXPECT_EQ(WordAt(dm, 100), 130);
    EXPECT_EQ(LongAt(dm, 272), 700);
    EXPECT_EQ(WordAt(dm, 276), 1);
    EXPECT_EQ(WordAt(dm, 278), 2);
    EXPECT_EQ(WordAt(dm, 262), 1);
    EXPECT_EQ(WordAt(dm, 264), 255);
    EXPECT_EQ(UserValue(fixture.printer, L"EQStudio"), PrinterData(fixture.printer, L"EQStudio"));
}

TEST(PrintPage, TheLogGivesThePictureAreaOfTheResolution) {
    // The areas are no plain scaling of the 96-dpi one, so each is written out: 122 * 120 / 96
    // would be 152.5, but the top at 120 dpi is 151.
    const std::pair<int, const wchar_t*> areas[] = {
        {96, L"rect.top: 122, rect.left: 348, rect.right: 488, rect.bottom: 302"},
        {120, L"rect.top: 151, rect.left: 408, rect.right: 570, rect.bottom: 369"},
        {110, L"rect.top: 148, rect.left: 389, rect.right: 543, rect.bottom: 348"},
    };
    SheetFixture fixture;
    for (const auto& [dpi, area] : areas) {
        fixture.UseDpi(dpi);
        const auto open = [&] {
            SheetDriver sheet = fixture.OpenJobSheet();
            sheet.GoToPage(kPrintPage);
            sheet.Cancel();
        };
        // ElementsAre with one entry also requires that opening the page writes this line once and
        // not again.
        EXPECT_THAT(LogLinesWhile(fixture, open, L"rect.top"),
                    ElementsAre(std::wstring(L"UI(DruckenPage):  DruckenProc() ") + area))
            << dpi;
    }
}

TEST(PrintPage, TheKeyboardFollowsTheRowsAsTheyArePlaced) {
    const SheetFixture fixture(L"FZ2104");
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kPrintPage);
    std::vector<int> order = sheet.TabOrder();
    // The tabs lead the keyboard order; without them the list starts at the first field.
    order.erase(order.begin(), order.begin() + std::ssize(sheet.Tabs()));
    // The order goes by position and not by number: 6110 stands in the third row, at 129, and so
    // follows 6112 and 6113.
    EXPECT_THAT(order, ElementsAre(6112, 6113, 6110, 6111, 6114, 6115, 6226, 6228));
    EXPECT_EQ(sheet.Rect(6110).top, 129);
}

TEST(PrintPage, AnOffsetShowsItsLimitsAndItsPictureAndIsCorrectedWhenLeft) {
    const SheetFixture fixture;
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kPrintPage);
    EXPECT_EQ(sheet.TakeScreenshot().Part(kPictureArea).CountColours(), 1U);

    sheet.Type(6112, L"-100");
    EXPECT_EQ(sheet.Text(6112), L"-100");
    EXPECT_EQ(sheet.Text(kLimitLine), L"-90.0 ... 0.0 ... 90.0 mm");
    const auto xPicture = sheet.TakeScreenshot().Part(kPictureArea);
    EXPECT_GT(xPicture.CountColours(), 1U);

    // Moving the focus ends the edit: -100 becomes the limit -90.0, and the picture changes to
    // that of the field now entered.
    sheet.Focus(6113);
    EXPECT_EQ(sheet.Text(6112), L"-90.0");
    EXPECT_FALSE(sheet.TakeScreenshot().Part(kPictureArea) == xPicture);
}

TEST(PrintPage, TheSpeedOfAContinuousModuleHasItsOwnFieldAndIsRounded) {
    const SheetFixture fixture(L"SPIND2-2Ink");
    // Read before the sheet opens, to show afterwards that the speed at 108 was written without
    // touching the one at 104, which 6111 fills on the default model.
    const WORD otherSpeed = WordAt(PrinterData(fixture.printer, L"PrivateDevmode"), 104);
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kPrintPage);
    EXPECT_FALSE(sheet.Visible(6113));
    sheet.Type(6111, L"123");
    sheet.Ok();

    const Bytes dm = PrinterData(fixture.printer, L"PrivateDevmode");
    EXPECT_EQ(WordAt(dm, 108), 120);
    EXPECT_EQ(WordAt(dm, 104), otherSpeed);
}

TEST(PrintPage, ContinuousMaterialSwitchesTheYOffsetOff) {
    const SheetFixture fixture;
    ChangeStored(fixture.printer, L"PrivateDevmode", [](Bytes& dm) { PutDword(dm, 28, 1); });
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kPrintPage);
    EXPECT_TRUE(sheet.Visible(6113));
    // The row stays visible but locked, unlike on the continuous model, where it is hidden.
    EXPECT_FALSE(sheet.Enabled(6113));
    EXPECT_EQ(sheet.Text(6533), L"Note: The Y-Offset is switched off due to the continous label material.");
}

TEST(PrintPage, LabelParametersThatAreNotSentCannotBeSet) {
    const SheetFixture fixture(L"CRXNLP");
    // With 0 both controls are enabled, with 1 neither, and with 2 just the memory card.
    for (const DWORD transmit : {0, 1, 2}) {
        ChangeStored(fixture.printer, L"PrinterInterface", [&](Bytes& settings) { PutDword(settings, 52, transmit); });
        SheetDriver sheet = fixture.OpenJobSheet();
        sheet.GoToPage(kPrintPage);
        EXPECT_EQ(sheet.Enabled(6112), transmit == 0);
        EXPECT_EQ(sheet.Enabled(6227), transmit != 1) << "the memory card, with " << transmit;
    }
}

TEST(PrintJobTab, ValuesOfBothTabsAreStoredByOneApply) {
    const SheetFixture fixture;
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kPrintPage);
    sheet.Type(6111, L"150");
    // No Apply comes before the change of tab, so the 150 must survive it and be stored by the Ok
    // at the end.
    ClickPrintJobTab(sheet);
    EXPECT_EQ(sheet.Text(6070), L"Parameters");
    EXPECT_FALSE(sheet.Enabled(6221) || sheet.Enabled(6112) || sheet.Enabled(6350));

    sheet.Choose(6220, L"On");
    sheet.Choose(6221, L"Yes");
    EXPECT_GT(sheet.TakeScreenshot().Part(kPictureArea).CountColours(), 1U);
    // Comma and point both become semicolons, and the 12 is lowered to 10, the highest page that
    // the limit line names.
    sheet.Type(6112, L"2,1.12");
    EXPECT_EQ(sheet.Text(kLimitLine), L"10");
    sheet.Paste(6350, L"12345");
    sheet.Paste(6351, L"-3");
    sheet.Paste(6352, L"-1");
    sheet.Paste(6353, L"");
    sheet.Type(6359, L"7");
    sheet.Ok();

    const Bytes dm = PrinterData(fixture.printer, L"PrivateDevmode");
    EXPECT_EQ(WordAt(dm, 104), 150);
    EXPECT_EQ(DwordAt(dm, 12) & 0xC000, 0xC000U);
    EXPECT_EQ(TextAt(dm, 308), L"2;1;10");
    // In the order of the offsets: 12345 is cut to 9999, -3 is raised to 0, and both -1 and the
    // empty field end as 1.
    EXPECT_THAT((std::array{WordAt(dm, 56), WordAt(dm, 58), WordAt(dm, 60), WordAt(dm, 62), WordAt(dm, 74)}),
                ElementsAre(9999, 0, 1, 1, 7));
}

TEST(PrintJobTab, LanesMadeByTheDriverLockTheSwitchButNotAJobThatIsOn) {
    const SheetFixture fixture;
    // The job is already on here, so just its switch is locked; the fields that belong to it stay
    // usable and the note explains the lock.
    ChangeStored(fixture.printer, L"PrivateDevmode", [](Bytes& dm) {
        PutDword(dm, 12, 0x4000);
        PutWord(dm, 284, 1);
    });
    SheetDriver sheet = fixture.OpenJobSheet();
    ClickPrintJobTab(sheet);
    EXPECT_FALSE(sheet.Enabled(6220));
    EXPECT_TRUE(sheet.Enabled(6221) && sheet.Enabled(6112) && sheet.Visible(6533));
}

TEST(PrintOrder, NoPageIsAboveTen) {
    // A number has at most two digits, and a third one turns into a separator: 123 becomes 12,
    // lowered to 10, and a semicolon. In 1000 the fourth digit then starts a new number, giving
    // 10;0.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"1,2:3", L"1;2;3"}, {L"3.11", L"3;10"}, {L"20", L"10"},           {L"100", L"10;"},
        {L"123", L"10;"},     {L"1000", L"10;0"}, {L"1;10;11", L"1;10;10"}, {L"", L""}};
    for (const auto& [typed, stored] : cases) {
        EXPECT_EQ(NormalisedPrintOrder(typed), stored);
    }
}

}  // namespace
}  // namespace zt
