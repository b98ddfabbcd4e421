// Small dialogs that a page opens to ask one thing.
#pragma once

#include <functional>

#include "pagekit/dialog.h"

namespace zt {

struct ModalDialog {
    int templateId;
    std::wstring title;
    std::function<void(const Dialog&)> fill;
    // Hears of every button but Cancel, which always closes the dialog. Returning false keeps it open.
    std::function<bool(const Dialog&, int button)> onButton;
};

// Returns when the dialog has closed.
void RunModalDialog(HWND owner, ModalDialog description);

}  // namespace zt
