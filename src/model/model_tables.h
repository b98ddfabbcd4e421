// The tables of all printer models: from the codes in a model string to its two flag words.
#pragma once

#include <string_view>

#include "platform/win32.h"

namespace zt {

// 0 for a string with no known code. Codes are case-sensitive.
DWORD DocFeaturesOfModel(std::wstring_view model);
DWORD DeviceOptionsOfModel(std::wstring_view model);

}  // namespace zt
