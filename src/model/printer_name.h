// The name under which a printer's settings are kept.
#pragma once

#include <string>

#include "platform/win32.h"

namespace zt {

// The printer's name, also behind a redirected one; empty when the spooler does not tell.
std::wstring GetRealPrinterName(HANDLE hPrinter);

}  // namespace zt
