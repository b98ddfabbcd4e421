// The graphic filters: each pixel is compared with a threshold from a small matrix that tiles the picture.
#include <algorithm>

#include "imaging/dithering.h"
#include "imaging/filters.h"
#include "support/log_modules.h"

namespace zt {
namespace {

// Every matrix divides a tile of this side.
constexpr int kTileSize = 16;

// Both are indexed [column][row], and are made for 64 levels.
constexpr BYTE kClustered4[4][4] = {
    {63, 61, 53, 40},
    {57, 48, 36, 20},
    {45, 32, 24, 13},
    {28, 16, 9, 5},
};
// clang-format off
constexpr BYTE kClustered8[8][8] = {
    {39, 43, 41, 35, 29, 25, 27, 33},
    {57, 59, 61, 47, 11,  9,  7, 21},
    {55, 63, 62, 45, 13,  3,  5, 23},
    {49, 53, 51, 37, 19, 15, 17, 31},
    {26, 22, 24, 30, 36, 40, 38, 32},
    { 8,  6,  4, 18, 54, 56, 58, 44},
    {10,  1,  2, 20, 52, 62, 60, 42},
    {16, 12, 14, 28, 46, 50, 48, 34},
};
// clang-format on

// An entry of the Bayer matrix of that side, which is made of four matrices of half the side.
int Bayer(int side, int row, int column) {
    if (side == 1) return 0;
    constexpr int kQuadrants[2][2] = {{0, 2}, {3, 1}};
    const int half = side / 2;
    return 4 * Bayer(half, row, column) + kQuadrants[row / half % 2][column / half % 2];
}

// The darkest level that gets no dot in column x of row r, counted from the bottom.
int Threshold(WORD filter, int x, int r) {
    switch (filter) {
        case kFilterClustered4:
            return 4 * kClustered4[x % 4][r % 4];
        case kFilterClustered8:
            return 4 * kClustered8[x % 8][r % 8];
        case kFilterClustered16:
            return std::max(Bayer(16, x, r), 1);
        case kFilterBayer4:
            return std::min(16 * (Bayer(4, r, x) + 1), 255);
        case kFilterBayer8:
            return 4 * std::max(Bayer(8, x, r), 1);
        default:
            return 0;
    }
}

// The thresholds of row r, for the whole width, so that a row is dithered in one plain loop.
Bytes ThresholdRow(WORD filter, int r, int width) {
    Bytes thresholds(width);
    for (int x = 0; x < width; ++x) {
        thresholds[x] = x < kTileSize ? Threshold(filter, x, r) : thresholds[x - kTileSize];
    }
    return thresholds;
}

}  // namespace

void ProcessClusteredDither(Bitmap& picture, WORD wGrafikFilter) {
    for (int r = 0; r < kTileSize; ++r) {
        const Bytes thresholds = ThresholdRow(wGrafikFilter, r, picture.Width());
        for (int y = picture.Height() - 1 - r; y >= 0; y -= kTileSize) {
            const auto row = picture.Row(y);
            std::ranges::transform(row, thresholds, row.begin(),
                                   [](BYTE level, BYTE threshold) { return level < threshold ? kDot : kNoDot; });
        }
    }
    kBitmapLog(L"Bitmap::ProcessClusteredDither() Ende");
}

}  // namespace zt
