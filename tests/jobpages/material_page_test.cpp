/*
 * Drives the material page of a job sheet as a user would and checks both what the sheet shows and
 * which offsets of the stored PrivateDevmode change. The page tests follow one path: a fixture for
 * a model, stored values changed where a case needs it, a sheet opened on the page, entries made,
 * Ok, then the stored bytes read back. Stored values are prepared before the sheet is opened, and
 * lengths are stored in tenths of a millimetre. The first test needs no sheet: it checks directly
 * the lane arithmetic that the lanes tab later shows through its controls.
 */
#include "jobpages/material/lane_fitting.h"
#include "support/text.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using testing::ElementsAre;

constexpr int kMaterialPage = 5114;

void ChangeDevmode(const SheetFixture& fixture, const std::function<void(Bytes&)>& change) {
    ChangeStored(fixture.printer, L"PrivateDevmode", change);
}

void GoToLanes(SheetDriver& sheet) {
    sheet.GoToPage(kMaterialPage);
    sheet.ClickTab(2);
}

// Just the member named by edited is lowered; the other two stay as typed. Dropped leaves out the
// gap after the last lane: four lanes of 200 and 20 make 880 with Counted and 860 with Dropped,
// while a fifth would pass 1040 either way.
TEST(LaneFitting, LowersTheEditedValueUntilTheLanesFit) {
    using enum LastGap;
    // Lowering stops at a floor even if the lanes still do not fit: the gap ends at 1 with 1202
    // overall, the width at 50 with 2250. A width typed below that floor, 40, is not raised to it.
    const struct {
        Lanes typed;
        LONG Lanes::* edited;
        LastGap lastGap;
        Lanes fitted;
        int64_t overall;
    } cases[] = {
        {{300, 50, 3}, &Lanes::width, Counted, {296, 50, 3}, 1038},
        {{300, 50, 3}, &Lanes::width, Dropped, {300, 50, 3}, 1000},
        {{200, 20, 9}, &Lanes::count, Counted, {200, 20, 4}, 880},
        {{200, 20, 9}, &Lanes::count, Dropped, {200, 20, 4}, 860},
        {{300, 200, 3}, &Lanes::gap, Dropped, {300, 70, 3}, 1040},
        {{600, 30, 2}, &Lanes::gap, Counted, {600, 1, 2}, 1202},
        {{80, 200, 9}, &Lanes::width, Counted, {50, 200, 9}, 2250},
        {{40, 200, 9}, &Lanes::width, Counted, {40, 200, 9}, 2160},
        {{200, 20, 999999999}, &Lanes::count, Counted, {200, 20, 4}, 880},
    };
    for (const auto& [typed, edited, lastGap, fitted, overall] : cases) {
        // The count of 999999999 checks for wrap-around: times 220 it passes 32 bits, yet the
        // result must be the same 4 as for a count of 9.
        EXPECT_EQ(MultibahnKontrolle(typed, edited, 1040, lastGap), fitted) << "for " << overall;
        EXPECT_EQ(OverallWidth(fitted, lastGap), overall);
    }
    // 832 * 254 / 203 is 1041.02, kept as whole tenths of a millimetre.
    EXPECT_EQ(PrintWidth({.wMasterUnit = 203, .wMaxPrintableWidth = 832}), 1041);
}

TEST(MaterialPage, TheLabelTypeDecidesWhichRowsAreEnabledAndStored) {
    const SheetFixture fixture(L"FZ2104");
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kMaterialPage);
    EXPECT_THAT(sheet.Tabs(), testing::IsEmpty());
    EXPECT_FALSE(sheet.Enabled(6113) || sheet.Enabled(6224));
    sheet.Type(6111, L"3,5");
    EXPECT_EQ(sheet.Text(6265), L"0.0 ... 2.0 ... 50.0 mm");
    sheet.Choose(6222, L"Thermal paper");
    sheet.Apply();

    // The row still accepts this 9, but the label type chosen next disables it. The dword at 32
    // therefore keeps the 35 of the Apply above and does not become 90.
    sheet.Type(6111, L"9");
    sheet.Choose(6220, L"Continuous - Document");
    EXPECT_FALSE(sheet.Enabled(6111));
    sheet.Type(6113, L"77");
    sheet.Choose(6224, 3);
    sheet.Ok();

    const Bytes dm = PrinterData(fixture.printer, L"PrivateDevmode");
    EXPECT_EQ(DwordAt(dm, 28), 2U);
    EXPECT_EQ(DwordAt(dm, 32), 35U);
    EXPECT_EQ(WordAt(dm, 36), 1);
    EXPECT_EQ(WordAt(dm, 258), 50);
    EXPECT_EQ(WordAt(dm, 260), 3);

    SheetDriver again = fixture.OpenJobSheet();
    again.GoToPage(kMaterialPage);
    EXPECT_EQ(again.Selection(6220), 2);
    EXPECT_EQ(again.Text(6113), L"50");
}

TEST(MaterialPage, WithoutAMaterialListTheReceiptFontTakesItsRow) {
    const SheetFixture fixture(L"FZ2104");
    // Zero here takes the material list away. Row 6222 then offers fonts, and its choice goes to
    // offset 260 while the material word at 36 stays 0.
    ChangeDevmode(fixture, [](Bytes& dm) { PutWord(dm, 38, 0); });
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kMaterialPage);
    EXPECT_FALSE(sheet.Visible(6224));
    EXPECT_EQ(sheet.Text(6152), L"Document Font h1:");
    sheet.Choose(6220, 2);
    sheet.Choose(6222, 11);
    sheet.Ok();

    const Bytes dm = PrinterData(fixture.printer, L"PrivateDevmode");
    EXPECT_EQ(WordAt(dm, 260), 11);
    EXPECT_EQ(WordAt(dm, 36), 0);
}

