/*
 * Turns a picture into 8-bit palette indices for one channel of the printer. The settings decide
 * the palette and the classifier, which replaces the pixels row by row; on a colour printer a
 * separation pass for the chosen channel then works on the result. A picture that already has 8
 * bits per pixel is left alone, so a second call changes nothing.
 */
#include "imaging/printer_colours.h"

#include <functional>

#include "imaging/palettes.h"
#include "imaging/separation.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr int kNewBpp = 8;

void Separate(Bitmap& picture, Channel channel, const ZT_DEVMODE& dm) {
    const auto counts = channel == Channel::Colour ? SeparateColour(picture, dm) : SeparateBlack(picture, dm);
    if (counts.dwFarbpixel == 0) {
        kBitmapLog(L"Bitmap::ConvertToXBit() keine Farbe gefunden");
    } else {
        kBitmapLog(L"Bitmap::ConvertToXBit() dwFarbpixel: %d, dwAnzahlKorrekturen(Farbsaum): %d", counts.dwFarbpixel,
                   counts.dwAnzahlKorrekturen);
    }
}

}  // namespace

void ConvertToXBit(Bitmap& picture, Channel channel, const ZT_DEVMODE& dm) {
    if (picture.Bpp() == kNewBpp) return;
    const bool colourPrinter = IsColourPrinter(dm);
    kBitmapLog(
        L"Bitmap::ConvertToXBit() Start 0x%x NewBpp: %d, Bpp: %d, bFarbdrucker: %d, wFarbband: %d, bFarbkanal: %d, "
        L"wEmpfindlichkeit: %d, wGrafikFilter: %d",
        &picture, kNewBpp, picture.Bpp(), colourPrinter, dm.wFarbband, channel == Channel::Colour, dm.wEmpfindlichkeit,
        dm.wGrafikFilter);
    // Without a colour ribbon in use there is only the black channel, whatever the caller asked
    // for.
    if (!colourPrinter) channel = Channel::Black;

    Palette palette = PrinterPalette(dm);
    if (channel == Channel::Colour) palette[kBlackIndex] = PaletteEntry(kBlackBesideColour);
    const Classifier classifier(dm, channel);
    // The bound function holds just the address of the local classifier, so it must not be used
    // after this method returns.
    const bool converted = picture.ReplaceByIndices(palette, std::bind_front(&Classifier::ClassifyRow, &classifier));
    // Separation runs only on indices, so a failed conversion skips it.
    if (converted && colourPrinter) Separate(picture, channel, dm);
    kBitmapLog(L"Bitmap::ConvertToXBit() Ende - NewBpp: %d, Bpp: %d", kNewBpp, picture.Bpp());
}

}  // namespace zt
