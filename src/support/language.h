// The language of the user interface, and the texts in it.
#pragma once

#include <string>
#include <variant>

#include "platform/win32.h"
#include "resources/text_ids.h"

namespace zt {

// What is added to a text's German id to reach its translation.
enum class SprachOffset : DWORD { German = 0, English = 10000, Spanish = 20000, French = 30000 };

// The stored language index `dwSprache`.
inline constexpr DWORD kLanguageGerman = 0;
inline constexpr DWORD kLanguageEnglish = 1;
inline constexpr DWORD kLanguageSpanish = 2;
inline constexpr DWORD kLanguageFrench = 3;

// The language index of the system's locale: German, or else English.
DWORD GetLanguage();

SprachOffset OffsetOfLanguage(DWORD dwSprache);

// The language that the settings ask for: the system's in mode 0, else the stored one.
SprachOffset ChosenLanguage(DWORD dwSprachModus, DWORD dwSprache);

// A missing text reads as one blank.
std::wstring GetResourceString(Text text, SprachOffset language);
std::wstring GetResourceString(FixedText text);

// Anything that can be shown as a text: a translated one, a fixed one, or characters as they stand.
class Wording {
public:
    Wording() = default;
    Wording(Text text) : source_(text) {}
    Wording(FixedText text) : source_(text) {}
    Wording(std::wstring text) : source_(std::move(text)) {}
    Wording(const wchar_t* text) : source_(std::wstring(text)) {}

    // A default-constructed wording says nothing, which is not the same as the empty text.
    explicit operator bool() const { return !std::holds_alternative<std::monostate>(source_); }
    std::wstring In(SprachOffset language) const;

private:
    std::variant<std::monostate, Text, FixedText, std::wstring> source_;
};

}  // namespace zt
