// Devmodes written out to the diagnostic log.
#pragma once

#include "records/devmode.h"

namespace zt {

// False for a block that is no private devmode of ours.
bool Dump(const ZT_DEVMODE& dm);
void DebugDevmode(const wchar_t* caller, const DEVMODEW& publicDm);

}  // namespace zt
