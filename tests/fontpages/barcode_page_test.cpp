/*
 * Drives the bar code page through its controls and compares the stored bytes with tables worked
 * out by hand. The two big tests describe each symbology as data, and ExpectEachLandsInItsEntry
 * takes it to both ends of its ranges while keeping an expected copy of both tables. The smaller
 * tests cover limits that depend on other settings, selections that outlive their fonts, the
 * corrections, the command font and missing rights. Nearly all open a job sheet, go to a tab and
 * choose a symbology before they touch a field, since tabs 1 and 2 share the same control ids.
 */
#include "records/devmode.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using testing::ElementsAre;

constexpr int kBarcodePage = 5113;
constexpr int kBarcodeList = 6237;
constexpr int kModeList = 6238;
constexpr int kNote = 6412;

// Tabs count from 1: 1D codes, 2D codes, corrections, command font. GoToPage has to come first,
// because the tab buttons belong to the page.
void OpenTab(SheetDriver& sheet, int tab) {
    sheet.GoToPage(kBarcodePage);
    sheet.ClickTab(tab);
}

// The symbology is chosen first because the mode belongs to its entry. Manual is needed because
// the fields are disabled in Automatic.
void Edit(SheetDriver& sheet, const wchar_t* symbology) {
    sheet.Choose(kBarcodeList, symbology);
    sheet.Choose(kModeList, L"Manual");
}

// The page finds what is put here before it is first shown.
ZT_DEVMODE& SheetDevmode(const SheetDriver& sheet) {
    // This is a view of the sheet's own private devmode, not a copy, so a write through it changes
    // what the sheet works with.
    return *reinterpret_cast<ZT_DEVMODE*>(sheet.devmode().privatePart().data());
}

// What the field shows once a number typed into it has been applied.
std::wstring Applied(SheetDriver& sheet, int edit, const wchar_t* typed) {
    // Apply stores the sheet's pending changes as well, so some tests call this only for its
    // effect and then read the table.
    sheet.Type(edit, typed);
    sheet.Apply();
    return sheet.Text(edit);
}

// Offsets count from the start of the entry.
struct Number {
    int edit;
    size_t offset;
    // A minimum below 0 also marks a field that is stored as four bytes instead of two; SetAll
    // relies on that.
    LONG min;
    LONG max;
};
struct List {
    int list;
    size_t offset;
    int entries;
    // The stored word is the list position plus this. QR Code's list 6241 has two entries and a
    // firstValue of 1, so it stores 1 or 2.
    int firstValue = 0;
};
// The layout that related symbologies share. The datum point list is common to all of them but
// lies at a different offset in each layout, so it is kept apart from the lists that a layout
// adds.
struct Kind {
    size_t datumPoint;
    std::vector<Number> numbers;
    std::vector<List> lists;
};
// The id is what the bar code list holds as item data, and the offset is where the entry starts in
// its table. A field's place is the sum of both offsets: 56 + 10 = 66 for the first number of Code
// 39 5:2.
struct Symbology {
    const wchar_t* name;
    int id;
    size_t offset;
    Kind kind;
};

// Takes every setting to one end of its range, numbers from far beyond it, and does the same to the expected table.
void SetAll(SheetDriver& sheet, const Symbology& symbology, bool highest, Bytes& table) {
    const auto& [name, id, entry, kind] = symbology;
    // These two lists exist for every symbology, so they are not repeated in each Kind.
    std::vector<List> lists{{6239, 8, 4}, {6240, kind.datumPoint, 10}};
    lists.insert(lists.end(), kind.lists.begin(), kind.lists.end());
    // Backwards, since Aztec's format locks the list below it.
    if (highest) std::ranges::reverse(lists);
    for (const List& list : lists) {
        EXPECT_EQ(std::ssize(sheet.Items(list.list)), list.entries) << list.list;
        // The expected table has not been changed for this list yet, so this checks that the page
        // shows what was stored before.
        EXPECT_EQ(sheet.Selection(list.list) + list.firstValue, WordAt(table, entry + list.offset)) << list.list;
        const int position = highest ? list.entries - 1 : 0;
        sheet.Choose(list.list, position);
        PutWord(table, entry + list.offset, position + list.firstValue);
    }
    for (const Number& number : kind.numbers) {
        // Both texts lie outside all the ranges in the tests, whose limits run from -1 to 10000,
        // so the page has to clamp them. 70000 does not fit into 16 bits either and would become
        // 4464 if it were cut off.
        sheet.Paste(number.edit, highest ? L"70000" : L"-5");
        PutWord(table, entry + number.offset, highest ? number.max : number.min);
        // Writes the same number again over four bytes. For -1 the upper half becomes 0xFFFF and
        // for 8 it becomes 0, which the word above would leave unset.
        if (number.min < 0) PutDword(table, entry + number.offset, highest ? number.max : number.min);
    }
}

