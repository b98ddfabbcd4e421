// UNIDRV's calls that build and end the two sheets, without a window.
#include "support/text.h"
#include "tests/fixtures/debug_log.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using host::Sheet;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Template ids as PageInfo reports them in templateId. The enum is unscoped so that its values
// convert to int for the vectors and matchers below and for GoToPage.
enum Template {
    kInfo = 5101,
    kService = 5103,
    kFonts = 5107,
    kDevices = 5109,
    kModule = 5110,
    kTransmission = 5111,
    kDeviceSettings = 5112,
    kBarcodes = 5113,
    kMaterial = 5114,
    kLayout = 5115,
    kPrint = 5117,
    kCorvex = 12880,
};

// Runs CommonUIProp before Init and gives the template ids in the order of the sheet's pages, so
// callers check order as well as presence. It uses EXPECT because ASSERT cannot return from a
// function that has a result.
std::vector<int> PagesOf(const SheetFixture& fixture, SheetKind kind) {
    Sheet sheet(fixture.plugin, fixture.printer, kind);
    EXPECT_EQ(sheet.CommonUIProp(), S_OK);
    EXPECT_EQ(sheet.Init(), S_OK);
    std::vector<int> pages;
    for (const host::PageInfo& page : sheet.pages()) {
        pages.push_back(page.templateId);
    }
    return pages;
}

// Collects the ids of the items without OPTIF_HIDE. An empty result means that the sheet shows no
// common item at all.
std::vector<BYTE> ItemsLeftVisible(Sheet& sheet) {
    std::vector<BYTE> visible;
    for (const OPTITEM& item : sheet.items().all()) {
        if (!(item.Flags & OPTIF_HIDE)) visible.push_back(item.DMPubID);
    }
    return visible;
}

TEST(SheetPages, FollowTheModel) {
    const struct {
        const wchar_t* sample;
        std::vector<int> job;
        bool deviceSettings;
    } models[] = {
        {L"TRELL210", {kLayout, kPrint, kMaterial, kBarcodes, kFonts, kDevices, kInfo}, true},
        {L"KRM4", {kLayout, kPrint, kMaterial, kBarcodes, kFonts, kModule, kInfo}, true},
        {L"CRXNLP", {kLayout, kPrint, kBarcodes, kFonts, kCorvex, kInfo}, false},
        {L"NIHIL", {kLayout, kBarcodes, kFonts, kInfo}, false},
    };
    for (const auto& [sample, job, deviceSettings] : models) {
        SCOPED_TRACE(Narrow(sample));
        const SheetFixture fixture(sample);
        std::vector<int> printer{kTransmission, kService, kInfo};
        // Only the first of the printer pages depends on the model: TRELL210 gives 5112, 5111,
        // 5103, 5101, and NIHIL the same without 5112.
        if (deviceSettings) printer.insert(printer.begin(), kDeviceSettings);
        EXPECT_THAT(PagesOf(fixture, SheetKind::Job), ElementsAreArray(job));
        EXPECT_THAT(PagesOf(fixture, SheetKind::Printer), ElementsAreArray(printer));
    }
}

// With VectorFontMax removed, NIHIL's job pages lose just kFonts from the four listed in
// FollowTheModel, and the order of the rest stays.
TEST(SheetPages, FontsNeedBitmapOrVectorFonts) {
    const SheetFixture fixture(L"NIHIL");
    RemovePrinterData(fixture.printer, L"VectorFontMax");
    EXPECT_THAT(PagesOf(fixture, SheetKind::Job), ElementsAre(kLayout, kBarcodes, kInfo));
}

TEST(SheetPages, TheLabelSoftwareGetsFewer) {
    const SheetFixture fixture(L"TRELL210", {.model = L"TRELL10"});  // has no material list
    // The printer holds 0 and the user 1, so the short list is right only if the user's value is
    // the one that counts.
    PutPrinterDword(fixture.printer, L"EQStudioFlag", 0);
    PutUserValue(fixture.printer, L"EQStudioFlag", BytesOf(DWORD{1}), REG_DWORD);
    EXPECT_THAT(PagesOf(fixture, SheetKind::Job), ElementsAre(kLayout, kPrint, kDevices, kInfo));
}

