// The private devmode: the plug-in's part of the job settings. It travels in every job and every saved setting, so
// each offset, width and reserved byte is fixed. Lengths are tenths of a millimetre unless said otherwise, and a "dw"
// in a name does not promise 32 bits.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/plugin_interface.h"
#include "records/stored_text.h"

namespace zt {

inline constexpr DWORD kDevmodeSignature = 0x4D445651;  // "QVDM"
inline constexpr WORD kDevmodeVersion = 0x6302;         // layout 2.6.3
inline constexpr WORD kDevmodeSize = 3892;
inline constexpr OEM_DMEXTRAHEADER kDevmodeHeader{kDevmodeSize, kDevmodeSignature, kDevmodeVersion};
inline constexpr WORD kLayoutMark = 0x9999;
inline constexpr char kFixedTag[] = "Fixed";
inline constexpr char kDeviceTag[] = "Device";

// dwFlags
inline constexpr DWORD PDMFLAG_ROTATED = 0x1;
inline constexpr DWORD MIRRORED = 0x2;
inline constexpr DWORD MULTICOL = 0x8;
inline constexpr DWORD MULTICOL_ALTPROTOKOLL = 0x10;
inline constexpr DWORD FONT_SPLITKORR = 0x100;
inline constexpr DWORD BARCODE_SPLITKORR = 0x200;
inline constexpr DWORD BARCODE_DESEGMENT = 0x400;
inline constexpr DWORD BARCODE_AUTOCORR = 0x800;
inline constexpr DWORD BARCODE_FNC1_ENDE = 0x1000;
inline constexpr DWORD JOBDRUCK = 0x4000;
inline constexpr DWORD JOBDRUCK_SORTIERT = 0x8000;
inline constexpr DWORD COPIES_MANUAL = 0x10000;
inline constexpr DWORD PRINT_INVERSE = 0x20000;
inline constexpr DWORD ROTATE_ANY = 0x40000;
inline constexpr DWORD ROTATE_WITHOUT_FORMAT = 0x100000;
inline constexpr DWORD AUTO_COLLATE_OFF = 0x400000;
inline constexpr DWORD BARCODE_ENDE_CRLF = 0x800000;
inline constexpr DWORD LANDSCAPE_DISABLE = 0x2000000;
inline constexpr DWORD ENABLE_USER_FORM = 0x8000000;

// dwBarcodeEnde: how a barcode written in the command font ends
inline constexpr DWORD BEFEHL_ENDE_CRLF = 0x1;
inline constexpr DWORD BEFEHL_ENDEKENNUNG = 0x2;
inline constexpr DWORD BEFEHL_ENDE_FNC1 = 0x4;

// dwOptionEnable: a page that is present but not enabled is read-only
inline constexpr DWORD OPTION_OFFSET_PAGE_ENABLED = 0x1;
inline constexpr DWORD OPTION_OFFSET_PAGE_PRESENT = 0x10;
inline constexpr DWORD OPTION_PRINT_PAGE_ENABLED = 0x100;
inline constexpr DWORD OPTION_PRINT_PAGE_PRESENT = 0x1000;

// The values of the list settings. The fields stay plain numbers, since stored data may hold any value.
enum LabelType : DWORD { kLabelAdhesive, kLabelContinuous, kLabelReceipt };
enum SizeManagement : WORD { kSizeByApplication, kSizeByDriver, kSizeOnlyByDriver, kSizeOnlyByApplication };
enum Alignment : WORD { kAlignLeft, kAlignCentre, kAlignRight };
enum PrintMode : WORD { kModeStandard, kModeGraphic, kModePhoto };
enum Ribbon : WORD {
    kRibbonOff,
    kRibbonRed,
    kRibbonYellow,
    kRibbonGreen,
    kRibbonBlue,
    kRibbonOrange,
    kRibbonOwnColour,
    kRibbonBlack,
};

// The external I/O modes, which a dispenser and a continuous print module both know by these values.
enum IoMode : LONG { kIoStatic = 1, kIoStaticContinuous = 3, kIoDynamic = 5, kIoDynamicContinuous = 6 };

// The device modes that mean "not set".
inline constexpr WORD kDispenserModeNotSet = 7;
inline constexpr WORD kCutterModeNotSet = 8;
inline constexpr WORD kScannerModeNotSet = 5;
inline constexpr WORD kApplicatorModeNotSet = 4;

// A cutter mode that earlier drivers stored, and the one that stands for it.
inline constexpr WORD kRetiredCutterMode = 7;
inline constexpr WORD kRetiredCutterModeSuccessor = 6;

inline constexpr size_t kFontSlotsPerSet = 8;
inline constexpr wchar_t kDefaultIdentSign[] = L"§";

template <class T>
using FontSlots = std::array<T, kFontSlotsPerSet>;
using FontName = StoredText<33>;
using VariableText = StoredText<61>;

struct SHORT_DEVMODE {
    DWORD dmPaperSize;  // DMPAPER code or form id, in the low 16 bits
    short dmPaperLength;
    short dmPaperWidth;
    short dmOrientation;
    Reserved<2> reserved;
};

// The printers' resolutions in dpi, one of which is the master unit of the fixed data.
inline constexpr std::array<WORD, 4> kMasterUnits = {203, 300, 305, 600};
inline constexpr WORD kHighestMasterUnit = std::ranges::max(kMasterUnits);
constexpr bool IsMasterUnit(DWORD dpi) {
    return std::ranges::find(kMasterUnits, dpi) != kMasterUnits.end();
}

// What the GPD and the model's description say about the printer. It starts two bytes off a DWORD boundary.
#pragma pack(push, 2)
struct FIXED_DATA {
    StoredText<6, char> szFixed;
    DWORD dwHeadWidthByte;
    WORD wMasterUnit;  // dpi
    WORD wDurchlassbreite;
    LONG lMaxSizeX;  // dots
    LONG lMaxSizeY;  // dots
    DWORD bQuality;
    DWORD dwDocFeatures;
    WORD wMaxPrintableWidth;  // dots
    WORD wPrintHeadWidth;
    WORD wMinPrintWidth;
    Reserved<10> reserved1966;
    WORD wOlderGuillotineOffset;  // moved to cutter_dwGuillotineOffset on reading
    Reserved<8> reserved1978;
};
#pragma pack(pop)

struct ZT_DEVMODE {
    OEM_DMEXTRAHEADER dmOEMExtra;
    DWORD dwFlags;
    SHORT_DEVMODE ShortDevmode;

