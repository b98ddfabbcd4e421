// Writing all of a printer's settings into a file that the import reads back.
#pragma once

#include <optional>
#include <string>

#include "records/printer_records.h"

namespace zt {

// The printer's settings as the caller has them. The job settings are exported as they are stored.
struct ExportSource {
    HANDLE hPrinter;
    std::wstring printerName;
    FeatureWords SuppFeatures;
    DEVICE_OPTIONS deviceOptions;
    std::optional<PrinterParam> param;  // without it, the device settings and data transmission are left out
};

// False when no job settings are stored or the file cannot be written; an existing file then stays as it was.
bool SaveSettingsXML(const ExportSource& source, const std::wstring& path);

// The printer data "Model", which a settings file carries as its DeviceName.
std::optional<std::wstring> GetPrinterModel(HANDLE hPrinter);

}  // namespace zt
