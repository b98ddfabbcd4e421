/*
 * Replaces the indices of an 8-bit picture by grey levels and passes it to the filter that the
 * print mode calls for. A table of levels, one per palette entry, serves both the test for content
 * and the replacement. A picture of another depth or without content is refused before a pixel is
 * changed.
 */
#include "imaging/dithering.h"

#include <algorithm>

#include "imaging/palettes.h"
#include "imaging/tone.h"
#include "support/log_modules.h"

namespace zt {
namespace {

// The level of each palette entry.
using Levels = std::array<BYTE, std::tuple_size_v<Palette>>;

Levels LevelsOf(const Palette& palette, const ZT_DEVMODE& dm) {
    Levels levels;
    std::ranges::transform(palette, levels.begin(), [&](RGBQUAD colour) { return DitherLevel(GreyValue(colour), dm); });
    return levels;
}

// Whether there is more than one level. The padding of the rows takes part, as white.
bool HasContent(Bitmap& picture, const Levels& levels, BYTE levelOfWhite) {
    // Needs at least one pixel; a picture without any has a depth of 0 and is turned away by
    // Dithering.
    const BYTE first = levels[picture.Row(0).front()];
    // At 10 pixels a row has 2 bytes of padding, so an evenly black picture has content; at 12
    // pixels it has none.
    bool found = picture.ScanLineSize() > picture.Row(0).size() && levelOfWhite != first;
    for (int y = 0; y < picture.Height() && !found; ++y) {
        found = std::ranges::any_of(picture.Row(y), [&](BYTE index) { return levels[index] != first; });
    }
    kBitmapLog(L"byIntensAlt: %d, Spalte: %d, bInhaltVorhanden: %d", first, picture.ScanLineSize(), found);
    return found;
}

void LogLayout(const wchar_t* moment, const Bitmap& picture) {
    kBitmapLog(L"Bitmap::Dithering(%s) ScanLineSize: %d, DataSize: %u, Bpp: %d", moment, picture.ScanLineSize(),
               picture.DataSize(), picture.Bpp());
}

}  // namespace

bool Dithering(Bitmap& picture, const ZT_DEVMODE& dm) {
    if (picture.Bpp() != 8) return false;
    const Levels levels = LevelsOf(picture.GetPalette(), dm);
    if (!HasContent(picture, levels, DitherLevel(kLightestGrey, dm))) {
        kBitmapLog(L"Bitmap::Dithering() kein Bildinhalt vorhanden");
        return false;
    }

    LogLayout(L"vor", picture);
    for (BYTE& pixel : picture.Data()) {
        pixel = levels[pixel];
    }
    // The bytes are now levels rather than indices into the old palette, so the palette has to
    // change with them.
    picture.SetPalette(GreyPalette());
    if (dm.wDruckmodus == kModePhoto) {
        ProcessFilter(picture, dm.wPhotoFilter);
    } else {
        ProcessClusteredDither(picture, dm.wGrafikFilter);
    }
    kBitmapLog(L"ProcessClusteredDither oder ProcessFilter fertig");
    LogLayout(L"nach", picture);
    kBitmapLog(L"Bitmap::Dithering() Ende");
    return true;
}

}  // namespace zt