void ExpectEachLandsInItsEntry(int tab, const std::vector<Symbology>& symbologies) {
    const SheetFixture fixture(L"KRM4");
    std::array tables{PrinterData(fixture.printer, L"BarCodes1D"), PrinterData(fixture.printer, L"BarCodes2D")};
    // A reference into the array, so SetAll's edits show up in the comparisons below. The other
    // table keeps its installed bytes and must never change.
    Bytes& table = tables.at(tab - 1);
    SheetDriver sheet = fixture.OpenJobSheet();
    OpenTab(sheet, tab);
    EXPECT_EQ(sheet.Items(kBarcodeList).size(), symbologies.size());

    for (const Symbology& symbology : symbologies) {
        SCOPED_TRACE(symbology.id);
        Edit(sheet, symbology.name);
        EXPECT_EQ(sheet.ItemData(kBarcodeList, sheet.Selection(kBarcodeList)), symbology.id);
        // Four tab buttons and the four lists that all have, and no row besides its own.
        EXPECT_EQ(sheet.TabOrder().size(), 8 + symbology.kind.lists.size() + symbology.kind.numbers.size());
        // Edit has switched the entry to Manual, which is stored as 0 in the four bytes at offset
        // 4.
        PutDword(table, symbology.offset + 4, 0);
        for (const bool highest : {true, false}) {
            SetAll(sheet, symbology, highest, table);
            sheet.Apply();
            // Whole tables are compared, so a byte that lands in a neighbouring entry fails as
            // well. ASSERT stops at the first difference, because the expected tables are carried
            // on and all later rounds would fail too.
            ASSERT_EQ(PrinterData(fixture.printer, L"BarCodes1D"), tables[0]);
            ASSERT_EQ(PrinterData(fixture.printer, L"BarCodes2D"), tables[1]);
        }
    }
}

