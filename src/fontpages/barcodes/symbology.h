// A barcode symbology as the page knows it: its fonts, its name, and its settings with their lists and ranges. The
// settings refer to the symbology's entry in the stored tables.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pagekit/rows.h"
#include "records/barcode_tables.h"

namespace zt {

struct BarcodeRange {
    Live<LONG> min;
    LONG max;
    std::optional<Live<LONG>> minWhileTyping = std::nullopt;
    bool orZero = false;  // 0 is allowed as well, and leaves the choice to the printer
};

// In both kinds, `row` counts from 1 below the rows that all symbologies have.
struct NumberParameter {
    int row;
    std::optional<Text> label;  // none for the second number of a row
    Field value;
    BarcodeRange range;
    bool showsUnit = false;
    bool followsOthers = false;  // checked as on collection, and stored, whenever another number is worked
};
inline constexpr bool kInHundredthsMm = true;

struct ListParameter {
    int row;
    Text label;
    Field value;
    std::vector<Choice> choices;
    Live<bool> enabled = true;
};

struct BarcodeSettings {
    Field bAutoModus;
    Field wDrehung;
    Field wFusspunkt;
    std::vector<NumberParameter> numbers;  // collected in this order, so a range may depend on the numbers before it
    std::vector<ListParameter> lists;
};

template <class Entry>
BarcodeSettings SettingsOf(Entry& entry, std::vector<NumberParameter> numbers, std::vector<ListParameter> lists) {
    return {entry.bAutoModus, entry.wDrehung, entry.wFusspunkt, std::move(numbers), std::move(lists)};
}

struct Symbology {
    BarcodeId id;
    Wording name;
    std::vector<std::wstring> fonts;  // it is offered when one of these families is installed
    BarcodeSettings settings;
};

std::vector<Symbology> Symbologies1D(BARCODES_1D& table);
std::vector<Symbology> Symbologies2D(BARCODES_2D& table, WORD dpi, DWORD dwDocFeatures);

// What several symbologies, or the command font too, have in common.
inline constexpr LONG kLowestBarcode = 100;
inline constexpr LONG kLargestBarcode = 10000;
inline constexpr LONG kLargestZoom = 10;

inline std::vector<Choice> Rotations() {
    return ChoicesFrom(Text::RotationNone, Text::Rotation270);
}

inline std::vector<Choice> DatumPoints() {
    return ChoicesFrom(Text::DatumDoNotSend, Text::DatumRightBottom);
}

inline std::vector<Choice> OptionalCheckDigit() {
    return {Text::No, Text::Yes, Text::NoInverse, Text::YesInverse};
}

inline ListParameter HumanReadableIn(int row, WORD& wKlarschrift) {
    return {row, Text::HumanReadable, wKlarschrift, {Text::No, Text::Yes}};
}

}  // namespace zt
