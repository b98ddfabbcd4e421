// The layouts in which earlier drivers stored the private devmode, and their conversion.
#pragma once

#include "platform/bytes.h"
#include "records/devmode.h"

namespace zt {

// The stored block in the current layout. A block of no known layout keeps its bytes.
ZT_DEVMODE Devmode_Konverter(ByteView stored);

}  // namespace zt
