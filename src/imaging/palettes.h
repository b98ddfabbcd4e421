// The colours of the ribbons, and the palettes of converted pictures.
#pragma once

#include "imaging/bitmap.h"
#include "records/devmode.h"

namespace zt {

// The entries that mean the same in all palettes.
inline constexpr BYTE kBlackIndex = 1;
inline constexpr BYTE kWhiteIndex = 255;

// The entries of the colour palette. Its ribbon colours lie between these two.
inline constexpr BYTE kNearWhiteIndex = 0;
inline constexpr BYTE kOwnColourIndex = 8;

constexpr bool IsPaper(BYTE index) {
    return index == kWhiteIndex || index == kNearWhiteIndex;
}

// Beside a ribbon's colour, what prints black is shown light grey.
inline constexpr COLORREF kBlackBesideColour = RGB(208, 208, 208);

// Whether the model prints in colour and the ribbon is a coloured one.
bool IsColourRibbonInUse(DWORD dwDocFeatures, WORD wFarbband);
bool IsColourPrinter(const ZT_DEVMODE& dm);

// Black for the ribbons that have no colour.
COLORREF RibbonColour(WORD wFarbband, COLORREF ownColour);

// The ribbon's entry in the colour palette.
BYTE RibbonIndex(WORD wFarbband);

// Entry i is the grey level i.
Palette GreyPalette();

// The palette of what the black ribbon prints: the colour palette on a colour printer, else the grey one.
Palette PrinterPalette(const ZT_DEVMODE& dm);

}  // namespace zt
