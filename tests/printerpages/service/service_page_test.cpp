/*
 * Tests of the service page as a whole: the language choice on its third tab and the behaviour
 * without permission. Choosing a language rewrites the open sheet at once, and OK stores the
 * choice in the PrinterInterface record, from which both sheets take it when they open again. In
 * that record the language is at offset 2192 and the mode at 2196.
 */
#include "support/language.h"
#include "tests/printerpages/service/service_fixture.h"

namespace zt {
namespace {

constexpr int kMode = 6220;
constexpr int kLanguage = 6221;

TEST(ServicePage, ALanguageChoiceActsAtOnceAndHoldsOnBothSheets) {
    const ServiceFixture fixture;
    SheetDriver sheet = fixture.OpenServiceTab(3);
    // The mode is not yet manual, so the language list and its label are closed.
    EXPECT_FALSE(sheet.Enabled(kLanguage) || sheet.Enabled(6151));
    sheet.Choose(kMode, L"Manual");
    sheet.Choose(kLanguage, L"German");
    // Going to German, back to English and to German again shows that the labels follow in both
    // directions and not just at the first choice.
    sheet.Choose(kLanguage, L"English");
    EXPECT_EQ(sheet.Text(6150), L"Language selection:");
    EXPECT_EQ(sheet.Text(6151), L"Language:");
    sheet.Choose(kLanguage, L"German");
    EXPECT_EQ(sheet.Text(6150), L"Sprachauswahl:");
    EXPECT_EQ(sheet.Text(6151), L"Sprache:");
    sheet.ClickTab(2);
    EXPECT_EQ(sheet.Items(5136).back(), L"Uhrzeit einstellen");
    sheet.Ok();

    const Bytes stored = PrinterData(fixture.printer, L"PrinterInterface");
    // German is stored as 0 and the manual mode as 1.
    EXPECT_EQ(DwordAt(stored, 2192), 0U);
    EXPECT_EQ(DwordAt(stored, 2196), 1U);
    EXPECT_EQ(WordAt(stored, 2202), 2);
    // New sheets show that the language comes from the stored record and not from the sheet that
    // was just closed.
    EXPECT_EQ(fixture.OpenServiceTab(1).Text(6070), L"[ Einstellungen ]");
    EXPECT_THAT(fixture.OpenJobSheet().PageTitles(), testing::Contains(L"Drucken"));
}

TEST(ServicePage, ALanguageChoiceRewritesTheTabsLabelsAndTheCommandsWithTheFirstChosen) {
    const ServiceFixture fixture;
    SheetDriver sheet = fixture.OpenServiceTab(2);
    // An entry other than the first is chosen, so that the return to 0 below can be seen.
    sheet.Choose(5136, 2);
    sheet.ClickTab(3);
    sheet.Choose(kMode, L"Manual");
    EXPECT_EQ(sheet.Text(6151), L"Language:");
    sheet.Choose(kLanguage, L"German");
    EXPECT_EQ(sheet.Text(6150), L"Sprachauswahl:");
    EXPECT_EQ(sheet.Text(6151), L"Sprache:");
    // The command list belongs to the second tab and is rewritten while the third one is showing.
    EXPECT_EQ(sheet.Items(5136).back(), L"Uhrzeit einstellen");
    EXPECT_EQ(sheet.Selection(5136), 0);
    sheet.ClickTab(2);
    EXPECT_EQ(sheet.Selection(5136), 0);
    EXPECT_EQ(sheet.Text(5137), L"Senden");
}

TEST(ServicePage, ALookAtTheLanguageTabChangesNoLanguage) {
    const ServiceFixture fixture;
    for (const auto& [mode, language, caption] :
         {std::tuple{0U, kLanguageGerman, L"[ Language ]"}, {1U, kLanguageFrench, L"[ Langue ]"}}) {
        fixture.Store(L"PrinterInterface", 2196, mode);
        fixture.Store(L"PrinterInterface", 2192, language);
        SheetDriver sheet = fixture.OpenServiceTab(3);
        sheet.GoToPage(5101);
        sheet.GoToPage(kServicePage);
        EXPECT_EQ(sheet.Text(6080), caption);
        sheet.Ok();
        // OK must not replace the stored language by the one on display, which in the first case
        // would turn German into English.
        EXPECT_EQ(DwordAt(PrinterData(fixture.printer, L"PrinterInterface"), 2192), language);
    }
}

TEST(ServicePage, WithoutPermissionOnlyTheTabsAndTheirHelpWork) {
    ServiceFixture fixture;
    SheetDriver sheet = fixture.OpenServiceTab(1, DPS_NOPERMISSION);
    for (const int tab : {1, 2, 3}) {
        sheet.ClickTab(tab);
        // Only the tabs themselves can still be reached with the keyboard.
        EXPECT_THAT(sheet.TabOrder(), testing::ElementsAre(6070, 6075, 6080));
        EXPECT_FALSE(sheet.Enabled(6150) || sheet.Enabled(6151));
        sheet.PressF1();
        // The help contexts are 52, 53 and 54 for the three tabs.
        EXPECT_EQ(fixture.user.helpCalls.back().context, 51U + tab);
    }
}

}  // namespace
}  // namespace zt
