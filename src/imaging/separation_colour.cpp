#include <algorithm>
#include <vector>

#include "imaging/palettes.h"
#include "imaging/separation.h"

namespace zt {
namespace {

// Fringes are removed this many rows late, when the vertical corrections have finished with a row.
constexpr int kFringeDelay = 4;

// Lets a single colour pixel between black and white take the value of the two pixels to its left.
void RemoveFringes(std::span<BYTE> row, BYTE ribbon, SeparationCounts& counts) {
    for (size_t x = 2; x + 1 < row.size(); ++x) {
        const BYTE left = row[x - 1];
        const BYTE right = row[x + 1];
        if (row[x] != ribbon || row[x - 2] != left) continue;
        if ((left == kBlackIndex && right == kWhiteIndex) || (left == kWhiteIndex && right == kBlackIndex)) {
            row[x] = left;
            ++counts.dwAnzahlKorrekturen;
            if (counts.dwFarbpixel > 0) --counts.dwFarbpixel;
        }
    }
}

// Colours dark pixels that have a run of the ribbon's colour not far to their left.
class HorizontalCorrection {
public:
    HorizontalCorrection(const ZT_DEVMODE& dm, int width)
        : ribbon_(RibbonIndex(dm.wFarbband)),
          darkBelow_(dm.wEmpfindlichkeit / 2),
          reach_(std::min<int>(dm.wHorizontalCorrGap, kLongestReach)),
          extended_(dm.wFarbkanal == kCorrectionHorizontalExtended),
          track_(width) {}

    void Correct(std::span<BYTE> row, int x) {
        // The window grows until it has its reach, stands still for one pixel, and then slides along the track.
        const int p = std::min(x, reach_);
        const auto window = std::span(track_).subspan(std::max(0, x - reach_ - 1), p + 1);
        window[p] = row[x];
        if (p < kShortestWindow) return;

        if (IsDark(row[x]) && row[x] != ribbon_ && HoldsRun(window.subspan(1, p - 1)) &&
            (!extended_ || IsEnclosed(row, x, window[p - 1]))) {
            row[x] = window[p] = ribbon_;
        }
        if (extended_ && row[x] == ribbon_) FillBackwards(window, row.subspan(x - p, p + 1));
    }

private:
    static constexpr int kLongestReach = 100;
    static constexpr int kShortestWindow = 5;
    static constexpr int kRunLength = 3;

    bool IsDark(BYTE index) const { return index < darkBelow_; }
    bool HoldsRun(ByteView pixels) const { return !std::ranges::search_n(pixels, kRunLength, ribbon_).empty(); }

    bool IsRunAt(ByteView window, int first) const {
        return window[first] == ribbon_ && window[first + 1] == ribbon_ && window[first + 2] == ribbon_;
    }

    // The last column has no right neighbour and makes do with the one last looked at.
    bool IsEnclosed(ByteView row, size_t x, BYTE left) {
        if (x + 1 < row.size()) right_ = row[x + 1];
        return left != kWhiteIndex && right_ != kWhiteIndex;
    }

    // Closes the gaps before a colour pixel. The window and its part of the row both end with that pixel.
    void FillBackwards(std::span<BYTE> window, std::span<BYTE> row) const {
        const int p = static_cast<int>(window.size()) - 1;
        const bool endsInRun = IsRunAt(window, p - kRunLength);
        for (int i = p - kRunLength - 1; i > kShortestWindow; --i) {
            if (endsInRun && IsDark(window[i]) && window[i - 1] != kWhiteIndex && window[i + 1] != kWhiteIndex) {
                row[i] = window[i] = ribbon_;
            }
            if (IsDark(window[i - 1]) && IsRunAt(window, i - 1 - kRunLength) && window[i] != kWhiteIndex) {
                row[i - 1] = window[i - 1] = ribbon_;
            }
        }
    }

    BYTE ribbon_;
    int darkBelow_;
    int reach_;
    bool extended_;
    Bytes track_;
    BYTE right_ = kNearWhiteIndex;
};

// Colours dark pixels below two of the ribbon's colour. The extended form also carries the colour two dark pixels
// upwards, and clears colour that ends above three pixels of paper.
class VerticalCorrection {
public:
    VerticalCorrection(const ZT_DEVMODE& dm, int width)
        : ribbon_(RibbonIndex(dm.wFarbband)),
          threshold_(dm.wEmpfindlichkeit),
          extended_(dm.wFarbkanal == kCorrectionVerticalExtended),
          columns_(width) {}

    void Correct(Bitmap& picture, int x, int y) {
        BYTE& pixel = picture.Row(y)[x];
        auto [above1, above2, above3] = columns_[x];
        if (pixel < threshold_ && above1 == ribbon_ && above2 == ribbon_) pixel = ribbon_;

        if (extended_ && pixel == ribbon_ && above1 == ribbon_ && std::max(above2, above3) <= threshold_ / 2) {
            above2 = ribbon_;
            if (y >= 3) picture.Row(y - 2)[x] = picture.Row(y - 3)[x] = ribbon_;
        }
        if (extended_ && IsPaper(pixel) && IsPaper(above1) && IsPaper(above2) && above3 == ribbon_ && y >= 3) {
            picture.Row(y - 3)[x] = kWhiteIndex;
        }
        columns_[x] = {pixel, above1, above2};
    }

private:
    BYTE ribbon_;
    int threshold_;
    bool extended_;
    std::vector<std::array<BYTE, 3>> columns_;  // the last three pixels of each, the nearest first
};

SeparationCounts KeepOnlyColour(Bitmap& picture, BYTE ribbon) {
    const auto pixels = picture.Data();
    std::ranges::replace_if(pixels, [ribbon](BYTE index) { return index != ribbon; }, kWhiteIndex);
    return {.dwFarbpixel = static_cast<DWORD>(std::ranges::count(pixels, ribbon))};
}

}  // namespace

SeparationCounts SeparateColour(Bitmap& picture, const ZT_DEVMODE& dm) {
    const BYTE ribbon = RibbonIndex(dm.wFarbband);
    if (dm.bKeineFarboptimierung) return KeepOnlyColour(picture, ribbon);

    const bool alongRows = dm.wFarbkanal == kCorrectionHorizontal || dm.wFarbkanal == kCorrectionHorizontalExtended;
    const bool alongColumns = dm.wFarbkanal == kCorrectionVertical || dm.wFarbkanal == kCorrectionVerticalExtended;
    HorizontalCorrection horizontal(dm, picture.Width());
    VerticalCorrection vertical(dm, picture.Width());
    SeparationCounts counts;
    for (int y = 0; y < picture.Height(); ++y) {
        if (dm.wFarbsaum == kFringeColourAndGrey && y >= kFringeDelay) {
            RemoveFringes(picture.Row(y - kFringeDelay), ribbon, counts);
        }
        const auto row = picture.Row(y);
        for (int x = 0; x < picture.Width(); ++x) {
            if (alongRows) horizontal.Correct(row, x);
            if (alongColumns) vertical.Correct(picture, x, y);
            if (row[x] == ribbon) ++counts.dwFarbpixel;
        }
    }
    return counts;
}

}  // namespace zt
