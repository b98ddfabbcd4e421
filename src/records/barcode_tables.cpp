/*
 * Supplies the default settings for the 1D and 2D barcode tables. The two Init functions look at a
 * table's tag and, if it is missing, replace the whole table and then write the tag. The defaults
 * are put together in layers: small helpers or constants give the values particular to a
 * symbology, Linear adds what the 1D codes share, and Symbology adds what all entries share.
 * Document features decide only whether entries are marked as supported; unsupported entries still
 * get their number and measures.
 */
#include "records/barcode_tables.h"

#include "records/model_flags.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kBarcodesLog;

// The tags mark a table as filled. Changing one would make the Init functions overwrite every
// table stored with the old tag.
constexpr wchar_t kTag1D[] = L"1DCodes";
constexpr wchar_t kTag2D[] = L"2DCodes";
constexpr WORD kAnchorLeftBottom = 7;

// The ratio of wide to narrow bars, kept as two whole numbers so that 5:2 needs no fraction.
struct BarRatio {
    WORD wide;
    WORD narrow;
};
constexpr BarRatio k2To1{2, 1};
constexpr BarRatio k3To1{3, 1};
constexpr BarRatio k5To2{5, 2};

// Adds what all symbologies have in common.
template <class Entry>
Entry Symbology(BarcodeId id, Entry entry, bool supported = true) {
    // The entry is a copy, and these assignments replace whatever the caller put into the same
    // fields. Members that neither the caller nor this function names stay zero, such as wDrehung.
    entry.wID = id;
    entry.bAutoModus = TRUE;
    entry.wFusspunkt = kAnchorLeftBottom;
    entry.wSupported = supported;
    return entry;
}

// Works for entry types that have a height, a height multiplicator and wKlarschrift, which the 2D
// entries do not all have. A height of 950 is 9.5 mm.
template <class Entry>
Entry Linear(BarcodeId id, WORD height, WORD multiplicator, Entry entry, bool supported = true) {
    entry.wHoehe = height;
    entry.wHeightMultiplicator = multiplicator;
    entry.wKlarschrift = TRUE;
    return Symbology(id, entry, supported);
}

// The zoom starts at 1 here because it would otherwise be zero from the initializer.
BARCODE_1D_ENTRY Bars(BarRatio ratio) {
    return {.wV1Dick = ratio.wide, .wV2Duenn = ratio.narrow, .wZoom = 1};
}

BARCODE_EAN_ENTRY SizeClass(WORD wSCZahl) {
    return {.wSCZahl = wSCZahl};
}

BARCODE_128_ENTRY ModuleWidth(WORD wModulbreite) {
    return {.wModulbreite = wModulbreite};
}

// When extended is false, the three extended Code 39 entries, Leitcode and Identcode are marked
// unsupported. The other entries do not depend on it.
BARCODES_1D Defaults1D(bool extended) {
    return {
        .barCode39_21 = Linear(PRNID_CODE39_21, 950, 10, Bars(k2To1)),
        .barCode39_31 = Linear(PRNID_CODE39_31, 950, 10, Bars(k3To1)),
        .barCode39_52 = Linear(PRNID_CODE39_52, 950, 10, Bars(k5To2)),
        .barCode39_21Ex = Linear(PRNID_CODE39EX_21, 950, 10, Bars(k2To1), extended),
        .barCode39_31Ex = Linear(PRNID_CODE39EX_31, 950, 10, Bars(k3To1), extended),
        .barCode39_52Ex = Linear(PRNID_CODE39EX_52, 950, 10, Bars(k5To2), extended),
        .barCode25I_21 = Linear(PRNID_CODE25I_21, 850, 12, Bars(k2To1)),
        .barCode25I_31 = Linear(PRNID_CODE25I_31, 850, 12, Bars(k3To1)),
        .barCode25I_52 = Linear(PRNID_CODE25I_52, 850, 12, Bars(k5To2)),
        .barPZN_21 = Linear(PRNID_PZN_21, 850, 12, Bars(k2To1)),
        .barPZN_31 = Linear(PRNID_PZN_31, 850, 12, Bars(k3To1)),
        .barPZN_52 = Linear(PRNID_PZN_52, 850, 12, Bars(k5To2)),
        .barCodabar = Linear(PRNID_CODABAR, 850, 12, Bars(k5To2)),
        .barPZN8_21 = Linear(PRNID_PZN8_21, 850, 12, Bars(k2To1)),
        .barPZN8_31 = Linear(PRNID_PZN8_31, 850, 12, Bars(k3To1)),
        .barPZN8_52 = Linear(PRNID_PZN8_52, 850, 12, Bars(k5To2)),
        .barEAN8 = Linear(PRNID_EAN8, 850, 11, SizeClass(1)),
        .barEAN13 = Linear(PRNID_EAN13, 850, 11, SizeClass(1)),
        .barUPCA = Linear(PRNID_UPCA, 850, 11, SizeClass(2)),
        .barUPCE = Linear(PRNID_UPCE, 850, 11, SizeClass(2)),
        .barEAN_ADDON = Linear(PRNID_EAN_ADDON, 850, 11, SizeClass(1)),
        .barEAN128 = Linear(PRNID_EAN128, 950, 12, SizeClass(3)),
        .barCode128 = Linear(PRNID_CODE128, 950, 12, ModuleWidth(0)),
        .barCode93 = Linear(PRNID_CODE93, 950, 13, ModuleWidth(0)),
        .barLeitcode = Linear(PRNID_LEITCODE, 850, 12, ModuleWidth(0), extended),
        .barIdentcode = Linear(PRNID_IDENTCODE, 850, 12, ModuleWidth(0), extended),
        .barCode128A = Linear(PRNID_CODE128A, 950, 12, ModuleWidth(0)),
        .barCode128B = Linear(PRNID_CODE128B, 950, 12, ModuleWidth(0)),
        .barPharmacode = Linear(PRNID_PHARMACODE, 850, 10, ModuleWidth(0)),
        .barUSPS_IM = Linear(PRNID_USPS_IM, 850, 12, ModuleWidth(3)),
        .barUSPS_Postnet = Linear(PRNID_USPS_POSTNET, 850, 12, ModuleWidth(3)),
    };
}