    // Material and lanes
    DWORD dwLabelType;
    DWORD dwGap;
    WORD dwMaterial;
    WORD iMaxMaterial;
    WORD sMultiColNumber;
    WORD wDevmodeAngepasst;  // 1 from the conversion of an older layout until the next save
    WORD dwMultiLabelWidth;
    WORD wPrioritaet;  // SizeManagement
    WORD dwMultiGapWidth;
    WORD wDevmodeVersion;
    WORD dwAusrichtung;  // Alignment
    WORD wDevmodeGroesse;
    std::array<short, 10> KopieProSeite;

    // Formats of the printer variables
    WORD wTimeStyle;
    WORD wDateStyle;
    WORD wSpecNumStyle;
    Reserved<2> reserved82;
    DWORD bAux1UseDirect;
    DWORD bAux2UseDirect;

    // Print parameters
    LONG lXOffset;
    LONG lYOffset;
    WORD dwContrast;  // heat, percent
    Reserved<2> reserved102;
    WORD dwSpeed;  // mm/s
    Reserved<2> reserved106;
    WORD dwSpeed_Spind_c;
    WORD wSpeicherkarte;
    StoredText<6> szPassword;  // the validity mark; no secret

    // Command font and fonts
    DWORD dwBarcodeEnde;
    WORD wBefehlFusspunkt;
    Reserved<2> reserved130;
    WORD wBefehlDrehung;
    Reserved<2> reserved134;
    WORD wRotate90Steps;
    WORD wCodepage;
    WORD bSendCodepage;
    WORD wTTFverwenden;  // 0 means "use"
    WORD wBMPverwenden;  // 0 means "use"
    WORD wTTFinvers;
    WORD wBMPinvers;
    WORD wDesegmentieren;
    WORD wNETKorrektur;
    WORD dwAnzahlKopien;
    WORD wFitToPage;
    WORD wBitmapFontZoom;
    WORD wBitmapFontAbstand;  // hundredths of a millimetre
    WORD wBitmapFontZoomY;
    WORD wKurzbefehlKorrektur;

