#include "pagekit/dialog.h"

#include <array>
#include <ranges>

#include "pagekit/screen.h"
#include "support/log.h"
#include "support/log_modules.h"
#include "support/number.h"

namespace zt {
namespace {

constexpr const Log& kLog = kLibraryLog;

// Eight dialog units down, in pixels, for the dialog font of a screen of 96 dpi: the font for which the pages' pixel
// places are written.
constexpr int kStandardLineUnit = 13;

int LineUnitOf(HWND dialog) {
    RECT line{.bottom = 8};
    return MapDialogRect(dialog, &line) && line.bottom > 0 ? line.bottom : kStandardLineUnit;
}

}  // namespace

int ScaledFrom96Dpi(int pixels, int dpi) {
    return RoundToWord(pixels * (static_cast<double>(dpi) / kStandardDpi));
}

Dialog::Dialog(HWND window) : window_(window), lineUnit_(LineUnitOf(window)) {
    for (HWND control = GetWindow(window, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        controls_.emplace(GetDlgCtrlID(control), control);
    }
}

HWND Dialog::Control(int id) const {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

std::vector<int> Dialog::ControlIds() const {
    const auto ids = std::views::keys(controls_);
    return {ids.begin(), ids.end()};
}

LRESULT Dialog::Send(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageW(Control(id), message, wParam, lParam);
}

std::wstring Dialog::GetText(int id) const {
    std::wstring text(GetWindowTextLengthW(Control(id)) + 1, L'\0');
    text.resize(GetWindowTextW(Control(id), text.data(), text.size()));
    return text;
}

void Dialog::SetText(int id, const std::wstring& text) const {
    if (GetText(id) != text) SetWindowTextW(Control(id), text.c_str());
}

void Dialog::Show(int id, bool shown) const {
    HWND control = Control(id);
    const bool isShown = GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE;
    if (isShown != shown) ShowWindow(control, shown ? SW_SHOWNA : SW_HIDE);
}

void Dialog::Enable(int id, bool enabled) const {
    if (static_cast<bool>(IsWindowEnabled(Control(id))) != enabled) EnableWindow(Control(id), enabled);
}

void Dialog::FocusAndSelect(int edit) const {
    SetFocus(Control(edit));
    Send(edit, EM_SETSEL, 0, -1);
}

bool Dialog::IsList(int id) const {
    std::array<wchar_t, 16> className{};
    GetClassNameW(Control(id), className.data(), className.size());
    return EqualIgnoringCase(className.data(), WC_COMBOBOXW);
}

void Dialog::ClearList(int list) const {
    Send(list, CB_RESETCONTENT);
}

void Dialog::AddEntry(int list, const std::wstring& text, LONG value) const {
    const LRESULT index = Send(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    Send(list, CB_SETITEMDATA, index, value);
}

std::optional<LONG> Dialog::Chosen(int list) const {
    const LRESULT index = Send(list, CB_GETCURSEL);
    if (index == CB_ERR) return std::nullopt;
    return static_cast<LONG>(Send(list, CB_GETITEMDATA, index));
}

void Dialog::Choose(int list, LONG value) const {
    const LRESULT count = Send(list, CB_GETCOUNT);
    LRESULT index = 0;
    while (index < count && Send(list, CB_GETITEMDATA, index) != value) {
        ++index;
    }
    Send(list, CB_SETCURSEL, index < count ? index : -1);
}

Box Dialog::BoxOf(int id) const {
    RECT rect{};
    GetWindowRect(Control(id), &rect);
    MapWindowPoints(HWND_DESKTOP, window_, reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Every move is logged as placing in pixels logs it, except on the screen for which the pages' places are written.
void Dialog::Move(int id, const Box& devicePixels) const {
    if (ScreenDpi() != kStandardDpi) {
        kLog(L"SetWindowPosEx(%d) x: %d, y: %d, cx: %d, cy: %d ", id, devicePixels.x, devicePixels.y,
             devicePixels.width, devicePixels.height);
    }
    Box box = devicePixels;
    if (IsList(id)) {
        // The height given to a list is that of its dropped state, which is to stay.
        RECT dropped{};
        Send(id, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
        box.height = dropped.bottom - dropped.top;
    }
    SetWindowPos(Control(id), nullptr, box.x, box.y, box.width, box.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Dialog::SetWindowPosEx(int id, const Box& at96Dpi) const {
    const int dpi = ScreenDpi();
    Move(id, {ScaledFrom96Dpi(at96Dpi.x, dpi), DownFrom96Dpi(at96Dpi.y), ScaledFrom96Dpi(at96Dpi.width, dpi),
              DownFrom96Dpi(at96Dpi.height)});
}

int Dialog::DownFrom96Dpi(int pixels) const {
    return RoundToWord(pixels * (static_cast<double>(lineUnit_) / kStandardLineUnit));
}

}  // namespace zt
