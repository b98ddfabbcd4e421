/*
 * Builds two-row bitmaps of six depths, reads their pixels, turns them into 8-bit pictures in
 * place and reads them again; a second test tries the sizes at which there are no pixels. Rows are
 * stored from the bottom up but numbered from the top, so the first bytes given belong to y = 1.
 */
#include "imaging/bitmap.h"

#include <gmock/gmock.h>

#include "imaging/palettes.h"

namespace zt {
namespace {

TEST(Bitmap, ReadsEveryDepthFromTheBottomUp) {
    const struct {
        int bpp, width;
        Bytes bottomRow;
        // At 16 bits the bytes 43 FC form the word 0xFC43. Its top bit is ignored, and the three
        // groups of five bits, 31, 2 and 3, times 8 give 248, 16 and 24.
        COLORREF lastPixel;
    } cases[] = {
        {1, 10, {0x00, 0x40, 0, 0}, 0x010101},
        {4, 3, {0x12, 0x34, 0, 0}, 0x030303},
        {8, 5, {1, 2, 3, 4, 5, 0, 0, 0}, 0x050505},
        {16, 1, {0x43, 0xFC, 0, 0}, RGB(248, 16, 24)},
        {24, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0}, RGB(9, 8, 7)},
        {32, 2, {1, 2, 3, 4, 5, 6, 7, 8}, RGB(7, 6, 5)},
    };
    for (const auto& [bpp, width, bottomRow, lastPixel] : cases) {
        SCOPED_TRACE(bpp);
        Bitmap picture(width, 2, bpp, bottomRow);
        picture.SetPalette(GreyPalette());
        EXPECT_EQ(picture.Info().header.biSizeImage, 2 * bottomRow.size());
        // Only the bottom row was supplied; the rest of the data is filled with 0xFF.
        EXPECT_EQ(picture.Data().back(), 0xFF);
        EXPECT_EQ(picture.GetPixel(width - 1, 1), lastPixel);
        EXPECT_EQ(picture.GetPixel(width, 1), CLR_INVALID);

        // Some depths shrink on the way to 8 bits, and some grow.
        const BYTE topRed = GetRValue(picture.GetPixel(width - 1, 0));
        ASSERT_TRUE(picture.ReplaceByIndices(GreyPalette(), [](auto colours, auto indices) {
            std::ranges::transform(colours, indices.begin(), &RGBQUAD::rgbRed);
        }));
        EXPECT_EQ(picture.DataSize(), (width + 3u) / 4 * 4 * 2);
        EXPECT_EQ(picture.Row(0).back(), topRed);
        EXPECT_EQ(picture.Row(1).back(), GetRValue(lastPixel));
    }
}

TEST(Bitmap, HasNoPixelsWhenEmptyOrTooLarge) {
    // A side may have 65535 pixels at most, and the total is limited too: 32768 x 32768 below
    // keeps the first rule and breaks the second.
    EXPECT_TRUE(Bitmap(65535, 1, 32).HasPixels());
    EXPECT_FALSE(Bitmap(65536, 1, 32).HasPixels());
    EXPECT_FALSE(Bitmap(1, 65536, 1).HasPixels());
    EXPECT_FALSE(Bitmap(32768, 32768, 32).HasPixels());  // 2^32 bytes
    EXPECT_FALSE(Bitmap(1, 0, 8).HasPixels());
    EXPECT_FALSE(Bitmap(-1, 1, 8).HasPixels());
    EXPECT_FALSE(Bitmap(1, 1, 0).HasPixels());
}

}  // namespace
}  // namespace zt
