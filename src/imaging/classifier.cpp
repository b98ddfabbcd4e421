#include "imaging/classifier.h"

#include <algorithm>
#include <cmath>

#include "imaging/filters.h"
#include "imaging/palettes.h"

namespace zt {
namespace {

constexpr int kLargestPlainTolerance = 999;
constexpr int kNarrowestTolerance = 25;
constexpr int kWidestTolerance = 125;
constexpr int kBlackWhiteThreshold = 250;

int Squared(int value) {
    return value * value;
}

int ComponentSum(RGBQUAD colour) {
    return colour.rgbRed + colour.rgbGreen + colour.rgbBlue;
}

int DistanceSquared(RGBQUAD a, RGBQUAD b) {
    return Squared(a.rgbRed - b.rgbRed) + Squared(a.rgbGreen - b.rgbGreen) + Squared(a.rgbBlue - b.rgbBlue);
}

BYTE BlackBelow(int threshold, int grey) {
    return grey < threshold ? kBlackIndex : kWhiteIndex;
}

BYTE IndexOfGrey(int grey, const ZT_DEVMODE& dm, Channel channel) {
    if (dm.wDruckmodus == kModeGraphic && dm.wGrafikFilter == kFilterBlackWhite) {
        return BlackBelow(kBlackWhiteThreshold, grey);
    }
    const int level = WithContrast(grey, dm);
    if (channel == Channel::Colour || !IsDithered(dm)) return BlackBelow(dm.wEmpfindlichkeit, level);
    const int firstGrey = IsColourPrinter(dm) ? kOwnColourIndex + 1 : kBlackIndex;
    return std::min<int>(firstGrey + level, kWhiteIndex);
}

}  // namespace

int ToleranceAsDistance(WORD dwColorTolerance) {
    return dwColorTolerance > kLargestPlainTolerance ? static_cast<int>(std::sqrt(dwColorTolerance)) : dwColorTolerance;
}

Classifier::Classifier(const ZT_DEVMODE& dm, Channel channel) : ribbonIndex_(RibbonIndex(dm.wFarbband)) {
    const Palette palette = PrinterPalette(dm);
    ribbonColour_ = palette[ribbonIndex_];
    if (IsColourPrinter(dm)) {
        toleranceSquared_ =
            Squared(std::clamp(ToleranceAsDistance(dm.dwColorTolerance), kNarrowestTolerance, kWidestTolerance));
    }
    // These three entries are recognised by the sum of their components, whatever the settings.
    for (const BYTE index : {kNearWhiteIndex, kBlackIndex, kWhiteIndex}) {
        indexOfSum_[ComponentSum(palette[index])] = index;
    }
    for (int grey = 0; grey <= kLightestGrey; ++grey) {
        indexOfGrey_[grey] = IndexOfGrey(grey, dm, channel);
    }
}

BYTE Classifier::ClassifyPixel(RGBQUAD colour) const {
    if (const auto& index = indexOfSum_[ComponentSum(colour)]) return *index;
    if (toleranceSquared_ > 0 && DistanceSquared(colour, ribbonColour_) < toleranceSquared_) return ribbonIndex_;
    return indexOfGrey_[GreyValue(colour)];
}

void Classifier::ClassifyRow(std::span<const RGBQUAD> colours, std::span<BYTE> indices) const {
    std::ranges::transform(colours, indices.first(colours.size()).begin(),
                           [this](RGBQUAD colour) { return ClassifyPixel(colour); });
}

}  // namespace zt
