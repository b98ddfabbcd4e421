// Small operations on texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win32.h"

namespace zt {

// The longest path or value that the 260-character fields of the stored formats hold.
inline constexpr size_t kLongestPath = MAX_PATH - 1;

namespace detail {
template <class Char>
const Char* PrintfArgument(const std::basic_string<Char>& text) {
    return text.c_str();
}
template <class T>
    requires std::is_scalar_v<T>
T PrintfArgument(T value) {
    return value;
}
std::wstring Printf(const wchar_t* format, ...);
std::string Printf(const char* format, ...);
}  // namespace detail

// printf into a string. "%s" takes a text of the format's own width, also as a std::string or std::wstring. Never
// print fractions with it: "%f" follows the locale of the application that loaded us (see FormatTenths).
template <class Char, class... Arguments>
std::basic_string<Char> Format(const Char* format, const Arguments&... arguments) {
    return detail::Printf(format, detail::PrintfArgument(arguments)...);
}

// The text behind a pointer that Windows may have left NULL.
inline std::wstring TextOrEmpty(const wchar_t* text) {
    return text ? text : L"";
}

inline bool Contains(std::wstring_view text, std::wstring_view part) {
    return text.find(part) != std::wstring_view::npos;
}

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The first `length` characters.
inline std::wstring Cut(std::wstring_view text, size_t length) {
    return std::wstring(text.substr(0, length));
}

// What follows the last `separator`, or the whole text without one.
std::wstring AfterLast(std::wstring_view text, wchar_t separator);

// What precedes the last `separator`, or the whole text without one.
std::wstring BeforeLast(std::wstring_view text, wchar_t separator);

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b);

std::wstring Widen(std::string_view text, UINT codePage = CP_ACP);
std::string Narrow(std::wstring_view text, UINT codePage = CP_ACP);

// The source with the first occurrence of the needle replaced; empty when the needle does not occur.
std::wstring ReplaceStringWithString_New(std::wstring_view source, std::wstring_view needle,
                                         std::wstring_view replacement);

// The text up to its first character that is not printable ASCII.
std::wstring StringASCII(std::wstring_view text);

// The byte that one or two hexadecimal digits stand for. Only the first digit must be valid; a bad second counts as 0.
std::optional<BYTE> int_aus_hexstring(std::wstring_view text);

}  // namespace zt
