#include "pagekit/shell.h"

#include <cderr.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shobjidl.h>

#include <array>

#include "platform/owner.h"
#include "support/text.h"

namespace zt {
namespace {

template <class ShowDialog>
std::optional<std::wstring> ChooseFile(HWND owner, const FileRequest& request, ShowDialog show) {
    using namespace std::string_literals;
    const std::wstring filters = request.filterName + L"\0*."s + request.extension + L"\0All (*.*)\0*.*\0"s;
    std::array<wchar_t, MAX_PATH> path{};
    request.proposal.copy(path.data(), kLongestPath);

    OPENFILENAMEW dialog{.lStructSize = sizeof dialog,
                         .hwndOwner = owner,
                         .lpstrFilter = filters.c_str(),
                         .nFilterIndex = 1,
                         .lpstrFile = path.data(),
                         .nMaxFile = path.size(),
                         .lpstrInitialDir = request.folder.c_str(),
                         .lpstrTitle = request.title,
                         .Flags = request.flags,
                         .lpstrDefExt = request.extension};
    if (show(&dialog)) return path.data();

    // A proposal built from a printer's name may be no valid file name, and the dialog then does not open at all.
    if (request.proposal.empty() || CommDlgExtendedError() != FNERR_INVALIDFILENAME) return std::nullopt;
    path = {};
    if (show(&dialog)) return path.data();
    return std::nullopt;
}

}  // namespace

std::optional<int> OpenWithShell(HWND owner, const std::wstring& target) {
    constexpr INT_PTR kHighestShellError = 32;
    const ComApartment com;
    const auto result =
        reinterpret_cast<INT_PTR>(ShellExecuteW(owner, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result > kHighestShellError) return std::nullopt;
    return static_cast<int>(result);
}

std::optional<std::wstring> ChooseFileToOpen(HWND owner, const FileRequest& request) {
    return ChooseFile(owner, request, [](OPENFILENAMEW* dialog) { return GetOpenFileNameW(dialog); });
}

std::optional<std::wstring> ChooseFileToSave(HWND owner, const FileRequest& request) {
    return ChooseFile(owner, request, [](OPENFILENAMEW* dialog) { return GetSaveFileNameW(dialog); });
}

std::optional<std::wstring> ChooseFolder(HWND owner) {
    const ComApartment com;
    ComPtr<IFileOpenDialog> picker;
    ComPtr<IShellItem> folder;
    TaskBlock<wchar_t> path;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_ALL, IID_IFileOpenDialog,
                                reinterpret_cast<void**>(picker.put()))) ||
        FAILED(picker->SetOptions(FOS_PICKFOLDERS)) || FAILED(picker->Show(owner)) ||
        FAILED(picker->GetResult(folder.put())) || FAILED(folder->GetDisplayName(SIGDN_FILESYSPATH, path.put()))) {
        return std::nullopt;
    }
    return path.get();
}

}  // namespace zt
