/*
 * Prepares UNIDRV's document and printer sheets for the plug-in in two passes. The first pass
 * reports that no items are added; the second, known by its item buffer, reads the stored
 * settings, opens the log if asked to and does the work for the given mode. That work hides or
 * disables driver items and leaves a record on the sheet's heap in pOEMUserData, from where later
 * callbacks can reach it.
 */
#include "core/common_ui.h"

#include "core/document_callback.h"
#include "core/sheet_setup.h"
#include "model/log_file_name.h"
#include "model/settings_store.h"
#include "model/versions.h"
#include "pagekit/option_items.h"
#include "platform/spooler.h"
#include "records/model_flags.h"
#include "support/allocation.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kCommonUiLog;

constexpr BYTE kItemsReplacedByPages[] = {DMPUB_NUP, DMPUB_COLOR, DMPUB_FORMNAME, DMPUB_PAGEORDER, DMPUB_ORIENTATION};

// UNIDRV first asks how many items we add, and allocates them only for its second call.
bool IsBuildPass(const OEMCUIPPARAM& param) {
    return param.pOEMOptItems != nullptr;
}

// Adds to the item's flags without clearing others. The result tells whether the driver has such
// an item at all, so that a caller can log its absence.
bool FlagItem(const OEMCUIPPARAM& param, BYTE publicId, DWORD flag) {
    OPTITEM* item = FindDMPubOptItem(param, publicId);
    if (item) item->Flags |= flag;
    return item;
}

void HideAllItems(const OEMCUIPPARAM& param, const wchar_t* logSuffix) {
    for (OPTITEM& item : DriverItems(param)) {
        item.Flags |= OPTIF_HIDE;
        // pName may hold a resource id instead of a pointer, and printing that as text would read
        // from an invalid address.
        if (const auto name = NameIfText(item.pName)) {
            kLog(L"hrOEMCommonUIProp() String = %s%s", *name, logSuffix);
        } else {
            kLog(L"hrOEMCommonUIProp() ResID = %d%s", item.pName, logSuffix);
        }
    }
}

void HideDocumentItems(const OEMCUIPPARAM& param, const DOCUMENT_UI& ui) {
    // With the quality feature every driver item goes, so the choices below do not arise.
    if (ui.HasFeature(DOC_FEATURE_QUALITY)) return HideAllItems(param, L" löschen ");

    if (!ui.HasFeature(DOC_FEATURE_COPIES)) FlagItem(param, DMPUB_COPIES_COLLATE, OPTIF_HIDE);
    // Disabled and not hidden: the paper source stays in view but cannot be changed.
    FlagItem(param, DMPUB_DEFSOURCE, OPTIF_DISABLED);
    if (!FlagItem(param, DMPUB_ICMMETHOD, OPTIF_HIDE)) kLog(L"hrOEMCommonUIProp() DMPUB_ICMMETHOD nicht gefunden ");
    if (!FlagItem(param, DMPUB_ICMINTENT, OPTIF_HIDE)) kLog(L"hrOEMCommonUIProp() DMPUB_ICMINTENT nicht gefunden ");
    for (const BYTE publicId : kItemsReplacedByPages) {
        FlagItem(param, publicId, OPTIF_HIDE);
    }
}

// With the tray items hidden, every form that the printer supports counts as loaded.
void PublishAllMediaAsReady(HANDLE hPrinter) {
    const auto supported = ReadPrinterData(hPrinter, SPLDS_DRIVER_KEY, SPLDS_PRINT_MEDIA_SUPPORTED);
    if (!supported) return kLog(L"hrOEMCommonUIProp() SPLDS_PRINT_MEDIA_SUPPORTED 1 ERROR: %d ", supported.error());
    // The supported list is written unchanged as the ready list. A failure is only logged and does
    // not keep the sheet from opening.
    if (const DWORD error =
            WritePrinterData(hPrinter, SPLDS_DRIVER_KEY, SPLDS_PRINT_MEDIA_READY, REG_MULTI_SZ, *supported)) {
        kLog(L"hrOEMCommonUIProp() SetPrinterDataEx() ERROR: %d ", error);
    }
}

void ReportMissingRecord(const wchar_t* caption) {
    MessageBoxW(nullptr, GetResourceString(FixedText::SheetSetupFailed).c_str(), caption, MB_ICONINFORMATION);
}

