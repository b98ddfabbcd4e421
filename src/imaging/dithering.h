// Turns grey levels into the printer's dots.
#pragma once

#include "imaging/bitmap.h"
#include "records/devmode.h"

namespace zt {

// The only two levels of a dithered picture.
inline constexpr BYTE kDot = 0;
inline constexpr BYTE kNoDot = 255;

// Applies the brightness settings and the filter of the mode (see IsDithered) to a picture from ConvertToXBit.
// False, with the picture unchanged, when it is of one level throughout or was not converted.
bool Dithering(Bitmap& picture, const ZT_DEVMODE& dm);

// The two ways to dither an 8-bit picture whose indices are its grey levels. Both start at the bottom row.
void ProcessFilter(Bitmap& picture, WORD wPhotoFilter);
void ProcessClusteredDither(Bitmap& picture, WORD wGrafikFilter);

}  // namespace zt
