/*
 * Tests of the commands tab: what is sent for each list entry, how it is framed, and what happens
 * when sending fails. Send chooses an entry, clicks the button and takes the jobs that the service
 * fixture has collected at the port. Answers to dialogs and file choosers are queued before the
 * action that opens them. Expected commands are written with < and > and turned into the framing
 * under test by InFraming.
 */
#include <random>

#include "model/network_info.h"
#include "model/versions.h"
#include "tests/printerpages/service/service_fixture.h"

namespace zt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kList = 5136;
constexpr int kSend = 5137;
constexpr int kCommandEdit = 5144;

class ServiceCommands : public testing::Test, public ServiceFixture {
protected:
    // Taking the jobs also empties the collection, so each call returns what this one click has
    // produced. No job at all gives an empty list, a job without bytes gives one empty string.
    std::vector<std::string> Send(SheetDriver& sheet, const std::wstring& entry) {
        sheet.Choose(kList, entry);
        sheet.Click(kSend);
        return TakeJobs();
    }

    void TypeCommand(const std::wstring& command) {
        // The work is only queued here and runs when the dialog opens, so the command is captured
        // by value.
        user.WorkDialog([command](DialogDriver& dialog) {
            dialog.Type(kCommandEdit, command);
            dialog.Click(IDOK);
        });
    }

    // For a label of 60 mm, with < and > for the start and stop characters.
    std::string WholeTestPage() const {
        // The names of this computer and its user differ from machine to machine, so the expected
        // text takes them from the same function that the driver model offers.
        const NetworkOptions network = IsNetworkPrinter(printer.handle());
        return "<AM[1]1800;7600;0;57;0;2;A;-1;50;H;7><BM[1]Zeltrin GmbH><AM[2]200;9500;0;11;0;9000;10;2;7>"
               "<AM[3]2050;8900;0;4;0;11;250;250;0><BM[3]QVB ><AM[4]2200;8900;0;11;0;4100;10;2;7>"
               "<AM[5]2550;8900;0;4;0;3;200;200;0><BM[5]Printer driver version: 2.6.3.1>"
               "<AM[6]2850;8900;0;4;0;3;200;200;0><BM[6]Printer name: " +
               Narrow(printer.driverName()) + "><AM[7]3150;8900;0;4;0;5;170;170;0><BM[7]" +
               Narrow(GetWindowsVersion().name) +
               "><AM[8]3300;3300;0;51;0;0;1;1;4;0;7><BM[8]Zeltrin GmbH>"
               "<AM[9]3450;8900;0;4;0;5;170;170;0><BM[9]Workstation " +
               Narrow(network.szComputerName.Get()) + ", User: " + Narrow(network.szUserName.Get()) +
               "><AM[10]3700;9000;0;11;0;8000;10;2;7><AM[11]4700;1000;0;10;500;500;10;3;9>"
               "<AM[12]5200;1600;0;10;1000;1000;10;2;9><AM[13]5200;2700;0;10;500;500;10;4;9>"
               "<AM[14]5800;9500;0;11;0;9000;10;2;7><FBAA--r14><FBC---r-------->";
    }
};

// Puts a framing's characters in the place of < and >. This computer's names may hold them too, and lose them.
std::vector<std::string> InFraming(std::vector<std::string> jobs, char start, char stop) {
    for (std::string& job : jobs) {
        // The order matters. Signs in the text that equal the framing characters become blanks
        // first, and only then do < and > become the framing. With ^ and _ a computer named LAB_1
        // is thus expected as LAB 1. The other way round, the blanks would wipe out the framing
        // itself.
        for (const auto& [from, to] : {std::pair{start, ' '}, {stop, ' '}, {'<', start}, {'>', stop}}) {
            std::ranges::replace(job, from, to);
        }
    }
    return jobs;
}

