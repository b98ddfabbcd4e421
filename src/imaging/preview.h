// What the quality preview shows, and where. Loading and drawing are left to the page.
#pragma once

#include "imaging/bitmap.h"
#include "records/devmode.h"

namespace zt {

enum class PreviewTab { Quality, Colour };

// The id of the bitmap resource that suits the printer's resolution or, on the colour tab, the ribbon.
int SamplePictureId(const ZT_DEVMODE& dm, PreviewTab tab);

// The picture as the printer will print it: 8 bits per pixel, with the palette to show it in. Without memory for that,
// the picture comes back as it is.
Bitmap ConvertForPreview(Bitmap picture, const ZT_DEVMODE& dm, PreviewTab tab);

struct PixelBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelBox&) const = default;
};

// The room for the preview on a screen of that resolution.
PixelBox PreviewBox(int dpi);

// The largest box of the picture's proportions, centred in `box`.
PixelBox FitIntoBox(SIZE picture, const PixelBox& box);

// The zoom window exists only at 96 dpi.
inline constexpr PixelBox kZoomWindow{25, 242, 300, 120};
inline constexpr int kLowestZoom = 1;
inline constexpr int kHighestZoom = 5;

struct ZoomView {
    PixelBox source;  // in the picture
    PixelBox target;  // on the page: kZoomWindow, or as much of it as a small picture fills
};

// What the zoom window shows while the cursor is at this point of the page, over the picture drawn in `preview`.
ZoomView ZoomAt(POINT cursor, const PixelBox& preview, SIZE picture, int sZoom);

}  // namespace zt
