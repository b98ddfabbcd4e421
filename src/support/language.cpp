#include "support/language.h"

#include <array>

#include "platform/module.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kLibraryLog;

std::wstring LoadText(UINT id) {
    std::array<wchar_t, MAX_PATH> text{};
    if (LoadStringW(ghModule, id, text.data(), text.size()) > 0) return text.data();
    kLog(L"GetResourceString() uResource: %d - ERROR %d!", id, GetLastError());
    return L" ";
}

}  // namespace

DWORD GetLanguage() {
    std::array<wchar_t, 30> name{};
    GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_SISO639LANGNAME, name.data(), name.size());
    return Contains(name.data(), L"de") ? kLanguageGerman : kLanguageEnglish;
}

SprachOffset OffsetOfLanguage(DWORD dwSprache) {
    switch (dwSprache) {
        case kLanguageGerman:
            return SprachOffset::German;
        case kLanguageSpanish:
            return SprachOffset::Spanish;
        case kLanguageFrench:
            return SprachOffset::French;
        default:
            return SprachOffset::English;
    }
}

SprachOffset ChosenLanguage(DWORD dwSprachModus, DWORD dwSprache) {
    return OffsetOfLanguage(dwSprachModus == 0 ? GetLanguage() : dwSprache);
}

std::wstring GetResourceString(Text text, SprachOffset language) {
    return LoadText(static_cast<UINT>(text) + static_cast<UINT>(language));
}

std::wstring GetResourceString(FixedText text) {
    return LoadText(static_cast<UINT>(text));
}

std::wstring Wording::In(SprachOffset language) const {
    if (const auto* text = std::get_if<Text>(&source_)) return GetResourceString(*text, language);
    if (const auto* text = std::get_if<FixedText>(&source_)) return GetResourceString(*text);
    if (const auto* text = std::get_if<std::wstring>(&source_)) return *text;
    return {};
}

}  // namespace zt
