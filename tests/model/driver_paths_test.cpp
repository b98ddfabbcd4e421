/*
 * Asks for the driver's paths and names on simulated printers and compares them with the driver
 * directory and a substitute documents folder. The tests cover where the model name comes from,
 * which folders are made on request and which help file goes with a language. A null handle or an
 * unusable documents folder must give an empty text.
 */
#include "model/driver_paths.h"

#include <gmock/gmock.h>

#include "platform/file.h"
#include "tests/fixtures/documents_folder.h"

namespace zt {
namespace {

TEST(DriverPaths, TheStoredModelNameReplacesTheDataFiles) {
    const host::SamplePrinter printer(L"KRM4");
    const std::wstring directory = printer.driverDirectory();
    const auto path = [&](DriverPath which) { return GetDriverPath(printer.handle(), which); };
    EXPECT_EQ(path(DriverPath::DescriptionBase), directory + L"\\KRM4");
    EXPECT_EQ(path(DriverPath::ModelName), L"KRM4");

    // The stored name changes only the model name and the description's base; the data file and
    // the directory stay those of the installed driver.
    PutPrinterText(printer, L"DriverName", L"KRM4-300");
    EXPECT_EQ(path(DriverPath::DataFile), directory + L"\\KRM4.GPD");
    EXPECT_EQ(path(DriverPath::Directory), directory);
    EXPECT_EQ(path(DriverPath::DescriptionBase), directory + L"\\KRM4-300");
    EXPECT_EQ(path(DriverPath::ModelName), L"KRM4-300");
    EXPECT_EQ(path(DriverPath::DataFileName), L"KRM4");

    // A name of 130 characters is not accepted, and the data file's name serves again.
    PutPrinterText(printer, L"DriverName", std::wstring(130, L'x'));
    EXPECT_EQ(path(DriverPath::ModelName), L"KRM4");
    EXPECT_EQ(GetDriverPath(nullptr, DriverPath::DataFile), L"");
}

TEST(DriverPaths, EachPrinterHasTheModelFolderOfItsOwnModel) {
    FakeDocuments documents;
    const host::SamplePrinter first(L"KRM4");
    const host::SamplePrinter second(L"NIHIL");
    const std::wstring driver = documents.path + L"\\QVB\\Driver";

    EXPECT_EQ(GetMyDocDriverDirectory(first.handle(), DocumentsFolder::Model), driver + L"\\KRM4");
    EXPECT_EQ(GetMyDocDriverDirectory(second.handle(), DocumentsFolder::Model), driver + L"\\NIHIL");
    EXPECT_EQ(GetMyDocDriverDirectory(first.handle(), DocumentsFolder::LogFiles), driver + L"\\logfiles");
    // Asking for the log folder creates it, whereas the model folder is only named.
    EXPECT_TRUE(IsFolder(driver + L"\\logfiles"));
    EXPECT_FALSE(PathExists(driver + L"\\KRM4"));

    // The system profile's documents belong to no user, so no folder is given.
    documents.path = LR"(C:\Windows\system32\config\systemprofile\Documents)";
    EXPECT_EQ(GetMyDocDriverDirectory(first.handle(), DocumentsFolder::Driver), L"");
}

TEST(DriverPaths, TheHelpFileIsThatOfTheLanguage) {
    const host::SamplePrinter printer(L"NIHIL");
    // Offset 40000 has no help file of its own and gets the English one.
    const std::pair<DWORD, std::wstring> cases[] = {
        {0, L"DE"}, {10000, L"EN"}, {20000, L"ES"}, {30000, L"FR"}, {40000, L"EN"}};
    for (const auto& [offset, infix] : cases) {
        EXPECT_EQ(GetHelpFileName_new(printer.handle(), SprachOffset{offset}),
                  printer.driverDirectory() + L"\\QVBDRV-" + infix + L"-263.CHM");
    }
    EXPECT_EQ(GetHelpFileName_new(nullptr, SprachOffset::German), L"");
}

}  // namespace
}  // namespace zt
