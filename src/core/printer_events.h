// The spooler's word that a printer was installed, connected to, disconnected from or upgraded.
#pragma once

#include "platform/win32.h"

namespace zt {

HRESULT hrOEMPrinterEvent(const wchar_t* pPrinterName, int iDriverEvent);
HRESULT hrOEMUpgradePrinter(DWORD dwLevel, const BYTE* pDriverUpgradeInfo);

}  // namespace zt
