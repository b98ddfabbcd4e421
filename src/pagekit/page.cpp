/*
 * Runs a property page as the owner of its tabs. The page object is stored in the dialog's
 * DWLP_USER slot at WM_INITDIALOG and deleted at WM_DESTROY. In between, it handles tab buttons,
 * sheet notifications, help and painting itself and offers other messages to the current tab.
 * Collect has the tab move its input into the records and Store saves them; bApplyActive_
 * remembers that a change awaits saving. While busy_ is set, commands are ignored, because the
 * page itself is then working the controls.
 */
#include "pagekit/page.h"

#include <htmlhelp.h>

#include <algorithm>
#include <array>

#include "model/driver_paths.h"
#include "pagekit/pictures.h"
#include "platform/module.h"
#include "resources/control_ids.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kInterfaceLog;

// The order matters: AddTab hands the buttons out in this order, and the place in the list is the
// number that OnTabClicked receives.
constexpr std::array kTabButtons{IDC_TABSCHALTER_1, IDC_TABSCHALTER_2, IDC_TABSCHALTER_3, IDC_TABSCHALTER_4};
constexpr std::array kFrameControls{IDC_HELP_BUTTON, IDC_FRAME, IDC_LIMIT_FRAME, IDC_LIMIT_LINE};
constexpr size_t kLongestTabCaption = 34;

template <class Range>
bool IsAmong(int id, const Range& ids) {
    return std::ranges::find(ids, id) != ids.end();
}

bool IsIcon(const Dialog& dialog, int id) {
    // The class of control is asked for first, since the low style bits mean something else for
    // buttons or edit fields than for statics.
    return (dialog.Send(id, WM_GETDLGCODE) & DLGC_STATIC) &&
           (GetWindowLongW(dialog.Control(id), GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

// The help viewer's window runs on a thread of its own and can outlive the sheet. Unloading the plug-in must not take
// the viewer's code away under it.
void KeepHelpViewerLoaded() {
    HMODULE viewer = nullptr;
    // A pinned module stays loaded until the process ends, so no handle has to be kept or
    // released.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, L"hhctrl.ocx", &viewer);
}

// The device context of one WM_PAINT.
class Painting {
public:
    explicit Painting(HWND window) : window_(window), dc_(BeginPaint(window, &state_)) {}
    ~Painting() { EndPaint(window_, &state_); }
    HDC dc() const { return dc_; }

private:
    HWND window_;
    // Must stay declared before dc_. Members are initialised in this order, and clearing the
    // structure after BeginPaint had filled it would leave EndPaint without its data.
    PAINTSTRUCT state_{};
    HDC dc_;
};

}  // namespace

LONG_PTR AddPage(const PROPSHEETUI_INFO& info, const SheetRecord& sheet, const PageTemplate& page, DLGPROC procedure,
                 void* record) {
    // Kept in a variable because pszTitle only points to the text, which has to last until the
    // page has been added.
    const std::wstring title = GetResourceString(page.title, sheet.dwSprachOffset);
    PropertySheetPage added{};
    added.page.dwSize = sizeof added;
    added.page.dwFlags = PSP_USETITLE | (sheet.ShowHelpButton ? PSP_HASHELP : 0);
    added.page.hInstance = ghModule;
    added.page.pszTemplate = MAKEINTRESOURCEW(page.dialog);
    added.page.pszTitle = title.c_str();
    added.page.pfnDlgProc = procedure;
    added.page.lParam = reinterpret_cast<LPARAM>(record);

    const LONG_PTR result =
        info.pfnComPropSheet(info.hComPropSheet, CPSFUNC_ADD_PROPSHEETPAGEW, reinterpret_cast<LPARAM>(&added), 0);
    kLog(L"%s() pfnComPropSheet returned %d.", page.adder, result);
    return result;
}

Page::Page(HWND window, const SheetRecord& sheet, PageOptions options)
    : dialog(window), sheet(sheet), options(std::move(options)) {
    // Runs before the constructor of a derived page adds tabs, so places and texts are recorded as
    // the template has them. RestoreTemplatePlaces relies on that.
    for (const int id : dialog.ControlIds()) {
        if (IsAmong(id, kTabButtons) || IsAmong(id, kFrameControls)) continue;
        rowControls_[id] = {dialog.BoxOf(id), dialog.GetText(id), !IsIcon(dialog, id)};
    }
}

void Page::Attach(std::unique_ptr<Page> page) {
    HWND window = page->dialog.Window();
    // From here on the window owns the page, and Dispatch takes it back at WM_DESTROY.
    SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(page.release()));
}

INT_PTR Page::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* page = reinterpret_cast<Page*>(GetWindowLongPtrW(window, DWLP_USER));
    // A dialog receives messages such as WM_SETFONT before WM_INITDIALOG, when no page is attached
    // yet.
    if (!page) return FALSE;
    if (message != WM_DESTROY) return page->HandleMessage(message, wParam, lParam);

    const std::unique_ptr<Page> ending(page);
    // The slot is cleared before the page is deleted at the end of the scope, so a message sent
    // during its destruction finds no page.
    SetWindowLongPtrW(window, DWLP_USER, 0);
    return FALSE;
}