TEST(BarcodePage, Each1DSymbologyLandsInItsOwnEntry) {
    // These entries take 28 bytes. Only the number of choices in list 6242 varies, four or two.
    const auto zoomed = [](int checkDigits) {
        return Kind{20, {{6134, 10, 100, 10000}, {6137, 22, 1, 10}}, {{6242, 16, checkDigits}, {6243, 18, 2}}};
    };
    // These entries take 24 bytes, and 6137 is stored at 12 instead of 22. Its upper limit is 13
    // for UPC E and 10 for the others.
    const auto ean = [](LONG scNumbers) {
        return Kind{18, {{6134, 10, 100, 10000}, {6137, 12, 1, scNumbers}}, {{6242, 14, 2}, {6243, 16, 2}}};
    };
    const Kind modular{16, {{6134, 10, 100, 10000}, {6137, 22, 1, 15}}, {{6242, 12, 2}, {6243, 14, 2}}};
    // Sixteen entries of 28 bytes come first, so EAN 8 starts at 16 * 28 = 448. From there each
    // entry takes 24 bytes. Inserting one moves all the offsets after it.
    ExpectEachLandsInItsEntry(1, {{L"Code 39 2:1", 30, 0, zoomed(4)},
                                  {L"Code 39 3:1", 301, 28, zoomed(4)},
                                  {L"Code 39 5:2", 302, 56, zoomed(4)},
                                  {L"Code 39 extended 2:1", 46, 84, zoomed(4)},
                                  {L"Code 39 extended 3:1", 461, 112, zoomed(4)},
                                  {L"Code 39 extended 5:2", 462, 140, zoomed(4)},
                                  {L"Code 2/5 interleaved 2:1", 31, 168, zoomed(4)},
                                  {L"Code 2/5 interleaved 3:1", 311, 196, zoomed(4)},
                                  {L"Code 2/5 interleaved 5:2", 312, 224, zoomed(4)},
                                  {L"PZN7 Code 2:1", 41, 252, zoomed(2)},
                                  {L"PZN7 Code 3:1", 411, 280, zoomed(2)},
                                  {L"PZN7 Code 5:2", 412, 308, zoomed(2)},
                                  {L"Codabar 5:2", 36, 336, zoomed(2)},
                                  {L"PZN8 Code 2:1", 60, 364, zoomed(2)},
                                  {L"PZN8 Code 3:1", 601, 392, zoomed(2)},
                                  {L"PZN8 Code 5:2", 602, 420, zoomed(2)},
                                  {L"EAN 8", 32, 448, ean(10)},
                                  {L"EAN 13", 33, 472, ean(10)},
                                  {L"UPC A", 34, 496, ean(10)},
                                  {L"UPC E", 35, 520, ean(13)},
                                  {L"EAN ADD ON", 38, 544, ean(10)},
                                  {L"GS1 128", 39, 568, ean(10)},
                                  {L"Code 128", 37, 592, modular},
                                  {L"Code 93", 40, 616, modular},
                                  {L"Leitcode", 43, 640, modular},
                                  {L"Identcode", 44, 664, modular},
                                  {L"Code 128 A", 47, 688, modular},
                                  {L"Code 128 B", 48, 712, modular},
                                  {L"Pharmacode", 49, 736, modular},
                                  {L"USPS IM", 62, 760, modular},
                                  {L"USPS Postnet", 63, 784, modular}});
}

TEST(BarcodePage, Each2DSymbologyLandsInItsOwnEntry) {
    // The lower limit of 6141 is twice as high for 5:2 as for the other two ratios, 80 against 40.
    const auto itf = [](LONG quietZone) {
        return Kind{18,
                    {{6134, 10, 100, 10000}, {6138, 22, 4, 10000}, {6139, 12, 1, 10}, {6141, 24, quietZone, 10000}},
                    {{6242, 14, 4}, {6243, 16, 2}, {6244, 20, 3}}};
    };
    const Kind pdf417{18,
                      {{6134, 10, 3, 24}, {6138, 20, 0, 30}, {6139, 24, 0, 100}, {6141, 22, 0, 90}},
                      {{6242, 12, 13}, {6243, 14, 9}, {6244, 16, 4}}};
    const Kind maxicode{16, {{6134, 10, 0, 200}, {6135, 12, 0, 200}}, {{6243, 14, 3}}};
    const Kind dataMatrix{18, {{6134, 10, 7, 10000}}, {{6242, 12, 31}, {6243, 14, 6}, {6244, 16, 8}}};
    // Has no lists of its own, so only the two common ones are worked, and five numbers follow.
    const Kind codablock{
        20, {{6134, 10, 50, 10000}, {6135, 12, 0, 62}, {6136, 14, 0, 44}, {6137, 16, 0, 10000}, {6138, 18, 1, 9}}, {}};
    const Kind databar{20, {{6134, 10, 2, 22}, {6135, 12, 1, 12}, {6136, 14, 1, 2}}, {{6244, 16, 6, 1}, {6245, 18, 2}}};
    // The only layout with a negative minimum: 6136 takes the four bytes from 16 to 19, and 6137
    // follows at 20.
    const Kind qrCode{24, {{6136, 16, -1, 8}, {6137, 20, 15, 800}}, {{6241, 10, 2, 1}, {6242, 12, 4}, {6245, 22, 4}}};
    // The counts hold for KRM4. List 6244 has three entries here but only two on LUMEN104, as
    // AztecDependsOnTheModelAndOnItsFormat shows.
    const Kind aztec{22, {{6134, 10, 0, 1000}}, {{6242, 12, 37}, {6243, 16, 5}, {6244, 20, 3}}};
    ExpectEachLandsInItsEntry(2, {{L"ITF 2:1", 56, 0, itf(40)},
                                  {L"ITF 3:1", 58, 28, itf(40)},
                                  {L"ITF 5:2", 55, 56, itf(80)},
                                  {L"PDF417", 50, 84, pdf417},
                                  {L"Maxicode", 51, 112, maxicode},
                                  {L"DataMatrix", 52, 132, dataMatrix},
                                  {L"Codablock F", 53, 156, codablock},
                                  {L"GS1 Databar", 54, 180, databar},
                                  {L"QR Code", 57, 204, qrCode},
                                  {L"GS1 Datamatrix", 59, 232, dataMatrix},
                                  {L"Aztec", 61, 256, aztec}});
}

