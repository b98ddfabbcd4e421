/*
 * Turns the text of a number field into a LONG, counted in whole units, tenths or hundredths as
 * the format asks, and back into text. ReadNumber shortens the text, has Parse read it, and lets
 * Corrected apply the limits if the caller wants a correction. A replacement text comes back only
 * if the value moved or the entry had surplus decimals, so an acceptable entry keeps the user's
 * spelling. No state is kept between calls.
 */
#include "pagekit/numeric_field.h"

#include <algorithm>

#include "support/number.h"
#include "support/text.h"

namespace zt {
namespace {

constexpr size_t kLongestEntry = 9;
constexpr size_t kLongestLimitLine = 49;
constexpr LONG kLargestFraction = 0xFFFF;
constexpr wchar_t kSeparators[] = L".,";
constexpr wchar_t kDigits[] = L"0123456789";

// A number as typed, before any limit applies.
struct Entry {
    LONG value;
    bool hasSurplus;  // decimals that the format has no room for
};

bool IsFraction(NumberFormat format) {
    return format == NumberFormat::Tenths || format == NumberFormat::Hundredths;
}

bool HasLetter(std::wstring_view text) {
    return std::ranges::any_of(text, [](wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); });
}

// Any separator counts as surplus, even with nothing behind it: once corrected, "12," is written
// back without it.
Entry ParseWhole(std::wstring_view text) {
    return {LeadingNumber(text), text.find_first_of(kSeparators) != std::wstring_view::npos};
}

// Works on the digits, so that neither the locale nor binary fractions can bend the value.
Entry ParseDecimals(std::wstring_view text, size_t decimals) {
    text.remove_prefix(std::min(text.find_first_not_of(L" \t"), text.size()));
    const bool negative = text.starts_with(L'-');
    if (negative || text.starts_with(L'+')) text.remove_prefix(1);

    const size_t wholeEnd = std::min(text.find_first_not_of(kDigits), text.size());
    const size_t separator = text.find_first_of(kSeparators);
    const std::wstring_view behind = separator == std::wstring_view::npos ? L"" : text.substr(separator + 1);
    // A fraction counts only if its separator directly follows the whole digits, so "12x,5" has
    // none.
    std::wstring fraction = separator == wholeEnd ? Cut(behind, behind.find_first_not_of(kDigits)) : L"";
    // Pads and cuts in one step. With two decimals "12,5" gives "50" and thus 1250, while "12,567"
    // gives "56", thus 1256 and a surplus.
    fraction.resize(decimals, L'0');

    // Whatever exceeds the largest value reads alike, so the whole part is capped before it can overflow.
    const LONG whole = std::min(LeadingNumber(text.substr(0, wholeEnd)), kLargestFraction + 1);
    const LONG magnitude = LeadingNumber(std::to_wstring(whole) + fraction);
    return {negative ? -magnitude : magnitude, behind.size() > decimals};
}

Entry Parse(std::wstring_view text, NumberFormat format) {
    if (!IsFraction(format)) return ParseWhole(text);
    return ParseDecimals(text, format == NumberFormat::Tenths ? 1 : 2);
}

LONG Corrected(LONG value, NumberFormat format, const Limits& limits) {
    // Rounds half up, 14 to 10 and 15 to 20, before the limits apply. A maximum of 155 therefore
    // stands as it is, although 158 was first rounded to 160.
    if (format == NumberFormat::Tens && value > 0) value = (value + 5) / 10 * 10;
    if (IsFraction(format) && value > kLargestFraction) return limits.max;
    if (IsFraction(format) && value < -kLargestFraction) return limits.min;
    // Not std::clamp: a description may give a minimum above the maximum.
    if (value < limits.min) return limits.min;
    if (IsFraction(format) && value < 0) return value;
    return std::min(value, limits.max);
}

}  // namespace

FieldReading ReadNumber(std::wstring_view text, NumberFormat format, LONG stored, const Limits& limits,
                        Correction correction) {
    if (text.empty()) return {.value = limits.min};
    // Nine digits fit a LONG even after the rounding to tens. A letter behind the ninth character
    // goes unnoticed.
    text = text.substr(0, kLongestEntry);

    const Entry entry = Parse(text, format);
    // Compares the value as typed: 5 against a stored 10 is a change, even if the minimum then
    // makes it 10 again.
    FieldReading reading{.value = entry.value, .changed = entry.value != stored};
    if (correction == Correction::None) return reading;

    reading.value = Corrected(entry.value, format, limits);
    if (reading.value != entry.value || entry.hasSurplus) reading.correctedText = FormatNumber(reading.value, format);
    reading.rejected = HasLetter(text);
    return reading;
}

std::wstring FormatNumber(LONG value, NumberFormat format) {
    if (format == NumberFormat::Tenths) return FormatTenths(value);
    if (format == NumberFormat::Hundredths) return FormatHundredths(value);
    return std::to_wstring(value);
}

std::wstring GrenzwertAnzeige(const Limits& limits, NumberFormat format, const std::wstring& unit) {
    return Cut(Format(L"%s ... %s ... %s %s", FormatNumber(limits.min, format), FormatNumber(limits.standard, format),
                      FormatNumber(limits.max, format), unit),
               kLongestLimitLine);
}

}  // namespace zt
