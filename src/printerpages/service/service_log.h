// The log of the service page and its senders.
#pragma once

#include "support/log.h"

namespace zt {

inline constexpr Log kServiceLog{L"UI(ServicePage)"};

}  // namespace zt
