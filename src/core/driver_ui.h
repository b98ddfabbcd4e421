// The object through which UNIDRV calls the plug-in.
#pragma once

#include "platform/win32.h"

namespace zt {

HRESULT CreateDriverUI(REFIID iid, void** object);

}  // namespace zt
