// The linear symbologies.
#include "fontpages/barcodes/symbology.h"

namespace zt {
namespace {

// The lowest symbols that leave room for the human-readable line.
constexpr LONG kLowestWithText = 300;
// For the Code 39 variants with the ratio 5:2. Heights are in hundredths of a millimetre, so this
// is 3.5 mm against the usual 3 mm.
constexpr LONG kLowestWithLargeText = 350;

// The upper limit of the SC number for the symbologies built by Ean, except UPC E, which has its
// own below.
constexpr LONG kLargestScNumber = 10;
constexpr LONG kLargestScNumberUpcE = 13;
constexpr LONG kWidestModule = 15;

// The position in the list is what is stored, so a value means different things with different lists.
std::vector<Choice> NoCheckDigit() {
    // For Codabar. A stored 1 means NoInverse here but YesInverse in the list below, so a
    // symbology cannot change lists without changing the meaning of settings already stored.
    return {Text::No, Text::NoInverse};
}

// For symbologies that cannot do without a check digit: both choices print it, and they differ in
// the second one being inverse.
std::vector<Choice> MandatoryCheckDigit() {
    return {Text::Yes, Text::YesInverse};
}

// The symbologies differ in their check digit and in the number that sets their width.
template <class Entry>
BarcodeSettings Linear(Entry& e, std::vector<Choice> checkDigits, Text widthLabel, WORD& width, LONG widest,
                       LONG lowestWithText = kLowestWithText) {
    // A function and not a number, because the limit depends on the current choice of
    // human-readable text: 300 with the text in the usual case, kLowestBarcode without it. The
    // entry is captured by reference to see that choice change, the limit by value because the
    // parameter is gone when the function is called.
    const auto lowest = [&e, lowestWithText] { return e.wKlarschrift ? lowestWithText : kLowestBarcode; };
    // The first number in each line is the row on the tab. Edits take rows 1 and 4 and lists take
    // rows 2 and 3, so the two groups interleave on the screen.
    return SettingsOf(
        e,
        {{1, Text::SymbolHeight, e.wHoehe, {lowest, kLargestBarcode}, kInHundredthsMm},
         {4, widthLabel, width, {1, widest}}},
        {{2, Text::CheckDigit, e.wPruefziffer, std::move(checkDigits)}, HumanReadableIn(3, e.wKlarschrift)});
}

// Width is set by a zoom factor up to kLargestZoom. Unless the caller passes another list, the
// check digit is optional.
BarcodeSettings Zoomed(BARCODE_1D_ENTRY& e, std::vector<Choice> checkDigits = OptionalCheckDigit(),
                       LONG lowestWithText = kLowestWithText) {
    return Linear(e, std::move(checkDigits), Text::ZoomFactor, e.wZoom, kLargestZoom, lowestWithText);
}

// Differs from plain Zoomed only in the greater least height, 350 instead of 300, when the text is
// printed.
BarcodeSettings WideCode39(BARCODE_1D_ENTRY& e) {
    return Zoomed(e, OptionalCheckDigit(), kLowestWithLargeText);
}

// Sized by zoom like Code 39, but without the option of leaving out the check digit.
BarcodeSettings Pzn(BARCODE_1D_ENTRY& e) {
    return Zoomed(e, MandatoryCheckDigit());
}

// Width follows the SC number, from 1 to 10 unless the caller gives another limit, as UPC E does
// with 13.
BarcodeSettings Ean(BARCODE_EAN_ENTRY& e, LONG largestScNumber = kLargestScNumber) {
    return Linear(e, MandatoryCheckDigit(), Text::ScNumber, e.wSCZahl, largestScNumber);
}

// Width is the module width, from 1 to 15, and the check digit is mandatory.
BarcodeSettings Modular(BARCODE_128_ENTRY& e) {
    return Linear(e, MandatoryCheckDigit(), Text::ModuleWidth, e.wModulbreite, kWidestModule);
}

// Each font comes under two family names, and some also under those of an older base name.
template <class... Names>
std::vector<std::wstring> Fonts(Names... baseNames) {
    // The two expansions run one after the other, so all names with the prefix come before those
    // with the suffix. "PZN7 Code 2:1" and "PZN-Code 2:1" give "ZT PZN7 Code 2:1", "ZT PZN-Code
    // 2:1", "PZN7 Code 2:1 KD" and "PZN-Code 2:1 KD".
    return {(L"ZT " + std::wstring(baseNames))..., (std::wstring(baseNames) + L" KD")...};
}

}  // namespace

// The result refers to the entries of `t` throughout, so edits go straight into the table, and `t`
// has to outlive the list.
std::vector<Symbology> Symbologies1D(BARCODES_1D& t) {
    using enum FixedText;
    // Each line joins the printer's id, the displayed name, the font families and the settings of
    // one symbology. The helper has to suit the type of the entry: GS1 128 is kept in an EAN entry
    // and so is sized by SC number, while Code 128 is sized by module width.
    return {
        {PRNID_CODE39_21, BarcodeCode39Ratio2To1, Fonts(L"Code 39 2:1"), Zoomed(t.barCode39_21)},
        {PRNID_CODE39_31, BarcodeCode39Ratio3To1, Fonts(L"Code 39 3:1"), Zoomed(t.barCode39_31)},
        {PRNID_CODE39_52, BarcodeCode39Ratio5To2, Fonts(L"Code 39 5:2"), WideCode39(t.barCode39_52)},
        {PRNID_CODE39EX_21, BarcodeCode39ExtendedRatio2To1, Fonts(L"Code 39 extended 2:1"), Zoomed(t.barCode39_21Ex)},
        {PRNID_CODE39EX_31, BarcodeCode39ExtendedRatio3To1, Fonts(L"Code 39 extended 3:1"), Zoomed(t.barCode39_31Ex)},
        {PRNID_CODE39EX_52, BarcodeCode39ExtendedRatio5To2, Fonts(L"Code 39 extended 5:2"),
         WideCode39(t.barCode39_52Ex)},
        {PRNID_CODE25I_21, BarcodeInterleavedRatio2To1, Fonts(L"Code 2/5 interleaved 2:1"), Zoomed(t.barCode25I_21)},
        {PRNID_CODE25I_31, BarcodeInterleavedRatio3To1, Fonts(L"Code 2/5 interleaved 3:1"), Zoomed(t.barCode25I_31)},
        {PRNID_CODE25I_52, BarcodeInterleavedRatio5To2, Fonts(L"Code 2/5 interleaved 5:2"), Zoomed(t.barCode25I_52)},
        {PRNID_PZN_21, BarcodePzn7Ratio2To1, Fonts(L"PZN7 Code 2:1", L"PZN-Code 2:1"), Pzn(t.barPZN_21)},
        {PRNID_PZN_31, BarcodePzn7Ratio3To1, Fonts(L"PZN7 Code 3:1", L"PZN-Code 3:1"), Pzn(t.barPZN_31)},
        {PRNID_PZN_52, BarcodePzn7Ratio5To2, Fonts(L"PZN7 Code 5:2", L"PZN-Code 5:2"), Pzn(t.barPZN_52)},
        {PRNID_CODABAR, BarcodeCodabar, Fonts(L"CODABAR"), Zoomed(t.barCodabar, NoCheckDigit())},
        {PRNID_PZN8_21, BarcodePzn8Ratio2To1, Fonts(L"PZN8 Code 2:1"), Pzn(t.barPZN8_21)},
        {PRNID_PZN8_31, BarcodePzn8Ratio3To1, Fonts(L"PZN8 Code 3:1"), Pzn(t.barPZN8_31)},
        {PRNID_PZN8_52, BarcodePzn8Ratio5To2, Fonts(L"PZN8 Code 5:2"), Pzn(t.barPZN8_52)},
        {PRNID_EAN8, BarcodeEan8, Fonts(L"EAN 8"), Ean(t.barEAN8)},
        {PRNID_EAN13, BarcodeEan13, Fonts(L"EAN 13"), Ean(t.barEAN13)},
        {PRNID_UPCA, BarcodeUpcA, Fonts(L"UPC A"), Ean(t.barUPCA)},
        {PRNID_UPCE, BarcodeUpcE, Fonts(L"UPC E"), Ean(t.barUPCE, kLargestScNumberUpcE)},
        {PRNID_EAN_ADDON, BarcodeEanAddOn, Fonts(L"EAN ADD ON"), Ean(t.barEAN_ADDON)},
        {PRNID_EAN128, BarcodeGs1Code128, Fonts(L"GS1 128"), Ean(t.barEAN128)},
        {PRNID_CODE128, BarcodeCode128, Fonts(L"Code 128"), Modular(t.barCode128)},
        {PRNID_CODE93, BarcodeCode93, Fonts(L"Code 93"), Modular(t.barCode93)},
        {PRNID_LEITCODE, BarcodeLeitcode, Fonts(L"Leitcode"), Modular(t.barLeitcode)},
        {PRNID_IDENTCODE, BarcodeIdentcode, Fonts(L"Identcode"), Modular(t.barIdentcode)},
        {PRNID_CODE128A, BarcodeCode128A, Fonts(L"Code 128 A"), Modular(t.barCode128A)},
        {PRNID_CODE128B, BarcodeCode128B, Fonts(L"Code 128 B"), Modular(t.barCode128B)},
        {PRNID_PHARMACODE, BarcodePharmacode, Fonts(L"Pharmacode"), Modular(t.barPharmacode)},
        {PRNID_USPS_IM, BarcodeUspsIm, Fonts(L"USPS IM"), Modular(t.barUSPS_IM)},
        {PRNID_USPS_POSTNET, BarcodeUspsPostnet, Fonts(L"USPS Postnet"), Modular(t.barUSPS_Postnet)},
    };
}

}  // namespace zt
