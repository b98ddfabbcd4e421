// The layouts in which earlier drivers stored the private devmode, and their conversion.
#pragma once

#include "platform/bytes.h"
#include "records/devmode.h"

namespace zt {

// The sizes of the older layouts, each shared by two neighbours but the first.
inline constexpr WORD kSizeOf233 = 1936;
inline constexpr WORD kSizeOf240And241 = 1952;
inline constexpr WORD kSizeOf242And252 = 2008;
inline constexpr WORD kSizeOf260And262 = 2216;

// The stored block in the current layout. A block of no known layout keeps its bytes.
ZT_DEVMODE Devmode_Konverter(ByteView stored);

}  // namespace zt
