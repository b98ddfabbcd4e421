// UNIDRV's share of one property sheet: the records and option items it hands to the plug-in, and the calls it makes.
//
// Show() goes through all steps with a real window. Without one, they can be taken singly:
//     Sheet sheet(plugin, printer, SheetKind::Job);
//     sheet.CommonUIProp();
//     sheet.Init();
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/job_devmode.h"
#include "host/option_items.h"

namespace host {

enum class SheetKind { Job, Printer };

// The sheet's Apply button, which no header names.
inline constexpr int kApplyButton = 0x3021;

struct PageInfo {
    int templateId;
    std::wstring title;
    DWORD flags;  // PSP_...
};

class Sheet {
public:
    // `flags` are added to the records' dwFlags: DPS_NOPERMISSION for a user who may not manage the printer.
    Sheet(const Plugin& plugin, const SamplePrinter& printer, SheetKind kind, DWORD flags = 0);
    Sheet(const Sheet&) = delete;
    ~Sheet();

    HRESULT CountPass();
    HRESULT BuildPass();
    HRESULT CommonUIProp();  // both passes

    HRESULT Init();
    HRESULT Notify(WORD reason, LPARAM lParam);  // PROPSHEETUI_REASON_...
    void Destroy();                              // once after Init, at the latest when the object goes

    // The plug-in's item callback, if it has set one: CPSUICB_REASON_... in, CPSUICB_ACTION_... out.
    LONG Callback(WORD reason, OPTITEM& item);
    // What follows the pages' own work on Apply and OK.
    void ApplyItems();

    // Runs the sheet until it is closed and returns CPSUI_OK when something was applied, else CPSUI_CANCEL or a
    // negative error. `onOpen` runs in the loop that serves `taskWindow`, once the sheet is up.
    LONG Show(HWND taskWindow, const std::function<void()>& onOpen = {});

    HWND window() const { return window_; }
    const std::vector<PageInfo>& pages() const { return pages_; }
    JobDevmode& devmode() { return devmode_.value(); }  // job sheets only
    OptionItems& items() { return items_; }
    zt::OEMCUIPPARAM& commonParam() { return commonParam_; }
    PROPSHEETUI_INFO& info() { return info_; }

private:
    static LONG CALLBACK OnSystemCall(PROPSHEETUI_INFO* system, LPARAM lParam);
    static LONG_PTR CALLBACK OnPluginCall(HANDLE self, UINT function, LPARAM lParam1, LPARAM lParam2);
    static LRESULT CALLBACK OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR self);
    void FillHeader(PROPSHEETUI_INFO_HEADER& header);
    DWORD Mode() const;

    static constexpr auto kDestroyHeap = [](HANDLE heap) { HeapDestroy(heap); };

    const Plugin& plugin_;
    SheetKind kind_;
    std::wstring printerName_;
    std::wstring title_;
    zt::Owner<HANDLE, kDestroyHeap> heap_{HeapCreate(0, 0, 0)};
    std::optional<JobDevmode> devmode_;
    OptionItems items_;
    OPTITEM noPluginItem_{};
    zt::OEMUIOBJ uiObject_{.cbSize = sizeof uiObject_};
    zt::OEMCUIPPARAM commonParam_{};
    zt::OEMUIPSPARAM sheetParam_{};
    PROPSHEETUI_INFO info_{};
    bool initialised_ = false;
    bool applied_ = false;
    std::vector<PageInfo> pages_;

    // While the sheet is shown.
    PROPSHEETUI_INFO system_{};
    HWND taskWindow_ = nullptr;
    std::function<void()> attach_;
    HWND window_ = nullptr;
};

}  // namespace host
