// The log of the bitmap and of the conversions that work on it.
#pragma once

#include "support/log.h"
#include "support/log_modules.h"

namespace zt {}  // namespace zt
