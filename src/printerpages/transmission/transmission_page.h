// The data transmission page: how the driver talks to the printer, and which files it reads and writes on the way.
#pragma once

#include "pagekit/sheet_records.h"

namespace zt {

LONG_PTR AddTransmissionPage(const PROPSHEETUI_INFO& info, DEVICE_OPTIONS_UI& context);

}  // namespace zt
