// Raw bytes as the registry, the spooler and files exchange them.
#pragma once

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/win32.h"

namespace zt {

using Bytes = std::vector<BYTE>;
using ByteView = std::span<const BYTE>;

template <class Record>
    requires std::is_trivially_copyable_v<Record>
ByteView BytesOf(const Record& record) {
    return {reinterpret_cast<const BYTE*>(&record), sizeof record};
}

// The characters of a text, without a terminating NUL.
inline ByteView BytesOfText(std::wstring_view text) {
    return {reinterpret_cast<const BYTE*>(text.data()), text.size() * sizeof(wchar_t)};
}

inline ByteView BytesOfText(std::string_view text) {
    return {reinterpret_cast<const BYTE*>(text.data()), text.size()};
}

inline ByteView BytesOfTextAndNul(const std::wstring& text) {
    return BytesOfText(std::wstring_view{text.c_str(), text.size() + 1});
}

// The one way from a stored value to a record: a short value is zero-extended, a long one cut, and a record with
// texts has them terminated.
template <class Record>
    requires std::is_trivially_copyable_v<Record>
Record RecordFrom(ByteView bytes) {
    Record record{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), sizeof record), reinterpret_cast<BYTE*>(&record));
    if constexpr (requires { record.TerminateTexts(); }) record.TerminateTexts();
    return record;
}

// All characters of a stored text, NULs included.
inline std::wstring CharactersFrom(ByteView bytes) {
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    std::copy_n(bytes.begin(), text.size() * sizeof(wchar_t), reinterpret_cast<BYTE*>(text.data()));
    return text;
}

// A stored text up to its first NUL, which need not be there.
inline std::wstring TextFrom(ByteView bytes) {
    const std::wstring text = CharactersFrom(bytes);
    return text.substr(0, text.find(L'\0'));
}

}  // namespace zt
