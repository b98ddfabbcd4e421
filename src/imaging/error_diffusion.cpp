// The photo filters: each pixel becomes black or white, and hands shares of the difference to pixels yet to come.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "imaging/bitmap_log.h"
#include "imaging/dithering.h"
#include "imaging/filters.h"

namespace zt {
namespace {

constexpr int kWidestSpread = 3;

// Which columns x hand a share dx columns to the right: those with
//     x + leftFactor * dx >= 0   and   x + rightFactor * dx < width - rightMargin.
// That is stricter than the picture's bounds, and decides the dots along its edges.
struct EdgeRule {
    int leftFactor = 1;
    int rightFactor = 1;
    int rightMargin = 0;
};

// The shares for one row of pixels.
struct Shares {
    std::array<int, 2 * kWidestSpread + 1> weights{};  // for dx = -3..3
    int divisor = 1;
    EdgeRule edge;
};

struct Fraction {
    int weight = 0;
    int divisor = 1;
};

struct Kernel {
    Fraction next;               // for dx = 1 in the pixel's own row
    Fraction afterNext;          // for dx = 2
    int afterNextMargin = 0;     // this many columns at the right hand nothing to dx = 2
    std::array<Shares, 2> rows;  // the two rows that follow
    bool spreadsInLastRow = true;
};

// In the order of PhotoFilter.
// clang-format off
constexpr std::array<Kernel, kFilterStucki + 1> kKernels{{
    // Floyd-Steinberg
    {.next = {7, 16},
     .rows = {{{{0, 0, 3, 5, 1, 0, 0}, 16, {3, 3, 1}}}},
     .spreadsInLastRow = false},
    // Sierra
    {.next = {5, 32}, .afterNext = {3, 32}, .afterNextMargin = 7,
     .rows = {{{{0, 2, 4, 5, 4, 2, 0}, 32, {3, 3, 0}},
               {{0, 0, 2, 3, 2, 0, 0}, 32, {1, 1, 3}}}}},
    // Burkes
    {.next = {8, 32}, .afterNext = {4, 32}, .afterNextMargin = 7,
     .rows = {{{{0, 2, 4, 8, 4, 2, 0}, 32, {1, 1, 6}}}}},
    // Jarvis-Judice-Ninke
    {.next = {7, 48}, .afterNext = {5, 48}, .afterNextMargin = 7,
     .rows = {{{{0, 3, 5, 7, 5, 3, 0}, 48, {1, 1, 6}},
               {{0, 1, 3, 5, 3, 1, 0}, 48, {1, 1, 6}}}}},
    // Sierra Modified
    {.next = {6, 32}, .afterNext = {4, 38}, .afterNextMargin = 7,
     .rows = {{{{2, 3, 4, 5, 4, 3, 2}, 44, {3, 3, 0}},
               {{0, 2, 3, 4, 3, 2, 0}, 54, {1, 3, 0}}}}},
    // Stucki
    {.next = {8, 42}, .afterNext = {4, 42}, .afterNextMargin = 2,
     .rows = {{{{0, 2, 4, 8, 4, 2, 0}, 42, {1, 1, 3}},
               {{0, 1, 2, 4, 2, 1, 0}, 42, {1, 1, 6}}}}},
}};
// clang-format on

// An error lies within -127..127. Sixteen bits let the compiler work on eight pixels at once.
using Error = int16_t;

constexpr BYTE DotOf(int level) {
    return level < 128 ? kDot : kNoDot;
}

// A level is cut to its range after every single share, so the order of the shares matters.
BYTE Plus(BYTE level, Error share) {
    return std::clamp<Error>(level + share, 0, 255);
}

// error * weight / divisor, truncated toward zero, as a multiplication. The factor is too large by at most 2^-16, which
// is too little to carry any error past a whole number, and enough to keep a negative product off one.
class ShareOf {
public:
    explicit ShareOf(Fraction fraction) : factor_(fraction.weight * 0x10000 / fraction.divisor + 1) {}
    Error operator()(Error error) const { return (error * factor_ >> 16) + (error < 0); }

private:
    int16_t factor_;
};

// The share that a pixel of each level hands on.
using ShareTable = std::array<Error, 256>;

ShareTable TableOf(Fraction fraction) {
    ShareTable table;
    for (int level = 0; level < std::ssize(table); ++level) {
        table[level] = (level - DotOf(level)) * fraction.weight / fraction.divisor;
    }
    return table;
}

// The only step in which each pixel has to wait for the one before it.
void SpreadAlongRow(std::span<BYTE> row, const ShareTable& next, const ShareTable& afterNext, int afterNextMargin) {
    Error fromLast = 0;
    Error fromLastButOne = 0;
    Error waiting = 0;
    for (int x = 0; x < std::ssize(row); ++x) {
        const BYTE level = Plus(Plus(row[x], fromLastButOne), fromLast);
        row[x] = level;
        fromLast = next[level];
        fromLastButOne = waiting;
        waiting = x < std::ssize(row) - afterNextMargin ? afterNext[level] : 0;
    }
}

void TakeErrors(std::span<BYTE> row, std::span<Error> errors) {
    for (size_t x = 0; x < row.size(); ++x) {
        const BYTE level = row[x];
        errors[x] = level - DotOf(level);
        row[x] = DotOf(level);
    }
}

// One pass over the row per weight. A pixel gets the share of its leftmost giver first, hence the falling dx.
void SpreadToRow(std::span<const Error> errors, const Shares& shares, std::span<BYTE> row) {
    const int width = static_cast<int>(row.size());
    for (int dx = kWidestSpread; dx >= -kWidestSpread; --dx) {
        const int weight = shares.weights[dx + kWidestSpread];
        if (weight == 0) continue;
        const ShareOf shareOf({weight, shares.divisor});
        const int first = std::max(0, -shares.edge.leftFactor * dx);
        const int end = std::min(width, width - shares.edge.rightMargin - shares.edge.rightFactor * dx);
        for (int x = first; x < end; ++x) {
            row[x + dx] = Plus(row[x + dx], shareOf(errors[x]));
        }
    }
}

}  // namespace

void ProcessFilter(Bitmap& picture, WORD wPhotoFilter) {
    const Kernel& kernel = kKernels[std::min<WORD>(wPhotoFilter, kFilterStucki)];
    const ShareTable next = TableOf(kernel.next);
    const ShareTable afterNext = TableOf(kernel.afterNext);
    std::vector<Error> errors(picture.Width());

    for (int y = picture.Height() - 1; y >= 0; --y) {
        if (y > 0 || kernel.spreadsInLastRow) SpreadAlongRow(picture.Row(y), next, afterNext, kernel.afterNextMargin);
        TakeErrors(picture.Row(y), errors);
        if (y >= 1) SpreadToRow(errors, kernel.rows[0], picture.Row(y - 1));
        if (y >= 2) SpreadToRow(errors, kernel.rows[1], picture.Row(y - 2));
    }
    kBitmapLog(L"Bitmap::ProcessFilter() Ende");
}

}  // namespace zt