TEST(SheetPages, DeviceParametersThatAreNotSentHaveNoPage) {
    const std::tuple<const wchar_t*, DWORD, int, bool> cases[] = {
        {L"TRELL210", 1, kDevices, false}, {L"SPIND2-2Ink", 1, kModule, true}, {L"SPIND2-2Ink", 2, kModule, false}};
    for (const auto& [sample, transmit, page, offered] : cases) {
        const SheetFixture fixture(sample);
        // The DWORD at byte 8 of PrinterInterface decides about the page. The same value 1 hides
        // kDevices on TRELL210 but keeps kModule on SPIND2-2Ink, where it takes 2 to hide it.
        ChangeStored(fixture.printer, L"PrinterInterface", [&](Bytes& settings) { PutDword(settings, 8, transmit); });
        // The count is compared with a bool, so true asks for exactly one such page and false for
        // none.
        EXPECT_EQ(std::ranges::count(PagesOf(fixture, SheetKind::Job), page), offered) << transmit;
    }
}

// Init is left out on purpose: the items must already be hidden when CommonUIProp returns.
TEST(CommonUI, HidesTheItemsThatThePagesReplace) {
    const SheetFixture quality(L"TRELL210");
    for (const SheetKind kind : {SheetKind::Job, SheetKind::Printer}) {
        Sheet sheet(quality.plugin, quality.printer, kind);
        sheet.CommonUIProp();
        EXPECT_THAT(ItemsLeftVisible(sheet), IsEmpty());
    }

    const SheetFixture bare(L"NIHIL");
    Sheet sheet(bare.plugin, bare.printer, SheetKind::Job);
    sheet.CommonUIProp();
    EXPECT_THAT(ItemsLeftVisible(sheet), testing::Contains(DMPUB_DEFSOURCE));
    // Each also holds for an empty list. The Contains check before it makes sure that there is
    // something to test.
    EXPECT_THAT(ItemsLeftVisible(sheet), testing::Each(testing::Not(testing::AnyOf(1, 3, 6, 9, 10, 11, 16, 17))));
    EXPECT_TRUE(sheet.items().Find(DMPUB_DEFSOURCE).Flags & OPTIF_DISABLED);
}

TEST(CommonUI, TheCallbackKeepsOrientationAndColourInStep) {
    SheetFixture fixture;
    // The landscape value goes into the stored private devmode before the sheet is built, while
    // the public part is checked only after ApplyItems.
    ChangeStored(fixture.printer, L"PrivateDevmode", [](Bytes& dm) { PutWord(dm, 24, DMORIENT_LANDSCAPE); });
    Sheet sheet(fixture.plugin, fixture.printer, SheetKind::Job);
    sheet.CommonUIProp();
    sheet.Init();

    sheet.ApplyItems();
    // ElementsAre allows one update and no more, so ApplyItems must leave the helper's other items
    // alone.
    EXPECT_THAT(fixture.plugin.helper().updates, ElementsAre(testing::FieldsAre(DMPUB_ORIENTATION, 1, 1)));
    EXPECT_EQ(sheet.devmode().publicPart().dmOrientation, 2);

    // This is a reference to the sheet's own item, so a Sel set here is what the callback finds,
    // and the flag it sets can be read back here.
    OPTITEM& colour = sheet.items().Find(DMPUB_COLOR);
    // Monochrome agrees with selection 0, so the first callback has nothing to report and returns
    // 0. Selection 1 then differs from the devmode and must give 2 and OPTIF_CHANGED.
    sheet.devmode().publicPart().dmColor = DMCOLOR_MONOCHROME;
    colour.Sel = 0;
    EXPECT_EQ(sheet.Callback(CPSUICB_REASON_SEL_CHANGED, colour), 0);
    colour.Sel = 1;
    EXPECT_EQ(sheet.Callback(CPSUICB_REASON_SEL_CHANGED, colour), 2);
    EXPECT_TRUE(colour.Flags & OPTIF_CHANGED);
}

