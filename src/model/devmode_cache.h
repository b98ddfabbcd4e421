// The stored devmode of the printer merged last, kept because a job is merged many times.
#pragma once

#include <optional>
#include <string>

#include "records/devmode.h"

namespace zt {

// ReadDevmodeSettings, unless the last call has read this printer through this handle.
std::optional<ZT_DEVMODE> ReadCachedDevmode(HANDLE hPrinter, const std::wstring& printerName);

// To be called after each change to a stored devmode, or the next merge would undo the change.
void InvalidateDevmodeCache();

}  // namespace zt
