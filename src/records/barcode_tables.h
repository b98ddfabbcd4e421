// The two stored tables that say how the printer is to produce each barcode symbology. Heights, sizes and widths are
// hundredths of a millimetre unless said otherwise; a setting chosen from a list is its position there.
#pragma once

#include <cstddef>

#include "platform/win32.h"
#include "records/stored_text.h"

namespace zt {

// The numbers by which the printer's command language knows the symbologies.
enum BarcodeId : WORD {
    // For most symbologies with several bar ratios, 2:1 has the plain number, 3:1 appends a 1 and
    // 5:2 appends a 2, as in 30, 301 and 302. The numbers are stored in the entries' wID, so they
    // must not be renumbered.
    PRNID_CODE39_21 = 30,
    PRNID_CODE39_31 = 301,
    PRNID_CODE39_52 = 302,
    PRNID_CODE39EX_21 = 46,
    PRNID_CODE39EX_31 = 461,
    PRNID_CODE39EX_52 = 462,
    PRNID_CODE25I_21 = 31,
    PRNID_CODE25I_31 = 311,
    PRNID_CODE25I_52 = 312,
    PRNID_PZN_21 = 41,
    PRNID_PZN_31 = 411,
    PRNID_PZN_52 = 412,
    PRNID_CODABAR = 36,
    PRNID_PZN8_21 = 60,
    PRNID_PZN8_31 = 601,
    PRNID_PZN8_52 = 602,
    PRNID_EAN8 = 32,
    PRNID_EAN13 = 33,
    PRNID_UPCA = 34,
    PRNID_UPCE = 35,
    PRNID_EAN_ADDON = 38,
    PRNID_EAN128 = 39,
    PRNID_CODE128 = 37,
    PRNID_CODE93 = 40,
    PRNID_LEITCODE = 43,
    PRNID_IDENTCODE = 44,
    PRNID_CODE128A = 47,
    PRNID_CODE128B = 48,
    PRNID_PHARMACODE = 49,
    PRNID_USPS_IM = 62,
    PRNID_USPS_POSTNET = 63,
    // The ITF numbers do not follow the pattern of appended digits: 2:1, 3:1 and 5:2 are 56, 58
    // and 55.
    PRNID_ITF21 = 56,
    PRNID_ITF31 = 58,
    PRNID_ITF52 = 55,
    PRNID_PDF417 = 50,
    PRNID_MAXICODE = 51,
    PRNID_DATAMATRIX = 52,
    PRNID_CODABLOCK_F = 53,
    PRNID_GS1_DATABAR = 54,
    PRNID_QR_CODE = 57,
    PRNID_GS1_DATAMATRIX = 59,
    PRNID_AZTEC = 61,
};

// What every entry begins with.
struct BarcodeEntry {
    WORD wID;
    // Keeps bAutoModus on a multiple of four. The common part takes 8 bytes, so the first member
    // of each derived entry lies at offset 8.
    Reserved<2> reserved2;
    DWORD bAutoModus;
};

// Entry for the codes whose bars have a wide and a narrow width. Its ten WORDs follow the common 8
// bytes, which makes 28.
struct BARCODE_1D_ENTRY : BarcodeEntry {
    WORD wDrehung;
    WORD wHoehe;
    WORD wV1Dick;   // the wide part of the bar ratio
    WORD wV2Duenn;  // the narrow part
    WORD wPruefziffer;
    WORD wKlarschrift;
    WORD wFusspunkt;
    WORD wZoom;
    WORD wSupported;
    WORD wHeightMultiplicator;
};
// The entries lie back to back in a stored table, so a change of size here would shift everything
// after them.
static_assert(sizeof(BARCODE_1D_ENTRY) == 28);

// Has the same size as BARCODE_128_ENTRY but another order of members: wSupported is at offset 20
// here and at 18 there. The size check cannot notice if the two are mixed up.
struct BARCODE_EAN_ENTRY : BarcodeEntry {
    WORD wDrehung;
    WORD wHoehe;
    WORD wSCZahl;
    WORD wPruefziffer;
    WORD wKlarschrift;
    WORD wFusspunkt;
    WORD wSupported;
    WORD wHeightMultiplicator;
};
static_assert(sizeof(BARCODE_EAN_ENTRY) == 24);

// The module width comes last, after the height multiplicator, so the members before it do not
// line up with those of BARCODE_EAN_ENTRY from offset 12 on.
struct BARCODE_128_ENTRY : BarcodeEntry {
    WORD wDrehung;
    WORD wHoehe;
    WORD wPruefziffer;
    WORD wKlarschrift;
    WORD wFusspunkt;
    WORD wSupported;
    WORD wHeightMultiplicator;
    WORD wModulbreite;
};
static_assert(sizeof(BARCODE_128_ENTRY) == 24);

// Has no wHeightMultiplicator, so the Linear helper cannot fill it although it has a height and
// wKlarschrift.
struct BARCODE_ITF_ENTRY : BarcodeEntry {
    WORD wDrehung;
    WORD wHoehe;
    WORD wZoom;
    WORD wPruefziffer;
    WORD wKlarschrift;
    WORD wFusspunkt;
    WORD wBalken;
    WORD wBalkenBreite;
    WORD wRuhezone;
    WORD wSupported;
};
static_assert(sizeof(BARCODE_ITF_ENTRY) == 28);

struct BARCODE_PDF417_ENTRY : BarcodeEntry {
    WORD wDrehung;
    WORD wGroesse;
    WORD wVBreiteHoehe;
    WORD wECL;
    WORD wStil;
    WORD wFusspunkt;
    WORD wSpalten;
    WORD wZeilen;
    WORD wMaxHoehe;  // millimetres
    WORD wSupported;
};
static_assert(sizeof(BARCODE_PDF417_ENTRY) == 28);

// The shortest entry: six WORDs after the common part, 20 bytes in all.
struct BARCODE_MAXICODE_ENTRY : BarcodeEntry {
    WORD wDrehung;
    WORD wNummerSymbol;
    WORD wAnzahlSymbol;
    WORD wMode;
    WORD wFusspunkt;
    WORD wSupported;
};
static_assert(sizeof(BARCODE_MAXICODE_ENTRY) == 20);

struct BARCODE_DATAMATRIX_ENTRY : BarcodeEntry {
    WORD wDrehung;
    WORD wGroesse;  // wSymbolgroesse of GS1 DataMatrix
    WORD wVBreiteHoehe;
    WORD wECC;
    WORD wFormatID;
    WORD wFusspunkt;
    WORD wSupported;
    // Fills the entry up to 24 bytes, a multiple of four as the DWORD in the common part requires.
    // The number in the name is the offset.
    Reserved<2> reserved22;
};
static_assert(sizeof(BARCODE_DATAMATRIX_ENTRY) == 24);

struct BARCODE_CODABLOCK_ENTRY : BarcodeEntry {
    WORD wDrehung;
    WORD wHoehe;
    WORD wZeichenZeile;
    WORD wZeilen;
    WORD wMode;
    WORD wModulgroesse;
    WORD wFusspunkt;
    WORD wSupported;
};
static_assert(sizeof(BARCODE_CODABLOCK_ENTRY) == 24);

struct BARCODE_DATABAR_ENTRY : BarcodeEntry {
    WORD wDrehung;
    WORD wSegmenteZeile;
    WORD wModulbreite;
    WORD wSepHoehe;
    WORD wSymbolTyp;
    WORD wKlarschrift;
    WORD wFusspunkt;
    WORD wSupported;
};
static_assert(sizeof(BARCODE_DATABAR_ENTRY) == 24);

struct BARCODE_QRCODE_ENTRY : BarcodeEntry {
    WORD wDrehung;
    WORD wCodeModel;
    WORD wCharset;
    // Brings dwMasking from offset 14 to 16, where a DWORD is aligned.
    Reserved<2> reserved14;
    DWORD dwMasking;  // -1 to 8
    WORD wZeilenbreite;
    WORD wFehlerkorr;
    WORD wFusspunkt;
    WORD wSupported;
};
static_assert(sizeof(BARCODE_QRCODE_ENTRY) == 28);

struct BARCODE_AZTEC_ENTRY : BarcodeEntry {
    WORD wDrehung;
    WORD wSymbolgroesse;
    WORD wFormat;
    // Aligns dwErrorC at offset 16; the reserved bytes at the end fill the entry from 26 to 28.
    Reserved<2> reserved14;
    DWORD dwErrorC;
    WORD wMode;
    WORD wFusspunkt;
    WORD wSupported;
    Reserved<2> reserved26;
};
static_assert(sizeof(BARCODE_AZTEC_ENTRY) == 28);

// Deriving makes the entries no "standard layout", though their layout is as plain as any.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"

// Stored as "BarCodes1D".
struct BARCODES_1D {
    // The order of the members is the stored format. Sixteen entries of 28 bytes come first, then
    // six and nine entries of 24 bytes.
    BARCODE_1D_ENTRY barCode39_21;
    BARCODE_1D_ENTRY barCode39_31;
    BARCODE_1D_ENTRY barCode39_52;
    BARCODE_1D_ENTRY barCode39_21Ex;
    BARCODE_1D_ENTRY barCode39_31Ex;
    BARCODE_1D_ENTRY barCode39_52Ex;
    BARCODE_1D_ENTRY barCode25I_21;
    BARCODE_1D_ENTRY barCode25I_31;
    BARCODE_1D_ENTRY barCode25I_52;
    BARCODE_1D_ENTRY barPZN_21;
    BARCODE_1D_ENTRY barPZN_31;
    BARCODE_1D_ENTRY barPZN_52;
    BARCODE_1D_ENTRY barCodabar;
    BARCODE_1D_ENTRY barPZN8_21;
    BARCODE_1D_ENTRY barPZN8_31;
    BARCODE_1D_ENTRY barPZN8_52;
    BARCODE_EAN_ENTRY barEAN8;
    BARCODE_EAN_ENTRY barEAN13;
    BARCODE_EAN_ENTRY barUPCA;
    BARCODE_EAN_ENTRY barUPCE;
    BARCODE_EAN_ENTRY barEAN_ADDON;
    // Uses the EAN layout, unlike the Code 128 entries that follow it.
    BARCODE_EAN_ENTRY barEAN128;
    BARCODE_128_ENTRY barCode128;
    BARCODE_128_ENTRY barCode93;
    BARCODE_128_ENTRY barLeitcode;
    BARCODE_128_ENTRY barIdentcode;
    BARCODE_128_ENTRY barCode128A;
    BARCODE_128_ENTRY barCode128B;
    BARCODE_128_ENTRY barPharmacode;
    BARCODE_128_ENTRY barUSPS_IM;
    BARCODE_128_ENTRY barUSPS_Postnet;
    // Holds the mark by which Init1DBarcodes recognizes a filled table. Its seven characters leave
    // room for the terminator.
    StoredText<8> szTag;