INT_PTR Page::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            Open();
            return TRUE;
        case WM_COMMAND:
            return HandleCommand(LOWORD(wParam), HIWORD(wParam));
        case WM_NOTIFY:
            return HandleNotification(reinterpret_cast<const NMHDR*>(lParam)->code);
        case WM_HELP:
            ShowHelp();
            return TRUE;
        case WM_PAINT:
            Paint();
            return TRUE;
        case WM_CTLCOLORDLG:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return reinterpret_cast<INT_PTR>(BackgroundOf(reinterpret_cast<HWND>(lParam)));
        default:
            return current_ && !busy_ && current_->tab->HandleMessage(message, wParam, lParam);
    }
}

bool Page::HandleCommand(int control, WORD code) {
    if (busy_) return false;
    if (control == IDC_HELP_BUTTON) {
        ShowHelp();
        return true;
    }
    for (const TabEntry& entry : tabs_) {
        // A click on an inert button passes this loop and goes to the current tab like other
        // commands.
        if (entry.info.buttonId != control || entry.info.button != TabButton::Opens || code != BN_CLICKED) continue;
        // Read before the switch, after which LastInput() would answer for the new tab.
        const int lastInput = LastInput();
        SwitchTo(entry);
        OnTabClicked(std::ranges::find(kTabButtons, control) - kTabButtons.begin() + 1, lastInput);
        return true;
    }
    // Reject() looks at this flag while the tab handles the command, to leave the focus alone when
    // it is moving on.
    losingFocus_ = code == EN_KILLFOCUS;
    const bool handled = current_ && current_->tab->HandleCommand(control, code);
    losingFocus_ = false;
    return handled;
}

bool Page::HandleNotification(UINT code) {
    LONG_PTR result = PSNRET_NOERROR;
    switch (code) {
        case PSN_SETACTIVE:
            Activate();
            break;
        case PSN_KILLACTIVE:
            Deactivate();
            break;
        case PSN_APPLY:
            if (!Apply()) result = PSNRET_INVALID;
            break;
        case PSN_HELP:
            ShowHelp();
            break;
        default:
            return false;
    }
    // A dialog procedure hands the answer to a notification over in DWLP_MSGRESULT; its own return
    // value merely says that the message was handled. PSNRET_INVALID makes the sheet stay open.
    SetWindowLongPtrW(dialog.Window(), DWLP_MSGRESULT, result);
    return true;
}

// Tabs have to be added before the page opens: current_ points into tabs_, and a growing vector
// moves its entries. The returned reference stays valid, as the tab itself lives on the heap.
Tab& Page::AddTab(TabInfo info, std::unique_ptr<Tab> tab) {
    if (!info.buttonId && info.button != TabButton::Hidden) {
        // Counts the tabs that have a button, so hidden ones use none up: after one visible and
        // one hidden tab, the next gets the second button. A fifth button makes at() throw.
        info.buttonId = kTabButtons.at(std::ranges::count_if(tabs_, [](const TabEntry& t) { return t.info.buttonId; }));
    }
    tabs_.push_back({std::move(info), std::move(tab)});
    return *tabs_.back().tab;
}

// A sheet makes a page's window only to show it, so the activation that follows finds the tab built.
void Page::Open() {
    active_ = true;
    for (const int id : dialog.ControlIds()) {
        // Starts with everything but the frame hidden; the tab that opens shows its own controls.
        dialog.Show(id, id == IDC_FRAME);
    }
    for (const TabEntry& entry : tabs_) {
        if (entry.info.button == TabButton::Hidden) continue;
        dialog.Show(entry.info.buttonId, true);
        dialog.Enable(entry.info.buttonId, entry.info.button != TabButton::Disabled);
    }
    // Without a wanted number each entry is compared with itself, so the first tab matches. After
    // OpenOn(3) only a tab numbered 3 does.
    const auto first = std::ranges::find_if(
        tabs_, [&](const TabEntry& entry) { return entry.info.number == firstTab_.value_or(entry.info.number); });
    if (first != tabs_.end()) SwitchTo(*first);
}

// The old tab is collected and left while current_ still points to it, since Collect() works on
// the current tab. The stored tab number and the captions follow the new one before it is entered
// and built.
void Page::SwitchTo(const TabEntry& entry) {
    options.log(L"CheckApplyButton(%d) bApplyActive: %d, wEditfeld: %d", entry.info.number, bApplyActive_, LastInput());
    if (current_) {
        if (bApplyActive_) Collect();
        current_->tab->Leave();
    }
    current_ = &entry;
    if (options.dwAnzeigeMode) options.dwAnzeigeMode->Set(entry.info.number);
    ShowCaptions();
    entry.tab->Enter();
    entry.tab->Build();
}

