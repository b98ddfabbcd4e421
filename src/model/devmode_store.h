// Reading and saving the job settings: the private devmode, its short record and the barcode tables.
#pragma once

#include <optional>
#include <string>

#include "model/printer_name.h"
#include "model/save_target.h"
#include "records/barcode_tables.h"
#include "records/devmode.h"

namespace zt {

// From the user's own devmode, or else from printer data; always in the current layout.
std::optional<ZT_DEVMODE> ReadDevmodeSettings(HANDLE hPrinter);

// Zeros when nothing is stored.
DevmodeFtkn ReadDevmodeFtknSettings(HANDLE hPrinter, const std::wstring& printerName);

// True when both tables were read. A table that was not read stays as it is.
bool ReadBarcodeSettings(HANDLE hPrinter, const std::wstring& printerName, BarcodeTables& tables);

// Whether a save also records that the devmode allows a user-defined form.
enum class UserForm { Leave, Store };

// Stamps and corrects `dm` itself before storing it. With a name, the user's own key is enough for success.
bool SaveDevmodeSettings(const std::wstring& printerName, HANDLE hPrinter, ZT_DEVMODE& dm, UserForm userForm);

// Makes the whole devmode, of which `dm` is the last part, the printer's and the user's default.
bool SaveUserDevmodeSettings(HANDLE hPrinter, DEVMODEW& publicDm, const ZT_DEVMODE& dm);

// Puts `dm` and its paper into the spooler's default devmode for all users, from which a job takes its settings while
// the application manages the size. True also when the spooler keeps none with a block of ours.
bool RenewPrinterDefault(HANDLE hPrinter, const ZT_DEVMODE& dm);

// Copies the form and its size, and marks the form as the one that counts.
void SetPublicPaper(DEVMODEW& publicDm, const SHORT_DEVMODE& paper);

bool SaveBarcodeSettings(const std::wstring& printerName, HANDLE hPrinter, const BarcodeTables& tables);

}  // namespace zt