    void TerminateTexts() { szTag.Terminate(); }
};
// 448 bytes of bar ratio entries, 144 of EAN entries and 216 of the third kind put the tag at 808;
// its 16 bytes make 824.
static_assert(sizeof(BARCODES_1D) == 824 && offsetof(BARCODES_1D, szTag) == 808);
// These offsets pin the places where the entry type changes, so a member moved into the wrong
// group stops the build.
static_assert(offsetof(BARCODES_1D, barEAN8) == 448 && offsetof(BARCODES_1D, barCode128) == 592);

// Stored as "BarCodes2D".
struct BARCODES_2D {
    // As in the 1D table, the order is the stored format, but here the entry types and sizes
    // change from member to member.
    BARCODE_ITF_ENTRY barITF21;
    BARCODE_ITF_ENTRY barITF31;
    BARCODE_ITF_ENTRY barITF52;
    BARCODE_PDF417_ENTRY barPDF417;
    BARCODE_MAXICODE_ENTRY barMaxicode;
    BARCODE_DATAMATRIX_ENTRY barDataMatrix;
    BARCODE_CODABLOCK_ENTRY barCodablockF;
    BARCODE_DATABAR_ENTRY barGS1_Databar;
    BARCODE_QRCODE_ENTRY barQRCode;
    BARCODE_DATAMATRIX_ENTRY barGS1_DataMatrix;
    BARCODE_AZTEC_ENTRY barAztec;
    StoredText<8> szTag;

    void TerminateTexts() { szTag.Terminate(); }
};
// The entries add up to 284 bytes, and the 16 bytes of the tag make 300.
static_assert(sizeof(BARCODES_2D) == 300 && offsetof(BARCODES_2D, szTag) == 284);
// Three ITF entries, PDF417 and Maxicode take 84 + 28 + 20 = 132 bytes; DataMatrix, Codablock and
// Databar add 72, which gives 204.
static_assert(offsetof(BARCODES_2D, barDataMatrix) == 132 && offsetof(BARCODES_2D, barQRCode) == 204);

#pragma clang diagnostic pop

struct BarcodeTables {
    BARCODES_1D codes1D;
    BARCODES_2D codes2D;
};

// Write the defaults into a table that does not carry its tag yet.
void Init1DBarcodes(BARCODES_1D& table, DWORD dwDocFeatures);
// The features count only while the tag is missing; a tagged table is left as it is.
void Init2DBarcodes(BARCODES_2D& table, DWORD dwDocFeatures);

}  // namespace zt
