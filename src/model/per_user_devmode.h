// Finding the plug-in's private part in the whole devmode that the spooler keeps for a user.
#pragma once

#include <string>

#include "platform/bytes.h"
#include "platform/result.h"

namespace zt {

// The private part in whatever layout it has. `storedSize` is the size of the printer's stored one, the likeliest.
// Fails with ERROR_INVALID_DATA when the devmode is damaged or holds no block with the validity mark.
Result<Bytes> ReadPerUserPrivatePart(const std::wstring& printerName, size_t storedSize);

}  // namespace zt