TEST_F(ServiceCommands, EveryCommandArrivesInEveryFraming) {
    // The outer list holds jobs, not commands: switching the ribbon control off is one job with
    // two commands, switching it on is two jobs.
    const std::pair<const wchar_t*, std::vector<std::string>> commands[] = {
        {L"Ribbon control off", {"<FCDB--r00------><FX----r0------->"}},
        {L"Ribbon control on", {"<FCDB--r11------>", "<FX----r0------->"}},
        {L"Status print", {"<FCMQ--r0------->"}},
        {L"Test print", {"<FF----r-------->"}},
        {L"Cutter", {"<FCDD--r1------->"}},
        {L"Test page", {WholeTestPage()}},
        {L"Customized command", {"<%s%c%n 100%>"}},
        {L"Set printer time", {"<FCIB--r090503-->"}},
    };
    // The clock stands at 09:05:03 while this object lives, which makes the time command end in
    // 090503 with its leading zeros.
    const auto clock =
        REDIRECT_IMPORT(GetLocalTime, [](auto, SYSTEMTIME* now) { *now = {.wHour = 9, .wMinute = 5, .wSecond = 3}; });
    Store(L"PhotocellParam", 8, 2);
    // The user's own start and stop characters, used in mode 2 below. A start value of 0x100 has a
    // low byte of 0, so the expected start character is a NUL.
    Store(L"PrinterInterface", 56, 0x100);
    Store(L"PrinterInterface", 60, 0x03);
    for (const auto& [dwSohEtb, start, stop] : {std::tuple{0, '\x01', '\x17'}, {1, '^', '_'}, {2, '\0', '\x03'}}) {
        // The mode is stored before the sheet opens, and each mode gets a new sheet.
        Store(L"PrinterInterface", 20, dwSohEtb);
        SheetDriver sheet = OpenServiceTab(2);
        // The percent signs would be replaced or lost if the text were ever used as a format
        // string, so they have to arrive as typed.
        TypeCommand(L"%s%c%n 100%");
        for (const auto& [entry, jobs] : commands) {
            EXPECT_EQ(Send(sheet, entry), InFraming(jobs, start, stop));
        }
        // Sending is an action and no setting, so it must not leave the sheet with something to
        // apply.
        EXPECT_FALSE(sheet.CanApply());
    }
    EXPECT_EQ(lastJobName, L"Printer Configuration");
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(ServiceCommands, TheCustomCommandTakesTwentyCharactersAndIsOfferedAgain) {
    SheetDriver sheet = OpenServiceTab(2);
    TypeCommand(L"1234567890123456789012345");
    // The escapes are octal because these end after three digits. A hexadecimal escape would take
    // the digits of the command as its own. Of the 25 typed characters 20 are left between 0x01
    // and 0x17.
    EXPECT_THAT(Send(sheet, L"Customized command"), ElementsAre("\00112345678901234567890\027"));
    user.WorkDialog([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(kCommandEdit), L"12345678901234567890");
        dialog.Type(kCommandEdit, L"1234567890123456789012345");
        EXPECT_EQ(dialog.Text(kCommandEdit), L"12345678901234567890");
        dialog.Click(IDCANCEL);
    });
    // The dialog was cancelled after new text had been typed, so nothing may be sent.
    EXPECT_THAT(Send(sheet, L"Customized command"), IsEmpty());
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(ServiceCommands, APrintFileArrivesUnchangedAndItsFolderIsRemembered) {
    // The odd length leaves a remainder with blocks of any even size, so a last block that is cut
    // short or padded is noticed. The fixed seed gives the same bytes in each run.
    std::string content(5'000'003, '\0');
    std::ranges::generate(content, std::minstd_rand(content.size()));
    const ScratchFolder folder;
    SheetDriver sheet = OpenServiceTab(2);
    // No answer is queued, which counts as a cancelled file dialog. It is still recorded, so the
    // first answered dialog has index 1 below.
    EXPECT_THAT(Send(sheet, L"Existing prn-file"), IsEmpty()) << "cancelled";
    user.AnswerFileDialog(folder.Write(L"large.prn", content));
    // EXPECT_TRUE keeps a mismatch from printing five million bytes.
    EXPECT_TRUE(Send(sheet, L"Existing prn-file") == std::vector{content});
    user.AnswerFileDialog(folder.Write(L"empty.prn", ""));
    // An empty file still makes a job, unlike the cancelled dialog above.
    EXPECT_THAT(Send(sheet, L"Existing prn-file"), ElementsAre(""));

    EXPECT_EQ(lastJobName, L"Reloaded Print-File");
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_THAT(user.fileDialogs.at(1).filter, ElementsAre(L"Print (*.prn)", L"*.prn", L"All (*.*)", L"*.*"));
    EXPECT_EQ(user.fileDialogs.at(1).folder, documents.path + L"\\QVB\\Driver\\TRELL210");
    // The second answered dialog starts in the folder of the file picked before it, no longer in
    // the default folder.
    EXPECT_EQ(user.fileDialogs.at(2).folder, folder.path());
    EXPECT_EQ(CharactersFrom(UserValue(printer, L"PrintfileDirectory")), folder.path() + L'\0');

    user.AnswerFileDialog(folder.PathOf(L"missing.prn"));
    EXPECT_THAT(Send(sheet, L"Existing prn-file"), IsEmpty());
    user.AnswerFileDialog(folder.PathOf(L"large.prn"));
    // Reading fails as soon as the file position has reached 1,000,000, so the beginning of the
    // file is read and the failure comes in the middle.
    const auto damage = REDIRECT_IMPORT(ReadFile, [](auto previous, HANDLE file, auto... rest) {
        return SetFilePointer(file, 0, nullptr, FILE_CURRENT) < 1'000'000 && previous(file, rest...);
    });
    Send(sheet, L"Existing prn-file");
    // One message is for the missing file and one for the failed read. What the port received of
    // the damaged job is left open, but the job itself must be closed.
    EXPECT_EQ(user.messages.size(), 2U);
    EXPECT_EQ(openJobs, 0);
}

TEST_F(ServiceCommands, AFailureGivesOneMessageAndLeavesNoJobOpen) {
    const auto refuse = [](auto...) { return FALSE; };
    // The job is really ended before the failure is reported. A plain refusal would not reach the
    // fixture's own hook, and its count of open jobs would stay at one.
    const auto failAfterwards = [](auto previous, HANDLE handle) { return previous(handle) && false; };
    // The call succeeds but writes one byte too few, so the shortfall can be seen in the written
    // count alone.
    const auto dropAByte = [](auto previous, HANDLE handle, void* bytes, DWORD size, DWORD* written) {
        return previous(handle, bytes, size - 1, written);
    };
    // Functions instead of finished redirections, so that each failure is installed for its own
    // pass of the loop and is gone before the next one.
    const std::function<host::Redirection()> failures[] = {
        [&] { return REDIRECT_IMPORT(StartDocPrinterW, refuse); },
        [&] { return REDIRECT_IMPORT(StartPagePrinter, refuse); },
        [&] { return REDIRECT_IMPORT(WritePrinter, dropAByte); },
        [&] { return REDIRECT_IMPORT(EndPagePrinter, refuse); },
        [&] { return REDIRECT_IMPORT(EndDocPrinter, failAfterwards); },
    };
    const ScratchFolder folder;
    SheetDriver sheet = OpenServiceTab(2);
    for (const auto& fail : failures) {
        const host::Redirection failure = fail();
        user.AnswerFileDialog(folder.Write(L"label.prn", "label"));
        // The first entry consists of two jobs, yet a failure may give only one message for both.
        for (const wchar_t* entry : {L"Ribbon control on", L"Test page", L"Existing prn-file"}) {
            SCOPED_TRACE(Narrow(Format(L"failure %d, %s", &fail - failures, entry)));
            Send(sheet, entry);
            ASSERT_EQ(user.messages.size(), 1U);
            EXPECT_EQ(std::exchange(user.messages, {})[0].text, L"The data could not be sent to the printer.");
            EXPECT_EQ(openJobs, 0);
        }
    }
}

TEST(ServiceCommandList, OffersWhatTheModelHasAndStartsAtTheTopWhenThePageReturns) {
    const ServiceFixture fixture(L"NIHIL");
    SheetDriver sheet = fixture.OpenServiceTab(2);
    // This model has neither ribbon nor cutter, so their entries are missing from the list.
    EXPECT_THAT(sheet.Items(kList), ElementsAre(L"Status print", L"Test print", L"Test page", L"Existing prn-file",
                                                L"Customized command", L"Set printer time"));
    EXPECT_EQ(sheet.Selection(kList), 0);
    sheet.Choose(kList, 2);
    sheet.ClickTab(1);
    sheet.ClickTab(2);
    EXPECT_EQ(sheet.Selection(kList), 2);
    sheet.GoToPage(5101);
    sheet.GoToPage(kServicePage);
    // A change of tabs keeps the chosen entry, but leaving the page and coming back returns to the
    // first one.
    EXPECT_EQ(sheet.Selection(kList), 0);
}

}  // namespace
}  // namespace zt
