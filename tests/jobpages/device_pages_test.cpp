// The device options page and the print-module page.
#include "jobpages/devices/first_view.h"
#include "records/features.h"
#include "support/language.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using testing::ElementsAre;

constexpr int kDevicesPage = 5109;
constexpr int kModulePage = 5110;
constexpr int kCorvexPage = 12880;
constexpr int kMode = 6100;
constexpr int kSecondList = 6101;
constexpr int kLimitLine = 6265;

// Copies Count consecutive numbers out of the printer's PrivateDevmode value. The offset counts
// bytes whatever the Number: two WORDs at 2028 are those at 2028 and 2030, two DWORDs at 2056
// those at 2056 and 2060. The result is a copy, so one taken before the sheet opens can be
// compared with one taken afterwards.
template <class Number, size_t Count>
std::array<Number, Count> StoredAt(const SheetFixture& fixture, size_t offset) {
    return RecordFrom<std::array<Number, Count>>(
        ByteView(PrinterData(fixture.printer, L"PrivateDevmode")).subspan(offset));
}

// Replaces one DWORD of the stored value and leaves the bytes around it alone. The tests call it
// before they open the sheet, which then starts from the changed value.
void PutIntoDevmode(const SheetFixture& fixture, size_t offset, DWORD value) {
    ChangeStored(fixture.printer, L"PrivateDevmode", [&](Bytes& dm) { PutDword(dm, offset, value); });
}

// Pastes the texts in the order listed. The mode has to be chosen first, since it decides which of
// these edits are enabled.
void TypeAll(SheetDriver& sheet, std::initializer_list<std::pair<int, const wchar_t*>> entries) {
    for (const auto& [edit, text] : entries) {
        sheet.Paste(edit, text);
    }
}

// Mounted devices and modes decide together. With 0x1010 mounted, all modes at 0 give view 1, a
// cutter at 3 gives view 2, and a dispenser at 1 beside that cutter gives 0, meaning no first
// view. The same two modes give view 3 once 0x101010 is mounted.
TEST(DeviceOptionsPage, OpensOnTheDeviceThatIsInUse) {
    const struct {
        DWORD mounted, dispenser, cutter, applicator;
        WORD view;
    } cases[] = {
        {0x1010, 0, 0, 0, 1},     {0x1010, 0, 3, 0, 2},     {0x1010, 7, 8, 0, 1},     {0x1010, 1, 3, 0, 0},
        {0x101010, 1, 3, 0, 3},   {0x10001000, 0, 0, 1, 4}, {0x10000010, 0, 0, 2, 4}, {0x10000010, 5, 0, 2, 1},
        {0x10001010, 0, 3, 1, 0}, {0x10001010, 1, 3, 1, 4},
    };
    for (const auto& [mounted, dispenser, cutter, applicator, view] : cases) {
        const ZT_DEVMODE dm{.dispenser_dwMode = dispenser, .cutter_dwMode = cutter, .applicator_dwMode = applicator};
        // The modes are printed without gaps, so a failure in the fourth case reads "1010 130".
        EXPECT_EQ(FirstDeviceView(mounted, dm), view)
            << std::hex << mounted << " " << dispenser << cutter << applicator;
    }
}

TEST(DeviceOptionsPage, WithoutAFirstViewTheTabsStillLeadToTheDevices) {
    const SheetFixture fixture(L"TRELL210");
    ChangeStored(fixture.printer, L"PrinterOptions", [](Bytes& options) { PutDword(options, 0, 0x1111); });
    // Dispenser mode 1 at offset 1996 and cutter mode 3 at 2008 are the pair for which the table
    // above expects view 0. The mode list therefore stays hidden until a tab is clicked.
    PutIntoDevmode(fixture, 1996, 1);
    PutIntoDevmode(fixture, 2008, 3);
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kDevicesPage);
    EXPECT_FALSE(sheet.Visible(kMode));
    sheet.ClickTab(2);
    EXPECT_EQ(sheet.Text(6075), L"[ Cutter ]");
    EXPECT_EQ(sheet.Text(kMode), L"After every label");
}

