// What the user may do with a printer, told from its access list.
#pragma once

#include "model/access_list.h"
#include "model/network_info.h"

namespace zt {

// The rights mask; 0 when nothing can be told.
DWORD SecurityTest(HANDLE hPrinter, const NetworkOptions& network);

}  // namespace zt
