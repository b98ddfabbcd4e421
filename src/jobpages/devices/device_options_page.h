// The device options page: one view for each device that is mounted at the printer's label exit.
#pragma once

#include "pagekit/sheet_records.h"

namespace zt {

LONG_PTR AddDeviceOptionenPage(const PROPSHEETUI_INFO& info, DOCUMENT_UI& ui);

}  // namespace zt
