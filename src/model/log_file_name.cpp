/*
 * Builds the path of the diagnostic log and opens the file when the settings ask for it. The
 * folder is settled first: the configured one if it exists or can be created and does not look
 * like another user's documents, else the default one. Printer name, optional time stamp and
 * suffix are then appended in that order. Two fixed names stand in for the path when there is no
 * folder or too little space.
 */
#include "model/log_file_name.h"

#include <algorithm>

#include "model/driver_paths.h"
#include "platform/file.h"
#include "platform/spooler.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kLibraryLog;
constexpr wchar_t kSuffix[] = L"-dialog-dbg.txt";
constexpr wchar_t kNameWithoutFolder[] = LR"(C:\xxx123.prn)";
constexpr wchar_t kNameWithoutSpace[] = L" ";
constexpr wchar_t kSystemDrive[] = L"C:";
constexpr ULONGLONG kTooLittleFreeSpace = 1'024'000'000;  // bytes
constexpr int kNumberingRounds = 20;

// Unlike the folder that the pages offer, this one falls back to the system drive. Empty for a system account.
std::wstring DefaultLogFolder() {
    const auto documents = UserDocumentsFolder();
    if (!documents) kLog(L"GetMyDocDriverDirectory() SHGetFolderPath ERROR: 0x%x ", documents.error());
    // An empty path without an error yields no folder at all, whereas a failed lookup goes on to
    // the system drive.
    if (documents && documents->empty()) return {};

    std::wstring folder = documents && IsFolder(*documents) ? *documents + kDriverSubfolder : kSystemDrive;
    if (!PathExists(folder)) kLog(L"GetMyDocDriverDirectory() GetFileAttributes ERROR %d ", GetLastError());
    folder += kLogSubfolder;
    EnsureFolder(folder);
    kLog(L"GetMyDocDriverDirectory() pwFileName: |%s| ", folder);
    return Cut(folder, kLongestPath);
}

// The settings are shared by all users of a printer, and may name the documents folder of the one who made them.
bool IsFremdeEigeneDateien(const std::wstring& path) {
    if (!Contains(path, L"Eigene Dateien") && !Contains(path, L"Documents")) return false;
    // The path counts as the user's own if it is the default folder or a piece of its text, such
    // as a parent. The call also creates that default folder.
    const bool own = Contains(DefaultLogFolder(), path);
    if (own) kLog(L"IsFremdeEigeneDateien() ist der eigene Pfad Eigene Dateien ");
    kLog(L"IsFremdeEigeneDateien() bRetval: %d ", !own);
    return !own;
}

// The configured folder, or the default one when it cannot be created.
std::wstring CreatedOrDefault(const std::wstring& configured) {
    kLog(L"GetPrnFileName() szLogFilePath: |%s| ", configured);
    // CreateDirectoryW fails on an existing folder, hence the test before it. It makes just the
    // last level, so a missing parent leads to the default.
    if (IsFolder(configured) || CreateDirectoryW(configured.c_str(), nullptr)) return configured;
    kLog(L"GetPrnFileName() CreateDirectory ERROR:  %d ", GetLastError());
    return DefaultLogFolder();
}

bool IsShortOfSpace(const std::wstring& folder) {
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceExW(folder.c_str(), &available, nullptr, nullptr)) {
        kLog(L"GetPrnFileName() GetDiskFreeSpaceEx ERROR %d, |%s| ", GetLastError(), folder);
        // When the free space cannot be determined, the log is still written.
        return false;
    }
    if (available.HighPart > 0) kLog(L"GetPrnFileName() mind. 1 GB frei ");
    if (available.QuadPart > kTooLittleFreeSpace) return false;
    kLog(L"GetPrnFileName() nicht genügend freier Speicher - %ld MB ", available.LowPart);
    return true;
}

// Searches the whole path, so a folder that already holds the printer's name or the suffix keeps
// that part from being added again.
void AppendOnce(std::wstring& name, const std::wstring& part) {
    if (!Contains(name, part)) name += part;
}

void AppendPrinter(std::wstring& name, HANDLE hPrinter, std::wstring printerName) {
    if (printerName.empty()) {
        kLog(L"GetPrinterInfo_new() Start, dwLevel: %d ", 4);
        const auto info = GetPrinterInfo4(hPrinter);
        if (!info) {
            name += L"Dummy-Printer";
            return;
        }
        printerName = TextOrEmpty((*info)->pPrinterName);
    }
    // \\print01\Lab/2 becomes Lab_2: the server is dropped, and a Windows file name may hold
    // neither / nor :.
    std::wstring part = AfterLast(printerName, L'\\');
    std::ranges::replace_if(part, [](wchar_t character) { return character == L'/' || character == L':'; }, L'_');
    AppendOnce(name, part);
}

void AppendTimeStamp(std::wstring& name) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const std::wstring date = Format(L"-%02u%02u%02u-", now.wDay, now.wMonth, now.wYear);
    if (Contains(name, date)) return;
    name += date + Format(L"%02u%02u%02u-%03u", now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
}

// The numbers add up: -0, then -0-1, and so on.
void NumberUntilNew(std::wstring& name) {
    // A taken x-dialog-dbg.txt becomes x-0-dialog-dbg.txt, then x-0-1-dialog-dbg.txt. After 20
    // rounds the last name is used even if it exists.
    for (int round = 0; round < kNumberingRounds && PathExists(name); ++round) {
        name = Format(L"%s-%d%s", Cut(name, name.find(kSuffix)), round, kSuffix);
    }
}

}  // namespace

std::wstring GetPrnFileName(HANDLE hPrinter, const std::wstring& printerName, const PRN_INTERFACE& settings) {
    std::wstring configured = settings.szLogFilePath.Get();
    std::wstring name;
    // A setting without a backslash is not taken as a folder; name stays empty, which leads to the
    // default below.
    if (Contains(configured, L"\\")) name = configured = CreatedOrDefault(configured);
    if (name.empty() || IsFremdeEigeneDateien(name)) {
        kLog(L"GetPrnFileName() kein Registry-Name vorhanden ");
        name = DefaultLogFolder();
    }
    if (name.empty()) return kNameWithoutFolder;
    if (IsShortOfSpace(configured)) return kNameWithoutSpace;

    const bool stamped = settings.dwLogFileTimeStamp == 1;
    if (!name.ends_with(L'\\')) name += L'\\';
    AppendPrinter(name, hPrinter, printerName);
    if (stamped) AppendTimeStamp(name);
    AppendOnce(name, kSuffix);
    // The suffix has to be in place by now, since the numbers are inserted before it. Without a
    // stamp, a name that already exists is returned as it is.
    if (stamped) NumberUntilNew(name);
    kLog(L"GetPrnFileName() |%s| ", name);
    return Cut(name, kLongestPath);
}

void OpenLogIfAskedFor(HANDLE hPrinter, const std::wstring& printerName, const PRN_INTERFACE& settings) {
    if (settings.dwDebugFile != kDebugInDialogs && settings.dwDebugFile != kDebugAlways) return;
    OpenDlgDebugFile(GetPrnFileName(hPrinter, printerName, settings));
}

}  // namespace zt
