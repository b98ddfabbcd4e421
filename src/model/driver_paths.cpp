#include "model/driver_paths.h"

#include <shlobj.h>

#include <array>

#include "platform/file.h"
#include "platform/guard.h"
#include "platform/spooler.h"
#include "records/value_names.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kGetInfoLog;
constexpr size_t kLongestStoredDriverName = 129;
constexpr wchar_t kHelpFileName[] = L"QVBDRV-263.CHM";

std::wstring WithoutGpdExtension(const std::wstring& path) {
    return Cut(path, path.find(L".GPD"));
}

std::wstring CreatedFolder(std::wstring path) {
    if (const DWORD error = EnsureFolder(path)) kLog(L"GetMyDocDriverDirectory() SHCreateDirectory ERROR %d ", error);
    return path;
}

std::wstring ModelFolderName(HANDLE hPrinter) {
    const std::wstring stored = StoredDriverName(hPrinter);
    return stored.size() > 1 ? stored : GetDriverPath(hPrinter, DriverPath::ModelName);
}

const wchar_t* HelpFileInfix(SprachOffset language) {
    switch (language) {
        case SprachOffset::German:
            return L"-DE-";
        case SprachOffset::Spanish:
            return L"-ES-";
        case SprachOffset::French:
            return L"-FR-";
        default:
            return L"-EN-";
    }
}

}  // namespace

std::wstring StoredDriverName(HANDLE hPrinter) {
    const auto name = ReadPrinterText(hPrinter, REG_KEY_DRIVER_NAME);
    return name && name->size() <= kLongestStoredDriverName ? *name : L"";
}

std::wstring GetDriverPath(HANDLE hPrinter, DriverPath which) {
    const auto driver = GetDriverInfo2(hPrinter);
    if (!driver) {
        kLog.Error(L"GetDriverPath() GetPrinterDriver 2 failed, %d ", driver.error());
        return {};
    }
    std::wstring dataFile = Cut(TextOrEmpty((*driver)->pDataFile), kLongestPath);
    if (which == DriverPath::DataFile) return dataFile;
    if (which == DriverPath::Directory) return BeforeLast(dataFile, L'\\');
    if (!Contains(dataFile, L"\\")) return WithoutGpdExtension(dataFile);

    std::wstring name = which == DriverPath::DataFileName ? L"" : StoredDriverName(hPrinter);
    if (name.empty()) name = AfterLast(dataFile, L'\\');
    if (which == DriverPath::DescriptionBase) name = BeforeLast(dataFile, L'\\') + L'\\' + name;
    return Cut(WithoutGpdExtension(name), kLongestPath);
}

Result<std::wstring> UserDocumentsFolder() {
    std::array<wchar_t, MAX_PATH> path{};
    HRESULT result = E_FAIL;
    const auto ask = [&] {
        result = SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path.data());
    };
    if (!RunsWithoutFault(ask)) kLog(L"GetMyDocDriverDirectory() SHGetFolderPath EXCEPTION");
    if (result != S_OK) return Failure{static_cast<DWORD>(result)};
    return std::wstring(Contains(path.data(), LR"(Windows\system32)") ? L"" : path.data());
}

DWORD EnsureFolder(const std::wstring& path) {
    return IsFolder(path) ? ERROR_SUCCESS : SHCreateDirectoryExW(nullptr, path.c_str(), nullptr);
}

std::wstring GetMyDocDriverDirectory(HANDLE hPrinter, DocumentsFolder which) {
    const std::wstring documents = UserDocumentsFolder().value_or(L"");
    if (documents.empty()) return {};

    std::wstring folder = CreatedFolder(documents + kDriverSubfolder);
    if (which == DocumentsFolder::LogFiles) folder = CreatedFolder(folder + kLogSubfolder);
    if (which == DocumentsFolder::Model) folder += L'\\' + ModelFolderName(hPrinter);
    return Cut(folder, kLongestPath);
}

std::wstring GetHelpFileName_new(HANDLE hPrinter, SprachOffset dwSprachOffset) {
    const auto driver = GetDriverInfo3(hPrinter);
    if (!driver) {
        kLog(L"GetHelpFileName_new(ERROR) pInfo");
        return {};
    }
    std::wstring helpFile = Cut(TextOrEmpty((*driver)->pHelpFile), kLongestPath);
    if (!Contains(helpFile, L"\\")) return helpFile;

    const std::wstring name = ReplaceStringWithString_New(kHelpFileName, L"-", HelpFileInfix(dwSprachOffset));
    return Cut(BeforeLast(helpFile, L'\\') + L'\\' + name, kLongestPath);
}

}  // namespace zt
