// The spooler's word that the driver was installed or is being removed, which is only logged.
#pragma once

#include "platform/win32.h"

namespace zt {

HRESULT hrOEMDriverEvent(DWORD event, DWORD level, const BYTE* driverInfo);

}  // namespace zt
