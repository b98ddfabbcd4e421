// Taking a printer's settings from an XML file: the model's description, or a file that the export wrote.
#pragma once

#include <optional>
#include <string>

#include "model/printer_setup.h"
#include "model/xml_reader.h"
#include "records/devmode.h"
#include "support/language.h"

namespace zt {

struct ImportOptions {
    bool bForceForm = false;  // finds the form by its size even when the file names one
    WORD wForceColor = 0;
    std::optional<SprachOffset> language;  // for the names of the tray and the user-defined form
};

// Builds the job settings afresh and writes them to printer data: devmode, barcode tables, materials and form.
// Returns the devmode when all of them were stored.
std::optional<ZT_DEVMODE> ImportPrivateDevmode(HANDLE hPrinter, const XmlFile& xml, const ImportOptions& options);

// Whether the file was read, holds a group that we know, and is not cut short. Importing any other would wipe the
// printer's settings.
bool IsUsableSettingsFile(const XmlFile& xml);

// The two parts of a devmode that the caller is working with. Either may be missing.
struct WorkingDevmode {
    DEVMODEW* publicDm = nullptr;
    ZT_DEVMODE* privateDm = nullptr;
};

// Replaces all of a local printer's settings, the user's own copies and the spooler's default devmode included, and
// brings `working` up to date. False when the file is not usable or something was not stored; the user's copies are
// then kept.
bool ReplaceAllSettings(HANDLE hPrinter, const std::wstring& printerName, const XmlFile& xml, SettingsSource source,
                        SprachOffset language, const WorkingDevmode& working = {});

}  // namespace zt
