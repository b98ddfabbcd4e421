// The shell's services that pages use: choosing a file or a folder, and opening a file or a link.
#pragma once

#include <optional>
#include <string>

#include "platform/win32.h"

namespace zt {

// COM for the length of one call into the shell.
class ComApartment {
public:
    ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ComApartment(const ComApartment&) = delete;
    ~ComApartment() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }

private:
    HRESULT result_;
};

// Hands a file or link to the shell's "open". Returns the shell's error, or nothing on success.
std::optional<int> OpenWithShell(HWND owner, const std::wstring& target);

// A file dialog for one kind of file, with "All (*.*)" as its second filter.
struct FileRequest {
    const wchar_t* title = nullptr;
    const wchar_t* filterName;
    const wchar_t* extension;  // "xml"
    std::wstring proposal;
    std::wstring folder;
    DWORD flags = 0;  // OFN_*
};

// Nothing when the user cancels.
std::optional<std::wstring> ChooseFileToOpen(HWND owner, const FileRequest& request);
std::optional<std::wstring> ChooseFileToSave(HWND owner, const FileRequest& request);
std::optional<std::wstring> ChooseFolder(HWND owner);

}  // namespace zt
