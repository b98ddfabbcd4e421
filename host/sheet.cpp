/*
 * Plays the driver's part towards the plug-in for one property sheet. The records built in the
 * constructor are passed to the plug-in in two CommonUIProp passes and then, through Init, to its
 * property pages. Show() lets the system run the sheet: the system calls OnSystemCall, which takes
 * these steps, while the plug-in's requests come back through OnPluginCall and are handed on to
 * the system. OnMessage watches the finished window and calls ApplyItems once Apply or OK has gone
 * through.
 */
#include "host/sheet.h"

#include "host/task_window.h"
#include "platform/guard.h"
#include "support/text.h"

namespace host {

// The records point into this object, at the name, the heap, the devmode and one another, so it
// must stay where it is. The plug-in is held by reference and the printer by its bare handle, so
// both must outlive the sheet.
Sheet::Sheet(const Plugin& plugin, const SamplePrinter& printer, SheetKind kind, DWORD flags)
    : plugin_(plugin), kind_(kind), printerName_(printer.name()) {
    commonParam_ = {.cbSize = sizeof commonParam_,
                    .poemuiobj = &uiObject_,
                    .hPrinter = printer.handle(),
                    .pPrinterName = printerName_.data(),
                    .hModule = plugin.module(),
                    .hOEMHeap = heap_.get(),
                    .dwFlags = flags};
    if (kind == SheetKind::Job) {
        // Only job sheets have a devmode; for printer sheets both devmode pointers stay null. The
        // records refer to the two parts directly, so changes by the plug-in show up in `devmode_`
        // at once.
        devmode_.emplace(plugin, printer).MergeUserDefault();
        commonParam_.pPublicDM = &devmode_->publicPart();
        commonParam_.pOEMDM = devmode_->privatePart().data();
        commonParam_.dwFlags |= DM_IN_PROMPT | DM_OUT_BUFFER;
        items_.AddJobItems(devmode_->publicPart(), printer.paperNames());
    } else {
        items_.AddPrinterItems(printer.paperNames());
    }
    // `this` comes back as the first argument of OnPluginCall. `sheetParam_` is still empty here
    // and is filled by Init.
    info_ = {.cbSize = sizeof info_,
             .Version = PROPSHEETUI_INFO_VERSION,
             .Flags = PSUIINFO_UNICODE,
             .hComPropSheet = this,
             .pfnComPropSheet = OnPluginCall,
             .lParamInit = reinterpret_cast<LPARAM>(&sheetParam_)};
}

Sheet::~Sheet() {
    Destroy();
}

DWORD Sheet::Mode() const {
    return kind_ == SheetKind::Job ? zt::OEMCUIP_DOCPROP : zt::OEMCUIP_PRNPROP;
}

// Has to come before BuildPass, which sets `pOEMOptItems` and leaves it set. While that pointer is
// null, the plug-in takes the call for the first pass.
HRESULT Sheet::CountPass() {
    return plugin_->CommonUIProp(Mode(), &commonParam_);
}

HRESULT Sheet::BuildPass() {
    // Pointer and count describe the list as it is now, so items are to be complete before this
    // pass.
    commonParam_.pDrvOptItems = items_.all().data();
    commonParam_.cDrvOptItems = items_.all().size();
    // The plug-in asks for no items of its own, and tells the passes apart by this pointer.
    commonParam_.pOEMOptItems = &noPluginItem_;
    return plugin_->CommonUIProp(Mode(), &commonParam_);
}

HRESULT Sheet::CommonUIProp() {
    const HRESULT result = CountPass();
    return FAILED(result) ? result : BuildPass();
}

HRESULT Sheet::Init() {
    // Copied only now, so that what the plug-in left in the common record during CommonUIProp,
    // such as its user data, reaches its pages. CommonUIProp must therefore have run.
    sheetParam_ = {.cbSize = sizeof sheetParam_,
                   .poemuiobj = commonParam_.poemuiobj,
                   .hPrinter = commonParam_.hPrinter,
                   .pPrinterName = commonParam_.pPrinterName,
                   .hModule = commonParam_.hModule,
                   .hOEMHeap = commonParam_.hOEMHeap,
                   .pPublicDM = commonParam_.pPublicDM,
                   .pOEMDM = commonParam_.pOEMDM,
                   .pOEMUserData = commonParam_.pOEMUserData,
                   .dwFlags = commonParam_.dwFlags};
    const HRESULT result = Notify(PROPSHEETUI_REASON_INIT, info_.lParamInit);
    // A failed start is not followed by a destroy notice.
    initialised_ = SUCCEEDED(result);
    return result;
}

HRESULT Sheet::Notify(WORD reason, LPARAM lParam) {
    info_.Reason = reason;
    // Cleared before the plug-in is called, so the destructor does not repeat a notice that the
    // system's own destroy call has already caused.
    if (reason == PROPSHEETUI_REASON_DESTROY) initialised_ = false;
    return kind_ == SheetKind::Job ? plugin_->DocumentPropertySheets(&info_, lParam)
                                   : plugin_->DevicePropertySheets(&info_, lParam);
}

void Sheet::Destroy() {
    if (initialised_) Notify(PROPSHEETUI_REASON_DESTROY, TRUE);
}

// `item` should be one of items(), since the plug-in receives it along with the whole list.
// Without a shown sheet the dialog handle is null.
LONG Sheet::Callback(WORD reason, OPTITEM& item) {
    if (!commonParam_.OEMCUIPCallback) return CPSUICB_ACTION_NONE;
    CPSUICBPARAM param{.cbSize = sizeof param,
                       .Reason = reason,
                       .hDlg = window_,
                       .pOptItem = items_.all().data(),
                       .cOptItem = static_cast<WORD>(items_.all().size()),
                       .pCurItem = &item};
    return commonParam_.OEMCUIPCallback(&param, &commonParam_);
}

void Sheet::ApplyItems() {
    // Show() reads this for its return value. The items are applied first, and only then do the
    // pages learn the result.
    applied_ = true;
    for (OPTITEM& item : items_.all())
        Callback(CPSUICB_REASON_APPLYNOW, item);
    SETRESULT_INFO result{.cbSize = sizeof result, .Result = CPSUI_OK};
    if (initialised_) Notify(PROPSHEETUI_REASON_SET_RESULT, reinterpret_cast<LPARAM>(&result));
}

LONG Sheet::Show(HWND taskWindow, const std::function<void()>& onOpen) {
    taskWindow_ = taskWindow;
    // Kept as a member because it runs later: OnSystemCall posts it, and the sheet's message loop
    // carries it out once there is a window to find.
    attach_ = [this, onOpen] {
        window_ = FrontDialog();
        SetWindowSubclass(window_, OnMessage, 0, reinterpret_cast<DWORD_PTR>(this));
        if (onOpen) onOpen();
    };
    DWORD result = 0;
    const LONG outcome = CommonPropertySheetUIW(nullptr, OnSystemCall, reinterpret_cast<LPARAM>(this), &result);
    window_ = nullptr;
    // From here on OnPluginCall must not call into the system's sheet, which has ended.
    system_ = {};
    // Wine reports OK for a cancelled sheet too.
    if (outcome < 0) return outcome;
    return applied_ ? CPSUI_OK : CPSUI_CANCEL;
}

LONG Sheet::OnSystemCall(PROPSHEETUI_INFO* system, LPARAM lParam) {
    constexpr LONG kDone = 1;
    constexpr LONG kFailed = -1;
    return zt::Guarded(kFailed, [&] {
        auto* sheet = reinterpret_cast<Sheet*>(system->lParamInit);
        switch (system->Reason) {
            case PROPSHEETUI_REASON_INIT:
                // Must come first: during Init the plug-in adds its pages through OnPluginCall,
                // which needs the system's function and handle from this copy.
                sheet->system_ = *system;
                return SUCCEEDED(sheet->CommonUIProp()) && SUCCEEDED(sheet->Init()) ? kDone : kFailed;
            case PROPSHEETUI_REASON_GET_INFO_HEADER:
                sheet->FillHeader(*reinterpret_cast<PROPSHEETUI_INFO_HEADER*>(lParam));
                // The last call before the window is made: the next message loop is the sheet's.
                PostTask(sheet->taskWindow_, sheet->attach_);
                return kDone;
            case PROPSHEETUI_REASON_DESTROY:
                sheet->Destroy();
                return kDone;
            default:
                return kDone;
        }
    });
}

void Sheet::FillHeader(PROPSHEETUI_INFO_HEADER& header) {
    // The plug-in is asked, but the title is the driver's.
    Notify(PROPSHEETUI_REASON_GET_INFO_HEADER, reinterpret_cast<LPARAM>(&header));
    // A member, because the header keeps only a pointer. For a printer "A" the job sheet is called
    // "A Printing Preferences". The flag set below stops the system from adding words of its own.
    title_ = printerName_ + (kind_ == SheetKind::Job ? L" Printing Preferences" : L" Properties");
    header.pTitle = title_.data();
    header.Flags = PSUIHDRF_EXACT_PTITLE;
}

LONG_PTR Sheet::OnPluginCall(HANDLE self, UINT function, LPARAM lParam1, LPARAM lParam2) {
    auto* sheet = static_cast<Sheet*>(self);
    const PROPSHEETUI_INFO& system = sheet->system_;
    // Without a system sheet, when the steps are taken singly, the plug-in is told TRUE, so its
    // pages count as added and are still listed.
    const LONG_PTR result =
        system.pfnComPropSheet ? system.pfnComPropSheet(system.hComPropSheet, function, lParam1, lParam2) : TRUE;
    if (function == CPSFUNC_ADD_PROPSHEETPAGEW && result) {
        const auto* page = reinterpret_cast<const PROPSHEETPAGEW*>(lParam1);
        // The template is expected as a resource number, which sits in the low word of the
        // pointer.
        sheet->pages_.push_back({LOWORD(page->pszTemplate), zt::TextOrEmpty(page->pszTitle), page->dwFlags});
    }
    return result;
}

LRESULT Sheet::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    // The sheet handles the message first, because success can only be read from the state it
    // leaves behind.
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message != WM_COMMAND) return result;
    // A page that refuses leaves the Apply button enabled and the sheet open.
    const bool applied = LOWORD(wParam) == kApplyButton && !IsWindowEnabled(GetDlgItem(window, kApplyButton));
    // After an accepted OK the sheet has no current page any more. If a page refuses, there still
    // is one, and nothing is applied.
    const bool accepted = LOWORD(wParam) == IDOK && !PropSheet_GetCurrentPageHwnd(window);
    if (applied || accepted) reinterpret_cast<Sheet*>(self)->ApplyItems();
    return result;
}

}  // namespace host
