/*
 * Checks that calls to a system function can be diverted through a stack of replacements, each
 * handed the one before it as previous, and that a diversion also covers a library loaded
 * afterwards. A diversion lasts as long as its returned object.
 */
#include "host/import_redirection.h"

#include <gmock/gmock.h>

#include "platform/spooler.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

TEST(ImportRedirection, NestsAndEndsInAnyOrder) {
    const host::SamplePrinter printer{L"NIHIL"};
    const auto write = [&](const wchar_t* name) {
        return WritePrinterData(printer.handle(), name, REG_DWORD, BytesOf(DWORD{7}));
    };
    int writes = 0;
    auto denied = REDIRECT_IMPORT(SetPrinterDataW, [](auto previous, HANDLE handle, LPWSTR name, auto... rest) {
        return name[0] == L'B' ? ERROR_ACCESS_DENIED : previous(handle, name, rest...);
    });
    const auto counted = REDIRECT_IMPORT(SetPrinterDataW, [&](auto previous, auto... arguments) {
        ++writes;
        return previous(arguments...);
    });

    EXPECT_EQ(write(L"A"), 0u);
    EXPECT_EQ(write(L"B"), 5u);
    PutPrinterDword(printer, L"B", 1);
    // The older diversion ends first, from beneath the newer one, which must go on counting and
    // now reach the real function.
    denied.reset();
    EXPECT_EQ(write(L"B"), 0u);
    // Only the three calls made through write are counted; PutPrinterDword gets past both
    // diversions.
    EXPECT_EQ(writes, 3);
}

TEST(ImportRedirection, ReachesAPluginThatIsLoadedLater) {
    const host::SamplePrinter printer{L"NIHIL"};
    int calls = 0;
    // The plug-in's runtime calls this while it starts.
    const auto counted = REDIRECT_IMPORT(InitializeCriticalSection, [&](auto previous, CRITICAL_SECTION* section) {
        ++calls;
        previous(section);
    });
    const LibraryHandle plugin(LoadLibraryW(printer.pluginPath().c_str()));
    ASSERT_TRUE(plugin);
    EXPECT_GT(calls, 0);
}

}  // namespace
}  // namespace zt
