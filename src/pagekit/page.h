// The pattern of all property pages: tab buttons, change notice, Apply, help, rights and the white background.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "pagekit/dialog.h"
#include "pagekit/sheet_records.h"
#include "pagekit/tab.h"
#include "platform/guard.h"
#include "support/log.h"

namespace zt {

enum class Storing {
    WhenChanged,
    OnEveryApply,  // and the tab is collected whenever the page is left
};

// The ways in which pages differ.
struct PageOptions {
    Log log;
    DWORD right = 0;  // what the user needs to change anything
    Storing storing = Storing::WhenChanged;
    bool rebuildsOnActivation = true;    // to show what other pages changed meanwhile
    bool correctsFieldWhenLeft = false;  // else a number is corrected once another is worked on, or it is collected
    bool framesCurrentCaption = true;    // "[ Layout ]"
    std::optional<Field> dwAnzeigeMode;  // a stored field that follows the number of the current tab
};

enum class TabButton { Opens, Inert, Disabled, Hidden };

inline constexpr DWORD kNoHelp = 0;
inline constexpr DWORD kHelpStartPage = MAXDWORD;

struct TabInfo {
    WORD number = 1;
    Wording caption;
    DWORD helpContext = kNoHelp;
    TabButton button = TabButton::Opens;
    int buttonId = 0;  // the next free button unless given
};

// A page lives as long as its window. A class derived from it adds its tabs in its constructor and says how to store.
class Page {
public:
    // Marks the time in which the page itself works its controls, whose notifications then mean nothing.
    class Busy {
    public:
        explicit Busy(Page& page) : page_(page), before_(std::exchange(page.busy_, true)) {}
        ~Busy() { page_.busy_ = before_; }

    private:
        Page& page_;
        bool before_;
    };

    struct TemplateControl {
        Box box;
        std::wstring text;
        bool showsText;  // icons do not
    };

    Page(HWND window, const SheetRecord& sheet, PageOptions options);
    virtual ~Page() = default;

    // The dialog procedure of a page of class P, which is constructed from its window and the sheet's record.
    template <class P, class Record>
    static INT_PTR CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        return Guarded<INT_PTR>(FALSE, [&] {
            if (message == WM_INITDIALOG) {
                auto* record = reinterpret_cast<Record*>(reinterpret_cast<PROPSHEETPAGEW*>(lParam)->lParam);
                Attach(std::make_unique<P>(window, *record));
            }
            return Dispatch(window, message, wParam, lParam);
        });
    }

    void MarkChanged();
    bool IsChanged() const { return bApplyActive_; }
    bool MayChange() const { return sheet.Grants(options.right); }
    // Draws the user's attention to a field that holds a letter.
    void Reject(int edit) const;
    std::wstring Say(const Wording& wording) const { return wording.In(sheet.dwSprachOffset); }
    int ShowMessage(const Wording& text, const Wording& caption, UINT style) const;

    // For the tabs: the controls that are not part of the frame, as the template has them.
    const std::map<int, TemplateControl>& RowControls() const { return rowControls_; }
    void RestoreTemplatePlaces() const;
    void UpdatePicture();

    const Dialog dialog;
    const SheetRecord& sheet;
    const PageOptions options;

protected:
    template <class T, class... Arguments>
    T& AddTab(TabInfo info, Arguments&&... arguments) {
        return static_cast<T&>(AddTab(std::move(info), std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    Tab& AddTab(TabInfo info, std::unique_ptr<Tab> tab);

    // The page opens on its first tab unless told otherwise; on none when no tab has this number.
    void OpenOn(WORD number) { firstTab_ = number; }

    // Stores the page's records, which hold everything collected. False when a change would not be read back.
    virtual bool Store() = 0;
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}  // after the current tab was collected and left
    // The user has clicked a tab button, counted from 1, after working on that input of the tab before.
    virtual void OnTabClicked(int /*button*/, int /*lastInput*/) {}

private:
    struct TabEntry {
        TabInfo info;
        std::unique_ptr<Tab> tab;
    };

    static void Attach(std::unique_ptr<Page> page);
    static INT_PTR Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleCommand(int control, WORD code);
    bool HandleNotification(UINT code);
    void Open();
    void SwitchTo(const TabEntry& entry);
    int LastInput() const { return current_ ? current_->tab->LastInput() : 0; }
    void ShowCaptions() const;
    void Activate();
    void Deactivate();
    bool Apply();
    void Collect();
    void ShowHelp();
    HBRUSH BackgroundOf(HWND control) const;
    void Paint() const;

    std::map<int, TemplateControl> rowControls_;
    std::vector<TabEntry> tabs_;
    const TabEntry* current_ = nullptr;
    std::optional<WORD> firstTab_;
    std::optional<int> picture_;
    bool bApplyActive_ = false;
    bool busy_ = false;
    bool active_ = false;
    bool losingFocus_ = false;
    bool helpOpened_ = false;
};

// What UNIDRV needs to know of a page to add it.
struct PageTemplate {
    int dialog;
    Text title;
    const wchar_t* adder;  // the name under which the log reports it
};

LONG_PTR AddPage(const PROPSHEETUI_INFO& info, const SheetRecord& sheet, const PageTemplate& page, DLGPROC procedure,
                 void* record);

}  // namespace zt
