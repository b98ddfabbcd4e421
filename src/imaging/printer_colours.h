// Turns a picture into the colours that the printer has.
#pragma once

#include "imaging/bitmap.h"
#include "imaging/classifier.h"

namespace zt {

// Replaces the picture by the 8-bit picture of one channel; a printer without a colour ribbon has only the black one.
// A picture that has 8 bits already stays as it is, as does one for whose conversion there is no memory.
void ConvertToXBit(Bitmap& picture, Channel channel, const ZT_DEVMODE& dm);

}  // namespace zt
