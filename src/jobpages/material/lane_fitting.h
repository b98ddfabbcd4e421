// Fitting lanes of labels into the print width. Widths are tenths of a millimetre.
#pragma once

#include <cstdint>

#include "records/devmode.h"

namespace zt {

struct Lanes {
    LONG width;
    LONG gap;
    LONG count;

    bool operator==(const Lanes&) const = default;
};

// The newer printers need no gap behind the last lane.
enum class LastGap { Counted, Dropped };

LONG PrintWidth(const FIXED_DATA& fixed);
int64_t OverallWidth(const Lanes& lanes, LastGap lastGap);

// Lowers the edited value until the lanes fit, or until it may go no lower.
Lanes MultibahnKontrolle(Lanes lanes, LONG Lanes::* edited, LONG printWidth, LastGap lastGap);

}  // namespace zt
