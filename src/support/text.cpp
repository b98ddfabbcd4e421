/*
 * Implements the text helpers that the other support code builds on. Formatting and code page
 * conversion work in two passes, the first to measure and the second to fill a string of that
 * size. The search helpers lean on npos counting as "to the end", and a failed conversion or
 * search gives an empty result rather than an exception.
 */
#include "support/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kLibraryLog;

std::optional<int> HexDigit(wchar_t character) {
    if (character >= L'0' && character <= L'9') return character - L'0';
    if (character >= L'A' && character <= L'F') return character - L'A' + 10;
    if (character >= L'a' && character <= L'f') return character - L'a' + 10;
    return std::nullopt;
}

}  // namespace

// The underscored functions are the system's own, for which "%s" in a wide format is a wide text.
std::wstring detail::Printf(const wchar_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // A format that cannot be measured returns a negative count, which max turns into an empty
    // text. The buffer has no room for a terminator and needs none, as the string keeps its own.
    std::wstring text(std::max(_vscwprintf(format, arguments), 0), L'\0');
    _vsnwprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    return text;
}

std::string detail::Printf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text(std::max(_vscprintf(format, arguments), 0), '\0');
    _vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    return text;
}

std::wstring AfterLast(std::wstring_view text, wchar_t separator) {
    const size_t position = text.rfind(separator);
    return std::wstring(position == std::wstring_view::npos ? text : text.substr(position + 1));
}

std::wstring BeforeLast(std::wstring_view text, wchar_t separator) {
    // Without a separator rfind returns npos, and Cut then keeps the whole text.
    return Cut(text, text.rfind(separator));
}

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) {
    // An empty view may carry a null pointer, so the sizes settle this case before the system is
    // asked.
    if (a.empty() || b.empty()) return a.size() == b.size();
    return CompareStringOrdinal(a.data(), a.size(), b.data(), b.size(), TRUE) == CSTR_EQUAL;
}

std::wstring Widen(std::string_view text, UINT codePage) {
    // With an explicit length the count includes no terminator. An empty input measures 0 and
    // stays empty.
    std::wstring wide(MultiByteToWideChar(codePage, 0, text.data(), text.size(), nullptr, 0), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), text.size(), wide.data(), wide.size());
    return wide;
}

std::string Narrow(std::wstring_view text, UINT codePage) {
    std::string narrow(WideCharToMultiByte(codePage, 0, text.data(), text.size(), nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), text.size(), narrow.data(), narrow.size(), nullptr, nullptr);
    return narrow;
}

std::wstring ReplaceStringWithString_New(std::wstring_view source, std::wstring_view needle,
                                         std::wstring_view replacement) {
    const size_t position = source.find(needle);
    if (position == std::wstring_view::npos) {
        kLog(L"ReplaceStringWithString_New() %s nicht gefunden", std::wstring(needle));
        return {};
    }
    // The result is held to 259 characters, so a long replacement can push the end of the source
    // out.
    return Cut(std::wstring(source).replace(position, needle.size(), replacement), kLongestPath);
}

std::wstring StringASCII(std::wstring_view text) {
    const auto printable = [](wchar_t character) { return character >= L' ' && character <= L'~'; };
    return {text.begin(), std::ranges::find_if_not(text, printable)};
}

std::optional<BYTE> int_aus_hexstring(std::wstring_view text) {
    if (text.empty()) return std::nullopt;
    // A single digit is read as the low one, behind an assumed 0: "A" gives 10. With two, "1G"
    // gives 16 and "G1" nothing; characters after the second are ignored.
    const auto high = HexDigit(text.size() == 1 ? L'0' : text[0]);
    const auto low = HexDigit(text.size() == 1 ? text[0] : text[1]);
    if (!high) return std::nullopt;
    return static_cast<BYTE>(16 * *high + low.value_or(0));
}

}  // namespace zt
