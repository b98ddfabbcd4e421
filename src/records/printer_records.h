// The printer's own settings, as they are stored.
#pragma once

#include <cstddef>

#include "records/features.h"
#include "records/stored_text.h"

namespace zt {

using StoredPath = StoredText<MAX_PATH>;

enum FramingMode : DWORD { kFramingSohEtb, kFramingCaret, kFramingOwn };
enum DebugFileMode : DWORD { kDebugNever, kDebugInDialogs, kDebugInPrinting, kDebugAlways };

// The data transmission settings, stored as "PrinterInterface".
struct PRN_INTERFACE {
    DWORD dwCompression;
    DWORD dwExtendedProtocol;
    DWORD dwTransmitParameter;  // whether device parameters are sent, and so can be set
    Reserved<4> reserved12;
    DWORD dwClearPrintMemory;
    DWORD dwSohEtb;  // FramingMode
    Reserved<4> reserved24;
    DWORD dwPrnFileComment;
    DWORD dwLogFileEnable;
    DWORD dwDebugFile;  // DebugFileMode
    DWORD dwQueueJob;
    DWORD dwLogFileTimeStamp;
    DWORD dwLogFilesCount;
    DWORD dwTransmitEtiParameter;  // whether label parameters are sent, and so can be set
    DWORD cOwnSoh;
    DWORD cOwnEtb;
    DWORD dwEtbSohAutomatik;
    DWORD dwPrePostFix;
    DWORD dwDataMemory;
    DWORD dwExternalFile;
    StoredPath szLogFilePath;
    StoredPath szPrePostFilePath;
    StoredPath szExternalFilePath;
    LONG lRCorrection;  // a copy, renewed whenever the parameters are loaded
    DWORD dwSendJobName;
    DWORD dwSendPrintStart;
    DWORD dwEnableBackup;
    DWORD dwEnableCSV;
    DWORD dwBackupFormat;
    StoredPath szBackupFilePath;
    DWORD dwBackupPathCombine;
    DWORD dwBackupCSVKopf;
    DWORD dwSprache;
    DWORD dwSprachModus;  // 0 follows the system
    Reserved<2> reserved2200;
    WORD wServiceAnzeigeMode;
    DWORD dwPrinterTime;
    Reserved<4> reserved2208;
    WORD wPreviewFile;
    WORD wPreviewWidth;   // pixels
    WORD wPreviewHeight;  // pixels
    WORD wPreviewRatio;
    DWORD dwAnzeigeMode;
    DWORD dwRibbonControl;  // a copy, like lRCorrection
    Reserved<4> reserved2228;

    void TerminateTexts() {
        for (StoredPath* path : {&szLogFilePath, &szPrePostFilePath, &szExternalFilePath, &szBackupFilePath}) {
            path->Terminate();
        }
    }
};
static_assert(sizeof(PRN_INTERFACE) == 2232 && offsetof(PRN_INTERFACE, szLogFilePath) == 80);
static_assert(offsetof(PRN_INTERFACE, lRCorrection) == 1640 && offsetof(PRN_INTERFACE, dwSprache) == 2192);
static_assert(offsetof(PRN_INTERFACE, wPreviewFile) == 2212 && offsetof(PRN_INTERFACE, dwRibbonControl) == 2224);

// The two characters between which every command stands.
struct Framing {
    char start;
    char stop;

