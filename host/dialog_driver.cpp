/*
 * Operates a dialog as a user would, by sending messages to its controls, and reads its state
 * back. Control finds a window by its id or throws; input to a control also passes Usable, which
 * refuses what is hidden or disabled, while the reading methods do without that. Run wraps the
 * actions and paints the dialog afterwards, so that the next step sees it up to date. The focus
 * belongs to a thread, so the methods that set or ask for it have to run on the dialog's own.
 */
#include "host/dialog_driver.h"

#include <stdexcept>

#include "host/task_window.h"
#include "support/text.h"

namespace host {
namespace {

// Combo boxes and list boxes take the same requests under different numbers.
struct ListMessages {
    UINT count, textLength, text, selection, select, itemData;
    std::vector<WORD> notices;  // of a choice, in their order
};

ListMessages MessagesOf(HWND list) {
    // Whatever isn't a list box is treated as a combo box.
    if (zt::EqualIgnoringCase(ClassName(list), WC_LISTBOXW)) {
        return {LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_GETCURSEL, LB_SETCURSEL, LB_GETITEMDATA, {LBN_SELCHANGE}};
    }
    return {CB_GETCOUNT,
            CB_GETLBTEXTLEN,
            CB_GETLBTEXT,
            CB_GETCURSEL,
            CB_SETCURSEL,
            CB_GETITEMDATA,
            {CBN_SELENDOK, CBN_SELCHANGE}};
}

[[noreturn]] void Refuse(int id, const std::wstring& reason) {
    throw std::runtime_error(zt::Format("control %d %s", id, zt::Narrow(reason, CP_UTF8)));
}

std::wstring TextOf(HWND window) {
    // The reported length can be greater than the text, so the string is cut to the number of
    // characters really copied.
    std::wstring text(GetWindowTextLengthW(window), L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

}  // namespace

void DialogDriver::Focus(int id) {
    Run([&] { SetFocus(Usable(Control(id))); });
}

void DialogDriver::Click(int id) {
    Run([&] { ClickOn(Control(id)); });
}

void DialogDriver::Choose(int id, int index) {
    Run([&] {
        HWND list = Control(id);
        SetFocus(Usable(list));
        const ListMessages messages = MessagesOf(list);
        // With three items 0 to 2 are accepted. The check is needed because -1 would not fail but
        // clear the selection.
        if (index < 0 || index >= SendMessageW(list, messages.count, 0, 0)) {
            Refuse(id, zt::Format(L"has no item %d", index));
        }
        SendMessageW(list, messages.select, index, 0);
        // Selecting by message notifies nobody, so the parent is told here what a user's choice
        // would have told it; without this the dialog wouldn't react.
        for (const WORD notice : messages.notices) {
            SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(id, notice), reinterpret_cast<LPARAM>(list));
        }
    });
}

void DialogDriver::Choose(int id, const std::wstring& item) {
    const auto items = Items(id);
    // Needs the exact text; of several equal items the first is chosen.
    const auto found = std::ranges::find(items, item);
    if (found == items.end()) Refuse(id, L"has no item \"" + item + L'"');
    Choose(id, static_cast<int>(found - items.begin()));
}

void DialogDriver::Type(int id, const std::wstring& text) {
    Run([&] {
        // With everything selected the first key replaces the old text. An empty text sends one
        // backspace instead, which deletes the selection.
        HWND edit = SelectAllIn(id);
        for (const wchar_t key : text.empty() ? L"\b" : text)
            SendMessageW(edit, WM_CHAR, key, 0);
    });
}

void DialogDriver::Paste(int id, const std::wstring& text) {
    // The text arrives in one piece and without WM_CHAR, so code that checks single keys sees it
    // only through Type.
    Run([&] { SendMessageW(SelectAllIn(id), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str())); });
}

void DialogDriver::PressTab() {
    Run([&] {
        // The key is handed straight to the dialog handling of the outermost window, so the focus
        // can also move from the page to the controls of the sheet around it.
        MSG key{.hwnd = GetFocus(), .message = WM_KEYDOWN, .wParam = VK_TAB};
        IsDialogMessageW(GetAncestor(window(), GA_ROOT), &key);
    });
}

void DialogDriver::PressF1() {
    Run([&] {
        // Without a focused control inside the dialog, the dialog itself is asked for help.
        HWND target = IsChild(window(), GetFocus()) ? GetFocus() : window();
        const HELPINFO help{.cbSize = sizeof help,
                            .iContextType = HELPINFO_WINDOW,
                            .iCtrlId = GetDlgCtrlID(target),
                            .hItemHandle = target};
        SendMessageW(target, WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
    });
}

void DialogDriver::MoveMouse(POINT place) {
    Run([&] {
        // The pretended cursor is placed first, so that a handler asking for the position gets the
        // one that the message carries.
        PutCursorAt(place);
        SendMessageW(window(), WM_MOUSEMOVE, 0, MAKELPARAM(place.x, place.y));
    });
}

void DialogDriver::TurnWheel(POINT place, int notches) {
    Run([&] {
        // The wheel message carries screen coordinates, unlike WM_MOUSEMOVE, which takes those of
        // the client area.
        const POINT onScreen = PutCursorAt(place);
        // One message per notch, with the direction in its sign: -3 sends three messages of
        // -WHEEL_DELTA, and 0 only places the cursor.
        const WPARAM notch = MAKEWPARAM(0, notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA);
        for (int turned = 0; turned < std::abs(notches); ++turned) {
            SendMessageW(window(), WM_MOUSEWHEEL, notch, MAKELPARAM(onScreen.x, onScreen.y));
        }
    });
}

std::wstring DialogDriver::Title() const {
    return TextOf(GetAncestor(window(), GA_ROOT));
}

std::wstring DialogDriver::Text(int id) const {
    return TextOf(Control(id));
}

bool DialogDriver::Visible(int id) const {
    return IsWindowVisible(Control(id));
}

bool DialogDriver::Enabled(int id) const {
    return IsWindowEnabled(Control(id));
}

bool DialogDriver::Checked(int id) const {
    // The undetermined third state counts as not checked.
    return SendMessageW(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::vector<std::wstring> DialogDriver::Items(int id) const {
    HWND list = Control(id);
    const ListMessages messages = MessagesOf(list);
    std::vector<std::wstring> items(SendMessageW(list, messages.count, 0, 0));
    for (size_t index = 0; index < items.size(); ++index) {
        // The length leaves out the terminator, which LB_GETTEXT and CB_GETLBTEXT write as well;
        // it falls on the string's own.
        items[index].resize(SendMessageW(list, messages.textLength, index, 0));
        SendMessageW(list, messages.text, index, reinterpret_cast<LPARAM>(items[index].data()));
    }
    return items;
}

int DialogDriver::Selection(int id) const {
    // Yields -1 when nothing is selected.
    return static_cast<int>(SendMessageW(Control(id), MessagesOf(Control(id)).selection, 0, 0));
}

LPARAM DialogDriver::ItemData(int id, int index) const {
    return SendMessageW(Control(id), MessagesOf(Control(id)).itemData, index, 0);
}

RECT DialogDriver::Rect(int id) const {
    RECT area{};
    GetWindowRect(Control(id), &area);
    // Converts both corners from screen to client coordinates, treating the rectangle as two
    // points.
    MapWindowPoints(nullptr, window(), reinterpret_cast<POINT*>(&area), 2);
    return area;
}

POINT DialogDriver::Centre(int id) const {
    const RECT area = Rect(id);
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

int DialogDriver::Focused() const {
    int id = 0;
    Run([&] { id = GetDlgCtrlID(GetFocus()); });
    return id;
}

std::vector<int> DialogDriver::VisibleControls() const {
    std::vector<int> ids;
    // Walks the direct children in their stacking order, which is also the order in which Tab
    // visits them.
    for (HWND control = GetWindow(window(), GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        if (IsWindowVisible(control)) ids.push_back(GetDlgCtrlID(control));
    }
    return ids;
}

std::vector<int> DialogDriver::TabOrder() const {
    std::vector<int> ids = VisibleControls();
    // Keeps the order and drops what Tab would skip.
    std::erase_if(ids, [&](int id) { return !Enabled(id) || !(GetWindowLongW(Control(id), GWL_STYLE) & WS_TABSTOP); });
    return ids;
}

Screenshot DialogDriver::TakeScreenshot() const {
    Screenshot shot;
    Run([&] { shot = Screenshot::Of(window()); });
    return shot;
}

RECT DialogDriver::InPixels(RECT dialogUnits) const {
    // The size of a dialog unit depends on the dialog's font, so only the window itself can
    // convert.
    Run([&] { MapDialogRect(window(), &dialogUnits); });
    return dialogUnits;
}

HWND DialogDriver::Control(int id) const {
    HWND control = GetDlgItem(window(), id);
    if (!control) Refuse(id, L"does not exist");
    return control;
}

void DialogDriver::Run(const std::function<void()>& action) const {
    // If the action throws, nothing is painted. It may also close the dialog, which is why
    // PaintNow first asks whether the window still exists.
    action();
    PaintNow(dialog_);
}

HWND DialogDriver::Usable(HWND control) {
    if (!IsWindowVisible(control)) Refuse(GetDlgCtrlID(control), L"is hidden");
    if (!IsWindowEnabled(control)) Refuse(GetDlgCtrlID(control), L"is disabled");
    return control;
}

void DialogDriver::ClickOn(HWND control) {
    RECT area{};
    // A client area starts at 0, so half its size is the middle: 80 by 20 gives the point 40, 10.
    GetClientRect(Usable(control), &area);
    const LPARAM centre = MAKELPARAM(area.right / 2, area.bottom / 2);
    // A button counts as clicked when it is released over itself, so both messages are needed.
    // They are sent, not posted: the method goes on only when the click has been handled.
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    SendMessageW(control, WM_LBUTTONUP, 0, centre);
}

void DialogDriver::PaintNow(HWND window) {
    if (IsWindow(window)) RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

HWND DialogDriver::SelectAllIn(int id) const {
    HWND edit = Usable(Control(id));
    // The messages that follow don't depend on a keyboard, so a field that a user can't edit has
    // to be refused here.
    if (GetWindowLongW(edit, GWL_STYLE) & ES_READONLY) Refuse(id, L"is read-only");
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    return edit;
}

POINT DialogDriver::PutCursorAt(POINT place) {
    ClientToScreen(window(), &place);
    // Remains in force after the method returns, until the next call replaces it, so later
    // questions get the same place. The lambda copies the point after its conversion, as
    // GetCursorPos reports screen coordinates.
    cursor_ = REDIRECT_IMPORT(GetCursorPos, [place](auto, POINT* position) {
        *position = place;
        return TRUE;
    });
    return place;
}

}  // namespace host
