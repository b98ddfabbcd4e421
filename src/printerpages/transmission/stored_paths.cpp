/*
 * Cleans, completes, shortens and tests the paths kept in the transmission settings. PathIn is the
 * way from a stored field to a usable path, and CompleteFilePath builds on it and writes its
 * result back to the field. The other functions take a plain path and change nothing.
 */
#include "printerpages/transmission/stored_paths.h"

#include <shlobj.h>

#include "model/driver_paths.h"
#include "platform/file.h"
#include "support/text.h"

namespace zt {
namespace {

// Only the path is put in lower case, so the extension must be given in lower case to match.
bool ContainsExtension(std::wstring path, const std::wstring& extension) {
    CharLowerBuffW(path.data(), path.size());
    return Contains(path, L'.' + extension);
}

}  // namespace

std::wstring PathIn(const StoredPath& field) {
    std::wstring path = field.Get();
    // Cutting comes before the test for a backslash, so one that stands behind the control
    // character does not count.
    path.erase(std::ranges::find_if(path, [](wchar_t character) { return character < L' '; }), path.end());
    return Contains(path, L"\\") ? path : L"";
}

std::wstring ShortenedPath(const std::wstring& path) {
    constexpr std::wstring_view kGermanDocuments = L"Eigene Dateien";
    if (const size_t at = path.find(kGermanDocuments); at != std::wstring::npos) {
        // The extra 1 skips the backslash after the folder name, giving "...a.txt" for a file
        // directly in it. When the path ends with the folder name, min keeps substr within range
        // and "..." remains.
        return L"..." + path.substr(std::min(at + kGermanDocuments.size() + 1, path.size()));
    }
    // The longer name has to come first because it contains the shorter: "D:\My Documents\a.txt"
    // would otherwise lose its "My ".
    for (const wchar_t* documents : {L"My Documents", L"Documents"}) {
        if (const size_t at = path.find(documents); at != std::wstring::npos) return path.substr(at);
    }
    return path;
}

bool IsFileNameFor(const std::wstring& path, const std::wstring& extension) {
    constexpr size_t kShortestName = 5;  // "a.txt"
    return ContainsExtension(path, extension) && AfterLast(path, L'\\').size() >= kShortestName;
}

std::wstring CompleteFilePath(StoredPath& field, const std::wstring& extension, HANDLE hPrinter) {
    std::wstring path = PathIn(field);
    if (path.empty()) return path;
    // A folder is replaced by the driver's own documents directory, not kept as the place for the
    // file. The next step then adds the model name and the extension.
    if (IsFolder(path)) path = GetMyDocDriverDirectory(hPrinter, DocumentsFolder::Driver);
    if (!ContainsExtension(path, extension)) {
        path += L'\\' + GetDriverPath(hPrinter, DriverPath::ModelName) + L'.' + extension;
    }
    field.Set(path);
    return field.Get();
}

bool CanBeRead(const std::wstring& path) {
    // An editor may hold the file open for the moment.
    const auto file = OpenForReading(path);
    return file || file.error() == ERROR_SHARING_VIOLATION;
}

bool LeadsNowhere(const std::wstring& path) {
    // The error code must be read straight after PathExists, before another call can overwrite it.
    return !PathExists(path) && GetLastError() == ERROR_PATH_NOT_FOUND;
}

bool IsProfileFolder(const std::wstring& path) {
    std::array<wchar_t, MAX_PATH> profile{};
    return SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, SHGFP_TYPE_CURRENT, profile.data()) == S_OK &&
           path == profile.data();
}

bool ShowsAsDocumentsFolder(const std::wstring& path) {
    return ShortenedPath(path) == UserDocumentsFolder().value_or(L"");
}

}  // namespace zt
