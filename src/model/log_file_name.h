// Where the diagnostic log goes, and what it is called.
#pragma once

#include <string>

#include "records/printer_records.h"

namespace zt {

// The log's full name, whose folder is created. When the disk is short of space, a name that cannot be opened.
std::wstring GetPrnFileName(HANDLE hPrinter, const std::wstring& printerName, const PRN_INTERFACE& settings);

// Opens the log when the settings ask for one while dialogs are shown.
void OpenLogIfAskedFor(HANDLE hPrinter, const std::wstring& printerName, const PRN_INTERFACE& settings);

}  // namespace zt
