/*
 * Works the device settings page through its sheet and checks what reaches the stored printer
 * records, where the rows stand and which controls can be used. Each test picks a sample model,
 * because the model decides which rows and list entries the page offers. Stored records are read
 * as raw bytes at fixed offsets, so a change in a record's layout shows up here.
 */
#include "records/features.h"
#include "support/language.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using testing::ElementsAre;

constexpr int kDeviceSettingsPage = 5112;

TEST(DeviceSettingsPage, PhotocellTypesAreStoredByTheirCodes) {
    const SheetFixture fixture(L"LUMEN104");
    SheetDriver sheet = fixture.OpenPrinterSheet();
    sheet.GoToPage(kDeviceSettingsPage);
    EXPECT_EQ(sheet.Text(6070), L"Ribbon");
    EXPECT_THAT(sheet.Items(6221), ElementsAre(L"Off", L"On", L"Do not send"));
    sheet.Choose(6220, 4);
    sheet.Choose(6221, L"Off");
    sheet.Choose(6222, L"On");
    sheet.Ok();

    // Entry 4 is stored as code 5, so a position in the list is not the code. The second sheet
    // below checks the way back from the code to the text.
    const Bytes photocell = PrinterData(fixture.printer, L"PhotocellParam");
    EXPECT_EQ(DwordAt(photocell, 0), 5U);
    EXPECT_EQ(DwordAt(photocell, 8), 0U);
    EXPECT_EQ(WordAt(photocell, 20), 2);
    EXPECT_EQ(WordAt(photocell, 22), 1);

    SheetDriver again = fixture.OpenPrinterSheet();
    again.GoToPage(kDeviceSettingsPage);
    EXPECT_EQ(again.Text(6220), L"Transmission normal type 2");
}

// In 96-dpi pixels: a row moves up only into the gap of a hidden one; the others keep the template's rows.
TEST(DeviceSettingsPage, TheRibbonViewClosesOnlyItsGaps) {
    using testing::FieldsAre;
    // SuppFeatures is an array of DWORDs, hence four bytes for each index.
    constexpr size_t kPhotocellWord = 4 * FEATURE_PHOTOCELL;
    for (const DWORD language : {kLanguageGerman, kLanguageEnglish}) {
        const SheetFixture fixture(L"LUMEN104");
        fixture.ChooseLanguage(language);
        const DWORD features = DwordAt(PrinterData(fixture.printer, L"SuppFeatures"), kPhotocellWord);
        // Starts each time from the features as first read, so the bits removed for one sheet are
        // back for the next. The change has to be stored before the sheet opens.
        const auto open = [&](DWORD without) {
            ChangeStored(fixture.printer, L"SuppFeatures",
                         [&](Bytes& words) { PutDword(words, kPhotocellWord, features & ~without); });
            SheetDriver sheet = fixture.OpenPrinterSheet();
            sheet.GoToPage(kDeviceSettingsPage);
            return sheet;
        };

        SheetDriver all = open(0);
        const LONG firstRow = all.Rect(6220).top;
        // The rows stand 18 dialog units apart, at 44, 62 and 80.
        for (const int row : {0, 1, 2}) {
            EXPECT_EQ(all.Rect(6220 + row).top, all.InPixels({0, 44 + 18 * row, 0, 0}).top) << row;
            EXPECT_EQ(all.Rect(6150 + row).right - all.Rect(6150 + row).left, 151) << row;
        }
        all.Cancel();

        // With the type row gone both rows below it move up by one. The labels stand three pixels
        // below the top of their fields: 73 to 70 and 102 to 99.
        SheetDriver withoutType = open(PHOTOCELLFLAG_TYPE | PHOTOCELLFLAG_ULTRASONIC);
        EXPECT_FALSE(withoutType.Visible(6220));
        EXPECT_THAT(withoutType.Rect(6151), FieldsAre(24, 73, 24 + 151, 73 + 25));
        EXPECT_EQ(withoutType.Rect(6221).top, 70);
        EXPECT_THAT(withoutType.Rect(6152), FieldsAre(24, 102, 24 + 151, 102 + 25));
        EXPECT_EQ(withoutType.Rect(6222).top, 99);
        withoutType.Cancel();

        // Now the middle row is gone: the first stays where it was and only the third moves up, to
        // the same 99 as before.
        SheetDriver withoutControl = open(kAnyRibbonControl);
        EXPECT_EQ(withoutControl.Rect(6220).top, firstRow);
        EXPECT_THAT(withoutControl.Rect(6152), FieldsAre(24, 102, 24 + 151, 102 + 25));
        EXPECT_EQ(withoutControl.Rect(6222).top, 99);
    }
}

TEST(DeviceSettingsPage, ShiftValuesKeepTheirSignsAndLimits) {
    const SheetFixture fixture(L"SPIND2-2Ink");
    SheetDriver sheet = fixture.OpenPrinterSheet();
    sheet.GoToPage(kDeviceSettingsPage);
    EXPECT_THAT(sheet.Items(6220), ElementsAre(L"Transmission normal", L"Transmission inverse", L"Do not send"));
    sheet.ClickTab(2);
    sheet.Type(6111, L"-25");
    sheet.Type(6112, L"-1,2");
    sheet.Type(6113, L"-600");
    // The field being typed in still holds -600, and this line shows its limits. The value is
    // corrected only when the next field is typed in, as the check on 6113 shows.
    EXPECT_EQ(sheet.Text(6265), L"-500.0 ... 0.0 ... 500.0 mm");
    sheet.Type(6114, L"3");
    EXPECT_EQ(sheet.Text(6113), L"-500.0");
    sheet.Type(6115, L"4.5");
    sheet.Choose(6230, L"Do not send");
    // The fields are disabled, yet their values are still stored below.
    EXPECT_FALSE(sheet.Enabled(6111) || sheet.Enabled(6155));
    sheet.Ok();

    const Bytes shift = PrinterData(fixture.printer, L"ShiftOptimParam");
    // Distances are stored in tenths: "-1,2" as -12, the corrected -500.0 as -5000 and "4.5" as
    // 45, while -25 and 3 are stored as typed.
    EXPECT_THAT((RecordFrom<std::array<LONG, 7>>(shift)), ElementsAre(-25, -12, -5000, 3, 45, 0, 1));
    EXPECT_EQ(WordAt(PrinterData(fixture.printer, L"PhotocellParam"), 22), 2);
}

TEST(DeviceSettingsPage, WithoutPermissionOnlyTheTabButtonsWork) {
    const SheetFixture fixture(L"SPIND2-2Ink");
    SheetDriver sheet = fixture.OpenPrinterSheet(DPS_NOPERMISSION);
    sheet.GoToPage(kDeviceSettingsPage);
    EXPECT_THAT(sheet.TabOrder(), ElementsAre(6070, 6075));
    // Changing the tab brings up other controls, which must be just as locked; the tab buttons
    // stay usable so that the settings can still be looked at.
    sheet.ClickTab(2);
    EXPECT_THAT(sheet.TabOrder(), ElementsAre(6070, 6075));
}

}  // namespace
}  // namespace zt