TEST(BarcodePage, TheHumanReadableLineNeedsHeight) {
    const SheetFixture fixture;
    SheetDriver sheet = fixture.OpenJobSheet();
    OpenTab(sheet, 1);
    for (const auto& [name, lowest] :
         {std::pair{L"Code 39 2:1", L"300"}, {L"Code 39 extended 5:2", L"350"}, {L"Code 39 5:2", L"350"}}) {
        Edit(sheet, name);
        EXPECT_EQ(Applied(sheet, 6134, L"250"), lowest);
    }
    // The loop ends on Code 39 5:2, which is still selected and has a lower limit of 350. So 320
    // can stay only because the readable line is off.
    sheet.Choose(6243, L"No");
    EXPECT_EQ(Applied(sheet, 6134, L"320"), L"320");
    // Nothing is typed after this. Turning the line on again must be enough for Ok to raise the
    // stored 320 to 350.
    sheet.Choose(6243, L"Yes");
    sheet.Ok();
    EXPECT_EQ(WordAt(PrinterData(fixture.printer, L"BarCodes1D"), 56 + 10), 350);
}

TEST(BarcodePage, ItfWidthsFollowResolutionAndZoom) {
    const SheetFixture fixture(L"LUMEN104");
    SheetDriver sheet = fixture.OpenJobSheet();
    OpenTab(sheet, 2);
    Edit(sheet, L"ITF 2:1");
    // The lower limit is 12 on this model, while the table test for KRM4 expects 4 for the same
    // field.
    EXPECT_EQ(Applied(sheet, 6138, L"5"), L"12");
    sheet.Type(6139, L"2");
    EXPECT_EQ(Applied(sheet, 6141, L"1"), L"240");
    // Typing into 6139 alone raises 6141, without Apply. The result is 500 and not twice 240, so
    // do not expect a plain product.
    sheet.Type(6139, L"4");
    EXPECT_EQ(sheet.Text(6141), L"500");

    Edit(sheet, L"ITF 5:2");
    sheet.Type(6139, L"2");
    EXPECT_EQ(Applied(sheet, 6141, L"1"), L"480");
    // The number is far above the 10 that 6139 allows, and the limit it sets for 6141 must still
    // end at that field's maximum of 10000.
    sheet.Paste(6139, L"65535");
    EXPECT_EQ(sheet.Text(6141), L"10000");
}

TEST(BarcodePage, Pdf417HasNoRowsOrAtLeastThree) {
    const SheetFixture fixture;
    SheetDriver sheet = fixture.OpenJobSheet();
    OpenTab(sheet, 2);
    Edit(sheet, L"PDF417");
    EXPECT_EQ(Applied(sheet, 6141, L"2"), L"3");
    EXPECT_EQ(Applied(sheet, 6141, L"15"), L"15");
    EXPECT_EQ(Applied(sheet, 6141, L"0"), L"0");
    // Moving the focus to another field corrects the number too, without Apply. A 0 stays as it
    // is, but 1 and 2 become 3.
    sheet.Type(6141, L"1");
    sheet.Focus(6138);
    EXPECT_EQ(sheet.Text(6141), L"3");
}