TEST(DeviceOptionsPage, DispenserAndCutterAreStoredAndShownAgain) {
    const SheetFixture fixture(L"LUMEN104");
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kDevicesPage);
    // Which of the two edits are open depends on the mode: neither at first, only 6111 for the
    // static mode, and both are filled in under the dynamic one.
    EXPECT_FALSE(sheet.Enabled(6110) || sheet.Enabled(6111));
    sheet.Choose(kMode, L"External I/O static continuous");
    EXPECT_TRUE(!sheet.Enabled(6110) && sheet.Enabled(6111));
    sheet.Choose(kMode, L"External IO dynamic continuous");
    TypeAll(sheet, {{6110, L"12.5"}, {6111, L"9"}});
    // The line gives the range of 6111, the edit filled last. The 9 typed there lies above the
    // upper limit of 4.0.
    EXPECT_EQ(sheet.Text(kLimitLine), L"0.5 ... 2.5 ... 4.0 V");

    sheet.ClickTab(2);
    sheet.Choose(kMode, 3);
    sheet.Choose(kSecondList, L"External IO");
    sheet.Choose(6224, L"Guillotine");
    EXPECT_EQ(sheet.Text(6110), L"34.0");
    TypeAll(sheet, {{6110, L"33"}, {6111, L"50"}, {6112, L"1.5"}, {6113, L"7"}});
    sheet.Ok();

    // Values with a decimal place are stored in tenths: 12.5 becomes 125, and the 9 is cut to 4.0
    // and becomes 40. The cutter's block starts at the fourth number, in another order than its
    // edits: 7 from 6113 is a whole number, 15 comes from 6112 and 500 from 6111.
    EXPECT_THAT((StoredAt<DWORD, 8>(fixture, 1996)), ElementsAre(6, 40, 125, 4, 7, 200, 15, 500));
    EXPECT_THAT((StoredAt<WORD, 2>(fixture, 2028)), ElementsAre(1, 330));
    EXPECT_THAT((StoredAt<WORD, 1>(fixture, 294)), ElementsAre(1));

    SheetDriver again = fixture.OpenJobSheet();
    again.GoToPage(kDevicesPage);
    again.ClickTab(2);
    EXPECT_EQ(again.Text(6110), L"33.0");
    again.Choose(kMode, L"After last label");
    EXPECT_FALSE(again.Enabled(6113));
}

// The scanner's mode is kept twice, at 2032 in PrivateDevmode and at 56 in EQStudio, and both must
// agree. Clicking another tab before Ok shows that storing does not depend on the scanner's view
// being open.
TEST(DeviceOptionsPage, TheScannerModeIsMirroredWhicheverViewIsShowing) {
    const SheetFixture fixture(L"LUMEN104");
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kDevicesPage);
    sheet.ClickTab(3);
    sheet.Choose(kMode, 2);
    EXPECT_FALSE(sheet.Enabled(6112) || sheet.Enabled(6113));
    sheet.Choose(kSecondList, L"After print");
    TypeAll(sheet, {{6110, L"3"}, {6111, L"2"}, {6112, L"1235"}, {6113, L"99999"}, {6114, L"4.5"}, {6115, L"6"}});
    EXPECT_EQ(sheet.Text(6113), L"9990");
    sheet.Choose(6226, L"COM2");
    sheet.ClickTab(1);
    sheet.Ok();

    // The entry at 2056 is the seventh number here, followed by the delay and the timeout. 1235
    // was rounded to 1240 and 99999 cut to 9990, while 4.5 and 6 are kept in tenths as 45 and 60.
    EXPECT_THAT((StoredAt<DWORD, 9>(fixture, 2032)), ElementsAre(2, 1, 3, 2, 45, 60, 1, 1240, 9990));
    EXPECT_EQ(DwordAt(PrinterData(fixture.printer, L"EQStudio"), 56), 2U);
}

