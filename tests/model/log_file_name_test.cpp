/*
 * Checks how the name of the dialog log is put together from folder, printer name and time stamp,
 * and when the log is opened at all. The fixture supplies a substitute documents folder and a
 * redirected query for free disk space, and the tests vary one shared settings record.
 */
#include "model/log_file_name.h"

#include <gmock/gmock.h>

#include "platform/file.h"
#include "support/log.h"
#include "tests/fixtures/documents_folder.h"

namespace zt {
namespace {

class LogFileName : public testing::Test {
protected:
    std::wstring NameIn(const std::wstring& folder, const std::wstring& printerName = L"Lbl") {
        settings.szLogFilePath.Set(folder);
        return GetPrnFileName(nullptr, printerName, settings);
    }

    FakeDocuments documents;
    const std::wstring logs = documents.scratch.PathOf(L"logs");
    PRN_INTERFACE settings{};
    // One byte above the limit; exactly 1,024,000,000 bytes no longer suffice for a log.
    ULONGLONG freeBytes = 1'024'000'001;
    // Reads freeBytes at the time of the call, so a test can change it after the redirection is in
    // place.
    host::Redirection disk =
        REDIRECT_IMPORT(GetDiskFreeSpaceExW, [this](auto, auto, ULARGE_INTEGER* available, auto...) {
            available->QuadPart = freeBytes;
            return TRUE;
        });
};

TEST_F(LogFileName, NamesThePrinterInTheConfiguredFolder) {
    // Only the part after the last backslash names the printer, and characters not allowed in file
    // names become underscores.
    EXPECT_EQ(NameIn(logs, LR"(\\srv\Label:1/2)"), logs + L"\\Label_1_2-dialog-dbg.txt");
    EXPECT_TRUE(IsFolder(logs));
    EXPECT_EQ(NameIn(logs + L"\\", L""), logs + L"\\Dummy-Printer-dialog-dbg.txt");

    const host::SamplePrinter printer(L"NIHIL");
    EXPECT_EQ(GetPrnFileName(printer.handle(), L"", settings), logs + L"\\" + printer.name() + L"-dialog-dbg.txt");
}

TEST_F(LogFileName, AFolderThatWillNotDoGivesWayToTheUsersOwn) {
    const std::wstring standard = documents.path + LR"(\QVB\Driver\logfiles\Lbl-dialog-dbg.txt)";
    EXPECT_EQ(NameIn(L"logs"), standard);
    // Only the last folder of a path is created, so a missing parent rules the path out.
    EXPECT_EQ(NameIn(logs + L"\\no\\parent"), standard);
    EXPECT_EQ(NameIn(documents.scratch.PathOf(L"Eigene Dateien")), standard);
    EXPECT_EQ(NameIn(documents.path + L"\\Other"), standard);
    EXPECT_EQ(NameIn(documents.path), documents.path + L"\\Lbl-dialog-dbg.txt");

    documents.path = LR"(C:\Windows\system32\config\systemprofile\Documents)";
    // Without a usable documents folder this fixed name is the last resort.
    EXPECT_EQ(NameIn(L""), L"C:\\xxx123.prn");
}

TEST_F(LogFileName, StampedNamesAreNumberedUntilTheyAreNew) {
    const auto clock =
        REDIRECT_IMPORT(GetLocalTime, [](auto, SYSTEMTIME* now) { *now = {2024, 3, 0, 9, 7, 5, 1, 42}; });
    settings.dwLogFileTimeStamp = 1;
    // Each number is appended to the name tried before it, so the third is -0-1 and not -1.
    // PutFile occupies each name so that the next round has to move on.
    for (const wchar_t* numbers : {L"", L"-0", L"-0-1"}) {
        const std::wstring name = NameIn(logs);
        EXPECT_EQ(name, logs + L"\\Lbl-09032024-070501-042" + numbers + L"-dialog-dbg.txt");
        PutFile(name, "");
    }
}

TEST_F(LogFileName, OpensOnlyForDialogsAndWithSpaceToSpare) {
    // Deleting succeeds only if the log was created, which makes it both the answer and the
    // cleanup. The log is closed first, as an open file could block the deletion.
    const auto opens = [&](DWORD dwDebugFile) {
        settings.dwDebugFile = dwDebugFile;
        OpenLogIfAskedFor(nullptr, L"Lbl", settings);
        CloseDebugFile();
        return DeleteFileW((logs + L"\\Lbl-dialog-dbg.txt").c_str());
    };
    settings.szLogFilePath.Set(logs);
    EXPECT_FALSE(opens(0));
    EXPECT_TRUE(opens(1));
    // The lowest bit decides: 1 and 3 open the log, 2 does not.
    EXPECT_FALSE(opens(2));
    EXPECT_TRUE(opens(3));
    freeBytes = 1'024'000'000;
    EXPECT_FALSE(opens(1));
}

}  // namespace
}  // namespace zt
