/*
 * Prepares the sample picture of the quality and colour tabs and works out where it and its zoomed
 * part go. A sample is chosen by resolution or ribbon, reduced to 8-bit indices, dithered if the
 * quality tab calls for it, and given a palette for the screen. The geometry is separate and keeps
 * no state: a box is looked up by dpi, the picture is fitted into it, and the fitted box then
 * serves to translate cursor positions into a source window.
 */
#include "imaging/preview.h"

#include <algorithm>
#include <cmath>

#include "imaging/dithering.h"
#include "imaging/filters.h"
#include "imaging/palettes.h"
#include "imaging/printer_colours.h"
#include "resources/previews/preview_ids.h"
#include "support/log.h"
#include "support/log_modules.h"
#include "support/number.h"

namespace zt {
namespace {

constexpr const Log& kLog = kPreviewLog;

struct BoxAtResolution {
    int dpi;
    PixelBox box;
};

// The first also serves the resolutions that are not listed.
constexpr std::array<BoxAtResolution, 5> kPreviewBoxes{{
    {96, {342, 155, 150, 205}},
    {120, {400, 195, 175, 250}},
    {144, {510, 230, 230, 300}},
    {168, {580, 270, 230, 350}},
    {192, {713, 305, 240, 350}},
}};

// The band from 300 to 305 shares one sample; 306 already takes the 600 dpi one.
int SampleForResolution(WORD dpi) {
    if (dpi < 300) return IDB_SAMPLE_200_DPI;
    return dpi <= 305 ? IDB_SAMPLE_300_DPI : IDB_SAMPLE_600_DPI;
}

int SampleForRibbon(WORD wFarbband) {
    switch (wFarbband) {
        case kRibbonRed:
        case kRibbonOrange:
            return IDB_SAMPLE_RED_ORANGE;
        case kRibbonYellow:
            return IDB_SAMPLE_YELLOW;
        case kRibbonGreen:
        case kRibbonBlue:
            return IDB_SAMPLE_GREEN_BLUE;
        default:
            return IDB_SAMPLE_300_DPI;
    }
}

// Whatever is not white prints, and so is black unless the colour tab tells the ribbons apart.
Palette PreviewPalette(const ZT_DEVMODE& dm, PreviewTab tab) {
    // Zeroed entries are black, so only the entries set below differ from it.
    Palette palette{};
    palette[kWhiteIndex] = PaletteEntry(RGB(255, 255, 255));
    if (tab == PreviewTab::Colour) {
        palette[RibbonIndex(dm.wFarbband)] = PaletteEntry(RibbonColour(dm.wFarbband, dm.dwRGBColorOwn1));
        // Written after the ribbon's entry, so that light grey wins if the ribbon's own index is
        // kBlackIndex.
        palette[kBlackIndex] = PaletteEntry(kBlackBesideColour);
    }
    return palette;
}

void LogLayout(const wchar_t* step, const Bitmap& picture) {
    kLog(L"LoadOriginalBitmap() %sDataSize: %d, Bpp: %d, Width: %d, Height: %d", step, picture.DataSize(),
         picture.Bpp(), picture.Width(), picture.Height());
}

// How many picture pixels fall on one box pixel; below 1 the picture is enlarged. An empty box
// yields 1 instead of a division by zero.
double Reduction(int pictureLength, int boxLength) {
    return boxLength > 0 ? static_cast<double>(pictureLength) / boxLength : 1.0;
}

// The zoom along one axis: while the cursor crosses the preview, the source window crosses the picture.
struct ZoomAxis {
    int length;    // of the source window
    int travel;    // its last position
    double speed;  // pixels of the picture per pixel of the preview

    // The members are initialised in the order of their declaration, and each needs the one
    // before. With 150 pixels wanted from a picture of 600 and a preview of 300, length is 150,
    // travel 450 and speed 1.5, so cursor 100 gives position 150.
    ZoomAxis(int wantedLength, int pictureLength, int previewLength)
        : length(std::min(wantedLength, pictureLength)),
          travel(pictureLength - length),
          speed(Reduction(travel, previewLength)) {}