// Shared by the three ITF entries, which therefore differ only in their numbers: the bar ratio is
// not part of the entry. The height is 15 mm and the bar width 1 mm.
constexpr BARCODE_ITF_ENTRY kItf{.wHoehe = 1500,
                                 .wZoom = 1,
                                 .wPruefziffer = 1,
                                 .wKlarschrift = TRUE,
                                 .wBalken = 2,
                                 .wBalkenBreite = 100,
                                 .wRuhezone = 400};
// The maximum height is in millimetres, unlike the heights of the other entries, so this is 20 mm
// and not 0.2 mm.
constexpr BARCODE_PDF417_ENTRY kPdf417{.wGroesse = 11, .wMaxHoehe = 20};
constexpr BARCODE_MAXICODE_ENTRY kMaxicode{.wNummerSymbol = 1, .wAnzahlSymbol = 1, .wMode = 2};
// Used for both DataMatrix and GS1 DataMatrix; a change here alters the defaults of both.
constexpr BARCODE_DATAMATRIX_ENTRY kDataMatrix{.wGroesse = 100, .wECC = 5, .wFormatID = 6};
constexpr BARCODE_CODABLOCK_ENTRY kCodablock{.wHoehe = 150, .wMode = 1, .wModulgroesse = 4};
constexpr BARCODE_DATABAR_ENTRY kDatabar{.wSegmenteZeile = 4, .wModulbreite = 3, .wSepHoehe = 1, .wSymbolTyp = 1};
// The masking value -1 is stored in an unsigned field as 0xFFFFFFFF, so code that reads it must
// convert it back before comparing it as a signed number.
constexpr BARCODE_QRCODE_ENTRY kQrCode{
    .wCodeModel = 2, .wCharset = 2, .dwMasking = static_cast<DWORD>(-1), .wZeilenbreite = 50, .wFehlerkorr = 3};
constexpr BARCODE_AZTEC_ENTRY kAztec{.wSymbolgroesse = 100};

// One switch covers the whole table: either all 2D symbologies are supported or none is.
BARCODES_2D Defaults2D(bool supported) {
    return {
        .barITF21 = Symbology(PRNID_ITF21, kItf, supported),
        .barITF31 = Symbology(PRNID_ITF31, kItf, supported),
        .barITF52 = Symbology(PRNID_ITF52, kItf, supported),
        .barPDF417 = Symbology(PRNID_PDF417, kPdf417, supported),
        .barMaxicode = Symbology(PRNID_MAXICODE, kMaxicode, supported),
        .barDataMatrix = Symbology(PRNID_DATAMATRIX, kDataMatrix, supported),
        .barCodablockF = Symbology(PRNID_CODABLOCK_F, kCodablock, supported),
        .barGS1_Databar = Symbology(PRNID_GS1_DATABAR, kDatabar, supported),
        .barQRCode = Symbology(PRNID_QR_CODE, kQrCode, supported),
        .barGS1_DataMatrix = Symbology(PRNID_GS1_DATAMATRIX, kDataMatrix, supported),
        .barAztec = Symbology(PRNID_AZTEC, kAztec, supported),
    };
}

}  // namespace

void Init1DBarcodes(BARCODES_1D& table, DWORD dwDocFeatures) {
    // A tagged table keeps its stored settings, including its wSupported values, whatever
    // dwDocFeatures says now.
    if (table.szTag.Get() == kTag1D) return;
    kLog(L"Init1DBarcodes()  ");
    // The flag says that something is missing, hence the negation: with the bit set, extended is
    // false.
    table = Defaults1D(!(dwDocFeatures & DOC_FEATURE_NO_EXT_1D));
    // The assignment above replaces the tag along with the entries, so the tag has to be written
    // after it. Without it the next call would reset the table again.
    table.szTag.Set(kTag1D);
}

void Init2DBarcodes(BARCODES_2D& table, DWORD dwDocFeatures) {
    if (table.szTag.Get() == kTag2D) return;
    kLog(L"Init2DBarcodes()  ");
    // Follows the same steps as Init1DBarcodes, but this feature bit turns off every entry instead
    // of a few.
    table = Defaults2D(!(dwDocFeatures & DOC_FEATURE_NO_ZTPL));
    table.szTag.Set(kTag2D);
}

}  // namespace zt
