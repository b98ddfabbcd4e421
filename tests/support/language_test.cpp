#include "support/language.h"

#include <gmock/gmock.h>

namespace zt {
namespace {

TEST(Language, TextsComeInTheLanguageAskedFor) {
    const auto erase = static_cast<Text>(11402);
    EXPECT_EQ(GetResourceString(erase, SprachOffset::German), L"Löschen");
    EXPECT_EQ(GetResourceString(erase, SprachOffset::French), L"Effacer");
}

TEST(Language, AMissingTextIsABlank) {
    const auto germanOnly = static_cast<Text>(11099);
    EXPECT_EQ(GetResourceString(germanOnly, SprachOffset::German), L"EAN 8");
    EXPECT_EQ(GetResourceString(germanOnly, SprachOffset::English), L" ");
}

TEST(Language, AStoredIndexCountsOnlyInManualMode) {
    EXPECT_EQ(ChosenLanguage(1, 2), SprachOffset::Spanish);
    EXPECT_EQ(ChosenLanguage(1, 7), SprachOffset::English);
    EXPECT_EQ(ChosenLanguage(0, 3), SprachOffset::English);
}

}  // namespace
}  // namespace zt
