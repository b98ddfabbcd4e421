#include "imaging/dithering.h"

#include <gmock/gmock.h>

#include "imaging/filters.h"
#include "imaging/palettes.h"
#include "imaging/tone.h"
#include "sketch.h"

namespace zt::sketch {
namespace {

TEST(Dithering, BrightnessRules) {
    const struct {
        int contrast, brightness, curve;
        std::vector<std::pair<int, int>> levelOfGrey;
    } cases[] = {
        {0, 0, 0, {{7, 0}, {8, 8}, {247, 247}, {248, 255}, {261, 255}}},
        {0, 10, 0, {{4, 0}, {5, 15}, {237, 247}, {238, 255}}},
        {0, -10, 0, {{17, 0}, {18, 8}, {248, 238}, {249, 255}}},
        {0, 200, 0, {{100, 150}}},
        {20, 0, 0, {{193, 173}, {194, 184}, {212, 202}, {213, 233}, {235, 255}, {236, 246}}},  // turns at 255 - 42
        {50, 0, 0, {{204, 179}, {205, 255}}},                                                  // turns at 255 - 50
        {0, 0, 50, {{64, 89}, {128, 178}, {200, 221}}},
        {0, 0, -50, {{12, 8}, {11, 0}, {200, 179}}},
        {0, 10, 10, {{54, 69}}},
        {0, -50, 50, {{230, 255}}},  // 180, then 209, which is white in a picture darkened by 50
    };
    for (const auto& [contrast, brightness, curve, levelOfGrey] : cases) {
        ZT_DEVMODE dm = Settings(kModePhoto);
        dm.wHelligkeitKontrast = contrast;
        dm.lGammaGesamt = brightness;
        dm.lGammaKurve = curve;
        for (const auto& [grey, level] : levelOfGrey) {
            EXPECT_EQ(DitherLevel(grey, dm), level) << contrast << ", " << brightness << ", " << curve << ": " << grey;
        }
    }
}

TEST(Dithering, LeavesAPictureOfOneLevelAloneUnlessItsRowsArePadded) {
    for (const auto& [width, index, dithered] : {std::tuple{4, 100, false}, {5, 100, true}, {5, 255, false}}) {
        Bitmap picture = Flat(width, 2, index);
        picture.SetPalette(GreyPalette());
        EXPECT_EQ(Dithering(picture, Settings(kModePhoto)), dithered);
        EXPECT_EQ(picture.Row(1).front(), dithered ? 0 : index);
    }
}

TEST(Dithering, OrderedFiltersOnAFlatGrey) {
    const std::string full(9, '#');
    const struct {
        WORD filter;
        BYTE level;
        Rows dots;
    } cases[] = {
        {kFilterClustered4, 128, {"###.#", "#...#", "##..#", "##..#", "###.#"}},
        {kFilterClustered8,
         128,
         {"#....###", "....####", "....####", "....####", "####....", "####....", "####....", "####...."}},
        {kFilterClustered16, 2, {".#######.", full, full, full, full, full, full, full, ".########"}},
        {kFilterClustered16, 0, {"##"}},
        {kFilterBayer4, 48, {"####", "##.#", "####", ".#.#"}},
        {kFilterBayer4, 255, {"....", "....", "....", "...."}},
        {kFilterBayer8, 8, {".###.###.", full, full, full, ".#######."}},
        {kFilterBayer8, 3, {"##"}},
        {kFilterBayer8 + 1, 0, {".."}},
    };
    for (const auto& [filter, level, dots] : cases) {
        Bitmap picture = Flat(dots.front().size(), dots.size(), level);
        ProcessClusteredDither(picture, filter);
        EXPECT_EQ(Read(picture, kDots), dots) << filter;
    }
}

TEST(Dithering, FloydSteinbergStartsAtTheBottomAndSpreadsNothingInTheTopRow) {
    // The levels become 100 143 51 122 153 56 below, and 131 71 130 119 79 100 above.
    Bitmap picture = Flat(6, 2, 100);
    ProcessFilter(picture, kFilterFloydSteinberg);
    EXPECT_EQ(Read(picture, kDots), (Rows{".#.###", "#.##.#"}));
}

TEST(Dithering, ALevelIsClippedAfterEachShare) {
    // 250 + 15 - 31 is 224, not 234, and that tips the fourth pixel: 149 - 15 - 7.
    Bitmap picture(12, 1, 8, Bytes{127, 97, 250, 149});
    ProcessFilter(picture, kFilterBurkes);
    EXPECT_EQ(Read(picture, kDots), Rows{"#..#........"});
}

// The share of an error of 127 that goes dx to the right and dr up, and the columns of 16 that hand it on.
struct Share {
    int dx, dr, amount, firstColumn, lastColumn;
};

// clang-format off
const std::vector<Share> kSharesOfFilter[] = {
    {{1, 0, 55, 0, 14},
     {-1, 1, 23, 3, 15}, {0, 1, 39, 0, 14}, {1, 1, 7, 0, 11}},
    {{1, 0, 19, 0, 14}, {2, 0, 11, 0, 8},
     {-2, 1, 7, 6, 15}, {-1, 1, 15, 3, 15}, {0, 1, 19, 0, 15}, {1, 1, 15, 0, 12}, {2, 1, 7, 0, 9},
     {-1, 2, 7, 1, 13}, {0, 2, 11, 0, 12}, {1, 2, 7, 0, 11}},
    {{1, 0, 31, 0, 14}, {2, 0, 15, 0, 8},
     {-2, 1, 7, 2, 11}, {-1, 1, 15, 1, 10}, {0, 1, 31, 0, 9}, {1, 1, 15, 0, 8}, {2, 1, 7, 0, 7}},
    {{1, 0, 18, 0, 14}, {2, 0, 13, 0, 8},
     {-2, 1, 7, 2, 11}, {-1, 1, 13, 1, 10}, {0, 1, 18, 0, 9}, {1, 1, 13, 0, 8}, {2, 1, 7, 0, 7},
     {-2, 2, 2, 2, 11}, {-1, 2, 7, 1, 10}, {0, 2, 13, 0, 9}, {1, 2, 7, 0, 8}, {2, 2, 2, 0, 7}},
    {{1, 0, 23, 0, 14}, {2, 0, 13, 0, 8},
     {-3, 1, 5, 9, 15}, {-2, 1, 8, 6, 15}, {-1, 1, 11, 3, 15}, {0, 1, 14, 0, 15}, {1, 1, 11, 0, 12}, {2, 1, 8, 0, 9},
     {3, 1, 5, 0, 6},
     {-2, 2, 4, 2, 15}, {-1, 2, 7, 1, 15}, {0, 2, 9, 0, 15}, {1, 2, 7, 0, 12}, {2, 2, 4, 0, 9}},
    {{1, 0, 24, 0, 14}, {2, 0, 12, 0, 13},
     {-2, 1, 6, 2, 14}, {-1, 1, 12, 1, 13}, {0, 1, 24, 0, 12}, {1, 1, 12, 0, 11}, {2, 1, 6, 0, 10},
     {-2, 2, 3, 2, 11}, {-1, 2, 6, 1, 10}, {0, 2, 12, 0, 9}, {1, 2, 6, 0, 8}, {2, 2, 3, 0, 7}},
};
// clang-format on

// Measures a share on white paper, which swallows all others: the taker is darkened until it gets a dot. With `invert`
// at 255 the picture is its own negative, and so the error is -127. The giver lies in the row `giver` of the picture.
int MeasureShare(WORD filter, int x, int dx, int dr, BYTE invert, SIZE size = {16, 3}, int giver = 2) {
    for (int amount = 0;; ++amount) {
        Bitmap picture = Flat(size.cx, size.cy, 255 ^ invert);
        picture.Row(giver)[x] = 127 ^ invert;
        BYTE& taker = picture.Row(giver - dr)[x + dx];
        taker = (127 - amount) ^ invert;
        ProcessFilter(picture, filter);
        if (taker == invert) return amount;
    }
}

int ExpectedShare(WORD filter, int x, int dx, int dr) {
    for (const Share& share : kSharesOfFilter[std::min<WORD>(filter, kFilterStucki)]) {
        if (share.dx == dx && share.dr == dr && x >= share.firstColumn && x <= share.lastColumn) return share.amount;
    }
    return 0;
}

TEST(Dithering, EachPhotoFilterHandsOnItsSharesFromTheRightColumns) {
    for (WORD filter = 0; filter <= kFilterStucki + 1; ++filter) {
        for (int x = 0; x < 16; ++x) {
            for (int dr = 0; dr <= 2; ++dr) {
                for (int dx = dr == 0 ? 1 : std::max(-3, -x); dx <= 3 && x + dx < 16; ++dx) {
                    SCOPED_TRACE(testing::PrintToString(std::tuple(filter, x, dx, dr)));
                    EXPECT_EQ(MeasureShare(filter, x, dx, dr, 0), ExpectedShare(filter, x, dx, dr));
                    EXPECT_EQ(MeasureShare(filter, x, dx, dr, 255), ExpectedShare(filter, x, dx, dr));
                }
            }
        }
    }
}

int AmountOfShare(WORD filter, int dx, int dr) {
    for (const Share& share : kSharesOfFilter[filter]) {
        if (share.dx == dx && share.dr == dr) return share.amount;
    }
    return 0;
}

TEST(Dithering, ARowTakesEveryShareFromTheRowBeforeWhileThatIsStillOnItsWay) {
    // The bottom two of four rows are diffused together, the upper of them following the lower at a distance. Around
    // the column 131, the lower one hands on what it has done so far, and both go on.
    for (WORD filter = 0; filter <= kFilterStucki; ++filter) {
        for (const int giver : {3, 2}) {
            for (int x = 128; x <= 134; ++x) {
                for (int dr = 0; dr <= 2; ++dr) {
                    for (int dx = dr == 0 ? 1 : -3; dx <= 3; ++dx) {
                        SCOPED_TRACE(testing::PrintToString(std::tuple(filter, giver, x, dx, dr)));
                        EXPECT_EQ(MeasureShare(filter, x, dx, dr, 0, {300, 4}, giver), AmountOfShare(filter, dx, dr));
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace zt::sketch