TEST(BarcodePage, Pdf417StoresItsRowsAsCheckedWhenAnotherFieldIsWorked) {
    const SheetFixture fixture;
    // Puts in a row count of 2, which the page itself would not store, and sets the mode to
    // Manual. The test can then do without Edit, and entering a field remains the only thing that
    // can make CanApply true.
    ChangeStored(fixture.printer, L"BarCodes2D", [](Bytes& table) {
        PutDword(table, 84 + 4, 0);
        PutWord(table, 84 + 22, 2);
    });
    SheetDriver sheet = fixture.OpenJobSheet();
    OpenTab(sheet, 2);
    sheet.Choose(kBarcodeList, L"PDF417");
    ASSERT_EQ(sheet.Text(6141), L"2");
    // Entering a field is enough.
    sheet.Focus(6138);
    EXPECT_EQ(sheet.Text(6141), L"3");
    EXPECT_TRUE(sheet.CanApply());
    sheet.Apply();
    EXPECT_EQ(WordAt(PrinterData(fixture.printer, L"BarCodes2D"), 84 + 22), 3);
}

TEST(BarcodePage, MaxicodeKeepsItsNumberAndItsCountApart) {
    const SheetFixture fixture;
    SheetDriver sheet = fixture.OpenJobSheet();
    OpenTab(sheet, 2);
    Edit(sheet, L"Maxicode");
    // 6134 and 6135 have the same range and lie side by side at 10 and 12, so a mix-up would show
    // only in where the 8 is stored.
    Applied(sheet, 6135, L"8");
    EXPECT_EQ(WordAt(PrinterData(fixture.printer, L"BarCodes2D"), 112 + 12), 8);
}

TEST(BarcodePage, WhatWasTypedStaysWithItsSymbologyUntilApplyAndCancelDropsIt) {
    const SheetFixture fixture;
    const Bytes installed = PrinterData(fixture.printer, L"BarCodes1D");
    SheetDriver sheet = fixture.OpenJobSheet();
    OpenTab(sheet, 1);
    sheet.Choose(kBarcodeList, L"Code 128");
    sheet.Choose(kBarcodeList, L"EAN 13");
    // Looking through the symbologies is not a change. The fields are disabled because the
    // installed mode is Automatic.
    EXPECT_FALSE(sheet.CanApply());
    EXPECT_FALSE(sheet.Enabled(6134));
    sheet.Choose(kModeList, L"Manual");
    sheet.Type(6134, L"20000");
    sheet.Choose(kModeList, L"Automatic");
    EXPECT_FALSE(sheet.Enabled(6134) || sheet.Enabled(6174) || sheet.Enabled(6205) || sheet.Enabled(6239));
    sheet.Choose(kBarcodeList, L"EAN 8");
    // EAN 8 shows its own stored number and not the 20000 just typed for EAN 13.
    EXPECT_EQ(sheet.Text(6134), L"850");
    sheet.ClickTab(2);
    sheet.ClickTab(1);
    EXPECT_EQ(sheet.Text(kBarcodeList), L"EAN 8");
    // Leaving the tab must not write anything either; the table changes only with the Apply that
    // follows.
    sheet.ClickTab(3);
    EXPECT_EQ(PrinterData(fixture.printer, L"BarCodes1D"), installed);
    sheet.Apply();

    // One word differs: 20000 is cut to 10000 at 472 + 10. The mode went to Manual and back to
    // Automatic, so the four bytes at 472 + 4 stay as installed.
    Bytes expected = installed;
    PutWord(expected, 472 + 10, 10000);
    EXPECT_EQ(UserValue(fixture.printer, L"BarCodes1D"), expected);
    sheet.ClickTab(1);
    sheet.Choose(kModeList, L"Manual");
    sheet.Cancel();
    EXPECT_EQ(PrinterData(fixture.printer, L"BarCodes1D"), expected);
}

