// The stored settings as blocks of printer commands. A block is whole or absent, and may hold any byte: the user's own
// start and stop characters can be NUL.
#pragma once

#include <optional>
#include <string>

#include "records/devmode.h"
#include "records/printer_records.h"

namespace zt {

// The command as the printer takes it: "FCMQ--r0-------" between the start and the stop character.
inline std::string Framed(Framing framing, const std::string& command) {
    return framing.start + command + framing.stop;
}

// The device parameters: photocell, shift optimisation, the devices at the exit and the print module, each command with
// a comment line when `dwPrnFileComment` asks for it. `dm` may be NULL; the devices are then left out, and a model with
// a print module has no block.
std::optional<std::string> FillPrinterParam(const PrinterParam& param, const DEVICE_OPTIONS& options, Framing framing,
                                            const ZT_DEVMODE* dm);

// What decides which label parameters a printer gets.
struct LabelCapabilities {
    DWORD dwFeaturePrint;
    DWORD dwDocFeatures;
    DWORD dwDeviceOptionsFlags;
    WORD OptionSpindra;
};

// The label parameters: type, lanes, size, offsets, speed and heat.
std::string LabelParameters(const ZT_DEVMODE& dm, const LabelCapabilities& printer, Framing framing);

// The label parameters of the printer's stored devmode; no block when there is none.
std::optional<std::string> FillLabelParam_ServicePage(DWORD dwFeaturePrint, HANDLE hPrinter,
                                                      const std::wstring& printerName, Framing framing);

}  // namespace zt
