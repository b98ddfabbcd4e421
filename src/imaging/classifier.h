// Decides what becomes of a colour: black, white, the ribbon's colour or a grey level.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "imaging/tone.h"

namespace zt {

// The two pictures that a colour printer makes of a label.
enum class Channel { Black, Colour };

// A stored colour tolerance above 999 is the square of the distance that it stands for.
int ToleranceAsDistance(WORD dwColorTolerance);

class Classifier {
public:
    // Grey levels are kept only for a black picture that is going to be dithered.
    Classifier(const ZT_DEVMODE& dm, Channel channel);

    // Finds the index into PrinterPalette for each colour.
    void ClassifyRow(std::span<const RGBQUAD> colours, std::span<BYTE> indices) const;

private:
    // What a colour is taken for: its grey value, or one of the kinds behind those.
    using Kind = uint16_t;
    static constexpr Kind kNearWhite = kLightestGrey + 1;
    static constexpr Kind kBlack = kLightestGrey + 2;
    static constexpr Kind kWhite = kLightestGrey + 3;

    static constexpr size_t kLongestPart = 256;

    Kind ClassifyPixel(RGBQUAD colour) const;
    void ClassifyPart(std::span<const RGBQUAD> colours, std::span<BYTE> indices) const;

    std::array<BYTE, kWhite + 1> indexOfKind_;
    uint16_t nearWhiteSum_;
    uint16_t blackSum_;
    BYTE ribbonIndex_;
    RGBQUAD ribbonColour_;
    int toleranceSquared_ = 0;  // 0 without a colour ribbon
};

}  // namespace zt