HRESULT PrepareJobSheet(const SheetStart& start) {
    OEMCUIPPARAM& param = start.param;
    // The copy must outlive this call, so it goes on the heap that belongs to the sheet. It may
    // come back null, which is handled below.
    DOCUMENT_UI* ui = CopyToHeap(param.hOEMHeap, InitDocumentUI(start));
    param.pOEMUserData = ui;
    param.OEMCUIPCallback = CUIPDocumentCallback;
    if (ui) {
        HideDocumentItems(param, *ui);
    } else {
        kLog(L"hrOEMCommonUIProp (pDocumentUI) hResult = E_FAIL ...");
        ReportMissingRecord(L"Fehler im Druckertreiber (OEMCUIP_DOCPROP)");
    }
    // Also returned without a record: the user has seen the message, and the driver's items stay
    // as they were. PreparePrinterSheet reports E_FAIL in that case.
    return S_OK;
}

HRESULT PreparePrinterSheet(const SheetStart& start) {
    OEMCUIPPARAM& param = start.param;
    HideAllItems(param, L"");
    PublishAllMediaAsReady(param.hPrinter);

    param.pOEMUserData = CopyToHeap(param.hOEMHeap, InitPrinterUI(start));
    if (!param.pOEMUserData) {
        kLog.Error(L"hrOEMCommonUIProp() InitPrinterUI ERROR - CommonUIProp Zeile 475 ");
        ReportMissingRecord(L"Fehler im Druckertreiber (OEMCUIP_PRNPROP)");
    }
    // The printer sheet gets no items and no callback from us, just the record in pOEMUserData.
    param.cOEMOptItems = 0;
    param.pOEMOptItems = nullptr;
    param.OEMCUIPCallback = nullptr;
    kLog(L"hrOEMCommonUIProp() OEMCUIP_PRNPROP Ende ");
    return param.pOEMUserData ? S_OK : E_FAIL;
}

}  // namespace

HRESULT hrOEMCommonUIProp(DWORD mode, OEMCUIPPARAM& param, IPrintOemDriverUI* pOEMHelp) {
    const std::wstring printerName = TextOrEmpty(param.pPrinterName);
    kLog(L"hrOEMCommonUIProp() entry - pPrinterName: %s ", printerName);

    // Holds `param` by reference, so what the helpers write there reaches the caller.
    SheetStart start{.param = param, .pOEMHelp = pOEMHelp};
    if (IsBuildPass(param)) {
        // A printer without a stored record gets a value-initialised one. This comes before the
        // log is opened, since that step takes the settings.
        start.settings = ReadStoredRecord<PRN_INTERFACE>(printerName, REG_KEY_PRN_INTERFACE, param.hPrinter)
                             .value_or(PRN_INTERFACE{});
        OpenLogIfAskedFor(param.hPrinter, printerName, start.settings);
        if (IsDebugFileOpen()) kLog(L"hrOEMCommonUIProp() Version: %s ", CurrentDriverVersion(param.hPrinter));
    }
    // Missing permission is only logged; the sheet is built the same way.
    if (param.dwFlags & DPS_NOPERMISSION) {
        kLog(L"hrOEMCommonUIProp() SECURITY_INFORMATION DPS_NOPERMISSION - keine Berechtigung - (ohne Verwendung) ");
    }

    switch (mode) {
        case OEMCUIP_DOCPROP:
            kLog(L"hrOEMCommonUIProp(OEMCUIP_DOCPROP - Document) entry ");
            if (IsBuildPass(param)) return PrepareJobSheet(start);
            // First pass: the zero tells UNIDRV that there are no items of ours to make room for.
            param.cOEMOptItems = 0;
            param.cDrvOptItems = 0;
            return S_OK;
        case OEMCUIP_PRNPROP:
            kLog(L"hrOEMCommonUIProp(OEMCUIP_PRNPROP - Printer) entry ");
            if (IsBuildPass(param)) return PreparePrinterSheet(start);
            param.cOEMOptItems = 0;
            return S_OK;
        default:
            kLog(L"hrOEMCommonUIProp() undefined ");
            kLog.Error(L"hrOEMCommonUIProp() Invalid dwMode, %u", mode);
            // An unknown mode changes nothing in `param` on its way out and fails with a last
            // error.
            SetLastError(ERROR_INVALID_PARAMETER);
            return E_FAIL;
    }
}

}  // namespace zt
