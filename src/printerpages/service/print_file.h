// Sending an existing print file once more.
#pragma once

#include <optional>
#include <string>

#include "pagekit/sheet_records.h"

namespace zt {

// Opens in the folder of the file that was chosen last. Nothing when the user cancels.
std::optional<std::wstring> ChoosePrintFile(HWND owner, const PRINTER_UI& ui);

// True when the whole file was sent, unchanged, as one job.
bool SendPrnToPrinterCommand(HANDLE hPrinter, const std::wstring& path);

}  // namespace zt
