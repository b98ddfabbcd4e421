#include "platform/file.h"

#include "platform/sized_query.h"

namespace zt {
namespace {

constexpr LONGLONG kLargestWholeFile = 64 << 20;

}  // namespace

bool PathExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

Result<KernelHandle> OpenForReading(const std::wstring& path, Sharing sharing) {
    const DWORD share = sharing == Sharing::Readers ? FILE_SHARE_READ : FILE_SHARE_READ | FILE_SHARE_WRITE;
    KernelHandle file(
        CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return Failure{};
    return file;
}

Result<std::string> ReadWholeFile(const std::wstring& path, Sharing sharing) {
    const auto file = OpenForReading(path, sharing);
    if (!file) return Failure{file.error()};

    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file->get(), &size)) return Failure{};
    if (size.QuadPart > kLargestWholeFile) return Failure{ERROR_FILE_TOO_LARGE};

    std::string content(size.QuadPart, '\0');
    DWORD read = 0;
    if (!ReadFile(file->get(), content.data(), content.size(), &read, nullptr)) return Failure{};
    content.resize(read);
    return content;
}

DWORD WriteNewFile(const std::wstring& path, ByteView content) {
    KernelHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return GetLastError();

    DWORD written = 0;
    DWORD error = ErrorOf(WriteFile(file.get(), content.data(), content.size(), &written, nullptr));
    if (!error && written != content.size()) error = ERROR_WRITE_FAULT;
    if (error) {
        file = {};
        DeleteFileW(path.c_str());
    }
    return error;
}

DWORD ReplaceWholeFile(const std::wstring& path, ByteView content) {
    const std::wstring draft = path + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    if (const DWORD error = WriteNewFile(draft, content)) return error;

    const DWORD error = ErrorOf(MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING));
    if (error) DeleteFileW(draft.c_str());
    return error;
}

}  // namespace zt
