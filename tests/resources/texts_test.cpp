/*
 * Builds a table of texts from the resource list itself and compares each wording with what the
 * module loads for that language. The conversions in each loaded text are then compared with those
 * of the loaded German one.
 */
#include <gmock/gmock.h>

#include <regex>

#include "support/language.h"

namespace zt {
namespace {

struct Row {
    Text text;
    std::array<std::wstring_view, 4> wordings;
};

constexpr Row kRows[] = {
#define TRANSLATED(name, id, german, english, spanish, french) \
    {Text::name, {L"" german, L"" english, L"" spanish, L"" french}},
#define FIXED(name, id, text)
#include "resources/texts/all.inc"
#undef TRANSLATED
#undef FIXED
};

std::vector<std::wstring> Conversions(const std::wstring& format) {
    // Flags, width and precision belong to the match, so "%02d" and "%d" count as different.
    static const std::wregex kConversion(L"%[-+#.0-9]*[a-zA-Z]");
    return {std::wsregex_token_iterator(format.begin(), format.end(), kConversion), {}};
}

// A translation with other conversions than the German text would read the wrong arguments.
TEST(Texts, EveryTranslationLoadsWholeAndTakesTheSameArguments) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(static_cast<unsigned>(row.text));
        const auto german = Conversions(GetResourceString(row.text, SprachOffset::German));
        // The language also indexes wordings, so the constants must follow the order of the
        // columns.
        for (DWORD language = kLanguageGerman; language <= kLanguageFrench; ++language) {
            const std::wstring loaded = GetResourceString(row.text, OffsetOfLanguage(language));
            EXPECT_EQ(loaded, row.wordings[language]);
            EXPECT_EQ(Conversions(loaded), german);
        }
    }
}

}  // namespace
}  // namespace zt
