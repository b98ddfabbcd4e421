// Works a real property sheet as a user does:
//
//     SheetDriver sheet(plugin, printer, SheetKind::Job);
//     sheet.GoToPage(5117);
//     sheet.ClickTab(2);
//     sheet.Choose(6220, 1);
//     sheet.Apply();
//
// What it inherits acts on the page that is showing. A sheet that is still open at the end is cancelled.
#pragma once

#include <array>
#include <memory>

#include "host/dialog_driver.h"
#include "host/sheet_thread.h"

namespace host {

inline constexpr std::array kTabButtons{6070, 6075, 6080, 6085};

class SheetDriver : public DialogDriver {
public:
    SheetDriver(const Plugin& plugin, const SamplePrinter& printer, SheetKind kind, DWORD flags = 0);

    // Pages are named by their template id; the tabs within a page count from 1.
    void GoToPage(int templateId);
    void ClickTab(int tab);
    void Apply() { ClickSheetButton(kApplyButton); }
    void Ok() { ClickSheetButton(IDOK); }
    void Cancel() { ClickSheetButton(IDCANCEL); }
    void Help() { ClickSheetButton(IDHELP); }

    bool IsOpen() const { return thread_->running(); }
    bool CanApply() const;
    bool HasHelpButton() const;
    std::vector<int> Pages() const;
    std::vector<std::wstring> PageTitles() const;
    int CurrentPage() const;
    std::vector<int> Tabs() const;  // those of the current page that can be clicked
    Screenshot TakeSheetScreenshot() const;

    // These remain when the sheet has closed.
    Sheet& sheet() const { return thread_->sheet(); }
    JobDevmode& devmode() const { return sheet().devmode(); }
    OptionItems& items() const { return sheet().items(); }
    LONG outcome() const { return thread_->outcome(); }  // CPSUI_OK after Apply or OK, else CPSUI_CANCEL

    HWND window() const override;
    void Run(const std::function<void()>& action) const override;

private:
    HWND Frame() const;
    void ClickSheetButton(int id) const;

    std::unique_ptr<SheetThread> thread_;
};

}  // namespace host
