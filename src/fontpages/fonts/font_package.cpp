/*
 * Reads the fonts out of a package's list and writes them into the devmode's font slots.
 * ReadFontPackage splits the text into lines and FontOfLine takes each apart or rejects it.
 * SubstituteFontPackage then puts the fonts into the slots in the same order.
 */
#include "fontpages/fonts/font_package.h"

#include <algorithm>
#include <array>
#include <optional>

#include "fontpages/fonts/font_slots.h"
#include "support/number.h"
#include "support/text.h"

namespace zt {
namespace {

constexpr size_t kLongestLine = 259;
constexpr size_t kLongestNumber = 4;
// The explicit length keeps the null character in the set.
constexpr std::wstring_view kTextEnds{L"\r\0", 2};

constexpr std::array kSkippedFonts = {L"kursiv",      L"Swiss Light",  L"Helvetica Roman", L"Helvetica Bold",
                                      L"Baskerville", L"Brush Script", L"Monospace 821",   L"Triumvirate",
                                      L"OCR-A",       L"OCR-B"};

// In "0012 - Arial Bold" the first dash is at 5, so the number is the four characters before 4 and
// the name starts at 7.
std::optional<PackageFont> FontOfLine(std::wstring_view line) {
    line = line.substr(0, std::min(line.find_first_of(kTextEnds), kLongestLine));
    const size_t dash = line.find(L'-');
    const auto named = [&](const wchar_t* font) { return Contains(line, font); };
    if (dash == std::wstring_view::npos || std::ranges::any_of(kSkippedFonts, named)) return std::nullopt;

    // The character on either side of the dash belongs to it, blank or not.
    const std::wstring_view number = line.substr(0, dash > 0 ? dash - 1 : 0);
    // The bound keeps substr from throwing when the line ends with the dash.
    const std::wstring_view name = line.substr(std::min(dash + 2, line.size()));
    return PackageFont{static_cast<WORD>(LeadingNumber(Cut(number, kLongestNumber))), Cut(name, kLongestSlotName)};
}

}  // namespace

std::vector<PackageFont> ReadFontPackage(std::wstring_view list) {
    std::vector<PackageFont> fonts;
    // Rejected lines use up no slot.
    for (size_t start = 0; start < list.size() && fonts.size() < kFontSlotCount;) {
        const size_t end = std::min(list.find(L'\n', start), list.size());
        if (const auto font = FontOfLine(list.substr(start, end - start))) fonts.push_back(*font);
        start = end + 1;
    }
    return fonts;
}

void SubstituteFontPackage(ZT_DEVMODE& dm, const std::vector<PackageFont>& fonts) {
    // Runs over all slots, so that nothing of an earlier package remains.
    for (size_t index = 0; index < kFontSlotCount; ++index) {
        const bool used = index < fonts.size();
        const PackageFont font = used ? fonts[index] : PackageFont{};
        const FontSlot slot = FontSlotOf(dm, index);
        slot.szOriginalSchriftart.Set(font.name);
        slot.wDruckerschriftID = used ? kInstalledFont : 0;
        slot.szInstallierte_Schriftart.Set(font.name);
        slot.wFontErsatzID = font.number;
        if (used) slot.sFontZoomX = slot.sFontZoomY = kUnzoomed;
    }
    // FontSlotsInUse reads this: nine fonts bring in the second set.
    dm.wAnzahlFonts = fonts.size();
}

}  // namespace zt
