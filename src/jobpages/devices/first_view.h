// Which device the device options page shows first.
#pragma once

#include "records/devmode.h"

namespace zt {

enum DeviceView : WORD { kNoDeviceView, kDispenserView, kCutterView, kScannerView, kApplicatorView };

// The first mounted device that no other, active one rules out.
DeviceView FirstDeviceView(DWORD dwAusstattung, const ZT_DEVMODE& dm);

}  // namespace zt