    // Colour and quality
    WORD wForceColor;
    WORD wFarbband;  // Ribbon
    Reserved<2> reserved170;
    DWORD reserved172;
    DWORD reserved176;
    WORD wColorContrast;
    WORD bKeineFarboptimierung;
    WORD wAbreissAuswahl;
    WORD wHorizontalCorrGap;  // percent
    DWORD dwRGBColorOwn1;     // COLORREF
    WORD wAbtastAuswahl;
    WORD wAbtastpos;
    WORD wFarbsaum;
    WORD wFarbkanal;
    WORD wHelligkeitKontrast;
    WORD wEmpfindlichkeit;
    WORD dwWinkel;  // degrees
    WORD bFarbeExtra;
    WORD wGrafikFilter;
    Reserved<2> reserved210;
    LONG lGammaGesamt;
    LONG lGammaKurve;
    WORD wDruckmodus;  // PrintMode
    WORD wPhotoFilter;
    WORD dwColorTolerance;
    WORD wFarbeTauschen;
    Reserved<24> reserved228;

    // The older places of three device settings; descriptions may still fill them.
    WORD wCutterMode;
    WORD wCutterInterval;
    WORD wDispenserMode;

    WORD wBelegOffset;  // millimetres
    WORD wBelegFontH1;
    WORD wLSsenden;
    WORD wPWMwertLS;
    WORD reserved266;
    WORD wWinkelKopie;
    WORD w9999;
    LONG lTearOffOffset;
    WORD wAbtastPosition;  // percent
    WORD dwLabelChange;
    WORD wSkalierung;  // percent
    WORD wInfinite;
    WORD wDrvMultipage;
    WORD wDrvMultipageGap;
    WORD wDrvMultipageAlign;
    WORD wDrvMultirow;
    WORD wCommonPrintstart;
    WORD wGuillotineMesser;
    Reserved<12> reserved296;
    StoredText<32> szPrintOrder;

    // Printer variables
    VariableText szTimeString;
    VariableText szDateString;
    VariableText szNumString;
    VariableText szExtNumString;
    VariableText szUserString;
    VariableText szLinkString;
    VariableText szAux1String;
    VariableText szAux2String;
    StoredText<2> szIdentSign;  // empty means kDefaultIdentSign

    // Font substitution, slots 0 to 7
    FontSlots<WORD> wDruckerschriftID;
    FontSlots<short> sFontZoomX;  // hundredths
    FontSlots<short> sFontZoomY;
    FontSlots<FontName> szOriginalSchriftart;
    WORD wAnzahlFonts;

    FIXED_DATA FixedData;

    StoredText<7, char> szDevice;
    Reserved<3> reserved1993;
    DWORD dispenser_dwMode;
    DWORD dispenser_dwPhotocellLevel;  // tenths of a volt
    DWORD dispenser_dwOffset;

    DWORD cutter_dwMode;
    DWORD cutter_dwInterval;  // labels
    LONG cutter_lOffset;
    DWORD cutter_dwDoubleCut;
    DWORD cutter_dwCutWidth;
    WORD cutter_wControl;
    WORD cutter_dwGuillotineOffset;

    DWORD scanner_dwMode;
    DWORD scanner_dwPort;
    DWORD scanner_dwNoReads;
    DWORD scanner_dwFeedLabels;
    DWORD scanner_dwOffset;
    DWORD scanner_dwLength;
    DWORD scanner_dwScan;
    DWORD scanner_dwDelay;    // ms
    DWORD scanner_dwTimeout;  // ms
    DWORD scanner_dwSVNr;

