/*
 * Reads and prints numbers with integer arithmetic and wraps on overflow instead of failing.
 */
#include "support/number.h"

#include <cmath>

#include "support/text.h"

namespace zt {
namespace {

std::wstring FormatFraction(LONG value, unsigned divisor, const wchar_t* format) {
    // Negating as unsigned also works for the smallest LONG. The sign is printed apart because -5
    // / 10 is 0 and would lose it: -5 tenths give "-0.5".
    const unsigned magnitude = value < 0 ? 0U - static_cast<unsigned>(value) : value;
    return Format(format, value < 0 ? L"-" : L"", magnitude / divisor, magnitude % divisor);
}

}  // namespace

LONG LeadingNumber(std::wstring_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(L" \t\r\n"), text.size()));
    const bool negative = text.starts_with(L'-');
    if (negative || text.starts_with(L'+')) text.remove_prefix(1);

    DWORD magnitude = 0;
    for (const wchar_t digit : text.substr(0, text.find_first_not_of(L"0123456789"))) {
        // Unsigned arithmetic wraps, so "4294967295" and "-1" both return -1.
        magnitude = magnitude * 10 + (digit - L'0');
    }
    return static_cast<LONG>(negative ? 0 - magnitude : magnitude);
}

WORD RoundToWord(double value) {
    constexpr double kWordRange = 65536;
    if (!std::isfinite(value)) return 0;
    // fmod brings large values into the range of int before the cast; -1 ends as 65535.
    return static_cast<WORD>(static_cast<int>(std::fmod(std::floor(value + 0.5), kWordRange)));
}

std::wstring FormatTenths(LONG tenths) {
    return FormatFraction(tenths, 10, L"%s%u.%u");
}

std::wstring FormatHundredths(LONG hundredths) {
    return FormatFraction(hundredths, 100, L"%s%u.%02u");
}

}  // namespace zt
