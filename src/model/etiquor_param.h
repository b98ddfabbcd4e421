// The record "EQStudio", which mirrors a few settings for the label-design software.
#pragma once

#include <functional>
#include <string>

#include "records/printer_records.h"

namespace zt {

// Reads the record, lets `change` work on it, and writes it to the user's key and to printer data, changed or not.
// Does nothing when no record is stored. False only when a change reached neither place.
bool ChangeEtiquorParam(HANDLE hPrinter, const std::wstring& printerName,
                        const std::function<void(ETIQUOR_PARAM&)>& change);

// Takes over the start and stop characters and the compression switch.
void MirrorProtocol(ETIQUOR_PARAM& record, const PRN_INTERFACE& settings);

}  // namespace zt
