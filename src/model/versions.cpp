#include "model/versions.h"

#include <versionhelpers.h>

#include "model/driver_paths.h"
#include "platform/registry.h"
#include "platform/spooler.h"
#include "records/value_names.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kGetInfoLog;
constexpr wchar_t kPluginFileName[] = L"QVBDRVUI-263.DLL";

struct Release {
    DWORD major;
    DWORD minor;
    const wchar_t* workstation;
    const wchar_t* server;
};

constexpr Release kReleases[] = {
    {5, 1, L"Windows XP ", L"Windows XP "},
    {5, 2, L"Windows Server 2003 ", L"Windows Server 2003 "},
    {6, 0, L"Windows Vista ", L"Windows Server 2008 "},
    {6, 1, L"Windows 7 ", L"Windows Server 2008 R2 "},
    {6, 2, L"Windows 8 ", L"Windows Server 2012 "},
    {6, 3, L"Windows 8.1 ", L"Windows Server 2012 R2 "},
};

// From this major version on the number no longer tells the release, and the registry does.
constexpr DWORD kWindows10 = 10;
constexpr wchar_t kWindowsKey[] = LR"(software\microsoft\windows NT\CurrentVersion)";
constexpr wchar_t kWindowsMaker[] = L"Microsoft® ";
constexpr size_t kLongestWindowsText = 99;

constexpr size_t kLongestSetupText = 14;

// Empty when the text is missing or too long.
std::wstring MachineText(const wchar_t* caller, const std::wstring& key, const wchar_t* name, size_t longest) {
    const auto text = ReadRegistryText(HKEY_LOCAL_MACHINE, key, name);
    if (text && text->size() <= longest) return *text;
    kLog(L"%s() %s ERROR: %d ", caller, name, text ? ERROR_MORE_DATA : text.error());
    return {};
}

std::wstring WindowsText(const wchar_t* name) {
    return MachineText(L"GetWindowsVersion", kWindowsKey, name, kLongestWindowsText);
}

std::wstring ReleaseName(DWORD major, DWORD minor) {
    for (const Release& release : kReleases) {
        if (release.major != major || release.minor != minor) continue;
        return kWindowsMaker + std::wstring(IsWindowsServer() ? release.server : release.workstation);
    }
    return L"Unknown operating system!";
}

std::wstring InstalledDriverKey(const std::wstring& driverName) {
    SYSTEM_INFO system{};
    GetNativeSystemInfo(&system);
    const bool x64 = system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64;
    return Format(LR"(SYSTEM\CurrentControlSet\Control\Print\Environments\%s\Drivers\Version-3\%s)",
                  x64 ? L"Windows x64" : L"Windows NT x86", driverName);
}

// Installers write month/day/year.
std::wstring DayMonthYear(const std::wstring& date) {
    std::wstring monthAndDay = BeforeLast(date, L'/');
    if (!Contains(monthAndDay, L"/")) return monthAndDay;
    return Format(L"%.2s.%.2s.%.4s", AfterLast(monthAndDay, L'/'), BeforeLast(monthAndDay, L'/'),
                  AfterLast(date, L'/'));
}

}  // namespace

// The system file's version is asked because GetVersionEx tells only what the application's manifest admits.
WindowsVersion GetWindowsVersion() {
    constexpr VS_FIXEDFILEINFO kWindowsXp{.dwProductVersionMS = MAKELONG(1, 5)};
    const VS_FIXEDFILEINFO kernel = GetVersionInfo(L"Kernel32.dll").value_or(kWindowsXp);
    const DWORD major = HIWORD(kernel.dwProductVersionMS);
    const DWORD minor = LOWORD(kernel.dwProductVersionMS);
    const DWORD build = HIWORD(kernel.dwProductVersionLS);

    if (major == kWindows10) {
        return {kWindowsMaker + WindowsText(L"ProductName"),
                Format(L"Release %s (Build %lu)", WindowsText(L"ReleaseId"), build)};
    }
    return {ReleaseName(major, minor), Format(L"Version %lu.%lu (Build %lu)", major, minor, build)};
}

std::optional<VS_FIXEDFILEINFO> GetVersionInfo(const std::wstring& path) {
    if (path.empty()) {
        kLog(L"GetVersionInfo() ERROR pszFile ist leer");
        return std::nullopt;
    }
    const auto failed = [&](const wchar_t* call) {
        kLog.Error(L"GetVersionInfo() %s ERROR %d, %s ", call, GetLastError(), path);
        return std::nullopt;
    };

    Bytes block(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    if (block.empty()) return failed(L"GetFileVersionInfoSize");
    if (!GetFileVersionInfoW(path.c_str(), 0, block.size(), block.data())) return failed(L"GetFileVersionInfo");
    void* root = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(block.data(), L"\\", &root, &size)) return failed(L"VerQueryValue");
    return RecordFrom<VS_FIXEDFILEINFO>({static_cast<const BYTE*>(root), size});
}

std::wstring GetPluginPath(HANDLE hPrinter) {
    const std::wstring directory = GetDriverPath(hPrinter, DriverPath::Directory);
    return directory.empty() ? directory : directory + L'\\' + kPluginFileName;
}

std::wstring GetPluginVersion(HANDLE hPrinter) {
    const auto info = GetVersionInfo(GetPluginPath(hPrinter));
    if (!info) return {};
    return Format(L"%u.%u.%u.%u", HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS),
                  HIWORD(info->dwFileVersionLS), LOWORD(info->dwFileVersionLS));
}

SetupInformation GetSetupInformation(HANDLE hPrinter) {
    const auto driver = GetDriverInfo4(hPrinter);
    if (!driver) {
        kLog(L"GetSetupInformation() GetPrinterDriver ERROR: %d", driver.error());
        return {};
    }
    const std::wstring driverName = TextOrEmpty((*driver)->pName);
    if (driverName.size() > kLongestInstalledDriverName) return {};

    const std::wstring key = InstalledDriverKey(driverName);
    const auto read = [&](const wchar_t* name) {
        return MachineText(L"GetSetupInformation", key, name, kLongestSetupText);
    };
    return {read(REG_KEY_DRIVER_VERSION), DayMonthYear(read(REG_KEY_DRIVER_DATE))};
}

std::wstring CurrentDriverVersion(HANDLE hPrinter) {
    const std::wstring installed = GetSetupInformation(hPrinter).version;
    return installed.empty() ? GetPluginVersion(hPrinter) : installed;
}

}  // namespace zt
