/*
 * Runs a modal sheet on its own thread and lets another thread execute closures inside its loop.
 * The new thread makes a task window and shows the sheet, and one auto-reset event reports first
 * the opening and later each finished task. Every wait for it also watches the thread handle, so a
 * sheet that ends releases the waiter.
 */
#include "host/sheet_thread.h"

#include <stdexcept>

#include "host/task_window.h"
#include "support/text.h"

namespace host {
namespace {

constexpr auto kUnhook = [](HHOOK hook) { UnhookWindowsHookEx(hook); };

// A window that comes up elsewhere on the display would take this thread's active window, and the focus with it.
LRESULT CALLBACK StayActive(int code, WPARAM wParam, LPARAM lParam) {
    // For HCBT_ACTIVATE wParam is the window about to become active, and a nonzero return refuses
    // the change.
    const bool deactivating = code == HCBT_ACTIVATE && wParam == 0;
    return deactivating ? TRUE : CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

SheetThread::SheetThread(const Plugin& plugin, const SamplePrinter& printer, SheetKind kind, DWORD flags)
    : sheet_(plugin, printer, kind, flags) {
    thread_ = zt::KernelHandle(CreateThread(nullptr, 0, Main, this, 0, nullptr));
    AwaitSignalOrEnd();
    if (!running()) throw std::runtime_error(zt::Format("the sheet did not open (error %d)", outcome_));
}

SheetThread::~SheetThread() {
    if (running()) PropSheet_PressButton(sheet_.window(), PSBTN_CANCEL);
    // The thread uses this object's members until Main returns, so they must not be destroyed
    // earlier.
    WaitForSingleObject(thread_.get(), INFINITE);
}

void SheetThread::Call(const std::function<void()>& task) {
    // From the sheet's own thread, posting and waiting would block the very loop that has to run
    // the task.
    if (GetCurrentThreadId() == GetThreadId(thread_.get())) return task();
    std::exception_ptr failure;
    const std::function<void()> guarded = [&] {
        try {
            task();
        } catch (...) {
            failure = std::current_exception();
        }
        // Set after a failure is stored, and also when the task throws, or the caller would wait
        // on.
        SetEvent(signal_.get());
    };
    PostTask(taskWindow_, guarded);
    AwaitSignalOrEnd();
    if (failure) std::rethrow_exception(failure);
}

bool SheetThread::running() const {
    return WaitForSingleObject(thread_.get(), 0) == WAIT_TIMEOUT;
}

DWORD SheetThread::Main(void* self) {
    auto& thread = *static_cast<SheetThread*>(self);
    const zt::Owner<HHOOK, kUnhook> hook(SetWindowsHookExW(WH_CBT, StayActive, nullptr, GetCurrentThreadId()));
    const TaskWindow tasks;
    thread.taskWindow_ = tasks.handle();
    thread.outcome_ = thread.sheet_.Show(tasks.handle(), [&] { SetEvent(thread.signal_.get()); });
    return 0;
}

void SheetThread::AwaitSignalOrEnd() const {
    const std::array handles{signal_.get(), thread_.get()};
    WaitForMultipleObjects(handles.size(), handles.data(), FALSE, INFINITE);
}

}  // namespace host
