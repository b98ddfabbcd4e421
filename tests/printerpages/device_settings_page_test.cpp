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

    const Bytes photocell = PrinterData(fixture.printer, L"PhotocellParam");
    EXPECT_EQ(DwordAt(photocell, 0), 5U);
    EXPECT_EQ(DwordAt(photocell, 8), 0U);
    EXPECT_EQ(WordAt(photocell, 20), 2);
    EXPECT_EQ(WordAt(photocell, 22), 1);

    SheetDriver again = fixture.OpenPrinterSheet();
    again.GoToPage(kDeviceSettingsPage);
    EXPECT_EQ(again.Text(6220), L"Transmission normal type 2");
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
    EXPECT_EQ(sheet.Text(6265), L"-500.0 ... 0.0 ... 500.0 mm");
    sheet.Type(6114, L"3");
    EXPECT_EQ(sheet.Text(6113), L"-500.0");
    sheet.Type(6115, L"4.5");
    sheet.Choose(6230, L"Do not send");
    EXPECT_FALSE(sheet.Enabled(6111) || sheet.Enabled(6155));
    sheet.Ok();

    const Bytes shift = PrinterData(fixture.printer, L"ShiftOptimParam");
    EXPECT_THAT((RecordFrom<std::array<LONG, 7>>(shift)), ElementsAre(-25, -12, -5000, 3, 45, 0, 1));
    EXPECT_EQ(WordAt(PrinterData(fixture.printer, L"PhotocellParam"), 22), 2);
}

TEST(DeviceSettingsPage, WithoutPermissionOnlyTheTabButtonsWork) {
    const SheetFixture fixture(L"SPIND2-2Ink");
    SheetDriver sheet = fixture.OpenPrinterSheet(DPS_NOPERMISSION);
    sheet.GoToPage(kDeviceSettingsPage);
    EXPECT_THAT(sheet.TabOrder(), ElementsAre(6070, 6075));
    sheet.ClickTab(2);
    EXPECT_THAT(sheet.TabOrder(), ElementsAre(6070, 6075));
}

}  // namespace
}  // namespace zt
