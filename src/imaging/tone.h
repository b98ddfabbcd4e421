// Grey values, and what the brightness settings make of them.
#pragma once

#include <cstdint>

#include "records/devmode.h"

namespace zt {

// The weights add up to a little more than one, so white lies above 255.
constexpr uint16_t GreyValue(RGBQUAD colour) {
    const uint16_t weighted = 4 * (3 * (colour.rgbRed + 2 * colour.rgbGreen) + 3 * colour.rgbBlue / 2);
    return weighted / 41;
}

inline constexpr int kLightestGrey = GreyValue({255, 255, 255, 0});

// Makes the lightest greys lighter and all others darker. The result lies within 1..255.
int WithContrast(int grey, const ZT_DEVMODE& dm);

// The level that is dithered for a grey value: after contrast, overall brightness and brightness curve.
BYTE DitherLevel(int grey, const ZT_DEVMODE& dm);

}  // namespace zt
