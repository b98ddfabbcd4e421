/*
 * Runs pictures through the preview conversion and compares the colours that come out on each tab,
 * then checks which sample picture the settings select and where it is placed. The samples are
 * real bitmap resources of the module, so ghModule must be set before they are loaded. The
 * remaining tests are pure geometry: the box for the picture at a screen resolution, and the part
 * of it that the zoom window shows.
 */
#include "imaging/preview.h"

#include <gmock/gmock.h>

#include "imaging/filters.h"
#include "platform/module.h"
#include "sketch.h"

namespace zt::sketch {
namespace {

using testing::ElementsAre;

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kLightGrey = 0xD0D0D0;
constexpr COLORREF kRibbonColours[] = {RGB(239, 65, 54), RGB(255, 242, 0), RGB(0, 178, 90), RGB(0, 159, 219),
                                       RGB(247, 148, 40)};

// Lists the converted pixels row by row from the top left. The picture is taken by value because
// the conversion consumes it.
std::vector<COLORREF> Shown(Bitmap picture, const ZT_DEVMODE& dm, PreviewTab tab) {
    const Bitmap shown = ConvertForPreview(std::move(picture), dm, tab);
    std::vector<COLORREF> colours;
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            colours.push_back(shown.GetPixel(x, y));
        }
    }
    return colours;
}

// A bitmap resource has no file header: the info header comes first, then biClrUsed palette
// entries, then the pixels. Their address is worked out from the palette's length, so the resource
// must state biClrUsed and biSizeImage.
Bitmap LoadSample(int id) {
    const auto* info = static_cast<const BITMAPINFO*>(
        LoadResource(ghModule, FindResourceW(ghModule, MAKEINTRESOURCEW(id), RT_BITMAP)));
    const BITMAPINFOHEADER& header = info->bmiHeader;
    EXPECT_EQ(header.biBitCount, 8);
    const std::span palette(static_cast<const RGBQUAD*>(info->bmiColors), header.biClrUsed);
    Bitmap picture(header.biWidth, header.biHeight, 8,
                   {reinterpret_cast<const BYTE*>(palette.data() + palette.size()), header.biSizeImage});
    // A sample may bring fewer colours than a palette holds; the entries after them stay zero.
    Palette whole{};
    std::ranges::copy(palette, whole.begin());
    picture.SetPalette(whole);
    return picture;
}

// Looks down a single column, five sixths of the way to the right, so a colour elsewhere in the
// picture is not found.
bool Holds(const Bitmap& picture, COLORREF colour) {
    for (int y = 0; y < picture.Height(); ++y) {
        if (picture.GetPixel(picture.Width() * 5 / 6, y) == colour) return true;
    }
    return false;
}

TEST(Preview, OnlyTheQualityTabDithersAndOnlyTheColourTabShowsColour) {
    // The grey becomes the level 153, which lies between the thresholds 4 x 26 and 4 x 39.
    const std::vector<COLORREF> colours{0x929292, RGB(10, 20, 200), kBlack, kWhite, 0x929292};
    ZT_DEVMODE dm = Settings(kModeGraphic, kFilterClustered8, kRibbonOwnColour);
    // The second pixel differs from this by 10 in red. It is close enough to count as the ribbon,
    // and the colour tab shows it in the ribbon's exact colour.
    dm.dwRGBColorOwn1 = RGB(0, 20, 200);
    // The same grey stands at both ends. Its level 153 is below the threshold 156 in the first
    // column and gives black, but above 104 in the last and gives white.
    EXPECT_THAT(Shown(RowOf(colours), dm, PreviewTab::Quality), ElementsAre(kBlack, kWhite, kBlack, kWhite, kWhite));
    EXPECT_THAT(Shown(RowOf(colours), dm, PreviewTab::Colour),
                ElementsAre(kWhite, RGB(0, 20, 200), kLightGrey, kWhite, kWhite));
    EXPECT_THAT(Shown(RowOf(colours), Settings(kModeStandard), PreviewTab::Quality),
                ElementsAre(kWhite, kBlack, kBlack, kWhite, kWhite));
}

