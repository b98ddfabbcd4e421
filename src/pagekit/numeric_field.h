// What the text of a numeric field means, and how it is corrected. No windows here: only texts and numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/limits.h"

namespace zt {

enum class NumberFormat {
    Whole,
    Tens,        // whole, and rounded to a multiple of ten
    Tenths,      // typed with one decimal
    Hundredths,  // typed with two decimals
};

// The field being typed in is read as it stands; otherwise "1" could never grow into "150".
enum class Correction { None, IntoRange };

struct FieldReading {
    LONG value;
    bool changed = false;                       // what was typed differs from the stored value
    std::optional<std::wstring> correctedText;  // what the field must show instead
    bool rejected = false;                      // it holds a letter, which the user has to see to
};

// An empty field reads as the minimum, and is neither a change nor corrected.
FieldReading ReadNumber(std::wstring_view text, NumberFormat format, LONG stored, const Limits& limits,
                        Correction correction);

std::wstring FormatNumber(LONG value, NumberFormat format);

// The limit line: "10 ... 500 ... 2600 mm".
std::wstring GrenzwertAnzeige(const Limits& limits, NumberFormat format, const std::wstring& unit);

}  // namespace zt
