// UNIDRV's first call for a sheet: it builds the sheet's record and hides the standard items that our pages replace.
#pragma once

#include "platform/plugin_interface.h"

namespace zt {

HRESULT hrOEMCommonUIProp(DWORD mode, OEMCUIPPARAM& param, IPrintOemDriverUI* pOEMHelp);

}  // namespace zt