    // Times are milliseconds.
    DWORD applicator_dwMode;
    DWORD applicator_dwApplMode;
    DWORD applicator_dwDelayAirOn;
    DWORD applicator_dwDelayAirOff;
    DWORD applicator_dwVacuumControl;
    DWORD applicator_dwBlowtime;
    DWORD applicator_dwWaitPosition;
    DWORD applicator_dwRollTime;
    DWORD applicator_dwCleaningTime;
    DWORD applicator_dwTimeoutHub;
    DWORD applicator_dwPressureControl;
    DWORD applicator_dwPressureTime;
    DWORD applicator_dwVacuumDelay;

    // Intermittent print module
    DWORD krmi_dwServicePtDistance;  // millimetres
    DWORD krmi_dwLift;
    DWORD krmi_dwPressure;
    DWORD krmi_dwBackSpeed;  // mm/s
    DWORD krmi_dwMode;
    DWORD krmi_dwCycle;
    DWORD krmi_dwOffset;
    DWORD krmi_dwRibbonSpeed;  // percent
    DWORD krmi_dwPrintposition;

    // Continuous print module
    DWORD krmc_dwMode;
    DWORD krmc_dwOffset;
    DWORD krmc_dwOffsetUnit;
    DWORD krmc_dwCycle;
    Reserved<12> reserved2176;

    // Corvex
    WORD cx_wLabelOffset;
    WORD cx_wKOVrow;
    WORD cx_wGap;
    WORD cx_wKOVhost;
    WORD cx_wLanes;
    WORD cx_wKOVoffset;
    DWORD dwOptionEnable;
    Reserved<12> reserved2204;

    // Font substitution: the rest of slots 0 to 7, then slots 8 to 15
    FontSlots<WORD> wFontErsatzID;
    FontSlots<FontName> szInstallierte_Schriftart;
    FontSlots<WORD> wDruckerschriftID_2;
    FontSlots<short> sFontZoomX_2;
    FontSlots<short> sFontZoomY_2;
    FontSlots<FontName> szOriginalSchriftart_2;
    FontSlots<WORD> wFontErsatzID_2;
    FontSlots<FontName> szInstallierte_Schriftart_2;
    Reserved<12> reserved3880;

    std::array<VariableText*, 8> VariableTexts();  // in their stored order
    void TerminateTexts();
};

// devmode_layout.cpp pins every field.
static_assert(sizeof(ZT_DEVMODE) == kDevmodeSize);

// The mark in `szPassword` proves that a block found in a stored devmode is this plug-in's.
inline constexpr wchar_t kCurrentValidityMark[] = L"QV263";
inline constexpr wchar_t kEarlierValidityMark[] = L"QVDRV";

enum class Validity { Current, Outdated, Invalid };
Validity ValidityOf(const StoredText<6>& szPassword);

// Writes the default of every field that has one, and leaves the others as they are.
void SetDevmodeDefaults(ZT_DEVMODE& dm, DWORD dwDocFeatures);

// The defaults of the cutter, scanner and applicator values that layouts before 2.6 lack.
void SetDeviceDefaults(ZT_DEVMODE& dm);

// Stamps the devmode as being of the current layout, and lifts the values that must never be stored too low.
void PrepareDevmodeForSaving(ZT_DEVMODE& dm);

// The few values that the merge of a job's devmode needs before it reads the whole stored one.
struct DevmodeFtkn {
    WORD wPrioritaet;
    WORD wDruckmodus;
    WORD wFarbband;
    WORD wForceColor;
    DWORD dwDocFeatures;
    WORD wFormSizeID;
    Reserved<2> reserved14;
    DWORD EnableUserForm;
    WORD wAutoCollateOff;
    Reserved<2> reserved22;
};

DevmodeFtkn DevmodeFtknOf(const ZT_DEVMODE& dm);

}  // namespace zt
