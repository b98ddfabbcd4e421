// The photo filters: each pixel becomes black or white, and hands shares of the difference to pixels yet to come.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "imaging/dithering.h"
#include "imaging/filters.h"
#include "support/log_modules.h"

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

// A row on its way from levels to dots: how far it has come, and what the pixels before hand on to the next ones.
struct RowWalk {
    std::span<BYTE> row;
    std::span<Error> errors;  // what each pixel hands on to the rows after
    int x = 0;
    // As wide as an address, so that adding them to a level needs no widening on the way to the next look-up.
    ptrdiff_t fromLast = 0;
    ptrdiff_t fromLastButOne = 0;
    ptrdiff_t forNextButOne = 0;
};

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

    // Takes a row `count` pixels further.
    void Walk(RowWalk& walk, int count) const { handsOnTwo_ ? Walk<true>(walk, count) : Walk<false>(walk, count); }

    // Takes two rows of the same width `count` pixels further at once, so that the waits of one overlap those of the
    // other.
    void Walk(RowWalk& first, RowWalk& second, int count) const {
        handsOnTwo_ ? Walk<true>(first, second, count) : Walk<false>(first, second, count);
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
    void Step(RowWalk& walk, int afterNextEnd) const {
        const int x = walk.x++;
        BYTE level = walk.row[x];
        if constexpr (kHandsOnTwo) level = OutcomeOf(level + walk.fromLastButOne).level;
        const Outcome& outcome = OutcomeOf(level + walk.fromLast);
        walk.fromLast = outcome.next;
        if constexpr (kHandsOnTwo) {
            walk.fromLastButOne = std::exchange(walk.forNextButOne, x < afterNextEnd ? outcome.afterNext : 0);
        }
        walk.row[x] = outcome.dot;
        walk.errors[x] = outcome.error;
    }

    // The walks are copied, so that the compiler can see that writing the rows leaves them alone.
    template <bool kHandsOnTwo>
    void Walk(RowWalk& walk, int count) const {
        RowWalk copy = walk;
        const int afterNextEnd = std::ssize(copy.row) - afterNextMargin_;
        for (int step = 0; step < count; ++step) {
            Step<kHandsOnTwo>(copy, afterNextEnd);
        }
        walk = copy;
    }

    template <bool kHandsOnTwo>
    void Walk(RowWalk& first, RowWalk& second, int count) const {
        RowWalk firstCopy = first;
        RowWalk secondCopy = second;
        const int afterNextEnd = std::ssize(firstCopy.row) - afterNextMargin_;
        for (int step = 0; step < count; ++step) {
            Step<kHandsOnTwo>(firstCopy, afterNextEnd);
            Step<kHandsOnTwo>(secondCopy, afterNextEnd);
        }
        first = firstCopy;
        second = secondCopy;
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
    Columns Within(Columns other) const { return {std::max(first, other.first), std::min(end, other.end)}; }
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

    // Hands the errors of a row on to the takers in the row dr after it.
    void HandOn(std::span<const Error> errors, std::span<BYTE> row, Columns takers) const {
        if constexpr (kShares.empty()) return;
        TakeEveryShare(errors, row, takers.Within(middle_));
        TakeGivenShares(errors, row, takers.Within({0, middle_.first}));
        TakeGivenShares(errors, row, takers.Within({std::max(middle_.first, middle_.end), width_}));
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

// Diffuses a picture with one of the kernels.
template <size_t kFilter>
class Diffusion {
public:
    explicit Diffusion(Bitmap& picture)
        : picture_(picture),
          width_(picture.Width()),
          rowSpread_(kKernels[kFilter]),
          lastRowSpread_(kKernels[kFilter].spreadsInLastRow ? kKernels[kFilter] : Kernel{}),
          nextRow_(width_),
          rowAfterNext_(width_),
          errors_(width_),
          errorsOfSecond_(width_) {}

    void Run() {
        int y = picture_.Height() - 1;
        for (; y >= 2; y -= 2) {
            DiffusePair(y);
        }
        for (; y >= 0; --y) {
            DiffuseRow(y);
        }
    }

private:
    // How far the first row of a pair runs ahead of the second, and how far they then go together: the second row
    // can take a pixel once the first has handed it all its shares.
    static constexpr int kStride = 128;
    static constexpr int kLead = kStride + kWidestSpread;

    void DiffuseRow(int y) {
        RowWalk walk{picture_.Row(y), errors_};
        (y > 0 ? rowSpread_ : lastRowSpread_).Walk(walk, width_);
        if (y >= 1) nextRow_.HandOn(errors_, picture_.Row(y - 1), {0, width_});
        if (y >= 2) rowAfterNext_.HandOn(errors_, picture_.Row(y - 2), {0, width_});
    }

    // Rows y and y - 1, neither of them the last. The second row follows the first at a distance, walking at its side.
    void DiffusePair(int y) {
        RowWalk first{picture_.Row(y), errors_};
        RowWalk second{picture_.Row(y - 1), errorsOfSecond_};
        rowSpread_.Walk(first, std::min(kLead, width_));
        int handedOn = 0;  // the pixels of the second row that have their shares from the first
        while (first.x < width_) {
            const int complete = first.x - kWidestSpread;
            nextRow_.HandOn(errors_, second.row, {handedOn, complete});
            handedOn = complete;
            rowSpread_.Walk(first, second, std::min(kStride, width_ - first.x));
        }
        nextRow_.HandOn(errors_, second.row, {handedOn, width_});
        rowSpread_.Walk(second, width_ - second.x);

        // In the order in which the two rows would have handed them on one after the other.
        rowAfterNext_.HandOn(errors_, picture_.Row(y - 2), {0, width_});
        nextRow_.HandOn(errorsOfSecond_, picture_.Row(y - 2), {0, width_});
        if (y >= 3) rowAfterNext_.HandOn(errorsOfSecond_, picture_.Row(y - 3), {0, width_});
    }

    Bitmap& picture_;
    int width_;
    RowSpread rowSpread_;
    RowSpread lastRowSpread_;
    LaterRow<kFilter, 1> nextRow_;
    LaterRow<kFilter, 2> rowAfterNext_;
    std::vector<Error> errors_;
    std::vector<Error> errorsOfSecond_;
};

template <size_t kFilter>
void Diffuse(Bitmap& picture) {
    Diffusion<kFilter>(picture).Run();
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