TEST(BarcodePage, TheRowsFollowASelectionThatWasMovedButNotConfirmed) {
    const SheetFixture fixture(L"KRM4");
    SheetDriver sheet = fixture.OpenJobSheet();
    OpenTab(sheet, 1);
    sheet.Choose(kBarcodeList, L"EAN 13");
    HWND list = sheet.Control(kBarcodeList);
    // Moves the selection with the arrow key while the list is open, then closes it without
    // confirming. The list is sorted as text, so EAN 8 comes right after EAN 13.
    sheet.Run([list] {
        SendMessageW(list, CB_SHOWDROPDOWN, TRUE, 0);
        SendMessageW(list, WM_KEYDOWN, VK_DOWN, 0);
        SendMessageW(list, CB_SHOWDROPDOWN, FALSE, 0);
    });
    ASSERT_EQ(sheet.Text(kBarcodeList), L"EAN 8");
    sheet.Choose(kModeList, L"Manual");
    sheet.Ok();

    const Bytes table = PrinterData(fixture.printer, L"BarCodes1D");
    // Manual must go to EAN 8, the entry that the list shows, at 452. EAN 13 at 476 keeps its 1
    // for Automatic.
    EXPECT_EQ(LongAt(table, 448 + 4), 0);
    EXPECT_EQ(LongAt(table, 472 + 4), 1);
}

TEST(BarcodePage, AnEmptiedFieldIsAChangeToItsMinimum) {
    const SheetFixture fixture;
    SheetDriver sheet = fixture.OpenJobSheet();
    OpenTab(sheet, 1);
    Edit(sheet, L"Code 39 2:1");
    // Stores the change to Manual first, so that emptying the field is the only change left for
    // the second Apply. The minimum is 300 here.
    sheet.Apply();
    Applied(sheet, 6134, L"");
    EXPECT_EQ(WordAt(PrinterData(fixture.printer, L"BarCodes1D"), 10), 300);
}

TEST(BarcodePage, AztecDependsOnTheModelAndOnItsFormat) {
    const SheetFixture fixture(L"LUMEN104");
    SheetDriver sheet = fixture.OpenJobSheet();
    OpenTab(sheet, 2);
    Edit(sheet, L"Aztec");
    EXPECT_THAT(sheet.Items(6244), ElementsAre(L"Data", L"Runes (0 ... 255)"));
    // A fixed size locks list 6243 and its label 6176, and Auto frees them again. This is why
    // SetAll works backwards when it goes to the highest entries.
    sheet.Choose(6242, L"C19xC19");
    EXPECT_FALSE(sheet.Enabled(6243) || sheet.Enabled(6176));
    sheet.Choose(6242, L"Auto");
    EXPECT_TRUE(sheet.Enabled(6243) && sheet.Enabled(6176));

    const SheetFixture older(L"TRELL210", {.model = L"TRELL104"});
    SheetDriver olderSheet = older.OpenJobSheet();
    OpenTab(olderSheet, 2);
    EXPECT_THAT(olderSheet.Items(kBarcodeList),
                ElementsAre(L"Codablock F", L"DataMatrix", L"GS1 Databar", L"ITF 2:1", L"ITF 3:1", L"ITF 5:2",
                            L"Maxicode", L"PDF417", L"QR Code"));
}

