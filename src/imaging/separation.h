// Splits a classified picture between the two ribbons of a colour printer. Smoothed edges leave fringes between the
// colours and dark gaps within them, which the colour optimisation tidies up on the way.
#pragma once

#include "imaging/bitmap.h"
#include "records/devmode.h"

namespace zt {

// wFarbsaum
enum FringeRemoval : WORD { kFringeKept, kFringeGrey, kFringeColourAndGrey };

// wFarbkanal
enum ColourCorrection : WORD {
    kCorrectionNone,
    kCorrectionHorizontal,
    kCorrectionVertical,
    kCorrectionVerticalExtended,
    kCorrectionHorizontalExtended,
};

// What the log reports.
struct SeparationCounts {
    DWORD dwFarbpixel = 0;
    DWORD dwAnzahlKorrekturen = 0;  // of fringes
};

// Leaves what the black ribbon prints.
SeparationCounts SeparateBlack(Bitmap& picture, const ZT_DEVMODE& dm);

// Leaves what the colour ribbon prints and, unless the optimisation is off, the black parts beside it.
SeparationCounts SeparateColour(Bitmap& picture, const ZT_DEVMODE& dm);

}  // namespace zt
