// Reading and saving the printer's parameters and its equipment.
#pragma once

#include <optional>
#include <string>

#include "model/xml_reader.h"
#include "records/printer_records.h"

namespace zt {

std::optional<FeatureWords> GetFeatures(HANDLE hPrinter);

// Each part from the user's key, or else printer data, or else the model's description.
PrinterParam GetPrinterParam(HANDLE hPrinter, const std::wstring& printerName);
PrinterParam GetDefaultPrinterParam(const XmlFile& xml);
bool SavePrinterParam(const PrinterParam& param, HANDLE hPrinter, const std::wstring& printerName);

DEVICE_OPTIONS GetDeviceOptions(HANDLE hPrinter, const std::wstring& printerName);
bool SaveDeviceOptions(DEVICE_OPTIONS options, HANDLE hPrinter, const std::wstring& printerName,
                       DWORD dwTransmitParameter);

// The Windows code page for a position in the devmode's code-page list; 0 when there is none.
DWORD GetWindowsCodepage(WORD wCodepage);

}  // namespace zt