TEST(DeviceOptionsPage, OnlyScanningDuringPrintRulesOutDelayAndTimeout) {
    constexpr size_t kScannerMode = 2032;
    constexpr size_t kScan = 2056;  // followed by the delay
    // The first pair must name its type, because the element type of the list is deduced from it
    // alone. The 7 shows that any value but 0 seen here opens the edits, and that it is written
    // back unchanged.
    for (const auto& [scan, open] : {std::pair{0U, false}, {1U, true}, {7U, true}}) {
        const SheetFixture fixture(L"LUMEN104");
        PutIntoDevmode(fixture, kScannerMode, 2);
        PutIntoDevmode(fixture, kScan, scan);
        // A delay of 120 is put in beforehand, so that the closed case can prove that Ok keeps it
        // instead of clearing it.
        PutIntoDevmode(fixture, kScan + 4, 120);
        SheetDriver sheet = fixture.OpenJobSheet();
        sheet.GoToPage(kDevicesPage);
        sheet.ClickTab(3);
        EXPECT_EQ(sheet.Enabled(6112), open) << scan;
        EXPECT_EQ(sheet.Enabled(6113), open) << scan;
        if (open) sheet.Paste(6112, L"500");
        sheet.Ok();
        EXPECT_THAT((StoredAt<DWORD, 2>(fixture, kScan)), ElementsAre(scan, open ? 500U : 120U)) << scan;
    }
}

// The dispenser is preset to mode 2. Once an applicator mode is chosen, the dispenser's list no
// longer offers the photocell, and Ok stores 0 in place of the 2.
TEST(DeviceOptionsPage, TheApplicatorsModeDecidesItsTimesAndRulesOutTheDispensingPhotocell) {
    const SheetFixture fixture(L"TRELL210");
    PutIntoDevmode(fixture, 1996, 2);
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kDevicesPage);
    sheet.ClickTab(3);
    // Asks the sheet anew at each call, so the same lambda gives the state after each choice of
    // mode.
    const auto enabled = [&] {
        return std::array{sheet.Enabled(6130), sheet.Enabled(6134), sheet.Enabled(6135), sheet.Enabled(6224)};
    };
    sheet.Choose(kMode, L"Stamp on");
    EXPECT_THAT(enabled(), ElementsAre(false, false, true, false));
    sheet.Choose(kMode, L"Roll on");
    TypeAll(sheet,
            {{6131, L"20"}, {6132, L"30"}, {6133, L"40"}, {6134, L"50"}, {6135, L"60"}, {6116, L"70"}, {6117, L"84"}});
    sheet.Choose(kMode, L"Blow on");
    sheet.Choose(kSecondList, L"Apply-print");
    EXPECT_THAT(enabled(), ElementsAre(true, false, false, true));
    sheet.Paste(6130, L"10");
    sheet.Choose(6223, L"Off");
    sheet.Choose(6224, L"Bottom");
    sheet.Choose(6225, L"Off");

    sheet.ClickTab(1);
    EXPECT_THAT(sheet.Items(kMode), testing::Not(testing::Contains(L"Dispensing photocell")));
    sheet.Ok();
    // Texts typed under "Roll on" are stored although "Blow on" is the final mode, even the 50 and
    // 60 of 6134 and 6135, which it disables. The 84 from 6117 arrives as 80.
    EXPECT_THAT((StoredAt<DWORD, 13>(fixture, 2072)), ElementsAre(2, 1, 30, 40, 0, 10, 1, 50, 60, 70, 0, 20, 80));
    EXPECT_THAT((StoredAt<DWORD, 1>(fixture, 1996)), ElementsAre(0));
}

