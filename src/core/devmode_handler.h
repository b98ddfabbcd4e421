// UNIDRV's four requests about the private devmode: its size, its defaults, converting it, and merging a job's.
#pragma once

#include "platform/plugin_interface.h"

namespace zt {

HRESULT hrOEMDevMode(DWORD dwMode, OEMDMPARAM* pOemDMParam);

}  // namespace zt
