// The material list, which set-up and import store as printer data, and the export and the material page read.
#pragma once

#include <optional>
#include <string>

#include "platform/win32.h"

namespace zt {

// The most characters that the stored list holds: the names, each followed by a NUL, and the two NULs that close it.
inline constexpr size_t kLargestMaterialList = 1600;

// The stored list as it stands, closing NULs included; nothing when no list is stored or a longer one than this
// driver stores.
std::optional<std::wstring> ReadMaterialList(HANDLE hPrinter);

}  // namespace zt
