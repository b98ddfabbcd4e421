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

// A device at the label exit, or a type of print module: where the equipment tells whether it is mounted and
// adjustable, and which feature word tells what it supports.
struct Device {
    DWORD PrinterOptions::* equipmentWord;
    EquipmentBits bits;
    std::optional<FeatureWord> features;
};
inline constexpr Device kDispenser{&PrinterOptions::dwAusstattung, kDispenserBits, FEATURE_DISPENSER};
inline constexpr Device kCutter{&PrinterOptions::dwAusstattung, kCutterBits, FEATURE_CUTTER};
inline constexpr Device kScanner{&PrinterOptions::dwAusstattung, kScannerBits, FEATURE_SCANNER};
inline constexpr Device kApplicator{&PrinterOptions::dwAusstattung, kApplicatorBits, std::nullopt};
inline constexpr Device kIntermittentModule{&PrinterOptions::dwAusstattungKRM, kKrmITypeBits, FEATURE_KRM};
inline constexpr Device kContinuousModule{&PrinterOptions::dwAusstattungKRM, kKrmCTypeBits, FEATURE_KRMC};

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
    bool IsMounted(const Device& device) const { return equipment.*device.equipmentWord & device.bits.mounted; }
    // A device's values count only while it is adjustable: only then are they collected, and until then its feature
    // word is taken as empty.
    bool IsAdjustable(const Device& device) const { return equipment.*device.equipmentWord & device.bits.adjustable; }
    DWORD FeaturesOf(const Device& device) const {
        return device.features && IsAdjustable(device) ? SuppFeatures[*device.features] : 0;
    }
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
