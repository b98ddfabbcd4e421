// The service page: all settings at once, commands for the printer, and the language of the pages.
#pragma once

#include "pagekit/sheet_records.h"

namespace zt {

LONG_PTR AddServicePage(const PROPSHEETUI_INFO& info, DEVICE_OPTIONS_UI& context);

}  // namespace zt
