#include "imaging/tone.h"

#include <algorithm>

namespace zt {
namespace {

constexpr LONG kStrongestBrightness = 50;

int Limited(LONG brightness) {
    return std::clamp(brightness, -kStrongestBrightness, kStrongestBrightness);
}

// Keeps paper white in a darkened picture and text black in a brightened one, and spares both stray dots.
int WithCleanEnds(int level, int brightness) {
    const int lightestBlack = std::max(7, brightness + 4);
    const int darkestWhite = std::min(248, brightness + 249);
    if (level <= lightestBlack) return 0;
    return level >= darkestWhite ? 255 : level;
}

}  // namespace

int WithContrast(int grey, const ZT_DEVMODE& dm) {
    const int contrast = dm.wHelligkeitKontrast;
    const int pivot = 255 - std::max(dm.wEmpfindlichkeit / 3, contrast);
    const auto stepWithin = [contrast](int room) { return room < contrast ? contrast / 2 : contrast; };
    return std::clamp(grey >= pivot ? grey + stepWithin(255 - grey) : grey - stepWithin(pivot - grey), 1, 255);
}

BYTE DitherLevel(int grey, const ZT_DEVMODE& dm) {
    if (dm.wHelligkeitKontrast > 0) grey = WithContrast(grey, dm);
    const int brightness = Limited(dm.lGammaGesamt);
    const int level = WithCleanEnds(grey + brightness, brightness);

    // The curve is strongest at the threshold and fades towards black and white.
    const int peak = std::max<int>(dm.wEmpfindlichkeit, 1);
    const double strength = static_cast<double>(level > peak ? 255 - level : level) / peak;
    return WithCleanEnds(level + static_cast<int>(Limited(dm.lGammaKurve) * strength), brightness);
}

}  // namespace zt
