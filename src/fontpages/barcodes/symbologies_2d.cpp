// The two-dimensional and stacked symbologies, and ITF with its bearer bars.
#include <algorithm>

#include "fontpages/barcodes/symbology.h"
#include "records/model_flags.h"

namespace zt {
namespace {

// An inch is 25.4 mm.
constexpr LONG kHundredthsMmPerInch = 2540;

// The quiet zone of an ITF symbol is at least as wide as so many of its narrow bars.
constexpr LONG kQuietBars = 10;

// In whole hundredths of a millimetre.
LONG WidthOfDots(LONG dots, WORD dpi) {
    // The division drops the remainder: at 300 dpi one dot gives 2540 / 300 = 8, and ten dots give
    // 84, not 80. An unknown resolution of 0 gives a width of 0 and avoids a division by zero.
    return dpi ? dots * kHundredthsMmPerInch / dpi : 0;
}

// Puts one choice in front of a ready-made list, which moves the others down by one place.
std::vector<Choice> After(Choice first, std::vector<Choice> others) {
    others.insert(others.begin(), std::move(first));
    return others;
}

// For fields whose stored numbers begin at 1. The two QR code models get 1 and 2, and the six
// Databar styles get 1 to 6.
std::vector<Choice> CountedFromOne(std::vector<Choice> choices) {
    LONG value = 0;
    for (Choice& choice : choices) {
        choice.value = ++value;
    }
    return choices;
}

// Binds a list to the lower half of a double word and keeps the upper half. Setting 5 in
// 0x00030002 gives 0x00030005.
Field LowWord(DWORD& number) {
    return {[&number] { return LOWORD(number); }, [&number](LONG value) { number = MAKELONG(value, HIWORD(number)); }};
}

// `dotsPerNarrowBar` is the width of the narrow bar in dots at zoom 1. It scales the least quiet
// zone, which also grows with the zoom and so cannot be a fixed number.
BarcodeSettings Itf(BARCODE_ITF_ENTRY& e, WORD dpi, LONGLONG dotsPerNarrowBar) {
    const LONG iMinBalken = WidthOfDots(1, dpi);
    // The zoom may be any number while it is being typed.
    const auto zoomed = [&e](LONGLONG width) {
        // Reads the zoom at each call, so the limit follows the edit, while `width` is copied
        // because the outer parameter no longer exists by then. The cap keeps the minimum from
        // rising above the range's maximum.
        return [&e, width] { return std::min<LONGLONG>(width * e.wZoom, kLargestBarcode); };
    };
    // The two minimums differ by rounding. At 300 dpi, with one dot per narrow bar and zoom 3, the
    // first rounds each dot and gives 10 * 8 * 3 = 240, and the one for typing rounds ten dots
    // together and gives 84 * 3 = 252.
    const BarcodeRange quietZone{.min = zoomed(dotsPerNarrowBar * kQuietBars * iMinBalken),
                                 .max = kLargestBarcode,
                                 .minWhileTyping = zoomed(dotsPerNarrowBar * WidthOfDots(kQuietBars, dpi))};
    // Row 5 occurs twice because the bearer bar's width and the quiet zone share it. The second
    // edit has no label, as the first one's names both. A bearer bar is at least one dot wide.
    return SettingsOf(e,
                      {{1, Text::SymbolHeight, e.wHoehe, {kLowestBarcode, kLargestBarcode}, kInHundredthsMm},
                       {5, Text::BearerBarAndQuietZone, e.wBalkenBreite, {iMinBalken, kLargestBarcode}},
                       {6, Text::ItfZoom, e.wZoom, {1, kLargestZoom}},
                       {5, std::nullopt, e.wRuhezone, quietZone, kInHundredthsMm}},
                      {{2, Text::CheckDigit, e.wPruefziffer, OptionalCheckDigit()},
                       HumanReadableIn(3, e.wKlarschrift),
                       {4, Text::BearerBarType, e.wBalken, ChoicesFrom(Text::BearerNone, Text::BearerRectangle)}});
}

// Columns and rows share row 5 under one label. The number of rows may be 0 or 3 to 90, so 1 and 2
// are refused; `orZero` admits the 0 that lies outside the range.
BarcodeSettings Pdf417(BARCODE_PDF417_ENTRY& e) {
    const auto ratios = ChoicesFrom(FixedText::Pdf417Ratio1To1, FixedText::Pdf417Ratio2To5);
    const auto styles = After(Text::Standard, ChoicesFrom(Text::StyleTruncated, Text::StyleBare));
    return SettingsOf(e,
                      {{1, Text::SymbolSize, e.wGroesse, {3, 24}},
                       {5, Text::ColumnsAndRows, e.wSpalten, {0, 30}},
                       {6, Text::MaxHeight, e.wMaxHoehe, {0, 100}},
                       {.row = 5,
                        .label = std::nullopt,
                        .value = e.wZeilen,
                        .range = {.min = 3, .max = 90, .orZero = true},
                        .followsOthers = true}},
                      {{2, Text::HeightToWidth, e.wVBreiteHoehe, ratios},
                       {3, Text::ErrorCorrectionLevel, e.wECL, ChoicesFrom(Text::Pdf417Level0, Text::Pdf417Level8)},
                       {4, Text::SymbolStyle, e.wStil, styles}});
}

// Here the edits take rows 1 and 2, and the one list follows in row 3.
BarcodeSettings Maxicode(BARCODE_MAXICODE_ENTRY& e) {
    return SettingsOf(
        e, {{1, Text::SymbolNumber, e.wNummerSymbol, {0, 200}}, {2, Text::SymbolCount, e.wAnzahlSymbol, {0, 200}}},
        {{3, Text::SymbolMode, e.wMode, ChoicesFrom(Text::MaxicodeUsCarrier, Text::MaxicodeDefault)}});
}

// Serves the plain and the GS1 variant alike, so a changed limit or list affects both. The
// automatic choice is placed ahead of the fixed sizes.
BarcodeSettings DataMatrix(BARCODE_DATAMATRIX_ENTRY& e) {
    const auto sizes = ChoicesFrom(FixedText::DataMatrix10x10, FixedText::DataMatrix16x48);
    const auto formats = ChoicesFrom(Text::FormatNumeric500, Text::FormatAlphanumeric2000);
    return SettingsOf(e, {{1, Text::SymbolSize, e.wGroesse, {7, kLargestBarcode}, kInHundredthsMm}},
                      {{2, Text::HeightToWidth, e.wVBreiteHoehe, After(Text::DataMatrixAutomatic, sizes)},
                       {3, Text::ErrorChecking, e.wECC, ChoicesFrom(Text::Ecc000, Text::Ecc200)},
                       {4, Text::FormatId, e.wFormatID, formats}});
}

// Every setting is a number, so the group of lists is empty. The line height starts at 50, which
// is 0.5 mm.
BarcodeSettings Codablock(BARCODE_CODABLOCK_ENTRY& e) {
    return SettingsOf(e,
                      {{1, Text::LineHeight, e.wHoehe, {50, kLargestBarcode}, kInHundredthsMm},
                       {2, Text::CharactersPerLine, e.wZeichenZeile, {0, 62}},
                       {3, Text::LineCount, e.wZeilen, {0, 44}},
                       {4, Text::Mode, e.wMode, {0, 10000}},
                       {5, Text::ModuleSize, e.wModulgroesse, {1, 9}}},
                      {});
}

// The style is stored as a number from 1, so the order of these texts is part of the stored
// format: a new style belongs at the end.
BarcodeSettings Databar(BARCODE_DATABAR_ENTRY& e) {
    const auto styles = CountedFromOne({Text::StyleOmnidirectional, Text::StyleTruncated, Text::StyleStacked,
                                        Text::StyleStackedOmnidirectional, Text::StyleLimited, Text::StyleExpanded});
    return SettingsOf(e,
                      {{1, Text::SegmentsPerLine, e.wSegmenteZeile, {2, 22}},
                       {2, Text::ModuleWidth, e.wModulbreite, {1, 12}},
                       {3, Text::SeparatorHeight, e.wSepHoehe, {1, 2}}},
                      {{4, Text::SymbolStyle, e.wSymbolTyp, styles}, HumanReadableIn(5, e.wKlarschrift)});
}

// Masking may be -1, so the value has to be handled as signed. The code model is counted from 1,
// and the edits in rows 3 and 4 stand between the lists.
BarcodeSettings QrCode(BARCODE_QRCODE_ENTRY& e) {
    const auto corrections = ChoicesFrom(Text::QrCorrection7, Text::QrCorrection30);
    return SettingsOf(
        e,
        {{3, Text::Masking, e.dwMasking, {-1, 8}}, {4, Text::LineWidth, e.wZeilenbreite, {15, 800}, kInHundredthsMm}},
        {{1, Text::CodeModel, e.wCodeModel, CountedFromOne({Text::CodeModel1, Text::CodeModel2})},
         {2, Text::CharacterSet, e.wCharset, ChoicesFrom(Text::CharsetNumeric, Text::CharsetKanji)},
         {5, Text::ErrorCorrection, e.wFehlerkorr, corrections}});
}

BarcodeSettings Aztec(BARCODE_AZTEC_ENTRY& e, bool knowsUnicode) {
    const auto corrections = After(GetResourceString(Text::Standard, SprachOffset::German),
                                   ChoicesFrom(FixedText::AztecCorrection10, FixedText::AztecCorrection50));
    // The choices run from the first text named to the last, so the flag decides where the list
    // ends.
    const auto modes = ChoicesFrom(Text::AztecData, knowsUnicode ? Text::AztecUnicode : Text::AztecRunes);
    // A fixed format spends all the room that is left on error correction.
    const auto formatIsAutomatic = [&e] { return e.wFormat == 0; };
    // The error correction list uses only the low word of dwErrorC. Its condition is a function
    // over the entry, so it follows the format chosen in row 2.
    return SettingsOf(e, {{1, Text::SymbolSize, e.wSymbolgroesse, {0, 1000}, kInHundredthsMm}},
                      {{2, Text::AztecFormat, e.wFormat, ChoicesFrom(FixedText::AztecAuto, FixedText::AztecFull151)},
                       {3, Text::ErrorCorrection, LowWord(e.dwErrorC), corrections, formatIsAutomatic},
                       {4, Text::SymbolMode, e.wMode, modes}});
}

}  // namespace

// The settings refer to the entries of `t`, which has to outlive the result. The resolution
// matters to the ITF symbologies alone.
std::vector<Symbology> Symbologies2D(BARCODES_2D& t, WORD dpi, DWORD dwDocFeatures) {
    // The last argument of Itf is the narrow bar in dots. Ratios 2:1 and 3:1 work with one dot,
    // but 5:2 needs two, because one would make the wide bar 2.5 dots.
    std::vector<Symbology> symbologies{
        {PRNID_ITF21, Text::BarcodeItfRatio2To1, {L"ZT ITF 2:1"}, Itf(t.barITF21, dpi, 1)},
        {PRNID_ITF31, Text::BarcodeItfRatio3To1, {L"ZT ITF 3:1"}, Itf(t.barITF31, dpi, 1)},
        {PRNID_ITF52, Text::BarcodeItfRatio5To2, {L"ZT ITF 5:2"}, Itf(t.barITF52, dpi, 2)},
        {PRNID_PDF417, Text::BarcodePdf417, {L"ZT PDF417"}, Pdf417(t.barPDF417)},
        {PRNID_MAXICODE, Text::BarcodeMaxicode, {L"ZT Maxicode"}, Maxicode(t.barMaxicode)},
        {PRNID_DATAMATRIX, Text::BarcodeDataMatrix, {L"ZT DataMatrix"}, DataMatrix(t.barDataMatrix)},
        {PRNID_CODABLOCK_F, Text::BarcodeCodablockF, {L"ZT Codablock F"}, Codablock(t.barCodablockF)},
        {PRNID_QR_CODE, Text::BarcodeQrCode, {L"ZT QR Code"}, QrCode(t.barQRCode)},
        {PRNID_GS1_DATABAR, Text::BarcodeGs1Databar, {L"ZT GS1 Databar"}, Databar(t.barGS1_Databar)},
    };
    // Models with this flag get the nine symbologies above and neither of the two below.
    if (dwDocFeatures & DOC_FEATURE_NO_GS1DM_AZTEC) return symbologies;

    // Affects just the list of Aztec modes, which ends with Unicode on extended models and with
    // runes on others.
    const bool extended = dwDocFeatures & DOC_FEATURE_EXTENDED;
    symbologies.push_back(
        {PRNID_GS1_DATAMATRIX, Text::BarcodeGs1DataMatrix, {L"ZT GS1 Datamatrix"}, DataMatrix(t.barGS1_DataMatrix)});
    symbologies.push_back({PRNID_AZTEC, Text::BarcodeAztec, {L"ZT Aztec"}, Aztec(t.barAztec, extended)});
    return symbologies;
}

}  // namespace zt
