#include "host/folder_dialog.h"

namespace host {
namespace {

class FolderDialog final : public IFileOpenDialog {
public:
    explicit FolderDialog(std::optional<std::wstring> folder) : folder_(std::move(folder)) {}

    HRESULT QueryInterface(REFIID, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    HRESULT SetOptions(FILEOPENDIALOGOPTIONS options) override {
        options_ = options;
        return S_OK;
    }
    HRESULT GetOptions(FILEOPENDIALOGOPTIONS* options) override {
        *options = options_;
        return S_OK;
    }
    HRESULT Show(HWND) override {
        return folder_ && (options_ & FOS_PICKFOLDERS) ? S_OK : HRESULT_FROM_WIN32(ERROR_CANCELLED);
    }
    HRESULT GetResult(IShellItem** item) override {
        *item = nullptr;
        return SHCreateItemFromParsingName(folder_.value_or(L"").c_str(), nullptr, IID_PPV_ARGS(item));
    }

    HRESULT SetFileTypes(UINT, const COMDLG_FILTERSPEC*) override { return E_NOTIMPL; }
    HRESULT SetFileTypeIndex(UINT) override { return E_NOTIMPL; }
    HRESULT GetFileTypeIndex(UINT*) override { return E_NOTIMPL; }
    HRESULT Advise(IFileDialogEvents*, DWORD*) override { return E_NOTIMPL; }
    HRESULT Unadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT SetDefaultFolder(IShellItem*) override { return E_NOTIMPL; }
    HRESULT SetFolder(IShellItem*) override { return E_NOTIMPL; }
    HRESULT GetFolder(IShellItem**) override { return E_NOTIMPL; }
    HRESULT GetCurrentSelection(IShellItem**) override { return E_NOTIMPL; }
    HRESULT SetFileName(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT GetFileName(LPWSTR*) override { return E_NOTIMPL; }
    HRESULT SetTitle(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT SetOkButtonLabel(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT SetFileNameLabel(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT AddPlace(IShellItem*, FDAP) override { return E_NOTIMPL; }
    HRESULT SetDefaultExtension(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT Close(HRESULT) override { return E_NOTIMPL; }
    HRESULT SetClientGuid(REFGUID) override { return E_NOTIMPL; }
    HRESULT ClearClientData() override { return E_NOTIMPL; }
    HRESULT SetFilter(IShellItemFilter*) override { return E_NOTIMPL; }
    HRESULT GetResults(IShellItemArray**) override { return E_NOTIMPL; }
    HRESULT GetSelectedItems(IShellItemArray**) override { return E_NOTIMPL; }

private:
    std::optional<std::wstring> folder_;
    FILEOPENDIALOGOPTIONS options_ = 0;
    ULONG references_ = 1;
};

}  // namespace

zt::ComPtr<IFileOpenDialog> MakeFolderDialog(std::optional<std::wstring> folder) {
    return zt::ComPtr<IFileOpenDialog>(new FolderDialog(std::move(folder)));
}

}  // namespace host
