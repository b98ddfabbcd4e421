// The device settings page: the label photocell, the ribbon, and the shift optimisation of print modules.
#pragma once

#include "pagekit/sheet_records.h"

namespace zt {

LONG_PTR AddDeviceSettingsPage(const PROPSHEETUI_INFO& info, DEVICE_OPTIONS_UI& context);

}  // namespace zt