    bool operator==(const Framing&) const = default;
};
inline constexpr Framing kSohEtb{0x01, 0x17};
inline constexpr Framing kCaretUnderscore{'^', '_'};

inline Framing FramingOf(const PRN_INTERFACE& settings) {
    if (settings.dwSohEtb == kFramingSohEtb) return kSohEtb;
    if (settings.dwSohEtb == kFramingCaret) return kCaretUnderscore;
    return {static_cast<char>(settings.cOwnSoh), static_cast<char>(settings.cOwnEtb)};
}

struct PhotocellParam {
    DWORD dwPhotocellType;
    Reserved<4> reserved4;
    DWORD dwRibbonControl;
    Reserved<8> reserved12;
    WORD wRibbonSave;
    WORD wAnzeigeMode;
};
static_assert(sizeof(PhotocellParam) == 24 && offsetof(PhotocellParam, wRibbonSave) == 20);

struct ShiftOptimParam {
    LONG lRCorrection;  // millimetres; the shifts are tenths
    LONG lXShift;
    LONG lYShift;
    DWORD dwLanes;
    LONG lRShift;
    Reserved<4> reserved20;
    DWORD dwSenden;  // 0 sends
};
static_assert(sizeof(ShiftOptimParam) == 28);

// The printer's parameters in memory. Each of the four parts is stored as a value of its own.
struct PrinterParam {
    FeatureWords SuppFeatures;
    PRN_INTERFACE prnInterface;
    PhotocellParam photocell;
    ShiftOptimParam shiftOptim;
};

// A device's two bits in `dwAusstattung` or `dwAusstattungKRM`.
struct EquipmentBits {
    DWORD adjustable;
    DWORD mounted;
};
inline constexpr EquipmentBits kDispenserBits{0x1, 0x10};
inline constexpr EquipmentBits kCutterBits{0x100, 0x1000};
inline constexpr EquipmentBits kScannerBits{0x10000, 0x100000};
inline constexpr EquipmentBits kApplicatorBits{0x1000000, 0x10000000};
inline constexpr EquipmentBits kKrmCTypeBits{0x1, 0x10};
inline constexpr EquipmentBits kKrmITypeBits{0x100, 0x1000};
inline constexpr DWORD kKrmNoCustomerModes = 0x1000000;

enum SpindraType : WORD { kSpindraCType, kSpindraIType };

// The equipment, stored as "PrinterOptions".
struct PrinterOptions {
    DWORD dwAusstattung;
    DWORD dwAusstattungKRM;
    DWORD dwAusstattungwDlgEnable;
    WORD OptionDispenser;
    WORD OptionCutter;
    WORD OptionScanner;
    WORD OptionApplicator;
    WORD OptionSpindra;  // SpindraType
    WORD OptionVariant;
    WORD OptionCX;
    Reserved<2> reserved26;
};
static_assert(sizeof(PrinterOptions) == 28 && offsetof(PrinterOptions, OptionSpindra) == 20);

// A device at the label exit, or a type of print module: where the equipment tells whether it is mounted and
// adjustable, and which feature word tells what it supports.
struct Device {
    DWORD PrinterOptions::* equipmentWord;
    EquipmentBits bits;
    FeatureWord features;
};
inline constexpr Device kDispenser{&PrinterOptions::dwAusstattung, kDispenserBits, FEATURE_DISPENSER};
inline constexpr Device kCutter{&PrinterOptions::dwAusstattung, kCutterBits, FEATURE_CUTTER};
inline constexpr Device kScanner{&PrinterOptions::dwAusstattung, kScannerBits, FEATURE_SCANNER};
inline constexpr Device kApplicator{&PrinterOptions::dwAusstattung, kApplicatorBits, FEATURE_APPLICATOR};
inline constexpr Device kIntermittentModule{&PrinterOptions::dwAusstattungKRM, kKrmITypeBits, FEATURE_KRM};
inline constexpr Device kContinuousModule{&PrinterOptions::dwAusstattungKRM, kKrmCTypeBits, FEATURE_KRMC};

constexpr bool IsMounted(const PrinterOptions& equipment, const Device& device) {
    return equipment.*device.equipmentWord & device.bits.mounted;
}
constexpr bool IsAdjustable(const PrinterOptions& equipment, const Device& device) {
    return equipment.*device.equipmentWord & device.bits.adjustable;
}
// A device's feature word counts only while the device is adjustable; until then it is taken as empty.
constexpr DWORD FeaturesOf(const PrinterOptions& equipment, const FeatureWords& features, const Device& device) {
    return IsAdjustable(equipment, device) ? features[device.features] : 0;
}

// What a model can be fitted with, and what this printer is.
struct DEVICE_OPTIONS {
    DWORD dwOptions;  // DEVICE_OPTION_* flags
    PrinterOptions printerOptions;
};

// What the maker's label-design software reads to know the printer, stored as "EQStudio".
struct ETIQUOR_PARAM {
    Reserved<4> reserved0;
    DWORD dwDruckkopfBytes;
    DWORD dwDruckkopfBreite;  // hundredths of a millimetre
    DWORD dwDPI;
    LONG cStart;
    LONG cStop;
    DWORD dwCodepage;  // a Windows code page
    StoredText<10> szVersion;
    DWORD dwCompression;
    DWORD dwOptions;
    DWORD dwScannerMode;
    DWORD dwAusrichtung;
    StoredText<15> szPrinterID;
    Reserved<2> reserved94;

    void TerminateTexts() {
        szVersion.Terminate();
        szPrinterID.Terminate();
    }
};
static_assert(sizeof(ETIQUOR_PARAM) == 96 && offsetof(ETIQUOR_PARAM, dwCodepage) == 24);
static_assert(offsetof(ETIQUOR_PARAM, dwCompression) == 48 && offsetof(ETIQUOR_PARAM, szPrinterID) == 64);

}  // namespace zt
