#include "jobpages/material/lane_fitting.h"

#include <algorithm>

#include "support/number.h"

namespace zt {
namespace {

constexpr double kTenthsPerInch = 254;
constexpr LONG kNarrowestFittedLabel = 50;

}  // namespace

LONG PrintWidth(const FIXED_DATA& fixed) {
    if (fixed.wPrintHeadWidth != 0 || fixed.wMasterUnit == 0) return fixed.wPrintHeadWidth;
    return RoundToWord(fixed.wMaxPrintableWidth * kTenthsPerInch / fixed.wMasterUnit);
}

int64_t OverallWidth(const Lanes& lanes, LastGap lastGap) {
    const int64_t withAllGaps = (int64_t{lanes.width} + lanes.gap) * lanes.count;
    return lastGap == LastGap::Dropped ? withAllGaps - lanes.gap : withAllGaps;
}

Lanes MultibahnKontrolle(Lanes lanes, LONG Lanes::* edited, LONG printWidth, LastGap lastGap) {
    const auto tooWide = [&] { return OverallWidth(lanes, lastGap) > printWidth; };
    if (!tooWide()) return lanes;

    const LONG lowest = edited == &Lanes::width ? kNarrowestFittedLabel : 1;
    LONG& value = lanes.*edited;
    // Nothing above the print width can fit, and stepping down from a typed 999999999 would take seconds.
    value = std::min(value, std::max(printWidth, lowest));
    while (value > lowest && tooWide()) {
        --value;
    }
    return lanes;
}

}  // namespace zt
