/*
 * Tests of the settings tab: export to a file, import from it, and the return to the defaults. The
 * fixture changes one setting on the job sheet and one on the printer sheet, lets the tab work,
 * and then reads both from newly opened sheets. A finished import or reset closes the sheet, while
 * a refusal or an error leaves it open with the settings untouched. Messages are collected by the
 * fixture and have to be read before TakeMessageTypes empties them.
 */
#include "platform/registry.h"
#include "tests/fixtures/failing_write.h"
#include "tests/printerpages/service/service_fixture.h"

namespace zt {
namespace {

using testing::ElementsAre;

constexpr int kLoadDefaults = 6044;
constexpr int kExport = 5142;
constexpr int kImport = 5143;
constexpr int kNote = 6533;
constexpr int kPrintPage = 5117;
constexpr int kContrast = 6110;
constexpr int kDeviceSettingsPage = 5112;
constexpr int kPhotocell = 6220;

class ServiceSettings : public testing::Test, public ServiceFixture {
protected:
    // One setting of each sheet.
    using Settings = std::pair<std::wstring, int>;

    // Each sheet is closed with OK before the next step, so the values are stored and not merely
    // on display.
    void ApplyOnBothSheets(const Settings& settings) const {
        SheetDriver job = OpenJobSheet();
        job.GoToPage(kPrintPage);
        job.Type(kContrast, settings.first);
        job.Apply();
        job.Ok();
        SheetDriver device = OpenPrinterSheet();
        device.GoToPage(kDeviceSettingsPage);
        device.Choose(kPhotocell, settings.second);
        device.Ok();
    }

    // Opens both sheets anew, so the result is what was stored. Nothing is applied here.
    Settings ShownOnBothSheets() const {
        SheetDriver job = OpenJobSheet();
        job.GoToPage(kPrintPage);
        SheetDriver device = OpenPrinterSheet();
        device.GoToPage(kDeviceSettingsPage);
        return {job.Text(kContrast), device.Selection(kPhotocell)};
    }

    void ClickWithFile(SheetDriver& sheet, int button, const std::wstring& file) {
        // The answer has to be queued first, because the file dialog opens and ends within the
        // click.
        user.AnswerFileDialog(file);
        sheet.Click(button);
    }

    // Reads path at the time of the call, so a test may point it elsewhere between two exports.
    void Export() {
        SheetDriver sheet = OpenServiceTab(1);
        ClickWithFile(sheet, kExport, path);
    }

    std::vector<UINT> TakeMessageTypes() {
        std::vector<UINT> types;
        // The messages are moved out, so each call reports what has come since the last one.
        for (const auto& message : std::exchange(user.messages, {})) {
            types.push_back(message.type);
        }
        return types;
    }

