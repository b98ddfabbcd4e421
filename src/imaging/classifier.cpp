/*
 * Turns colours into palette indices in two steps. ClassifyPixel reduces a colour to a kind, and a
 * table that the constructor fills from the settings gives the index for that kind. On a colour
 * printer, colours close to the ribbon's then get the ribbon's index. The settings are not kept,
 * so a change to them needs a new Classifier.
 */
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
constexpr int kWhiteSum = 3 * 255;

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
    // This filter bypasses contrast and sensitivity: a grey of 249 turns black, 250 white.
    if (dm.wDruckmodus == kModeGraphic && dm.wGrafikFilter == kFilterBlackWhite) {
        return BlackBelow(kBlackWhiteThreshold, grey);
    }
    const int level = WithContrast(grey, dm);
    if (channel == Channel::Colour || !IsDithered(dm)) return BlackBelow(dm.wEmpfindlichkeit, level);
    // On a colour printer the greys start behind the ribbon's own colour, so that no level lands
    // on its index. Levels that would run past white are held there.
    const int firstGrey = IsColourPrinter(dm) ? kOwnColourIndex + 1 : kBlackIndex;
    return std::min<int>(firstGrey + level, kWhiteIndex);
}

}  // namespace

int ToleranceAsDistance(WORD dwColorTolerance) {
    // 2500 gives a distance of 50, while 999 is taken as it stands.
    return dwColorTolerance > kLargestPlainTolerance ? static_cast<int>(std::sqrt(dwColorTolerance)) : dwColorTolerance;
}

Classifier::Classifier(const ZT_DEVMODE& dm, Channel channel) : ribbonIndex_(RibbonIndex(dm.wFarbband)) {
    const Palette palette = PrinterPalette(dm);
    ribbonColour_ = palette[ribbonIndex_];
    if (IsColourPrinter(dm)) {
        // The distance is held between 25 and 125, then squared so that comparing needs no root: a
        // stored 10 becomes 25 and then 625.
        toleranceSquared_ =
            Squared(std::clamp(ToleranceAsDistance(dm.dwColorTolerance), kNarrowestTolerance, kWidestTolerance));
    }
    nearWhiteSum_ = ComponentSum(palette[kNearWhiteIndex]);
    blackSum_ = ComponentSum(palette[kBlackIndex]);

    for (int grey = 0; grey <= kLightestGrey; ++grey) {
        indexOfKind_[grey] = IndexOfGrey(grey, dm, channel);
    }
    indexOfKind_[kNearWhite] = kNearWhiteIndex;
    indexOfKind_[kBlack] = kBlackIndex;
    indexOfKind_[kWhite] = kWhiteIndex;
}

// Three palette entries are recognised by the sum of their components, whatever the settings.
Classifier::Kind Classifier::ClassifyPixel(RGBQUAD colour) const {
    const uint16_t sum = ComponentSum(colour);
    // Later tests win where sums coincide. The sum ignores hue: (10, 0, 0) and (0, 0, 10) count as
    // the same.
    Kind kind = GreyValue(colour);
    if (sum == kWhiteSum) kind = kWhite;
    if (sum == blackSum_) kind = kBlack;
    if (sum == nearWhiteSum_) kind = kNearWhite;
    return kind;
}

// A part at a time, so that the kinds of its colours fit on the stack.
void Classifier::ClassifyRow(std::span<const RGBQUAD> colours, std::span<BYTE> indices) const {
    // A row of 600 colours is handled as 256, 256 and 88. There must be at least as many indices
    // as colours.
    for (size_t start = 0; start < colours.size(); start += kLongestPart) {
        const size_t length = std::min(kLongestPart, colours.size() - start);
        ClassifyPart(colours.subspan(start, length), indices.subspan(start, length));
    }
}

// The arithmetic has a loop of its own, free of table look-ups, so that the compiler takes several pixels at once.
void Classifier::ClassifyPart(std::span<const RGBQUAD> colours, std::span<BYTE> indices) const {
    std::array<Kind, kLongestPart> kindsOfPart;
    const auto kinds = std::span(kindsOfPart).first(colours.size());
    std::ranges::transform(colours, kinds.begin(), [this](RGBQUAD colour) { return ClassifyPixel(colour); });
    std::ranges::transform(kinds, indices.begin(), [this](Kind kind) { return indexOfKind_[kind]; });
    if (toleranceSquared_ == 0) return;
    for (size_t x = 0; x < colours.size(); ++x) {
        // The limit itself is outside: at a squared tolerance of 625, differences of 15 and 20 in
        // two components give 225 + 400 = 625 and miss the ribbon. White, near-white and black lie
        // above kLightestGrey and so keep their index.
        const bool nearRibbon = DistanceSquared(colours[x], ribbonColour_) < toleranceSquared_;
        if (nearRibbon && kinds[x] <= kLightestGrey) indices[x] = ribbonIndex_;
    }
}

}  // namespace zt
