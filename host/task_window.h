// A way into a modal loop: a hidden window that runs the tasks posted to it, from any thread, on its own.
#pragma once

#include <functional>

#include "platform/owner.h"

namespace host {

class TaskWindow {
public:
    TaskWindow();

    HWND handle() const { return window_.get(); }

private:
    static constexpr auto kDestroy = [](HWND window) { DestroyWindow(window); };
    zt::Owner<HWND, kDestroy> window_;
};

// The task must not throw, and must live until it has run or the window is gone.
void PostTask(HWND taskWindow, const std::function<void()>& task);
void PostTask(HWND taskWindow, std::function<void()>&& task) = delete;

// The dialog of this thread that takes the input.
HWND FrontDialog();

std::wstring ClassName(HWND window);

}  // namespace host