TEST(BarcodePage, OnlySymbologiesWithAnInstalledFontAreOffered) {
    const SheetFixture fixture;
    // Two fonts stand for PZN7 2:1, yet it is listed once. PZN-Code 3:1 KD counts as PZN7 3:1,
    // while PDF417 KD does not bring PDF417 to the second tab.
    fixture.printer.computer().fonts = {L"ZT PZN-Code 2:1", L"ZT PZN7 Code 2:1", L"PZN-Code 3:1 KD",
                                        L"CODABAR KD",      L"ZT QR Code",       L"PDF417 KD"};
    SheetDriver sheet = fixture.OpenJobSheet();
    OpenTab(sheet, 1);
    EXPECT_THAT(sheet.Items(kBarcodeList), ElementsAre(L"Codabar 5:2", L"PZN7 Code 2:1", L"PZN7 Code 3:1"));
    EXPECT_THAT(sheet.Items(6242), ElementsAre(L"No", L"No - inverse"));
    sheet.Choose(kBarcodeList, 2);
    EXPECT_THAT(sheet.Items(6242), ElementsAre(L"Yes", L"Yes - inverse"));
    sheet.ClickTab(2);
    EXPECT_THAT(sheet.Items(kBarcodeList), ElementsAre(L"QR Code"));
    EXPECT_EQ(sheet.Text(6136), L"-1");

    // The fonts change while the sheet is open, and going back to the tab reads them again.
    // Position 2 no longer exists in a list of one, so nothing is selected until the test chooses.
    fixture.printer.computer().fonts = {L"CODABAR KD"};
    sheet.ClickTab(1);
    EXPECT_EQ(sheet.Selection(kBarcodeList), -1);
    sheet.Choose(kBarcodeList, 0);
    EXPECT_EQ(sheet.Text(6134), L"850");
}

TEST(BarcodePage, APositionWhoseFontWentShowsTheCommonRowsEmptyAndStoresNothing) {
    const SheetFixture fixture;
    const std::array installed{PrinterData(fixture.printer, L"BarCodes1D"),
                               PrinterData(fixture.printer, L"BarCodes2D")};
    SheetDriver sheet = fixture.OpenJobSheet();
    for (const int tab : {1, 2}) {
        OpenTab(sheet, tab);
        sheet.Choose(kBarcodeList, 2);
    }
    fixture.printer.computer().fonts = {L"CODABAR KD", L"ZT QR Code"};
    sheet.ClickTab(3);
    // Flips a two-entry list on the corrections tab, so that the Apply below has a real change to
    // store while the bar code tab has no selection.
    sheet.Choose(6220, 1 - sheet.Selection(6220));

    for (const int tab : {1, 2}) {
        sheet.ClickTab(tab);
        EXPECT_EQ(sheet.Selection(kBarcodeList), -1);
        EXPECT_THAT(sheet.VisibleControls(),
                    testing::UnorderedElementsAre(6260, 6070, 6075, 6080, 6085, 6170, kBarcodeList, 6171, kModeList,
                                                  6172, 6239, 6173, 6240));
        for (const int list : {kModeList, 6239, 6240}) {
            EXPECT_THAT(sheet.Items(list), testing::IsEmpty()) << list;
        }
        sheet.Apply();
        EXPECT_EQ(PrinterData(fixture.printer, L"BarCodes1D"), installed[0]);
        EXPECT_EQ(PrinterData(fixture.printer, L"BarCodes2D"), installed[1]);
        sheet.ClickTab(3);
        // Flips it back, so the second round has a pending change as well.
        sheet.Choose(6220, 1 - sheet.Selection(6220));
    }
}

TEST(BarcodePage, WithoutFontsOnlyTheCorrectionsRemain) {
    const SheetFixture fixture;
    fixture.printer.computer().fonts = {};
    SheetDriver sheet = fixture.OpenJobSheet();
    for (const int tab : {1, 2}) {
        OpenTab(sheet, tab);
        // The button 6085 is missing too, so the fourth tab cannot be reached without fonts.
        EXPECT_THAT(sheet.VisibleControls(), testing::UnorderedElementsAre(6260, 6070, 6075, 6080, kNote));
        EXPECT_EQ(sheet.Text(kNote), L"No bar code fonts are installed.");
    }
    sheet.ClickTab(3);
    EXPECT_FALSE(sheet.Visible(kNote));
    EXPECT_TRUE(sheet.Enabled(6220));
}

