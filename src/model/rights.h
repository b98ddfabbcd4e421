// What the user may do with a printer, told from its access list.
#pragma once

#include "model/network_info.h"

namespace zt {

// The bits of the rights mask `dwBerechtigung`.
inline constexpr DWORD DOKUMENTE_VERWALTEN = 0x1;
inline constexpr DWORD DRUCKER_VERWALTEN = 0x2;
inline constexpr DWORD DRUCKEN = 0x4;
inline constexpr DWORD VOLLZUGRIFF = 0x8;

// The rights mask; 0 when nothing can be told.
DWORD SecurityTest(HANDLE hPrinter, const NetworkOptions& network);

}  // namespace zt
