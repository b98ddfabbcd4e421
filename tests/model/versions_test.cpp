/*
 * Checks the texts that describe the versions of the driver and of Windows. The driver's come from
 * the registry key that PutDriverText writes to, with the plug-in file as a fallback, and those of
 * Windows from a kernel version that VersionWithKernel fakes for one call.
 */
#include "model/versions.h"

#include <gmock/gmock.h>

#include "host/sample_printer.h"
#include "platform/registry.h"

namespace zt {
namespace {

using testing::FieldsAre;

void PutDriverText(const host::SamplePrinter& printer, const wchar_t* name, const std::wstring& text) {
    ASSERT_EQ(WriteRegistryValue(HKEY_LOCAL_MACHINE, printer.driverKey(), name, REG_SZ, BytesOfTextAndNul(text)), 0u);
}

WindowsVersion VersionWithKernel(WORD major, WORD minor, WORD build) {
    // Each double word packs two numbers, so 6.1 becomes 0x00060001 and the build goes in the
    // upper half of the second. The redirected call hands out the address of kernel, which must
    // therefore live until GetWindowsVersion returns.
    VS_FIXEDFILEINFO kernel{.dwProductVersionMS = DWORD{major} << 16 | minor, .dwProductVersionLS = DWORD{build} << 16};
    const auto faked = REDIRECT_IMPORT(VerQueryValueW, [&](auto, auto, auto, void** value, UINT* size) {
        *value = &kernel;
        *size = sizeof kernel;
        return TRUE;
    });
    return GetWindowsVersion();
}

TEST(Versions, TheInstallersDateIsShownDayFirst) {
    const host::SamplePrinter printer(L"NIHIL");
    EXPECT_THAT(GetSetupInformation(printer.handle()), FieldsAre(L"2.6.3.1", L"15.08.2019"));

    // Month and day change places but keep their digits, so 8/5/2019 gains no leading zeros.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"8/5/2019", L"5.8.2019"}, {L"08/2019", L"08"}, {L"2019", L"2019"}, {L"08/15/2019 12:00", L""}};
    for (const auto& [stored, shown] : cases) {
        PutDriverText(printer, L"DriverDate", stored);
        EXPECT_EQ(GetSetupInformation(printer.handle()).date, shown);
    }
}

TEST(Versions, ThePluginsVersionStandsInForTheInstallers) {
    const host::SamplePrinter printer(L"NIHIL");
    PutDriverText(printer, L"DriverVersion", L"7.1");
    EXPECT_EQ(CurrentDriverVersion(printer.handle()), L"7.1");

    // An empty text counts as none, so the plug-in's version is used. Once that file is deleted
    // too, the result is empty.
    PutDriverText(printer, L"DriverVersion", L"");
    EXPECT_TRUE(CurrentDriverVersion(printer.handle()).starts_with(L"2.6.3."));

    DeleteFileW(printer.pluginPath().c_str());
    EXPECT_EQ(CurrentDriverVersion(printer.handle()), L"");
}

TEST(Versions, NamesWindowsByItsKernel) {
    EXPECT_THAT(VersionWithKernel(6, 1, 7601), FieldsAre(L"Microsoft® Windows 7 ", L"Version 6.1 (Build 7601)"));
    EXPECT_THAT(VersionWithKernel(4, 0, 1), FieldsAre(L"Unknown operating system!", L"Version 4.0 (Build 1)"));

    // Name and release depend on the machine that runs the test, so the expected texts are read
    // from its registry.
    const auto text = [](const wchar_t* name) {
        return ReadRegistryText(HKEY_LOCAL_MACHINE, LR"(Software\Microsoft\Windows NT\CurrentVersion)", name)
            .value_or(L"");
    };
    EXPECT_THAT(VersionWithKernel(10, 0, 19041),
                FieldsAre(L"Microsoft® " + text(L"ProductName"), L"Release " + text(L"ReleaseId") + L" (Build 19041)"));
}

}  // namespace
}  // namespace zt
