// Where the diagnostic log goes, and what it is called.
#pragma once

#include <string>

#include "records/printer_records.h"

namespace zt {

// Opens the log when the settings ask for one while dialogs are shown.
void OpenLogIfAskedFor(HANDLE hPrinter, const std::wstring& printerName, const PRN_INTERFACE& settings);

}  // namespace zt
