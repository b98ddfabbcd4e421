// The versions of Windows, of this plug-in and of the installed driver package.
#pragma once

#include <optional>
#include <string>

#include "platform/win32.h"

namespace zt {

struct WindowsVersion {
    std::wstring name;
    std::wstring versionLine;
};
WindowsVersion GetWindowsVersion();

std::optional<VS_FIXEDFILEINFO> GetVersionInfo(const std::wstring& path);

// The plug-in's file in the driver directory.
std::wstring GetPluginPath(HANDLE hPrinter);

// "2.6.3.1"; empty when the file's version cannot be read.
std::wstring GetPluginVersion(HANDLE hPrinter);

// The longest driver name under which the installer records version and date.
inline constexpr size_t kLongestInstalledDriverName = 29;

// What the installer recorded; either may be empty, and both are when the driver's name is longer than that.
struct SetupInformation {
    std::wstring version;
    std::wstring date;  // day.month.year
};
SetupInformation GetSetupInformation(HANDLE hPrinter);

// The installed driver's version, or else the plug-in's.
std::wstring CurrentDriverVersion(HANDLE hPrinter);

}  // namespace zt
