// Telling UNIDRV which form is in the printer: the printer data "FormName" and "TrayFormTable".
#pragma once

#include <optional>
#include <string>

#include "support/language.h"

namespace zt {

// Not for connections. True when both values were written.
bool WriteFormSelection(HANDLE hPrinter, const std::wstring& formName, const std::wstring& trayName);

// Selects the form with this id, if there is one. Without a language, as at installation, the user-defined form and
// the tray get fixed names. False only when a write failed.
bool GetFormnameFromSize(HANDLE hPrinter, DWORD formId, std::optional<SprachOffset> language);

}  // namespace zt