// Modes can still be picked on the tabs, but picking one neither opens its edits nor enables
// Apply, and Ok must leave the stored numbers as they were.
TEST(DeviceOptionsPage, DevicesThatAreNotAdjustableKeepTheirValues) {
    const SheetFixture fixture(L"LUMEN104");
    ChangeStored(fixture.printer, L"PrinterOptions", [](Bytes& options) { PutDword(options, 0, 0x10101010); });
    // The 3 differs from the scanner mode 2 chosen below, so a mirrored write would be noticed.
    ChangeStored(fixture.printer, L"EQStudio", [](Bytes& record) { PutDword(record, 56, 3); });
    // 32 DWORDs are 128 bytes and reach from 1996 to 2123, just short of the print module's values
    // at 2124.
    const auto deviceBlocks = [&] { return StoredAt<DWORD, 32>(fixture, 1996); };
    const auto before = deviceBlocks();
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kDevicesPage);
    EXPECT_THAT(sheet.Items(kMode), ElementsAre(L"Off"));

    sheet.ClickTab(4);
    sheet.Choose(kMode, L"Blow on");
    EXPECT_FALSE(sheet.Enabled(6130));
    EXPECT_FALSE(sheet.CanApply());

    sheet.ClickTab(2);
    sheet.Choose(kMode, 3);
    sheet.Paste(6113, L"7");
    sheet.ClickTab(3);
    sheet.Choose(kMode, 2);
    sheet.Ok();
    EXPECT_EQ(deviceBlocks(), before);
    EXPECT_EQ(DwordAt(PrinterData(fixture.printer, L"EQStudio"), 56), 3U);
}

TEST(DeviceOptionsPage, AConnectionWritesNoPrinterData) {
    // Deducing the tuple turns the model names into pointers, which lets names of different length
    // share one list.
    for (const auto& [model, page, tab] :
         {std::tuple{L"LUMEN104", kDevicesPage, 3}, {L"SPIND2-2Ink", kModulePage, 1}}) {
        const SheetFixture server(model);
        const SheetFixture fixture(model, {.connection = true});
        for (const wchar_t* name : {L"PrivateDevmode", L"EQStudio", L"PrinterOptions", L"SuppFeatures"}) {
            PutPrinterData(fixture.printer, name, PrinterData(server.printer, name));
        }
        const auto open = [&] {
            SheetDriver sheet = fixture.OpenJobSheet();
            sheet.GoToPage(page);
            sheet.ClickTab(tab);
            return sheet;
        };
        SheetDriver sheet = open();
        // If entry 3 were selected already, the checks below would pass without anything having
        // been kept.
        ASSERT_NE(sheet.Selection(kMode), 3);
        sheet.Choose(kMode, 3);
        sheet.Ok();

        for (const wchar_t* name : {L"PrivateDevmode", L"EQStudio"}) {
            EXPECT_EQ(PrinterData(fixture.printer, name), PrinterData(server.printer, name));
        }
        // PrivateDevmode and EQStudio are unchanged, so the sheet must have found the choice
        // somewhere else.
        EXPECT_EQ(open().Selection(kMode), 3);
    }
}

TEST(DeviceOptionsPage, NeedsTheRightToManageThePrinterAndStoresOnEveryApply) {
    const SheetFixture fixture(L"TRELL210");
    // The first entry lets everyone use the printer and read its permissions, but not administer
    // it. The second is inherit-only: it applies to print jobs and gives no right to the printer
    // itself.
    fixture.printer.access().list = L"D:(A;;SWRC;;;WD)(A;OIIO;RPWPSDRCWDWO;;;WD)";
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kDevicesPage);
    EXPECT_THAT(sheet.TabOrder(), ElementsAre(6070, 6075, 6080));
    // Nothing was changed, and the user's devmode is written all the same.
    sheet.Ok();
    EXPECT_FALSE(PerUserDevmode(fixture.printer).empty());
}

