// The range and the default of a numeric setting.
#pragma once

#include "platform/win32.h"

namespace zt {

struct Limits {
    LONG min = 0;
    LONG standard = 0;
    LONG max = 0;
};

// One record three times over: filled with the lower limits, the defaults and the upper limits of its fields.
template <class Record>
struct LimitRecords {
    Record min;
    Record standard;
    Record max;

    template <class Number>
    Limits Of(Number Record::* field) const {
        return {static_cast<LONG>(min.*field), static_cast<LONG>(standard.*field), static_cast<LONG>(max.*field)};
    }
};

}  // namespace zt
