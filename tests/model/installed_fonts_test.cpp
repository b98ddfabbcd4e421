/*
 * Checks the search for installed fonts, once against the simulated computer's font list and once
 * with the system's enumeration redirected. The second way lets a test choose the full name
 * reported and count the families tried.
 */
#include "model/installed_fonts.h"

#include <gtest/gtest.h>

#include "host/computer.h"

namespace zt {
namespace {

TEST(InstalledFonts, AFamilyIsFoundByItsWholeName) {
    const auto computer = host::Computer::Shared();
    computer->fonts = {L"ZT Code 128 A"};
    EXPECT_TRUE(IsFontFamilyInstalled(L"ZT Code 128 A"));
    // Tahoma is found without being in the list set above.
    EXPECT_TRUE(IsFontFamilyInstalled(L"Tahoma"));
    EXPECT_FALSE(IsFontFamilyInstalled(L"ZT Code 128"));
    EXPECT_FALSE(IsFontFamilyInstalled(L""));
}

TEST(InstalledFonts, TheCommandFontIsKnownByItsFullName) {
    std::wstring fullName;
    int enumerations = 0;
    const auto fonts = REDIRECT_IMPORT(EnumFontFamiliesW,
                                       [&](auto, HDC, const std::wstring& family, FONTENUMPROCW callback, LPARAM data) {
                                           ++enumerations;
                                           if (family != L"ZTPL Command KD") return 0;
                                           // The structure starts zeroed and the copy leaves out
                                           // the last character, so the name stays terminated.
                                           ENUMLOGFONTW font{};
                                           fullName.copy(font.elfFullName, LF_FULLFACESIZE - 1);
                                           return callback(&font.elfLogFont, nullptr, TRUETYPE_FONTTYPE, data);
                                       });

    fullName = L"Command KD";
    EXPECT_FALSE(IsCommandFontInstalled());
    // Without a match all twelve candidates are tried; exchange also resets the count for the next
    // search.
    EXPECT_EQ(std::exchange(enumerations, 0), 12);

    fullName = L"Bold ZTPL Command";
    EXPECT_TRUE(IsCommandFontInstalled());
    // The search ends at the first match, here the seventh family.
    EXPECT_EQ(enumerations, 7);
}

}  // namespace
}  // namespace zt
