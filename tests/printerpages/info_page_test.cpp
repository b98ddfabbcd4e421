/*
 * Tests of the info page as it appears on the job sheet and on the printer sheet. Each test builds
 * a fixture with a sample printer, opens a sheet through a SheetDriver, goes to page 5101 and
 * reads the controls by their ids. Registry values and the screen resolution have to be set before
 * the sheet opens. Links are checked through the shell calls that the fixture records, pictures by
 * counting colours in parts of a screenshot.
 */
#include "platform/registry.h"
#include "support/text.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

constexpr int kInfoPage = 5101;

TEST(InfoPage, ShowsVersionModelAndPicturesOnBothSheets) {
    SheetFixture fixture(L"KRM4", {.port = L"USB001"});
    for (const SheetKind kind : {SheetKind::Job, SheetKind::Printer}) {
        SheetDriver sheet(fixture.plugin, fixture.printer, kind);
        EXPECT_EQ(sheet.Pages().back(), kInfoPage);
        sheet.GoToPage(kInfoPage);
        // The dots are escaped and the tail is matched by its digits alone, so the test holds
        // whatever numbers follow the driver version.
        EXPECT_THAT(Narrow(sheet.Text(6601)),
                    testing::MatchesRegex("2\\.6\\.3\\.1- \\d\\d\\d\\d\\.20\\d\\d\\.\\d\\d\\d\\d \r\n"));
        // Both controls belong to the notice about a differing installed version, and this fixture
        // stores none.
        EXPECT_FALSE(sheet.Visible(6625) || sheet.Visible(6606));
        EXPECT_THAT(Narrow(sheet.Text(6604)), testing::HasSubstr("KRM4"));
        EXPECT_EQ(sheet.Text(6614), L"600 dpi");
        EXPECT_EQ(sheet.Text(6612), L"USB001");
        EXPECT_FALSE(sheet.Visible(6605));

        const auto picture = sheet.TakeScreenshot();
        // More than two colours in a part of the screenshot tell a picture from text on a plain
        // background.
        EXPECT_GT(picture.Part({15, 2, 195, 46}).CountColours(), 2U);
        EXPECT_GT(picture.Part({300, 100, 480, 240}).CountColours(), 2U);
        sheet.Click(6610);
        // Both passes of the loop share one fixture, so the call just made is the last one and not
        // the first.
        EXPECT_EQ(fixture.user.shellCalls.back().file, L"https://www.zeltrin.example");
    }
}

TEST(InfoPage, EachSheetHasItsOwnPlaceForThePicture) {
    SheetFixture fixture;
    fixture.UseDpi(120);
    for (const SheetKind kind : {SheetKind::Job, SheetKind::Printer}) {
        SheetDriver sheet(fixture.plugin, fixture.printer, kind);
        sheet.GoToPage(kInfoPage);
        const auto picture = sheet.TakeScreenshot();
        // Comparing two truth values checks both directions at once: the part must be painted on
        // the one sheet and of a single colour on the other.
        EXPECT_EQ(picture.Part({330, 110, 385, 240}).CountColours() > 1, kind == SheetKind::Job);
        EXPECT_EQ(picture.Part({530, 120, 580, 240}).CountColours() > 1, kind == SheetKind::Printer);
    }
}

TEST(InfoPage, ShowsTheInstalledVersionWhenItDiffers) {
    const SheetFixture fixture;
    WriteRegistryValue(HKEY_LOCAL_MACHINE, fixture.printer.driverKey(), L"DriverVersion", REG_SZ,
                       BytesOfTextAndNul(L"2.6.4.0"));
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(kInfoPage);
    EXPECT_TRUE(sheet.Visible(6625));
    EXPECT_EQ(sheet.Text(6606), L"2.6.4.0");
}

TEST(InfoPage, ThePortLinkOpensOnlyTheAddressOfANewerPrinter) {
    const struct {
        const wchar_t* model;
        const wchar_t* port;
        const wchar_t* opened;
    } cases[] = {{L"KRM4", L"192.168.100.200", L"http://192.168.100.200"},
                 {L"KRM4", L"IP_10.0.0.5", L"http://IP_10.0.0.5"},
                 {L"KRM4", L"a.b@evil.example/x", L""},
                 {L"KRM4", L"printer7", L""},
                 {L"LUMEN104", L"192.168.100.200", L""}};
    for (const auto& [model, port, opened] : cases) {
        const SheetFixture fixture(model, {.port = port});
        SheetDriver sheet = fixture.OpenJobSheet();
        sheet.GoToPage(kInfoPage);
        sheet.Click(6605);
        EXPECT_EQ(fixture.user.shellCalls.empty() ? L"" : fixture.user.shellCalls[0].file, opened);
    }
}

}  // namespace
}  // namespace zt
