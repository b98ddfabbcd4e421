/*
 * Feeds single rows of 32-bit colours to the conversion and reads back the 8-bit indices that it
 * leaves in the same picture. An index is a mark as well as a level: in these tests 1 is dark, 255
 * white and 2 the red ribbon. The channel decides which of the two pictures, black or colour, a
 * pixel is prepared for.
 */
#include "imaging/printer_colours.h"

#include <gmock/gmock.h>

#include "imaging/filters.h"
#include "sketch.h"

namespace zt::sketch {
namespace {

using testing::ElementsAre;

Bytes Converted(const std::vector<COLORREF>& colours, const ZT_DEVMODE& dm, Channel channel = Channel::Black) {
    Bitmap picture = RowOf(colours);
    ConvertToXBit(picture, channel, dm);
    return {picture.Row(0).begin(), picture.Row(0).end()};
}

TEST(PrinterColours, EachModeHasItsRuleForGrey) {
    // The grey values of these are 127, 128, 249 and 250.
    const std::vector<COLORREF> greys{0x7C7C7C, 0x7D7D7D, 0xF4F4F4, 0xF5F5F5};
    EXPECT_THAT(Converted(greys, Settings(kModeStandard)), ElementsAre(1, 255, 255, 255));
    EXPECT_THAT(Converted(greys, Settings(kModeGraphic, kFilterBlackWhite)), ElementsAre(1, 1, 1, 255));
    EXPECT_THAT(Converted(greys, Settings(kModeGraphic, kFilterThreshold)), ElementsAre(1, 255, 255, 255));
    // A dithering filter still needs the tones, so they pass through one higher instead of being
    // cut at the threshold.
    EXPECT_THAT(Converted(greys, Settings(kModeGraphic, kFilterClustered4)), ElementsAre(128, 129, 250, 251));

    ZT_DEVMODE dm = Settings(kModePhoto, 0, kRibbonRed);
    EXPECT_THAT(Converted(greys, dm), ElementsAre(136, 137, 255, 255));
    EXPECT_THAT(Converted(greys, dm, Channel::Colour), ElementsAre(1, 255, 255, 255));
    dm.wHelligkeitKontrast = 20;
    // The contrast of 20 takes 136 down to 116, while the two light greys stay white.
    EXPECT_THAT(Converted(greys, dm), ElementsAre(116, 117, 255, 255));
}

TEST(PrinterColours, RecognisesBlackAndWhiteByTheirSumsBeforeTheRibbon) {
    const std::vector<COLORREF> colours{RGB(0, 0, 0), RGB(1, 2, 0), RGB(255, 255, 249), RGB(255, 255, 255)};
    EXPECT_THAT(Converted(colours, Settings(kModePhoto)), ElementsAre(0, 1, 255, 255));

    ZT_DEVMODE dm = Settings(kModePhoto, 0, kRibbonOwnColour);
    dm.dwRGBColorOwn1 = RGB(5, 5, 5);
    // Pure black is near this ribbon colour too, yet it stays 1. The next pixel, with a sum of 3,
    // already counts as the ribbon and gets 8.
    EXPECT_THAT(Converted(colours, dm, Channel::Colour), ElementsAre(1, 8, 0, 255));
}

TEST(PrinterColours, TheToleranceIsADistanceFrom25To125) {
    // Up to 999 at least, the stored value is the distance itself, held between 25 and 125. The
    // large ones are squares: the root of 1680 is cut to 40, and that of 20000, about 141, is
    // lowered to 125.
    for (const auto& [stored, distance] : {std::pair{10, 25}, {60, 60}, {999, 125}, {1680, 40}, {20000, 125}}) {
        SCOPED_TRACE(stored);
        ZT_DEVMODE dm = Settings(kModeStandard, 0, kRibbonRed);
        dm.dwColorTolerance = stored;
        // The higher threshold makes a pixel that misses the ribbon count as dark, so that it
        // gives 1 and not 255.
        dm.wEmpfindlichkeit = 200;
        // Measured from RGB(239, 65, 54), the second colour lies exactly at the distance and
        // misses. The first is just inside, though its channel differences add up to the same sum.
        const std::vector<COLORREF> colours{RGB(239, 66, 53 + distance), RGB(239, 65, 54 + distance)};
        EXPECT_THAT(Converted(colours, dm, Channel::Colour), ElementsAre(2, 1));
        EXPECT_THAT(Converted(colours, dm, Channel::Black), ElementsAre(255, 1));
        dm.FixedData.dwDocFeatures = 0;
        EXPECT_THAT(Converted(colours, dm, Channel::Colour), ElementsAre(1, 1));
    }
}

}  // namespace
}  // namespace zt::sketch
