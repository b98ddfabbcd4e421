// How a notch of the mouse wheel changes a number.
#pragma once

#include <algorithm>

#include "platform/win32.h"

namespace zt {

struct WheelSteps {
    LONG step;
    LONG lowest;
    LONG highest;
    bool wholeStepsOnly = false;  // else the last step is cut short at the limit; a step down to 0 counts as whole

    constexpr LONG Turn(LONG value, bool up) const {
        if (up ? value >= highest : value <= lowest) return value;
        const LONG next = up ? value + step : value - step;
        if (wholeStepsOnly && (up ? next > highest : next < 0)) return value;
        return std::clamp(next, lowest, highest);
    }
};

}  // namespace zt