TEST(PrintModulePage, IntermittentType) {
    const SheetFixture fixture(L"KRM4");
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kModulePage);
    EXPECT_EQ(sheet.Text(6070), L"[ i type ]");
    sheet.Choose(kMode, L"Continuous, label reflected");
    TypeAll(sheet, {{6110, L"1.5"}, {6111, L"80"}, {6112, L"3"}, {6113, L"254"}, {6114, L"12"}, {6115, L"10"}});
    sheet.Ok();
    // The order differs from that of the edits: 12 comes from 6114, 250 from the 254 in 6113, 3
    // from 6112, 15 from 6110 and 800 from 6111. The 5 is the mode.
    EXPECT_THAT((StoredAt<DWORD, 9>(fixture, 2124)), ElementsAre(12, 0, 0, 250, 5, 3, 15, 50, 800));

    // Without the customer modes the stored one has no entry, and is kept.
    ChangeStored(fixture.printer, L"PrinterOptions", [](Bytes& options) { PutDword(options, 4, 0x1001100); });
    SheetDriver again = fixture.OpenJobSheet();
    again.GoToPage(kModulePage);
    EXPECT_EQ(again.Text(6113), L"250");
    EXPECT_EQ(again.Selection(kMode), -1);
    again.Ok();
    // 2140 is 2124 + 4 * 4, the place of the mode.
    EXPECT_THAT((StoredAt<DWORD, 1>(fixture, 2140)), ElementsAre(5));
}

TEST(PrintModulePage, ContinuousType) {
    const SheetFixture fixture(L"SPIND2-2Ink");
    PutIntoDevmode(fixture, 2160, 4);
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kModulePage);
    EXPECT_EQ(sheet.Selection(kMode), 0);
    // The stored 4 is shown as the first entry, and picking that entry again counts as a change.
    // The second entry is stored as 3, so positions in the list are not the stored numbers.
    sheet.Choose(kMode, 0);
    EXPECT_TRUE(sheet.CanApply());
    sheet.Choose(kMode, 1);
    sheet.Choose(kSecondList, L"Print delay");
    sheet.Type(6110, L"2.5");
    EXPECT_EQ(sheet.Text(6190), L"ms");
    EXPECT_EQ(sheet.Text(kLimitLine), L"0.0 ... 0.0 ... 999.9 ms");
    sheet.Ok();
    EXPECT_THAT((StoredAt<DWORD, 4>(fixture, 2160)), ElementsAre(3, 25, 1, 1));
}

// In 96-dpi pixels: the values stand below the mode, 29 apart; labels are 90 wide, the dispenser's level 100, and
// units 22, which "mm" needs.
TEST(DeviceOptionsPage, TheDispenserAndTheCutterPlaceTheirRowsBelowTheMode) {
    using testing::FieldsAre;
    // The expected numbers are the same for both languages: widths must not follow the length of
    // the translated text.
    for (const DWORD language : {kLanguageGerman, kLanguageEnglish}) {
        const SheetFixture fixture(L"TRELL210");
        fixture.ChooseLanguage(language);
        SheetDriver sheet = fixture.OpenJobSheet();
        sheet.GoToPage(kDevicesPage);
        EXPECT_THAT(sheet.Rect(6150), FieldsAre(24, 103, 24 + 90, 123));
        EXPECT_THAT(sheet.Rect(6110), FieldsAre(168, 100, 168 + 138, 120));
        EXPECT_THAT(sheet.Rect(6190), FieldsAre(310, 103, 310 + 22, 123));
        EXPECT_THAT(sheet.Rect(6151), FieldsAre(24, 132, 24 + 100, 152));

        sheet.ClickTab(2);
        for (const int label : {6102, 6150, 6151, 6152, 6153}) {
            EXPECT_EQ(sheet.Rect(label).right - sheet.Rect(label).left, 90) << label;
        }
        // The fifth row: 103 + 116 = 219.
        EXPECT_EQ(sheet.Rect(6153).top, 103 + 4 * 29);
        EXPECT_EQ(sheet.Rect(6193).right - sheet.Rect(6193).left, 22);
    }
}