TEST(MaterialPage, OnContinuousModelsTheFirstRowListsTheMaterials) {
    const SheetFixture fixture(L"SPIND2-2Ink");
    // With no stored names the sheet has to make up its own, Material 1 and Material 2.
    RemovePrinterData(fixture.printer, L"MaterialName");
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kMaterialPage);
    EXPECT_EQ(sheet.Text(6150), L"Print material:");
    EXPECT_THAT(sheet.Items(6220), ElementsAre(L"Material 1", L"Material 2"));
    EXPECT_FALSE(sheet.Visible(6111) || sheet.Visible(6222) || sheet.Visible(6261));
    sheet.Choose(6220, 1);
    sheet.Ok();

    const Bytes dm = PrinterData(fixture.printer, L"PrivateDevmode");
    EXPECT_EQ(WordAt(dm, 36), 1);
    EXPECT_EQ(DwordAt(dm, 28), 1U);
}

TEST(MaterialPage, ListsEveryNameOfTheLongestStoredList) {
    // Fifteen names of 99 characters and one of 97: with their NULs and the two that close the list, the 1,600
    // characters that set-up and import store at most. A seventeenth makes a list longer than any they store.
    std::vector<std::wstring> names;
    for (int number = 1; number <= 17; ++number) {
        names.push_back(Format(L"Roll %02d ", number) + std::wstring(number == 16 ? 89 : 91, L'x'));
    }
    // One name too many discards the whole stored list; it is not cut to its first sixteen names.
    std::vector<std::wstring> generic;
    for (int number = 1; number <= 16; ++number) {
        generic.push_back(Format(L"Material %d", number));
    }
    const struct {
        size_t stored;
        std::vector<std::wstring> listed;
    } cases[] = {
        {16, {names.begin(), names.begin() + 16}},
        {17, generic},
    };
    const SheetFixture fixture(L"FZ2104");
    // The word holds one less than the number of entries: 15 gives sixteen.
    ChangeDevmode(fixture, [](Bytes& dm) { PutWord(dm, 38, 15); });
    for (const auto& [stored, listed] : cases) {
        std::wstring list;
        for (size_t index = 0; index < stored; ++index) {
            list += names[index] + L'\0';
        }
        // The NUL added here and the one from BytesOfTextAndNul close the list: 15 * 100 + 98 + 2
        // = 1600.
        PutPrinterData(fixture.printer, L"MaterialName", BytesOfTextAndNul(list + L'\0'), REG_MULTI_SZ);
        SheetDriver sheet = fixture.OpenJobSheet();
        sheet.GoToPage(kMaterialPage);
        EXPECT_THAT(sheet.Items(6222), testing::ElementsAreArray(listed)) << stored << " names";
        sheet.Cancel();
    }
}

TEST(LanesTab, LanesAreFittedWhileTypingAndStored) {
    const SheetFixture fixture;
    ChangeDevmode(fixture, [](Bytes& dm) { PutWord(dm, 1962, 1040); });
    SheetDriver sheet = fixture.OpenJobSheet();
    GoToLanes(sheet);
    EXPECT_FALSE(sheet.Enabled(6111) || sheet.Visible(6334));
    sheet.Choose(6220, L"On, old protocol");
    sheet.Type(6111, L"20");
    sheet.Type(6112, L"2");
    sheet.Type(6113, L"9");
    // Nine lanes would take 9 * 20.0 + 8 * 2.0 = 196.0 of the 104.0 available; four take 86.0, the
    // last gap being dropped.
    EXPECT_EQ(sheet.Text(6113), L"4");
    EXPECT_EQ(sheet.Text(6154), L"Overall width (104.0):");
    EXPECT_EQ(sheet.Text(6334), L"86.0");
    sheet.Ok();

    const Bytes dm = PrinterData(fixture.printer, L"PrivateDevmode");
    EXPECT_EQ(DwordAt(dm, 12) & 0x18, 0x18U);
    EXPECT_THAT((std::array{WordAt(dm, 44), WordAt(dm, 48), WordAt(dm, 40)}), ElementsAre(200, 20, 4));

    SheetDriver again = fixture.OpenJobSheet();
    GoToLanes(again);
    EXPECT_EQ(again.Text(6113), L"4");
    // Switching off and on again starts from one lane, not from the stored 4.
    again.Choose(6220, L"Off");
    again.Choose(6220, L"On");
    EXPECT_EQ(again.Text(6113), L"1");
}

TEST(LanesTab, RotationAndPrintJobsLockTheFunction) {
    // Either flag locks the switch, but just 0x4000 brings up the note 6533. A new fixture for
    // each flag keeps the two cases apart.
    for (const DWORD flag : {0x1, 0x4000}) {
        const SheetFixture fixture;
        ChangeDevmode(fixture, [&](Bytes& dm) { PutDword(dm, 12, flag); });
        SheetDriver sheet = fixture.OpenJobSheet();
        GoToLanes(sheet);
        EXPECT_FALSE(sheet.Enabled(6220));
        EXPECT_EQ(sheet.Visible(6533), flag == 0x4000);
    }
}

}  // namespace
}  // namespace zt
