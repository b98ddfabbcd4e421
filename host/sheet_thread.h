// A sheet that runs its modal loop on a thread of its own, so that the caller can work it step by step.
#pragma once

#include <functional>

#include "host/sheet.h"

namespace host {

class SheetThread {
public:
    // Returns once the window is up; throws when the sheet does not open.
    SheetThread(const Plugin& plugin, const SamplePrinter& printer, SheetKind kind, DWORD flags);
    SheetThread(const SheetThread&) = delete;
    // Cancels a sheet that is still open.
    ~SheetThread();

    // Runs the task in the sheet's loop and waits for it, or for the end of the sheet. Passes on what it throws.
    void Call(const std::function<void()>& task);

    bool running() const;
    Sheet& sheet() { return sheet_; }
    LONG outcome() const { return outcome_; }

private:
    static DWORD WINAPI Main(void* self);
    void AwaitSignalOrEnd() const;

    Sheet sheet_;
    LONG outcome_ = CPSUI_CANCEL;
    HWND taskWindow_ = nullptr;
    zt::KernelHandle signal_{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    zt::KernelHandle thread_;
};

}  // namespace host