// In 96-dpi pixels: the values stand below the mode, 29 apart, and units are 31 wide.
TEST(PrintModulePage, EachTypePlacesItsRowsBelowTheMode) {
    using testing::FieldsAre;
    const SheetFixture intermittent(L"KRM4");
    SheetDriver sheet = intermittent.OpenJobSheet();
    sheet.GoToPage(kModulePage);
    EXPECT_THAT(sheet.Rect(6110), FieldsAre(168, 100, 168 + 138, 120));
    EXPECT_THAT(sheet.Rect(6190), FieldsAre(310, 103, 310 + 31, 123));
    EXPECT_EQ(sheet.Rect(6155).top, 103 + 5 * 29);

    // A row of the c type keeps its place when the one above it is hidden.
    const SheetFixture continuous(L"SPIND2-2Ink");
    // Without KRMCFLAG_OFFSET the edit 6110 disappears, yet the rectangles expected below are the
    // same in both rounds.
    for (const DWORD features : {KRMCFLAG_OFFSET | KRMCFLAG_CYCLE, KRMCFLAG_CYCLE}) {
        ChangeStored(continuous.printer, L"SuppFeatures",
                     [&](Bytes& words) { PutDword(words, 4 * FEATURE_KRMC, features); });
        SheetDriver sheet = continuous.OpenJobSheet();
        sheet.GoToPage(kModulePage);
        EXPECT_EQ(sheet.Visible(6110), features != KRMCFLAG_CYCLE);
        EXPECT_THAT(sheet.Rect(kSecondList), FieldsAre(168, 99, 168 + 158, testing::_));
        EXPECT_EQ(sheet.Rect(6102).top, 102);
        EXPECT_THAT(sheet.Rect(6190), FieldsAre(310, 132, 310 + 31, 152));
        // The third row, 100 + 2 * 29 = 158.
        EXPECT_THAT(sheet.Rect(6111), FieldsAre(168, 158, 168 + 138, 178));
    }
}

TEST(PrintModulePage, TheCorvexTemplateStartsItsRowsTwoUnitsBelowTheLimitFrame) {
    const SheetFixture fixture(L"CRXNLP");
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kCorvexPage);
    EXPECT_EQ(sheet.Rect(6090).top, sheet.InPixels({295, 17, 334, 27}).top);
    EXPECT_EQ(sheet.Rect(6090).left, sheet.InPixels({295, 17, 334, 27}).left);
    // Rows are 18 template units apart, from 44 down to 134 for the last. Only the tops are
    // compared, so the other numbers in the rectangle do not count.
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(sheet.Rect(6110 + row).top, sheet.InPixels({112, 44 + 18 * row, 204, 56 + 18 * row}).top) << row;
    }
    EXPECT_EQ(sheet.Rect(6261).top, sheet.InPixels({230, 42, 325, 73}).top);  // the limit frame
}

TEST(PrintModulePage, CorvexRowsFollowTheEnableBox) {
    const SheetFixture fixture(L"CRXNLP");
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kCorvexPage);
    EXPECT_TRUE(sheet.Checked(6090));
    EXPECT_EQ(sheet.Text(6110), L"5.0");
    TypeAll(sheet, {{6110, L"7.5"}, {6111, L"2"}, {6112, L"300"}, {6113, L"4"}, {6114, L"5"}, {6115, L"6"}});
    sheet.Click(6090);
    EXPECT_FALSE(sheet.Enabled(6110));
    sheet.Ok();
    // Edits are closed by the box but still stored, interleaved as 6110, 6113, 6111, 6114, 6112,
    // 6115. 7.5 becomes 75, 2 becomes 20, and 300 is cut to 99.
    EXPECT_THAT((StoredAt<WORD, 7>(fixture, 2188)), ElementsAre(75, 4, 20, 5, 99, 6, 0x10));

    SheetDriver again = fixture.OpenJobSheet();
    again.GoToPage(kCorvexPage);
    EXPECT_FALSE(again.Checked(6090) || again.Enabled(6115));
    again.Click(6090);
    EXPECT_TRUE(again.Checked(6090) && again.Enabled(6115));
}

}  // namespace
}  // namespace zt
