/*
 * Drives an open property sheet from another thread: each action goes as a closure through Run to
 * the sheet's own thread and is followed by a second call that repaints the frame. Lookups such as
 * the current page or the clickable tabs read the windows directly. Frame throws once the sheet
 * has closed, so whatever uses it needs an open sheet, while the page list comes from the Sheet
 * object and needs no window.
 */
#include "host/sheet_driver.h"

#include <stdexcept>

#include "support/text.h"

namespace host {

SheetDriver::SheetDriver(const Plugin& plugin, const SamplePrinter& printer, SheetKind kind, DWORD flags)
    : thread_(std::make_unique<SheetThread>(plugin, printer, kind, flags)) {
    // The corner keeps the sheet away from the real pointer, which rests in the middle of a virtual display.
    SheetDriver::Run([&] { SetWindowPos(Frame(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER); });
}

void SheetDriver::GoToPage(int templateId) {
    const std::vector<int> pages = Pages();
    const auto page = std::ranges::find(pages, templateId);
    if (page == pages.end()) throw std::runtime_error(zt::Format("the sheet has no page %d", templateId));
    if (CurrentPage() == templateId) return;
    // The place in Pages() doubles as the sheet's page index, so the third template id selects
    // index 2.
    const ptrdiff_t index = page - pages.begin();
    Run([&] {
        // Moving the focus first makes the control that had it handle the loss while its page is
        // still current.
        SetFocus(PropSheet_GetTabControl(Frame()));
        PropSheet_SetCurSel(Frame(), nullptr, index);
    });
}

void SheetDriver::ClickTab(int tab) {
    // Tab 2 reads index 1, which is 6075. Tab 0 or 5 is out of range, and at() throws.
    Click(kTabButtons.at(tab - 1));
}

bool SheetDriver::CanApply() const {
    return IsWindowEnabled(GetDlgItem(Frame(), kApplyButton));
}

bool SheetDriver::HasHelpButton() const {
    return IsWindowVisible(GetDlgItem(Frame(), IDHELP));
}

std::vector<int> SheetDriver::Pages() const {
    std::vector<int> ids;
    for (const PageInfo& page : sheet().pages())
        ids.push_back(page.templateId);
    return ids;
}

std::vector<std::wstring> SheetDriver::PageTitles() const {
    std::vector<std::wstring> titles;
    for (const PageInfo& page : sheet().pages())
        titles.push_back(page.title);
    return titles;
}

int SheetDriver::CurrentPage() const {
    return Pages().at(PropSheet_HwndToIndex(Frame(), window()));
}

std::vector<int> SheetDriver::Tabs() const {
    std::vector<int> tabs;
    for (int tab = 1; const int id : kTabButtons) {
        HWND button = GetDlgItem(window(), id);
        if (IsWindowVisible(button) && IsWindowEnabled(button)) tabs.push_back(tab);
        // Counts skipped buttons too, so the numbers fit ClickTab: with only 6075 hidden the
        // result is 1, 3, 4.
        ++tab;
    }
    return tabs;
}

Screenshot SheetDriver::TakeSheetScreenshot() const {
    Screenshot shot;
    Run([&] { shot = Screenshot::Of(Frame()); });
    return shot;
}

HWND SheetDriver::window() const {
    return PropSheet_GetCurrentPageHwnd(Frame());
}

void SheetDriver::Run(const std::function<void()>& action) const {
    // Taken before the action, because the action may close the sheet and Frame() would then
    // throw.
    HWND frame = Frame();
    thread_->Call(action);
    // A second turn of the loop lets posted messages through first, and waits out a sheet that is closing.
    thread_->Call([&] { PaintNow(frame); });
}

HWND SheetDriver::Frame() const {
    if (!IsOpen()) throw std::runtime_error("the sheet is closed");
    return sheet().window();
}

void SheetDriver::ClickSheetButton(int id) const {
    Run([&] {
        // Checked on the sheet's thread just before the click; Call carries the exception back to
        // the caller.
        if (id == kApplyButton && !CanApply()) throw std::runtime_error("Apply is disabled: no page holds a change");
        ClickOn(GetDlgItem(Frame(), id));
    });
}

}  // namespace host
