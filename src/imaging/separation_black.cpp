#include <optional>

#include "imaging/palettes.h"
#include "imaging/separation.h"

namespace zt {
namespace {

// Palette indices of the greys that count as dark or light beside the ribbon's colour.
constexpr BYTE kLightestDarkFringe = 70;
constexpr BYTE kLightestBlackFringe = 220;

// Five neighbours in a row, from left to right: h4 lies four pixels before v. A fringe is looked for at h2.
struct History {
    BYTE h4 = kNearWhiteIndex;
    BYTE h3 = kNearWhiteIndex;
    BYTE h2 = kNearWhiteIndex;
    BYTE h1 = kNearWhiteIndex;
    BYTE v = kNearWhiteIndex;

    void Advance(BYTE next) { *this = {h3, h2, h1, v, next}; }
};

// What replaces a single grey pixel at the edge of a colour area.
std::optional<BYTE> MendGreyFringe(const History& history, BYTE ribbon) {
    const auto [h4, h3, h2, h1, v] = history;
    if (h2 == ribbon || h2 == kBlackIndex || IsPaper(h2)) return {};

    if (IsPaper(h4) && h1 == ribbon) {
        if (h3 == kWhiteIndex && (v == ribbon || v == kBlackIndex)) return kWhiteIndex;
        if (h3 == kNearWhiteIndex && v == ribbon) return kNearWhiteIndex;
    }
    if (h4 == ribbon && h3 == ribbon && h1 == v) {
        if (IsPaper(v)) return kWhiteIndex;
        if (v == ribbon && h2 > kLightestDarkFringe) return ribbon;
        if (v == kBlackIndex) return h2 > kLightestBlackFringe ? kWhiteIndex : kBlackIndex;
    }
    return {};
}

// What a single colour pixel between black and paper counts as.
std::optional<BYTE> MendColourFringe(const History& history, BYTE ribbon) {
    const auto [h4, h3, h2, h1, v] = history;
    if (h1 != ribbon) return {};
    if (h3 == kBlackIndex && h2 == kBlackIndex && IsPaper(v)) return kBlackIndex;
    if (IsPaper(h3) && IsPaper(h2) && v == kBlackIndex) return kWhiteIndex;
    return {};
}

void SeparateRow(std::span<BYTE> row, BYTE ribbon, WORD removal, SeparationCounts& counts) {
    History history;
    for (size_t x = 0; x < row.size(); ++x) {
        history.Advance(row[x]);
        if (row[x] == ribbon) {
            row[x] = kWhiteIndex;
            ++counts.dwFarbpixel;
        }
        if (removal == kFringeKept) continue;

        if (const auto mended = MendGreyFringe(history, ribbon)) {
            row[x - 2] = history.h3 = history.h2 = *mended;
            ++counts.dwAnzahlKorrekturen;
        } else if (const auto taken = MendColourFringe(history, ribbon); taken && removal == kFringeColourAndGrey) {
            history.h2 = history.h1 = *taken;
            if (x >= 2) row[x - 2] = *taken;
        }
    }
}

}  // namespace

SeparationCounts SeparateBlack(Bitmap& picture, const ZT_DEVMODE& dm) {
    const WORD removal = dm.bKeineFarboptimierung ? kFringeKept : dm.wFarbsaum;
    SeparationCounts counts;
    for (int y = 0; y < picture.Height(); ++y) {
        SeparateRow(picture.Row(y), RibbonIndex(dm.wFarbband), removal, counts);
    }
    return counts;
}

}  // namespace zt
