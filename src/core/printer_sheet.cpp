// Which pages the printer-settings sheet gets.
#include <utility>

#include "core/property_sheets.h"
#include "core/sheet_setup.h"
#include "model/printer_param_store.h"
#include "model/rights.h"
#include "printerpages/device_settings_page.h"
#include "printerpages/info_page.h"
#include "printerpages/service/service_page.h"
#include "printerpages/transmission/transmission_page.h"
#include "records/model_flags.h"
#include "support/allocation.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kDevicePropertySheetsLog;

// The bits of FEATURE_PRINT that bring the device settings page by themselves.
constexpr DWORD kPrintFeaturesOfDevice = 0x11000100;

// Gathers what the pages share into one record on the sheet's own heap. The record points to `ui`
// and does not copy it, so `ui` has to outlive it. A null result, as when the features cannot be
// read, makes OpenSheet fail.
DEVICE_OPTIONS_UI* InitDeviceOptionsUI(const OEMUIPSPARAM& pages, PRINTER_UI& ui) {
    const auto features = GetFeatures(ui.Printer());
    if (!features) return nullptr;
    const DEVICE_OPTIONS options = GetDeviceOptions(ui.Printer(), ui.PrinterName());
    kLog(L"InitDeviceOptionsUI() dwOptions: 0x%x ", options.dwOptions);
    return CopyToHeap(pages.hOEMHeap, DEVICE_OPTIONS_UI{&ui, *features, options});
}

// A test that gave no answer counts as no rights at all. DPS_NOPERMISSION then takes away the
// single right DRUCKER_VERWALTEN and leaves the others as they were.
void DecideRights(PRINTER_UI& ui) {
    ui.dwBerechtigung = RightsOn(ui).value_or(0);
    kLog(L"hrOEMDevicePropertySheets() dwBerechtigung: %d ", ui.dwBerechtigung);
    if (ui.pOEMCUIPParam->dwFlags & DPS_NOPERMISSION) {
        kLog(
            L"hrOEMDevicePropertySheets() DPS_NOPERMISSION - Achtung: keine Berechtigung DRUCKER_VERWALTEN "
            L"(evtl. dritter Schalter) ");
        ui.dwBerechtigung &= ~DRUCKER_VERWALTEN;
    }
    // The setting for all users comes last, as it either passes on the reduced rights or replaces
    // them with 0.
    ui.dwBerechtigung = UnlessAllDisabled(ui, ui.dwBerechtigung);
}

// One matching bit is enough for the device settings page: a FEATURE_PRINT word of 0x00000100
// brings it, while 0x00000200 does so only together with the photocell or shift feature. The other
// pages are requested whatever the features are. The caller gets the result of the info page
// alone.
LONG_PTR AddPages(const PROPSHEETUI_INFO& info, DEVICE_OPTIONS_UI& context) {
    PRINTER_UI& ui = *context.pPrinterUI;
    const FeatureWords& features = ui.param.SuppFeatures;
    if ((features[FEATURE_PRINT] & kPrintFeaturesOfDevice) || features[FEATURE_PHOTOCELL] ||
        features[FEATURE_SHIFTOPTIM]) {
        AddDeviceSettingsPage(info, context);
    } else {
        kLog(L"hrOEMDevicePropertySheets() hier gibt es nichts anzuzeigen ");
    }
    AddTransmissionPage(info, context);
    if ((context.deviceOptions.dwOptions & kExitDevices) && !ui.pOEMCUIPParam->pPublicDM) {
        kLog(L"hrOEMDevicePropertySheets() pPublicDM nicht verfügbar ");
    }
    AddServicePage(info, context);
    return AddInfoAboutPage(info, ui, SheetKind::Printer);
}

void Free(const OEMUIPSPARAM& pages, void* record, const wchar_t* name) {
    if (FreeFromHeap(pages.hOEMHeap, record)) {
        kLog(L"hrOEMDevicePropertySheets(HeapFree) %s ok ", name);
    } else {
        kLog.Error(L"hrOEMDevicePropertySheets(HeapFree) %s %d ", name, GetLastError());
    }
}