TEST(BarcodePage, EachCorrectionSwitchesItsOwnBit) {
    const SheetFixture fixture;
    const auto stored = [&] { return DwordAt(PrinterData(fixture.printer, L"PrivateDevmode"), 12); };
    DWORD flags = stored();
    SheetDriver sheet = fixture.OpenJobSheet();
    OpenTab(sheet, 3);
    for (const auto& [list, bit] :
         {std::pair{6220, 0x800}, {6221, 0x400}, {6222, 0x1000}, {6223, 0x800000}, {6224, 0x200}}) {
        // Position 1 means that the bit is set, so this always chooses the opposite of what is
        // stored.
        sheet.Choose(list, flags & bit ? 0 : 1);
        sheet.Apply();
        // The expected value is updated within the comparison and carried on, so a correction that
        // undid an earlier one would fail.
        EXPECT_EQ(stored(), flags ^= bit);
    }
}

TEST(BarcodePage, TheCommandFontsSettingsLandAtTheirOffsets) {
    const SheetFixture fixture;
    const auto stored = [&] { return PrinterData(fixture.printer, L"PrivateDevmode"); };
    SheetDriver sheet = fixture.OpenJobSheet();
    // 0x15 has both 0x1 and 0x4 set. The list shows it as CR LF, and Apply then drops 0x4, which
    // leaves 0x11.
    SheetDevmode(sheet).dwBarcodeEnde = 0x15;
    OpenTab(sheet, 4);
    EXPECT_EQ(sheet.Text(6232), L"Append CR LF");
    sheet.Choose(6230, L"Right bottom");
    sheet.Choose(6231, L"Rotate 180 degrees");
    sheet.Apply();
    EXPECT_EQ(DwordAt(stored(), 124), 0x11U);
    EXPECT_EQ(WordAt(stored(), 128), 9);
    EXPECT_EQ(WordAt(stored(), 132), 2);

    // FNC1 replaces 0x1 with 0x4, and the choice in 6233 adds 0x2. Together with the 0x10 that no
    // list here touches this gives 0x16; No addition then takes away only the 0x4.
    sheet.Choose(6232, L"Append FNC1 (GS)");
    sheet.Choose(6233, L"Single space or CR LF");
    sheet.Apply();
    EXPECT_EQ(DwordAt(stored(), 124), 0x16U);
    sheet.Choose(6232, L"No addition");
    sheet.Apply();
    EXPECT_EQ(DwordAt(stored(), 124), 0x12U);
}

TEST(BarcodePage, WithoutAResolutionThe2DNumbersStayAsStored) {
    const SheetFixture fixture;
    SheetDriver sheet = fixture.OpenJobSheet();
    // With 0 here the typed 2000 must not reach the table: the entry of ITF 2:1 starts at 0, and
    // its word at 10 keeps the installed 1500.
    SheetDevmode(sheet).FixedData.wMasterUnit = 0;
    OpenTab(sheet, 2);
    Edit(sheet, L"ITF 2:1");
    Applied(sheet, 6134, L"2000");
    EXPECT_EQ(WordAt(PrinterData(fixture.printer, L"BarCodes2D"), 10), 1500);
}

TEST(BarcodePage, WithoutRightsEveryTabIsReadOnlyButHasItsHelp) {
    SheetFixture fixture;
    // Set before the sheet is opened. The list grants everyone just the rights SW and RC.
    fixture.printer.access().list = L"D:(A;;SWRC;;;WD)";
    SheetDriver sheet = fixture.OpenJobSheet();
    // The help contexts do not follow the tab order: the third tab has 84 and the fourth 83.
    for (const auto& [tab, context] : {std::pair{1, 81U}, {2, 82}, {3, 84}, {4, 83}}) {
        OpenTab(sheet, tab);
        EXPECT_THAT(sheet.TabOrder(), ElementsAre(6070, 6075, 6080, 6085));
        sheet.PressF1();
        EXPECT_EQ(fixture.user.helpCalls.back().context, context);
    }
}

}  // namespace
}  // namespace zt
