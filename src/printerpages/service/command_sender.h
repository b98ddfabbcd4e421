// Sending commands of the printer's own language.
#pragma once

#include <string>
#include <vector>

#include "pagekit/sheet_records.h"

namespace zt {

// The commands of one job, without their start and stop characters.
using Commands = std::vector<std::string>;

// Frames the commands as the sheet's settings say and sends them as one job. With a devmode, its code page and the
// device and label parameters go first; nothing is sent when they cannot be built.
bool SendPrinterCommand(const DEVICE_OPTIONS_UI& context, const Commands& commands,
                        const ZT_DEVMODE* withParametersOf = nullptr);

}  // namespace zt