TEST(CommonUI, WithoutMemoryForItsRecordASheetGetsAMessageAndNoPage) {
    const SheetFixture fixture;
    Sheet job(fixture.plugin, fixture.printer, SheetKind::Job);
    Sheet printer(fixture.plugin, fixture.printer, SheetKind::Printer);
    // The sheets are built before HeapAlloc is redirected, so that the failure hits the calls
    // below and not the setup.
    const auto noMemory = REDIRECT_IMPORT(HeapAlloc, [](auto...) -> void* { return nullptr; });

    EXPECT_EQ(job.CommonUIProp(), S_OK);
    EXPECT_EQ(job.Init(), S_OK);
    EXPECT_THAT(job.pages(), IsEmpty());
    EXPECT_EQ(printer.CommonUIProp(), E_FAIL);
    // ASSERT guards the two index accesses that follow. Three calls give two messages: the job
    // sheet's calls share one, and its Init still returns S_OK without a page.
    ASSERT_EQ(fixture.user.messages.size(), 2U);
    EXPECT_EQ(fixture.user.messages[0].caption, L"Fehler im Druckertreiber (OEMCUIP_DOCPROP)");
    EXPECT_EQ(fixture.user.messages[1].caption, L"Fehler im Druckertreiber (OEMCUIP_PRNPROP)");
}

TEST(CommonUI, RefusesUnknownModesAndVersions) {
    const SheetFixture fixture;
    Sheet sheet(fixture.plugin, fixture.printer, SheetKind::Job);
    EXPECT_EQ(fixture.plugin->CommonUIProp(3, &sheet.commonParam()), E_FAIL);
    EXPECT_EQ(GetLastError(), 87U);

    // Value initialisation leaves the version at 0, which must give E_FAIL. A null pointer is told
    // apart from that by E_POINTER.
    PROPSHEETUI_INFO unversioned{};
    EXPECT_EQ(fixture.plugin->DocumentPropertySheets(&unversioned, 0), E_FAIL);
    EXPECT_EQ(fixture.plugin->DevicePropertySheets(&unversioned, 0), E_FAIL);
    EXPECT_EQ(fixture.plugin->DevicePropertySheets(nullptr, 0), E_POINTER);
}

TEST(CommonUI, ThePrinterSheetNamesItselfAndPublishesItsMedia) {
    const SheetFixture fixture;
    // The literal adds its own terminator to the four characters written, so the array has five
    // wchar_t, or 10 bytes. That is the size passed below, and it includes the empty string that
    // ends a REG_MULTI_SZ.
    wchar_t media[] = L"A\0B\0";
    HANDLE printer = fixture.printer.handle();
    SetPrinterDataExW(printer, L"DsDriver", L"printMediaSupported", REG_MULTI_SZ, reinterpret_cast<BYTE*>(media), 10);
    Sheet sheet(fixture.plugin, fixture.printer, SheetKind::Printer);
    sheet.CommonUIProp();
    sheet.Init();

    // The buffer is larger than the 10 bytes expected, so a longer value would show in size. B
    // starts at byte 4, after the two bytes of A and the two of its terminator.
    Bytes ready(20);
    DWORD type = 0;
    DWORD size = 0;
    GetPrinterDataExW(printer, L"DsDriver", L"printMediaReady", &type, ready.data(), ready.size(), &size);
    EXPECT_EQ(type, DWORD{REG_MULTI_SZ});
    EXPECT_EQ(size, 10U);
    EXPECT_EQ(TextAt(ready, 4), L"B");

    // The header comes in with flags already set. Going from 0x5 to 0x21 means that bit 0x4 must
    // be gone and 0x20 added, so merely adding flags would fail.
    PROPSHEETUI_INFO_HEADER header{.Flags = 0x5};
    sheet.Notify(PROPSHEETUI_REASON_GET_INFO_HEADER, reinterpret_cast<LPARAM>(&header));
    EXPECT_STREQ(header.pTitle, L"OEM UI Page");
    EXPECT_EQ(header.Flags, 0x21);
}

// The rights are logged as the access list gives them; a printer that is read-only for all then takes them away.
TEST(Sheets, ThePrinterSheetLogsTheRightsBeforeAReadOnlyPrinterTakesThemAway) {
    const SheetFixture fixture;
    PutPrinterDword(fixture.printer, L"DisableAll", 1);
    // Starts as true, so the check at the end passes only if the lambda ran and found control 6222
    // disabled.
    bool enabled = true;
    const auto open = [&] {
        SheetDriver sheet = fixture.OpenPrinterSheet();
        sheet.GoToPage(kTransmission);
        enabled = sheet.Enabled(6222);
        sheet.Cancel();
    };
    EXPECT_THAT(LogLinesWhile(fixture, open, L"hrOEMDevicePropertySheets() dwBerechtigung"),
                ElementsAre(L"UI(DevicePropertySheets):  hrOEMDevicePropertySheets() dwBerechtigung: 15 "));
    EXPECT_FALSE(enabled);
}

}  // namespace
}  // namespace zt