    // Declared before path, which is built from it.
    ScratchFolder folder;
    std::wstring path = folder.PathOf(L"settings.xml");
    // Both values have to differ from the defaults, otherwise the tests could not tell a reset
    // from no change.
    const Settings own{L"130", 1};
};

TEST_F(ServiceSettings, AnImportWinsOverWhatWasAppliedSinceTheExport) {
    ApplyOnBothSheets(own);
    Export();
    // Stored after the export, so the file and the printer now disagree on both settings.
    ApplyOnBothSheets({L"70", 2});

    bool quitPosted = false;
    // The hook does not pass the call on. It only notes that somebody tried to end the message
    // loop, which belongs to the program that shows the sheet.
    const auto quit = REDIRECT_IMPORT(PostQuitMessage, [&](auto, int) { quitPosted = true; });
    SheetDriver sheet = OpenPrinterSheet();
    sheet.GoToPage(kDeviceSettingsPage);
    // A choice that is still waiting in the open sheet. The import has to win over this one as
    // well as over the applied values.
    sheet.Choose(kPhotocell, 0);
    sheet.GoToPage(kServicePage);
    ClickWithFile(sheet, kImport, path);
    EXPECT_FALSE(sheet.IsOpen() || quitPosted);
    // The import succeeded and the sheet still reports a cancel, so the waiting choice 0 does not
    // replace the imported 1.
    EXPECT_EQ(sheet.outcome(), CPSUI_CANCEL);
    EXPECT_EQ(user.messages.at(0).caption, L"Import Driver Settings");
    EXPECT_THAT(TakeMessageTypes(), ElementsAre(MB_ICONINFORMATION));
    EXPECT_EQ(ShownOnBothSheets(), own);

    const std::wstring driverFolder = documents.path + L"\\QVB\\Driver";
    EXPECT_TRUE(user.fileDialogs.at(0).saving);
    EXPECT_EQ(user.fileDialogs.at(0).file, driverFolder + L"\\TRELL210.xml");
    // The export proposes a full path, the import a bare name together with the folder to start
    // in.
    EXPECT_EQ(user.fileDialogs.at(1).file, L"TRELL210.xml");
    EXPECT_EQ(user.fileDialogs.at(1).folder, driverFolder);
}

TEST_F(ServiceSettings, TheDefaultsReturnOnlyAfterYes) {
    // Taken before anything is applied, so this is what a reset has to restore.
    const Settings defaults = ShownOnBothSheets();
    ApplyOnBothSheets(own);
    for (const int answer : {IDNO, IDYES}) {
        SheetDriver sheet = OpenServiceTab(1);
        user.AnswerMessage(answer);
        sheet.Click(kLoadDefaults);
        // No leaves the sheet open, Yes closes it.
        ASSERT_EQ(sheet.IsOpen(), answer == IDNO);
        if (sheet.IsOpen()) sheet.Cancel();
        EXPECT_EQ(ShownOnBothSheets(), answer == IDNO ? own : defaults);
    }
    EXPECT_EQ(user.messages.at(0).text, L"Are you shure to overwrite the current settings with the default settings?");
    constexpr UINT kQuestion = MB_YESNO | MB_ICONEXCLAMATION;
    // Two questions, one for each pass, and the confirmation that follows the Yes alone.
    EXPECT_THAT(TakeMessageTypes(), ElementsAre(kQuestion, kQuestion, MB_ICONINFORMATION));
}

TEST_F(ServiceSettings, AFileOfAnotherModelNeedsAYesAndIsNotKeptOpen) {
    PutPrinterText(printer, L"Model", L"Zeltrin TRELL210");
    Export();
    // The file now names another model than the printer, while everything else in it is still
    // valid.
    ReplaceInFile(path, "<DeviceName>Zeltrin TRELL210", "<DeviceName>KRM4");
    SheetDriver sheet = OpenServiceTab(1);
    user.AnswerMessage(IDNO);
    ClickWithFile(sheet, kImport, path);
    ASSERT_TRUE(sheet.IsOpen());
    // The question names the model in the file first and that of the printer second.
    EXPECT_TRUE(Contains(user.messages.at(0).text, L"  KRM4  -  Zeltrin TRELL210 "));

    const std::wstring moved = folder.PathOf(L"moved.xml");
    // Windows refuses to move a file that is still open without shared deletion, so this shows
    // that the refused import has closed it.
    EXPECT_TRUE(MoveFileW(path.c_str(), moved.c_str()));
    user.AnswerMessage(IDYES);
    ClickWithFile(sheet, kImport, moved);
    EXPECT_FALSE(sheet.IsOpen());
}

TEST_F(ServiceSettings, ABadFileOrAFailedWriteIsAnErrorAndChangesNothing) {
    // The export comes before the own settings are applied, so the file holds other values. Had
    // any of the imports below taken effect, the last check would show it.
    Export();
    ApplyOnBothSheets(own);
    const std::string whole = FileContent(path);
    const std::string half = whole.substr(0, whole.size() / 2);
    SheetDriver sheet = OpenServiceTab(1);
    for (const std::wstring& file :
         {folder.PathOf(L"missing.xml"), folder.Write(L"page.xml", "<html></html>"), folder.Write(L"half.xml", half)}) {
        ClickWithFile(sheet, kImport, file);
        EXPECT_THAT(TakeMessageTypes(), ElementsAre(MB_ICONERROR)) << file;
    }
    const std::string description = FileContent(printer.xmlPath());
    // The defaults are taken from the printer's description file, so damaging it makes the reset
    // fail.
    PutFile(printer.xmlPath(), half);
    sheet.Click(kLoadDefaults);
    // The error comes alone, without the question whether to overwrite the settings.
    EXPECT_THAT(TakeMessageTypes(), ElementsAre(MB_ICONERROR));
    PutFile(printer.xmlPath(), description);
    {
        // The file is good this time and it is the storing that fails. The failure lasts until the
        // end of this block.
        const FailingWrite failure(1);
        ClickWithFile(sheet, kImport, path);
        EXPECT_THAT(TakeMessageTypes(), ElementsAre(MB_ICONERROR));
    }
    sheet.Cancel();
    EXPECT_EQ(ShownOnBothSheets(), own);
}

TEST_F(ServiceSettings, TheExportAsksBeforeOverwritingAndReportsAFailure) {
    PutFile(path, "earlier");
    user.AnswerMessage(IDNO);
    Export();
    // After a No the old content has to be there to the last byte.
    EXPECT_EQ(FileContent(path), "earlier");
    user.AnswerMessage(IDYES);
    Export();
    EXPECT_THAT(FileContent(path), testing::StartsWith("<?xml"));
    EXPECT_EQ(user.messages.at(0).text, L"Soll die aktuelle Setting-Datei überschrieben werden?");

    // The folder in this path does not exist, so the file cannot be created.
    path = folder.PathOf(L"missing\\settings.xml");
    Export();
    // There is no third question, because nothing is there to overwrite in the last export.
    EXPECT_THAT(TakeMessageTypes(), ElementsAre(MB_YESNO | MB_ICONWARNING, MB_YESNO | MB_ICONWARNING, MB_ICONERROR));
}

TEST_F(ServiceSettings, TheNoteTellsOfAnOutdatedOrInvalidDevmode) {
    SheetDriver sheet = OpenServiceTab(1);
    EXPECT_FALSE(sheet.Visible(kNote) || sheet.Visible(5244));
    for (const auto& [mark, word] : {std::pair{L"QVDRV", L"outdated"}, {L"other", L"invalid"}}) {
        // The text at offset 112 marks the kind of record. One mark is taken for an older record,
        // any other text for a foreign one.
        ChangeStored(printer, L"PrivateDevmode", [&](Bytes& dm) { PutText(dm, 112, mark); });
        // The click on the tab that is already open makes it check the record again.
        sheet.ClickTab(1);
        EXPECT_TRUE(sheet.Visible(kNote) && Contains(sheet.Text(kNote), word)) << word;
    }
}

TEST(ServiceSettingsOfAPrinter, AResetSparesTheConnectionsToAServerOfItsName) {
    ServiceFixture fixture;
    // What a connection \\<printer>\Lbl keeps under the user's key.
    const std::wstring connectionKey = LR"(SOFTWARE\Zeltrin GmbH\Driver\)" + fixture.printer.name() + LR"(\Lbl)";
    const Bytes own{1, 2, 3};
    WriteRegistryValue(HKEY_CURRENT_USER, connectionKey, L"PrivateDevmode", REG_BINARY, own);
    // A value directly under the printer's own key, which the reset is meant to remove.
    PutUserValue(fixture.printer, L"Value", own);
    SheetDriver sheet = fixture.OpenServiceTab(1);
    fixture.user.AnswerMessage(IDYES);
    sheet.Click(kLoadDefaults);
    ASSERT_FALSE(sheet.IsOpen());
    EXPECT_THAT(UserValue(fixture.printer, L"Value"), testing::IsEmpty());
    // The connection's key lies below the key with the printer's name, so a reset that deleted the
    // whole branch would take it along.
    EXPECT_EQ(ReadRegistryValue(HKEY_CURRENT_USER, connectionKey, L"PrivateDevmode"), own);
}

TEST(ServiceSettingsOfAConnection, BelongToTheServer) {
    const ServiceFixture fixture(L"TRELL210", {.connection = true});
    // These zero bytes carry no valid mark either, but the note about client and server goes
    // before the one about an invalid record.
    PutPrinterData(fixture.printer, L"PrivateDevmode", Bytes(200));
    PutPrinterDword(fixture.printer, L"DisableNothing", 1);
    const SheetDriver sheet = fixture.OpenServiceTab(1);
    EXPECT_EQ(sheet.Text(kNote), L"Client-Server: These functions are not available.");
    // Only the tabs can be reached, so nothing on the page can be changed from the client.
    EXPECT_THAT(sheet.TabOrder(), ElementsAre(6070, 6075, 6080));
}

}  // namespace
}  // namespace zt
