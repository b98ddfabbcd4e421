#include "pagekit/modal_dialog.h"

#include "platform/guard.h"
#include "platform/module.h"

namespace zt {
namespace {

bool HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const Dialog dialog(window);
    if (message == WM_INITDIALOG) SetWindowLongPtrW(window, DWLP_USER, lParam);
    const auto* description = reinterpret_cast<const ModalDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    if (!description) return false;

    if (message == WM_INITDIALOG) {
        SetWindowTextW(window, description->title.c_str());
        description->fill(dialog);
        return true;
    }
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
    const int button = LOWORD(wParam);
    if (button == IDCANCEL || description->onButton(dialog, button)) EndDialog(window, button);
    return true;
}

INT_PTR CALLBACK ModalDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Guarded(false, [&] { return HandleMessage(window, message, wParam, lParam); });
}

}  // namespace

void RunModalDialog(HWND owner, ModalDialog description) {
    DialogBoxParamW(ghModule, MAKEINTRESOURCEW(description.templateId), owner, ModalDialogProc,
                    reinterpret_cast<LPARAM>(&description));
}

}  // namespace zt
