/*
 * Lets any thread run a closure on the thread that owns a hidden window. PostTask sends the
 * closure's address in a window message, and the window procedure calls it when that message is
 * dispatched, which a dialog's modal loop does as well. Two helpers find the thread's enabled
 * dialog and read a window's class name.
 */
#include "host/task_window.h"

#include <array>

namespace host {
namespace {

constexpr wchar_t kClassName[] = L"HostTasks";
constexpr wchar_t kDialogClassName[] = L"#32770";
constexpr UINT kRunTask = WM_APP;

LRESULT CALLBACK TaskProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kRunTask) return DefWindowProcW(window, message, wParam, lParam);
    // A copy, since the poster may go on as soon as the task tells it to.
    const std::function<void()> task = *reinterpret_cast<const std::function<void()>*>(lParam);
    task();
    return 0;
}

}  // namespace

TaskWindow::TaskWindow() {
    const WNDCLASSW windowClass{
        .lpfnWndProc = TaskProcedure, .hInstance = GetModuleHandleW(nullptr), .lpszClassName = kClassName};
    RegisterClassW(&windowClass);  // fails from the second time on, which does no harm
    *window_.put() = CreateWindowW(kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, windowClass.hInstance, {});
}

void PostTask(HWND taskWindow, const std::function<void()>& task) {
    // Only the address travels and nothing waits here, so the caller has to keep the task alive.
    PostMessageW(taskWindow, kRunTask, 0, reinterpret_cast<LPARAM>(&task));
}

HWND FrontDialog() {
    const auto visit = [](HWND window, LPARAM found) -> BOOL {
        // A dialog that has opened a modal one is disabled and passed over. TRUE goes on with the
        // search, FALSE ends it at the first match.
        if (!IsWindowEnabled(window) || ClassName(window) != kDialogClassName) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    };
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), visit, reinterpret_cast<LPARAM>(&dialog));
    return dialog;
}

std::wstring ClassName(HWND window) {
    std::array<wchar_t, MAX_PATH> name{};
    GetClassNameW(window, name.data(), name.size());
    // The array starts zeroed, so a failed call gives an empty name.
    return name.data();
}

}  // namespace host