// Needs the sheet record that the earlier CommonUIProp call left in pOEMUserData; without it, or
// without `pages`, the answer is -1 and nothing is changed.
LONG_PTR OpenSheet(PROPSHEETUI_INFO& info, const OEMUIPSPARAM* pages, OEMCUIPPARAM* commonUI) {
    constexpr LONG_PTR kFailed = -1;
    auto* ui = commonUI ? static_cast<PRINTER_UI*>(commonUI->pOEMUserData) : nullptr;
    if (!pages || !ui) return kFailed;

    DEVICE_OPTIONS_UI* context = InitDeviceOptionsUI(*pages, *ui);
    if (!context) {
        // With no context, info.UserData stays unset and CloseSheet could not find the sheet
        // record, so it is freed here. The exchange keeps the common UI record from pointing to
        // freed memory.
        Free(*pages, std::exchange(commonUI->pOEMUserData, nullptr), L"pPrinterUI");
        return kFailed;
    }
    // CloseSheet reaches both records through this value. The rights are decided before AddPages
    // hands the context to the pages.
    info.UserData = reinterpret_cast<ULONG_PTR>(context);
    DecideRights(*ui);
    return AddPages(info, *context);
}

// Clearing UserData first means that a repeated call finds nothing to free.
void CloseSheet(PROPSHEETUI_INFO& info, const OEMUIPSPARAM* pages) {
    auto* context = reinterpret_cast<DEVICE_OPTIONS_UI*>(std::exchange(info.UserData, 0));
    if (context && pages) {
        // The sheet record is reached through the context, so it has to go first.
        Free(*pages, context->pPrinterUI, L"pPrinterUI");
        Free(*pages, context, L"pDeviceOptionsUI");
    }
    LogAllocations(kLog, L"hrOEMDevicePropertySheets()");
    CloseDebugFile();
}

void FillHeader(PROPSHEETUI_INFO_HEADER& header) {
    header.pTitle = const_cast<wchar_t*>(L"OEM UI Page");
    // Shows the title exactly as given, without the system's addition of "Properties". The other
    // flags are kept.
    header.Flags = (header.Flags & ~PSUIHDRF_PROPTITLE) | PSUIHDRF_EXACT_PTITLE;
}

}  // namespace

// S_OK says only that the call was understood: a sheet that could not be opened reports -1 in
// info.Result. `lastCommonUI` is used for INIT alone, and DESTROY relies on info.UserData instead.
HRESULT hrOEMDevicePropertySheets(PROPSHEETUI_INFO& info, LPARAM lParam, OEMCUIPPARAM* lastCommonUI) {
    kLog(L"hrOEMDevicePropertySheets(0x%p, 0x%p) entry - Reason: %d ", &info, lastCommonUI, info.Reason);
    if (info.Version != PROPSHEETUI_INFO_VERSION) {
        kLog.Error(L"hrOEMDevicePropertySheets() ERROR_INVALID_PARAMETER.");
        SetLastError(ERROR_INVALID_PARAMETER);
        return E_FAIL;
    }

    const auto* pages = reinterpret_cast<const OEMUIPSPARAM*>(info.lParamInit);
    switch (info.Reason) {
        case PROPSHEETUI_REASON_INIT:
            info.Result = OpenSheet(info, pages, lastCommonUI);
            break;
        case PROPSHEETUI_REASON_GET_INFO_HEADER:
            if (lParam) FillHeader(*reinterpret_cast<PROPSHEETUI_INFO_HEADER*>(lParam));
            info.Result = TRUE;
            break;
        case PROPSHEETUI_REASON_DESTROY:
            CloseSheet(info, pages);
            break;
        default:
            PassOnResult(info, lParam);
    }
    return S_OK;
}

}  // namespace zt
