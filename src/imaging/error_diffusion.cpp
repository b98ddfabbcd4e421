// The photo filters: each pixel becomes black or white, and hands shares of the difference to pixels yet to come.
#include <algorithm>
#include <cstdint>
#include <utility>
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

// A level is clipped to its range after every single share, so the order of the shares matters.
BYTE Clipped(Error level) {
    return std::clamp<Error>(level, 0, 255);
}

// The shares within a pixel's own row. This is the only step in which a pixel has to wait for the one before it, so
// everything is looked up, the dot and the error for the later rows too.
class RowSpread {
public:
    explicit RowSpread(const Kernel& kernel)
        : afterNextMargin_(kernel.afterNextMargin), handsOnTwo_(kernel.afterNext.weight > 0) {
        for (int index = 0; index < std::ssize(outcomes_); ++index) {
            const BYTE level = Clipped(index - kOvershoot);
            const auto error = static_cast<Error>(level - DotOf(level));
            const auto share = [error](Fraction fraction) {
                return static_cast<Error>(error * fraction.weight / fraction.divisor);
            };
            outcomes_[index] = {level, DotOf(level), error, share(kernel.next), share(kernel.afterNext)};
        }
    }

    // Turns the levels of a row into dots, and notes what each pixel hands on to the rows after.
    void Apply(std::span<BYTE> row, std::span<Error> errors) const {
        handsOnTwo_ ? ApplyShares<true>(row, errors) : ApplyShares<false>(row, errors);
    }

private:
    static constexpr int kOvershoot = 128;  // more than any share

    // Eight bytes, so that a look-up needs no multiplication.
    struct alignas(8) Outcome {
        BYTE level;
        BYTE dot;
        Error error;
        Error next;
        Error afterNext;
    };

    const Outcome& OutcomeOf(ptrdiff_t unclipped) const { return outcomes_[unclipped + kOvershoot]; }

    // Without a share two pixels ahead, a pixel waits for a single look-up.
    template <bool kHandsOnTwo>
    void ApplyShares(std::span<BYTE> row, std::span<Error> errors) const {
        const ptrdiff_t afterNextEnd = std::ssize(row) - afterNextMargin_;
        ptrdiff_t fromLast = 0;
        ptrdiff_t fromLastButOne = 0;
        ptrdiff_t forNextButOne = 0;
        for (ptrdiff_t x = 0; x < std::ssize(row); ++x) {
            BYTE level = row[x];
            if constexpr (kHandsOnTwo) level = OutcomeOf(level + fromLastButOne).level;
            const Outcome& outcome = OutcomeOf(level + fromLast);
            fromLast = outcome.next;
            if constexpr (kHandsOnTwo) {
                fromLastButOne = std::exchange(forNextButOne, x < afterNextEnd ? outcome.afterNext : 0);
            }
            row[x] = outcome.dot;
            errors[x] = outcome.error;
        }
    }

    std::array<Outcome, 256 + 2 * kOvershoot> outcomes_;
    int afterNextMargin_;
    bool handsOnTwo_;
};

// One of the shares for a later row, dx columns to the right.
struct Share {
    int dx;
    int16_t factor;  // weight / divisor in 65536ths, a little too large

    // Truncates toward zero: the factor's excess is too small to carry a product past a whole number, and keeps a
    // negative one from landing on one.
    Error AddedTo(Error level, Error error) const {
        return Clipped(level + static_cast<Error>(error * factor >> 16) + (error < 0));
    }
};

// The columns from `first` up to `end`.
struct Columns {
    int first;
    int end;

    bool Hold(int x) const { return x >= first && x < end; }
};