TEST(Preview, HasASampleForEachResolution) {
    for (const auto& [dpi, id, width, height] :
         {std::tuple{299, 5611, 348, 440}, {300, 5610, 525, 664}, {305, 5610, 525, 664}, {306, 5612, 1032, 1310}}) {
        ZT_DEVMODE dm = Settings(kModePhoto, 0, kRibbonRed);
        dm.FixedData.wMasterUnit = dpi;
        ASSERT_EQ(SamplePictureId(dm, PreviewTab::Quality), id);
        const Bitmap sample = LoadSample(id);
        EXPECT_EQ(std::pair(sample.Width(), sample.Height()), std::pair(width, height));
        // The three samples differ in size but hardly in proportion, so they all land in the same
        // box.
        EXPECT_EQ(FitIntoBox({width, height}, PreviewBox(96)), (PixelBox{342, 162, 150, 190}));
    }
}

TEST(Preview, HasASampleInTheColourOfEachRibbon) {
    for (const auto& [ribbon, id] : {std::pair{1, 5614}, {2, 5615}, {3, 5616}, {4, 5616}, {5, 5614}}) {
        const ZT_DEVMODE dm = Settings(kModePhoto, 0, ribbon);
        const COLORREF colour = kRibbonColours[ribbon - 1];
        ASSERT_EQ(SamplePictureId(dm, PreviewTab::Colour), id);
        EXPECT_TRUE(Holds(LoadSample(id), colour)) << ribbon;
        EXPECT_THAT(Shown(RowOf({colour}), dm, PreviewTab::Colour), ElementsAre(colour));
    }
    // The user's own colour has no sample to match and gets the picture that also serves 300 dpi.
    EXPECT_EQ(SamplePictureId(Settings(kModePhoto, 0, kRibbonOwnColour), PreviewTab::Colour), 5610);
}

TEST(Preview, FitsThePictureIntoTheBoxOfTheScreenResolution) {
    EXPECT_EQ(FitIntoBox({175, 250}, PreviewBox(120)), (PixelBox{400, 195, 175, 250}));
    // The height of 410 is halved to 205, and the width follows: 50.5 is rounded to 51.
    EXPECT_EQ(FitIntoBox({101, 410}, PreviewBox(110)), (PixelBox{391, 155, 51, 205}));
}

TEST(Preview, TheZoomWindowFollowsTheCursorAndStaysInsideThePicture) {
    const PixelBox preview{342, 162, 150, 190};
    const ZoomView view = ZoomAt({400, 250}, preview, {525, 664}, 2);
    // The window of 300 x 120 shows 150 x 60 pixels at a zoom of 2. The cursor is 58 of 150 pixels
    // across, and the same share of the 375 columns left to travel is 145; 88 of 190 down gives
    // 279 of 604 rows.
    EXPECT_EQ(view.source, (PixelBox{145, 279, 150, 60}));
    EXPECT_EQ(view.target, (PixelBox{25, 242, 300, 120}));
    // This cursor is right of the preview and above it, so the source stops at the right edge, 525
    // - 60 = 465, and at the top.
    EXPECT_EQ(ZoomAt({500, 100}, preview, {525, 664}, 5).source, (PixelBox{465, 0, 60, 24}));

    const ZoomView narrow = ZoomAt({400, 257}, preview, {100, 160}, 2);
    // The picture is narrower than the 150 columns wanted. The source takes all 100, and the
    // target shrinks to 200 to keep the zoom.
    EXPECT_EQ(narrow.source, (PixelBox{0, 50, 100, 60}));
    EXPECT_EQ(narrow.target, (PixelBox{25, 242, 200, 120}));
}

}  // namespace
}  // namespace zt::sketch
