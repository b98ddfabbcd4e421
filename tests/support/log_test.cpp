#include "support/log.h"

#include <gmock/gmock.h>

#include <cstdio>

#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(DiagnosticLog, WritesPrefixedLinesAndCutsLongOnes) {
    constexpr Log kLog{L"UI(test)"};
    const ScratchFolder folder;
    const std::wstring path = folder.Write(L"log.txt", "earlier");
    OpenDlgDebugFile(path);
    OpenDlgDebugFile(folder.PathOf(L"second.txt"));
    kLog(L"Run() %s %d ", std::wstring(L"speed"), 5);
    kLog.Error(L"Run() 0x%x", 255);
    DebugPrintA("%s\r\r\n", "narrow");
    DebugPrintW(L"%s\r\n", std::wstring(500, L'x'));
    CloseDebugFile();
    kLog(L"afterwards");

    const std::string content = FileContent(path);
    EXPECT_THAT(content, testing::StartsWith("ztdrvlib:  OpenDlgDebugFile() Datei "));
    EXPECT_THAT(content, HasSubstr("\rUI(test):  Run() speed 5 \rERROR UI(test):  Run() 0xff\rnarrow\r\r" +
                                   std::string(367, 'x') + "ztdrvlib:  CloseDebugFile() Start - 0x"));
    EXPECT_THAT(content, Not(HasSubstr("afterwards")));
    EXPECT_TRUE(DeleteFileW(path.c_str())) << "the file is still open";
}

TEST(DiagnosticLog, ClosingLeavesTheApplicationsStreamsOpen) {
    const ScratchFolder folder;
    const std::wstring path = folder.PathOf(L"application.txt");
    FILE* stream = _wfopen(path.c_str(), L"w");
    OpenDlgDebugFile(folder.PathOf(L"log.txt"));
    CloseDebugFile();

    fputs("still open", stream);
    EXPECT_EQ(fclose(stream), 0);
    EXPECT_EQ(FileContent(path), "still open");
}

}  // namespace
}  // namespace zt
