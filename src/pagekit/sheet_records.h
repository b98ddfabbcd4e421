// What the pages of one property sheet share. The records lie on UNIDRV's heap from the building of the sheet to its
// destruction.
#pragma once

#include <optional>
#include <string>

#include "model/network_info.h"
#include "pagekit/screen.h"
#include "platform/plugin_interface.h"
#include "records/barcode_tables.h"
#include "records/devmode.h"
#include "records/printer_records.h"
#include "records/selector_records.h"
#include "support/language.h"
#include "support/limits.h"
#include "support/text.h"

namespace zt {

// The part that both sheets have.
struct SheetRecord {
    OEMCUIPPARAM* pOEMCUIPParam;
    IPrintOemDriverUI* pOEMHelp;
    NetworkOptions network;
    SprachOffset dwSprachOffset;
    DWORD dwBerechtigung;
    bool DisableNothing;  // the user's rights are ignored
    bool ShowHelpButton;
    DWORD dwDeviceOptionsFlags;
    ScreenLayout layout;

    HANDLE Printer() const { return pOEMCUIPParam->hPrinter; }
    std::wstring PrinterName() const { return TextOrEmpty(pOEMCUIPParam->pPrinterName); }
    bool Grants(DWORD right) const { return DisableNothing || (dwBerechtigung & right) == right; }
    bool HasOption(DWORD anyOf) const { return dwDeviceOptionsFlags & anyOf; }
};

// The values of dwTransmitEtiParameter. Label parameters that are not sent cannot be set either.
enum LabelParameters : DWORD { kSendLabelParameters, kSendNoLabelParameters, kSendOnlyMemoryCardChoice };

// The job-settings sheet (printing preferences).
struct DOCUMENT_UI : SheetRecord {
    StoredText<CCHFORMNAME> wszFormName;  // chosen on the layout page, selected in UNIDRV's form item on Apply
    DWORD dwDocFeatures;
    DWORD dwTransmitEtiParameter;
    BarcodeTables barcodes;
    PrinterOptions equipment;
    FeatureWords SuppFeatures;

    // The devices' limits are read only for those that are mounted.
    LimitRecords<PrintParam> printLimits;
    LimitRecords<DispenserParam> dispenserLimits;
    LimitRecords<CutterParam> cutterLimits;
    LimitRecords<ScannerParam> scannerLimits;
    LimitRecords<ApplicatorParam> applicatorLimits;
    LimitRecords<KRMiParam> krmiLimits;
    LimitRecords<KRMcParam> krmcLimits;
    CorvexParam corvexDefaults;

    ZT_DEVMODE& Devmode() const { return *static_cast<ZT_DEVMODE*>(pOEMCUIPParam->pOEMDM); }
    bool HasFeature(DWORD anyOf) const { return dwDocFeatures & anyOf; }
    bool IsMounted(const Device& device) const { return zt::IsMounted(equipment, device); }
    bool IsAdjustable(const Device& device) const { return zt::IsAdjustable(equipment, device); }
    DWORD FeaturesOf(const Device& device) const { return zt::FeaturesOf(equipment, SuppFeatures, device); }
    bool LabelParametersFixed() const {
        return dwTransmitEtiParameter == kSendNoLabelParameters || dwTransmitEtiParameter == kSendOnlyMemoryCardChoice;
    }
};

// The printer-settings sheet (printer properties).
struct PRINTER_UI : SheetRecord {
    PrinterParam param;
    LimitRecords<ShiftOptimParam> shiftLimits;
};

// What the printer pages get: the sheet's record, and what is known only once the pages are asked for.
struct DEVICE_OPTIONS_UI {
    PRINTER_UI* pPrinterUI;
    FeatureWords SuppFeatures;
    DEVICE_OPTIONS deviceOptions;
};

}  // namespace zt