void Page::ShowCaptions() const {
    for (const TabEntry& entry : tabs_) {
        if (entry.info.button == TabButton::Hidden) continue;
        const std::wstring caption = Say(entry.info.caption);
        const bool framed = &entry == current_ && options.framesCurrentCaption;
        dialog.SetText(entry.info.buttonId, framed ? Cut(L"[ " + caption + L" ]", kLongestTabCaption) : caption);
    }
}

void Page::Activate() {
    // A sheet may activate the page that is active already; what was typed there has not been collected yet.
    const bool returning = !std::exchange(active_, true);
    ShowCaptions();
    if (current_ && returning && options.rebuildsOnActivation) current_->tab->Build();
    OnActivated();
}

void Page::Deactivate() {
    // Collecting comes before Leave() and before OnDeactivated(), which may count on complete
    // records. Apply() later sees from active_ that this has been done.
    if (bApplyActive_ || options.storing == Storing::OnEveryApply) Collect();
    if (current_) current_->tab->Leave();
    OnDeactivated();
    active_ = false;
    if (std::exchange(helpOpened_, false)) HtmlHelpW(nullptr, nullptr, HH_CLOSE_ALL, 0);
}

void Page::Collect() {
    if (!current_) return;
    // Correcting fields sets their texts, and the notifications from that would otherwise be taken
    // for typing.
    const Busy busy(*this);
    current_->tab->Collect();
    current_->tab->ShowLimitLine({});
}

bool Page::Apply() {
    if (!bApplyActive_ && options.storing == Storing::WhenChanged) return true;

    // A page that was left has been collected then. Its controls may be stale by now, and would undo what another
    // page has set since.
    if (active_) Collect();
    const Busy busy(*this);
    if (current_) current_->tab->PrepareStore();
    // Store() runs even without a change if the page stores on every Apply, but its failure is
    // reported only when a change would be lost. The change mark then stays, so the next Apply
    // tries again.
    if (!Store() && bApplyActive_) {
        ShowMessage(Text::SaveFailed, Text::Error, MB_ICONERROR);
        return false;
    }
    bApplyActive_ = false;
    if (options.storing == Storing::OnEveryApply) PropSheet_UnChanged(GetParent(dialog.Window()), dialog.Window());
    return true;
}

void Page::MarkChanged() {
    // Correcting a stored value into its range is no change by a user who may not make any.
    if (!MayChange()) return;
    bApplyActive_ = true;
    PropSheet_Changed(GetParent(dialog.Window()), dialog.Window());
}

void Page::Reject(int edit) const {
    // Taking the focus back as it leaves would swallow the click on Cancel.
    if (losingFocus_) return;
    dialog.FocusAndSelect(edit);
    MessageBeep(MB_ICONHAND);
}

int Page::ShowMessage(const Wording& text, const Wording& caption, UINT style) const {
    return MessageBoxW(dialog.Window(), Say(text).c_str(), Say(caption).c_str(), style);
}

void Page::ShowHelp() {
    if (!current_ || current_->info.helpContext == kNoHelp) return;
    const std::wstring file = GetHelpFileName_new(sheet.Printer(), sheet.dwSprachOffset);
    const DWORD context = current_->info.helpContext;
    KeepHelpViewerLoaded();
    if (context == kHelpStartPage) {
        HtmlHelpW(dialog.Window(), file.c_str(), HH_DISPLAY_TOPIC, 0);
    } else {
        HtmlHelpW(dialog.Window(), file.c_str(), HH_HELP_CONTEXT, context);
    }
    helpOpened_ = true;
}

void Page::RestoreTemplatePlaces() const {
    for (const auto& [id, inTemplate] : rowControls_) {
        if (dialog.BoxOf(id) != inTemplate.box) dialog.Move(id, inTemplate.box);
    }
}

void Page::UpdatePicture() {
    const std::optional<int> wanted = current_ ? current_->tab->Picture() : std::nullopt;
    // Repainting is limited to a real change of picture. The area is erased as well, because the
    // new picture may be none at all.
    if (std::exchange(picture_, wanted) == wanted) return;
    const RECT area = SettingPictureRect();
    InvalidateRect(dialog.Window(), &area, TRUE);
}

HBRUSH Page::BackgroundOf(HWND control) const {
    HBRUSH own = current_ ? current_->tab->Background(GetDlgCtrlID(control)) : nullptr;
    // Statics and check boxes would show the grey dialog colour on the white page without a brush.
    // Stock objects need no deletion.
    return own ? own : static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

void Page::Paint() const {
    const Painting painting(dialog.Window());
    if (picture_) {
        const RECT area = SettingPictureRect();
        LoadOwnBitmap(ghModule, painting.dc(), *picture_, {area.left, area.top}, PictureSize::Full);
    }
    // The tab paints last and so may draw over the picture.
    if (current_) current_->tab->Paint(painting.dc());
}

}  // namespace zt
