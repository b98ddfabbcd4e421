// Decides what becomes of a colour: black, white, the ribbon's colour or a grey level.
#pragma once

#include <array>
#include <optional>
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

    // An index into PrinterPalette.
    BYTE ClassifyPixel(RGBQUAD colour) const;
    void ClassifyRow(std::span<const RGBQUAD> colours, std::span<BYTE> indices) const;

private:
    static constexpr int kHighestSum = 3 * 255;

    std::array<std::optional<BYTE>, kHighestSum + 1> indexOfSum_;
    std::array<BYTE, kLightestGrey + 1> indexOfGrey_;
    BYTE ribbonIndex_;
    RGBQUAD ribbonColour_;
    int toleranceSquared_ = 0;  // 0 without a colour ribbon
};

}  // namespace zt
