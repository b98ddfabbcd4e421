// Which pages the job-settings sheet gets.
#include <utility>

#include "core/property_sheets.h"
#include "fontpages/barcodes/barcode_page.h"
#include "fontpages/fonts/fonts_page.h"
#include "jobpages/devices/device_options_page.h"
#include "jobpages/layout/layout_page.h"
#include "jobpages/material/material_page.h"
#include "jobpages/module/print_module_page.h"
#include "jobpages/print/print_page.h"
#include "model/devmode_cache.h"
#include "model/devmode_dump.h"
#include "model/devmode_store.h"
#include "model/driver_paths.h"
#include "model/gpd_reader.h"
#include "model/printer_fonts.h"
#include "model/settings_store.h"
#include "pagekit/sheet_records.h"
#include "printerpages/info_page.h"
#include "records/model_flags.h"
#include "support/allocation.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kInterfaceLog;

bool OffersMaterialPage(const DOCUMENT_UI& ui) {
    if (!ui.dwDeviceOptionsFlags) return false;
    if (ui.HasFeature(DOC_FEATURE_MATERIAL)) return true;
    return !ui.HasFeature(DOC_FEATURE_EQSTUDIO) &&
           (ui.HasFeature(DOC_FEATURE_MULTICOL) || !ui.HasFeature(DOC_FEATURE_ONLY_CONTINUOUS));
}

bool HasPrinterFonts(HANDLE hPrinter) {
    if (GetVectorFontLimits(hPrinter).stored) return true;
    const std::wstring gpd = GetDriverPath(hPrinter, DriverPath::DataFile);
    return gpd.empty() || GetGPDValue(gpd, kGpdDeviceFonts);
}

// Device parameters that are not sent cannot be set either.
bool SendsDeviceParameters(const DOCUMENT_UI& ui) {
    const auto settings = ReadStoredRecord<PRN_INTERFACE>(ui.PrinterName(), REG_KEY_PRN_INTERFACE, ui.Printer());
    // On a Spindra, the first two values tell its two types apart.
    const DWORD firstNotSent = ui.HasOption(DEVICE_OPTION_SPINDRA) ? 2 : 1;
    return !settings || settings->dwTransmitParameter < firstNotSent;
}

bool HasMountedDevice(const DOCUMENT_UI& ui) {
    constexpr DWORD kAnyMounted =
        kDispenserBits.mounted | kCutterBits.mounted | kScannerBits.mounted | kApplicatorBits.mounted;
    return ui.HasOption(kExitDevices) && (ui.equipment.dwAusstattung & kAnyMounted);
}

void AddEditingPages(const PROPSHEETUI_INFO& info, DOCUMENT_UI& ui) {
    const bool fullInterface = !ui.HasFeature(DOC_FEATURE_EQSTUDIO);
    const bool devicePages = SendsDeviceParameters(ui);

    AddLayoutPage(info, ui);
    if (ui.dwDeviceOptionsFlags) AddDruckenPage(info, ui);
    if (OffersMaterialPage(ui)) AddLabelPage(info, ui);
    if (fullInterface) AddBarcodePage(info, ui);
    if (fullInterface && HasPrinterFonts(ui.Printer())) AddFontInfoPage(info, ui);
    if (devicePages && HasMountedDevice(ui)) AddDeviceOptionenPage(info, ui);
    if (devicePages && ui.HasOption(kPrintModules | DEVICE_OPTION_CORVEX)) AddKRMOptionenPage(info, ui);
}

void LoadStoredDevmode(const OEMUIPSPARAM& pages) {
    InvalidateDevmodeCache();
    auto* dm = static_cast<ZT_DEVMODE*>(pages.pOEMDM);
    if (!dm) return;
    if (const auto stored = ReadDevmodeSettings(pages.hPrinter)) *dm = *stored;
    dm->TerminateTexts();
    Dump(*dm);
    if (pages.pPublicDM) DebugDevmode(L"OEMDocumentPropertySheets()", *pages.pPublicDM);
}

void OpenSheet(PROPSHEETUI_INFO& info, const OEMUIPSPARAM& pages, const OEMCUIPPARAM& commonUI) {
    LoadStoredDevmode(pages);
    auto* ui = static_cast<DOCUMENT_UI*>(commonUI.pOEMUserData);
    info.UserData = reinterpret_cast<ULONG_PTR>(ui);
    // Without its record the sheet still opens, with UNIDRV's own pages.
    info.Result = TRUE;
    if (!ui) return;
    if (commonUI.pOEMDM) AddEditingPages(info, *ui);
    info.Result = AddInfoAboutPage(info, *ui, SheetKind::Job);
}

void CloseSheet(PROPSHEETUI_INFO& info, const OEMUIPSPARAM& pages) {
    if (auto* ui = reinterpret_cast<DOCUMENT_UI*>(std::exchange(info.UserData, 0))) {
        if (FreeFromHeap(pages.hOEMHeap, ui)) {
            kLog(L"OEMDocumentPropertySheets(HeapFree) pDocumentUI ok ");
        } else {
            kLog.Error(L"OEMDocumentPropertySheets(HeapFree) pDocumentUI %d ", GetLastError());
        }
    }
    LogAllocations(kLog, L"OEMDocumentPropertySheets()");
    CloseDebugFile();
    info.Result = TRUE;
}

}  // namespace

HRESULT OEMDocumentPropertySheets(PROPSHEETUI_INFO& info, LPARAM lParam, OEMCUIPPARAM* lastCommonUI) {
    kLog(L"OEMDocumentPropertySheets() entry - Reason: %d ", info.Reason);
    if (info.Version != PROPSHEETUI_INFO_VERSION || !lastCommonUI) {
        kLog.Error(L"OEMDocumentPropertySheets() ERROR_INVALID_PARAMETER.");
        SetLastError(ERROR_INVALID_PARAMETER);
        return E_FAIL;
    }
    const auto* pages = reinterpret_cast<const OEMUIPSPARAM*>(info.lParamInit);
    if (!pages) {
        kLog(L"OEMDocumentPropertySheets: Pass a NULL lParamInit");
        return E_FAIL;
    }

    if (info.Reason == PROPSHEETUI_REASON_INIT) {
        OpenSheet(info, *pages, *lastCommonUI);
    } else if (info.Reason == PROPSHEETUI_REASON_DESTROY) {
        CloseSheet(info, *pages);
    } else {
        PassOnResult(info, lParam);
    }
    return S_OK;
}

}  // namespace zt
