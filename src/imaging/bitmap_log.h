// The log of the bitmap and of the conversions that work on it.
#pragma once

#include "support/log.h"

namespace zt {

inline constexpr Log kBitmapLog{L"UI(Bitmap)"};

}  // namespace zt
