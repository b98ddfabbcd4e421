/*
 * Maps ribbon numbers to palette indices and colours, and builds the palettes that give those
 * indices their meaning. One table, indexed by ribbon number, feeds both the single look-ups and
 * the colour palette. A printer's palette starts as the colour or the grey one, depending on model
 * and ribbon, and then takes the own colour if that ribbon is chosen.
 */
#include "imaging/palettes.h"

#include "records/model_flags.h"

namespace zt {
namespace {

struct RibbonEntry {
    BYTE index;
    COLORREF colour;
};

// In the order of Ribbon.
constexpr std::array<RibbonEntry, kRibbonOwnColour + 1> kRibbons{{
    {kBlackIndex, RGB(0, 0, 0)},
    {2, RGB(239, 65, 54)},
    {3, RGB(255, 242, 0)},
    {4, RGB(0, 178, 90)},
    {5, RGB(0, 159, 219)},
    {6, RGB(247, 148, 40)},
    {kOwnColourIndex, RGB(245, 245, 245)},  // until the own colour takes its place
}};

constexpr RGBQUAD Grey(int level) {
    return PaletteEntry(RGB(level, level, level));
}

Palette ColourPalette() {
    Palette palette{};
    palette[kNearWhiteIndex] = Grey(253);
    for (const auto& [index, colour] : kRibbons) {
        palette[index] = PaletteEntry(colour);
    }
    // The greys fill what the ribbons leave free above them: index 9 gets level 1, index 254 level
    // 246.
    for (int index = kOwnColourIndex + 1; index < kWhiteIndex; ++index) {
        palette[index] = Grey(index - kOwnColourIndex);
    }
    palette[kWhiteIndex] = Grey(255);
    return palette;
}

}  // namespace

bool IsColourRibbonInUse(DWORD dwDocFeatures, WORD wFarbband) {
    return (dwDocFeatures & DOC_FEATURE_COLORPRINT) && wFarbband >= kRibbonRed && wFarbband <= kRibbonOwnColour;
}

bool IsColourPrinter(const ZT_DEVMODE& dm) {
    return IsColourRibbonInUse(dm.FixedData.dwDocFeatures, dm.wFarbband);
}

// The own colour is tested first because its table entry holds only a placeholder. A number beyond
// the table gets the colour of kRibbonOff.
COLORREF RibbonColour(WORD wFarbband, COLORREF ownColour) {
    if (wFarbband == kRibbonOwnColour) return ownColour;
    return kRibbons[wFarbband < kRibbons.size() ? wFarbband : kRibbonOff].colour;
}

// A number beyond the table gets an index that counts as paper.
BYTE RibbonIndex(WORD wFarbband) {
    return wFarbband < kRibbons.size() ? kRibbons[wFarbband].index : kNearWhiteIndex;
}

Palette GreyPalette() {
    Palette palette;
    for (int index = 0; index <= kWhiteIndex; ++index) {
        palette[index] = Grey(index);
    }
    return palette;
}

Palette PrinterPalette(const ZT_DEVMODE& dm) {
    Palette palette = IsColourPrinter(dm) ? ColourPalette() : GreyPalette();
    if (dm.wFarbband == kRibbonOwnColour) palette[kOwnColourIndex] = PaletteEntry(dm.dwRGBColorOwn1);
    return palette;
}

}  // namespace zt
