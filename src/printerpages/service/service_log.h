// The log of the service page and its senders.
#pragma once

#include "support/log.h"
#include "support/log_modules.h"

namespace zt {

inline constexpr const Log& kServiceLog = kServicePageLog;

}  // namespace zt