    // A cursor before or beyond the preview stops at the first or last position, so the source
    // window never leaves the picture.
    int PositionAt(int cursor) const { return static_cast<int>(std::clamp<double>(cursor * speed, 0, travel)); }
};

// As "%f" prints a positive number in the C locale.
std::wstring WithSixDecimals(double value) {
    constexpr long long kMillion = 1'000'000;
    // Rounding before the split lets a carry reach the whole part: 0.9999996 becomes 1000000
    // millionths and prints as 1.000000.
    const long long millionths = std::llround(value * kMillion);
    return Format(L"%d.%06d", static_cast<int>(millionths / kMillion), static_cast<int>(millionths % kMillion));
}

}  // namespace

int SamplePictureId(const ZT_DEVMODE& dm, PreviewTab tab) {
    return tab == PreviewTab::Colour ? SampleForRibbon(dm.wFarbband) : SampleForResolution(dm.FixedData.wMasterUnit);
}

Bitmap ConvertForPreview(Bitmap picture, const ZT_DEVMODE& dm, PreviewTab tab) {
    if (!picture.HasPixels()) return picture;
    ConvertToXBit(picture, tab == PreviewTab::Colour ? Channel::Colour : Channel::Black, dm);
    if (dm.wDruckmodus == kModeGraphic && !IsDithered(dm) && !IsColourPrinter(dm)) LogLayout(L"nach Convert ", picture);
    // Must follow the conversion, since dithering works on the 8-bit indices as grey levels. The
    // dots it leaves, 0 and 255, are black and white in the quality tab's palette.
    if (tab == PreviewTab::Quality && IsDithered(dm)) Dithering(picture, dm);
    LogLayout(L"", picture);
    // If the conversion failed, the picture still has its old depth and keeps its own colours.
    if (picture.Bpp() == 8) picture.SetPalette(PreviewPalette(dm, tab));
    return picture;
}

PixelBox PreviewBox(int dpi) {
    const auto* listed = std::ranges::find(kPreviewBoxes, dpi, &BoxAtResolution::dpi);
    return listed == kPreviewBoxes.end() ? kPreviewBoxes.front().box : listed->box;
}

// The side with the larger reduction fills the box and the other shrinks by the same factor. A
// picture of 300 x 200 in the 96 dpi box of 150 x 205 has reductions of 2 and about 0.98, so it
// becomes 150 x 100 and moves down by 52.
PixelBox FitIntoBox(SIZE picture, const PixelBox& box) {
    const double across = Reduction(picture.cx, box.width);
    const double down = Reduction(picture.cy, box.height);
    const int width = down > across ? RoundToWord(picture.cx / down) : box.width;
    const int height = across > down ? RoundToWord(picture.cy / across) : box.height;
    return {box.left + (box.width - width) / 2, box.top + (box.height - height) / 2, width, height};
}

ZoomView ZoomAt(POINT cursor, const PixelBox& preview, SIZE picture, int sZoom) {
    // The lower limit also keeps the divisions below from dividing by zero. Each whole zoom from 1
    // to 5 divides 300 and 120 exactly, so a large enough picture fills the window completely.
    const int zoom = std::clamp(sZoom, kLowestZoom, kHighestZoom);
    const ZoomAxis x(kZoomWindow.width / zoom, picture.cx, preview.width);
    const ZoomAxis y(kZoomWindow.height / zoom, picture.cy, preview.height);
    const PixelBox source{x.PositionAt(cursor.x - preview.left), y.PositionAt(cursor.y - preview.top), x.length,
                          y.length};

    kLog(L"ShowZoom() iMinX: %d, iMinY: %d, dFaktorX: %s, dFaktorY: %s", x.travel, y.travel, WithSixDecimals(x.speed),
         WithSixDecimals(y.speed));
    kLog(L"ShowZoom() iBreite: %d, iHoehe: %d, iLinks: %d, iOben: %d", preview.width, preview.height, preview.left,
         preview.top);
    kLog(L"ShowZoom() xSrc: %d, ySrc: %d", source.left, source.top);
    // The target grows from the clipped source, so a small picture keeps its scale and leaves part
    // of the window empty.
    return {source, {kZoomWindow.left, kZoomWindow.top, source.width * zoom, source.height * zoom}};
}

}  // namespace zt
