/*
 * Draws pictures of ink letters, separates them into the black or the colour picture and reads the
 * result back as letters. The fixture's settings start with a red ribbon and neither fringe
 * removal nor correction; a test switches on what it needs before it separates. Settings stay in
 * place between the calls of one test, so later expectations build on earlier assignments.
 */
#include "imaging/separation.h"

#include <gmock/gmock.h>

#include "sketch.h"

namespace zt::sketch {
namespace {

class Separation : public testing::Test {
protected:
    // Both separations have the same signature, so the type of one serves for either. The picture
    // is drawn afresh each time, and an index without a letter would show up as a question mark.
    Rows Separated(const Rows& rows, decltype(SeparateBlack) separate) const {
        Bitmap picture = Draw(rows, kInks);
        separate(picture, dm_);
        return Read(picture, kInks);
    }

    std::string BlackRow(const std::string& row) const { return Separated({row}, SeparateBlack).front(); }
    std::string ColourRow(const std::string& row) const { return Separated({row}, SeparateColour).front(); }

    // From the top down.
    std::string ColourColumn(const std::string& column) const {
        Rows rows;
        for (const char pixel : column) {
            rows.push_back({pixel});
        }
        std::string result;
        for (const std::string& row : Separated(rows, SeparateColour)) {
            result += row;
        }
        return result;
    }

    ZT_DEVMODE dm_ = Settings(kModePhoto, 0, kRibbonRed);
};

TEST_F(Separation, TheBlackPictureLosesTheColourAndItsGreyFringes) {
    EXPECT_EQ(BlackRow("..gRR#"), "..g..#");

    dm_.wFarbsaum = kFringeGrey;
    // A grey beside the colour takes over what lies on its other side: ".,gRR" gives ".,,..", and
    // "RRg##" gives "..###". One level decides next to black: g, 220, joins it, while l, 221,
    // turns white.
    const std::pair<const char*, const char*> cases[] = {
        {"..gRR", "....."}, {"..gR#", "....#"}, {".,gRR", ".,,.."},       {"gRR", ",.."},     {"#.gRR", "#.g.."},
        {"RRg..", "....."}, {"RRg.,", "..g.,"}, {"RRgRR", "..R.."},       {"RRdRR", "..d.."}, {"RRg##", "..###"},
        {"RRl##", "...##"}, {",,R#", ",,.#"},   {"RRgRRg..", "..R....."},
    };
    for (const auto& [before, after] : cases) {
        EXPECT_EQ(BlackRow(before), after) << before;
    }

    dm_.wFarbsaum = kFringeColourAndGrey;
    // With grey fringes alone this row gave ",,.#"; now the pixel to the left of the colour is
    // cleared as well.
    EXPECT_EQ(BlackRow(",,R#"), ",..#");
    EXPECT_EQ(BlackRow("R#"), ".#");
}

TEST_F(Separation, WithoutOptimisationOnlyTheColourIsTakenApart) {
    // This switch overrules the fringe and correction settings that follow, so grey stays in the
    // black picture and no dark pixel turns red in the other.
    dm_.bKeineFarboptimierung = 1;
    dm_.wFarbsaum = kFringeGrey;
    dm_.wFarbkanal = kCorrectionHorizontal;
    dm_.wHorizontalCorrGap = 100;
    EXPECT_EQ(BlackRow("..gRRR#,"), "..g...#,");
    EXPECT_EQ(ColourRow("..#RRR#,"), "...RRR..");
}

TEST_F(Separation, ColourFringesGoFromAllButTheLastFourRows) {
    dm_.wFarbsaum = kFringeColourAndGrey;
    // The row "##R." stands first and fourth of seven. The first loses its red to the black on its
    // left; the fourth begins the last four rows and keeps it.
    EXPECT_EQ(Separated({"##R.", "..R#", ".#R.", "##R.", "....", "....", "..R#"}, SeparateColour),
              (Rows{"###.", "...#", ".#R.", "##R.", "....", "....", "..R#"}));
}

TEST_F(Separation, HorizontalCorrectionColoursDarkPixelsWithinReachOfARun) {
    dm_.wFarbkanal = kCorrectionHorizontal;
    dm_.wHorizontalCorrGap = 6;
    // The reach counts from the first red pixel: from column 1, a gap of 6 ends at column 7. That
    // is why the second of the two dark pixels at 7 and 8 stays dark in the third example.
    EXPECT_EQ(ColourRow(".RRR##.#"), ".RRR#R.R");
    EXPECT_EQ(ColourRow("RRR..#"), "RRR..#");
    EXPECT_EQ(ColourRow(".RRR...##"), ".RRR...R#");

    dm_.wHorizontalCorrGap = 60000;  // counts as 100
    // The text has 101 letters, so the dark pixels stand at 101 and 102, and a reach of 100 from
    // column 1 ends at the first.
    const std::string start = ".RRR" + std::string(97, '.');
    EXPECT_EQ(ColourRow(start + "##"), start + "R#");
}

TEST_F(Separation, ExtendedHorizontalCorrectionSparesEdgesAndFillsBackwards) {
    dm_.wFarbkanal = kCorrectionHorizontalExtended;
    dm_.wHorizontalCorrGap = 100;
    // The dark pixel with white on both sides stays, and the one between red pixels is filled.
    EXPECT_EQ(ColourRow(".RRR.#.RRR#R"), ".RRR.#.RRRRR");
    // Here the fill runs from the run to the left, and the outermost of the three dark pixels is
    // spared.
    EXPECT_EQ(ColourRow(".....###RRRR"), ".....#RRRRRR");
    // The last column goes by the right neighbour last looked at.
    EXPECT_EQ(ColourRow(".RRRR#"), ".RRRRR");
    EXPECT_EQ(Separated({".RRRR#.", ".RRRRR#"}, SeparateColour), (Rows{".RRRR#.", ".RRRRR#"}));
}

TEST_F(Separation, VerticalCorrectionsCarryTheColourAlongColumns) {
    dm_.wFarbkanal = kCorrectionVertical;
    // One red pixel is not enough to colour the dark one below it, but two are, and the colour
    // then runs on until a white pixel stops it.
    EXPECT_EQ(ColourColumn(".R#.RR##.#"), ".R#.RRRR.#");
    EXPECT_EQ(ColourColumn(".##RR..."), ".##RR...");

    dm_.wFarbkanal = kCorrectionVerticalExtended;
    // The extended correction also works upwards: both dark pixels above the run turn red, and its
    // lowest pixel turns white. In the next column the dark pixel is in the top row and stays.
    EXPECT_EQ(ColourColumn(".##RR..."), ".RRR....");
    EXPECT_EQ(ColourColumn("#RR"), "#RR");
}

}  // namespace
}  // namespace zt::sketch
