/*
 * Plays a user by sending the sheet's windows the messages that real input would cause.
 * WorkEveryTab goes down from the pages to their tabs and to single controls, while Press works
 * one button. Both run inside RunUnseen, which hides the sheet first. The choices come from the
 * caller's Dice, so one more draw or another order changes all that follows for a seed.
 */
#include "tests/robustness/careless_user.h"

#include "host/task_window.h"
#include "support/text.h"

namespace zt {
namespace {

constexpr int kTabButtons[] = {6070, 6075, 6080, 6085};
constexpr int kInputsPerTab = 2;

// By its style, since the hidden sheet hides it too.
bool IsOffered(HWND control) {
    return (GetWindowLongW(control, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

// CB_SETCURSEL, LB_SETCURSEL and BM_SETCHECK raise no notification of their own, so the parent has
// to be told separately.
void Notify(HWND control, WORD code) {
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

std::vector<HWND> InputsOf(HWND page) {
    std::vector<HWND> inputs;
    const auto visit = [](HWND control, LPARAM found) {
        const bool input = IsOffered(control) && (GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP);
        // The tab buttons are left out because WorkPage presses them itself; pressed here, they
        // would change the tab in the middle of WorkTab.
        if (input && !std::ranges::count(kTabButtons, GetDlgCtrlID(control))) {
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(control);
        }
        return TRUE;
    };
    EnumChildWindows(page, visit, reinterpret_cast<LPARAM>(&inputs));
    return inputs;
}

void Work(HWND control, Dice& dice) {
    const std::wstring kind = host::ClassName(control);
    if (EqualIgnoringCase(kind, WC_EDITW)) {
        Notify(control, EN_SETFOCUS);
        SetWindowTextW(control, Widen(AnyExtremeNumber(dice)).c_str());
        Notify(control, EN_KILLFOCUS);
    } else if (EqualIgnoringCase(kind, WC_COMBOBOXW)) {
        // In an empty list Below(0) gives 0, which selects nothing, but the notifications still go
        // out.
        SendMessageW(control, CB_SETCURSEL, dice.Below(SendMessageW(control, CB_GETCOUNT, 0, 0)), 0);
        Notify(control, CBN_SELENDOK);
        Notify(control, CBN_SELCHANGE);
    } else if (EqualIgnoringCase(kind, WC_LISTBOXW)) {
        SendMessageW(control, LB_SETCURSEL, dice.Below(SendMessageW(control, LB_GETCOUNT, 0, 0)), 0);
        Notify(control, LBN_SELCHANGE);
    } else {
        SendMessageW(control, BM_SETCHECK, !SendMessageW(control, BM_GETCHECK, 0, 0), 0);
        Notify(control, BN_CLICKED);
    }
}

void WorkTab(HWND page, Dice& dice) {
    // Sent directly, since Windows asks no hidden window to paint.
    SendMessageW(page, WM_PAINT, 0, 0);
    for (int count = 0; count < kInputsPerTab; ++count) {
        // The inputs are collected anew each time, as working one may show, hide or disable
        // others.
        if (const auto inputs = InputsOf(page); !inputs.empty()) Work(dice.AnyOf(inputs), dice);
    }
}

bool IsCurrentTab(HWND button) {
    // Room for one character and the terminator: "[Fonts]" arrives as "[".
    std::array<wchar_t, 2> caption{};
    GetWindowTextW(button, caption.data(), caption.size());
    return caption[0] == L'[';
}

void WorkPage(HWND page, Dice& dice) {
    WorkTab(page, dice);
    for (const int id : kTabButtons) {
        HWND button = GetDlgItem(page, id);
        if (!IsOffered(button) || IsCurrentTab(button)) continue;
        Notify(button, BN_CLICKED);
        WorkTab(page, dice);
    }
}

void RunUnseen(host::SheetDriver& sheet, const std::function<void()>& action) {
    // Lives until the run is over, so calls to place a window report success and move nothing.
    const auto unplaced = REDIRECT_IMPORT(SetWindowPos, [](auto...) { return TRUE; });
    sheet.Run([&] {
        ShowWindow(sheet.sheet().window(), SW_HIDE);
        action();
    });
}

}  // namespace

void Press(host::SheetDriver& sheet, int page, int button) {
    RunUnseen(sheet, [&] {
        sheet.GoToPage(page);
        Notify(sheet.Control(button), BN_CLICKED);
    });
}

void WorkEveryTab(host::SheetDriver& sheet, Dice& dice) {
    RunUnseen(sheet, [&] {
        for (const int page : sheet.Pages()) {
            sheet.GoToPage(page);
            WorkPage(sheet.window(), dice);
        }
        SendMessageW(sheet.sheet().window(), WM_COMMAND, IDOK, 0);
    });
}

}  // namespace zt