// The shares for row dr after a pixel's own, which each pixel of that row takes in one go. They are constants, so
// that the compiler leaves out the missing ones and multiplies eight pixels at once.
template <size_t kFilter, int kDr>
class LaterRow {
public:
    explicit LaterRow(int width) : width_(width), middle_{0, width} {
        const EdgeRule edge = kKernels[kFilter].rows[kDr - 1].edge;
        for (size_t share = 0; share < kShares.size(); ++share) {
            const int dx = kShares[share].dx;
            givers_[share] = {std::max(0, -edge.leftFactor * dx),
                              std::min(width, width - edge.rightMargin - edge.rightFactor * dx)};
            middle_ = {std::max(middle_.first, givers_[share].first + dx),
                       std::min(middle_.end, givers_[share].end + dx)};
        }
    }

    // Hands the errors of a row on to the row dr after it.
    void HandOn(std::span<const Error> errors, std::span<BYTE> row) const {
        if constexpr (kShares.empty()) return;
        TakeEveryShare(errors, row, middle_);
        TakeGivenShares(errors, row, {0, std::min(middle_.first, width_)});
        TakeGivenShares(errors, row, {std::max(middle_.first, middle_.end), width_});
    }

private:
    // A pixel takes the share of its leftmost giver first, as the pixels were processed, hence the falling dx.
    static constexpr auto kShares = [] {
        constexpr Shares kRow = kKernels[kFilter].rows[kDr - 1];
        constexpr auto kGiven = [](int weight) { return weight > 0; };
        std::array<Share, std::ranges::count_if(kRow.weights, kGiven)> shares{};
        auto share = shares.begin();
        for (int dx = kWidestSpread; dx >= -kWidestSpread; --dx) {
            const int weight = kRow.weights[dx + kWidestSpread];
            if (kGiven(weight)) *share++ = {dx, static_cast<int16_t>(weight * 0x10000 / kRow.divisor + 1)};
        }
        return shares;
    }();

    // Away from the edges, no edge rule needs asking.
    static void TakeEveryShare(std::span<const Error> errors, std::span<BYTE> row, Columns takers) {
        for (int x = takers.first; x < takers.end; ++x) {
            Error level = row[x];
            for (const Share& share : kShares) {
                level = share.AddedTo(level, errors[x - share.dx]);
            }
            row[x] = level;
        }
    }

    void TakeGivenShares(std::span<const Error> errors, std::span<BYTE> row, Columns takers) const {
        for (int x = takers.first; x < takers.end; ++x) {
            Error level = row[x];
            for (size_t share = 0; share < kShares.size(); ++share) {
                const int dx = kShares[share].dx;
                if (givers_[share].Hold(x - dx)) level = kShares[share].AddedTo(level, errors[x - dx]);
            }
            row[x] = level;
        }
    }

    int width_;
    std::array<Columns, kShares.size()> givers_;  // of each share
    Columns middle_;                              // the pixels that take every share
};

template <size_t kFilter>
void Diffuse(Bitmap& picture) {
    constexpr const Kernel& kernel = kKernels[kFilter];
    const RowSpread rowSpread(kernel);
    const RowSpread lastRowSpread(kernel.spreadsInLastRow ? kernel : Kernel{});
    const LaterRow<kFilter, 1> nextRow(picture.Width());
    const LaterRow<kFilter, 2> rowAfterNext(picture.Width());
    std::vector<Error> errors(picture.Width());

    for (int y = picture.Height() - 1; y >= 0; --y) {
        (y > 0 ? rowSpread : lastRowSpread).Apply(picture.Row(y), errors);
        if (y >= 1) nextRow.HandOn(errors, picture.Row(y - 1));
        if (y >= 2) rowAfterNext.HandOn(errors, picture.Row(y - 2));
    }
}

// One Diffuse for each kernel.
constexpr auto kDiffusers = []<size_t... kFilter>(std::index_sequence<kFilter...>) {
    return std::array{&Diffuse<kFilter>...};
}(std::make_index_sequence<kKernels.size()>());

}  // namespace

void ProcessFilter(Bitmap& picture, WORD wPhotoFilter) {
    kDiffusers[std::min<WORD>(wPhotoFilter, kFilterStucki)](picture);
    kBitmapLog(L"Bitmap::ProcessFilter() Ende");
}

}  // namespace zt
