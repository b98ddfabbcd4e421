/*
 * Holds the preview picture as a bitmap in a memory DC and draws it framed, with an enlarged
 * detail in the zoom window. Changes merely drop the picture and invalidate its area; the next
 * Paint() loads the own file or the sample, converts it if due, and keeps it in held_. Mouse moves
 * and wheel turns set bZoomAktiv_ and sZoom_, which that same paint reads. Painting works from the
 * top layer down: what has been drawn is cut out of the clip region, and white fills the rest.
 */
#include "jobpages/print/quality_preview.h"

#include <algorithm>
#include <utility>

#include "imaging/palettes.h"
#include "jobpages/print/preview_picture.h"
#include "pagekit/screen.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kPreviewLog;
constexpr const Log& kPageLog = kPrintPageLog;
constexpr const Log& kSheetLog = kInterfaceLog;

constexpr COLORREF kFrameColour = RGB(110, 110, 110);

RECT RectOf(const PixelBox& box) {
    return {box.left, box.top, box.left + box.width, box.top + box.height};
}

// One pixel larger on all sides, because FrameRect draws its line just inside the rectangle it is
// given. A box at 100, 50 of 200 by 120 has the edges 100, 50, 300, 170 and the frame 99, 49, 301,
// 171, so the line does not cover the picture.
RECT FrameOf(const PixelBox& box) {
    RECT frame = RectOf(box);
    InflateRect(&frame, 1, 1);
    return frame;
}

bool IsStrictlyInside(POINT point, const PixelBox& box) {
    const RECT edges = RectOf(box);
    return point.x > edges.left && point.x < edges.right && point.y > edges.top && point.y < edges.bottom;
}

void Stretch(HDC target, const PixelBox& to, HDC source, const PixelBox& from, int mode) {
    SetStretchBltMode(target, mode);
    StretchBlt(target, to.left, to.top, to.width, to.height, source, from.left, from.top, from.width, from.height,
               SRCCOPY);
}

// Takes a finished area out of the clip region, so the Erase() calls that end the paint cannot
// wipe it.
void KeepFromErasing(HDC dc, const RECT& area) {
    ExcludeClipRect(dc, area.left, area.top, area.right, area.bottom);
}

void Erase(HDC dc, const RECT& area) {
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

}  // namespace

// Writes the log line alone; the handles in held_ free themselves afterwards.
QualityPreview::~QualityPreview() {
    if (held_) kSheetLog(L"OEMDocumentPropertySheets(HeapFree) Rendererbild gelöscht ");
}

void QualityPreview::StartOver() {
    // LoadOriginalBitmap() turns this back on with its first successful load, so the unconverted
    // view lasts until the next rebuild.
    convertsNext_ = false;
    Rebuild();
}

void QualityPreview::Rebuild() {
    FreeOriginalBitmap();
    // The whole box is invalidated, not just the old picture's place, since the next picture may
    // have other proportions and leave other margins.
    Invalidate(FrameOf(PreviewBox(dpi_)));
    if (bZoomAktiv_) Invalidate(RectOf(kZoomWindow));
}

void QualityPreview::FreeOriginalBitmap() {
    // The pixels as loaded (hDIB) are never held: every build starts from the file or the resource.
    kLog(L"FreeOriginalBitmap() hMemDC: 0x%x, hDIB: 0x0, hBitmap: 0x%x", held_ ? held_->hMemDC.get() : nullptr,
         held_ ? held_->hBitmap.get() : nullptr);
    held_.reset();
}

bool QualityPreview::UseOwnPicture(const std::wstring& path) {
    // Loaded here just to test the file, and the pixels are dropped again. The path changes after
    // the test succeeds, so a bad file leaves both the old path and the held picture untouched.
    if (!LoadPictureFile(path)) return false;
    szOriginalBitmap_ = path;
    StartOver();
    return true;
}

// A printer without colour has no picture on the colour tab, and on the quality tab it has one
// outside the standard mode.
bool QualityPreview::HasPicture(PreviewTab tab) const {
    return IsColourPrinter(dm_) || (tab == PreviewTab::Quality && dm_.wDruckmodus != kModeStandard);
}

void QualityPreview::LoadOriginalBitmap(HDC dc, PreviewTab tab) {
    kLog(L"LoadOriginalBitmap() Start");
    const int sample = SamplePictureId(dm_, tab);
    auto picture = szOriginalBitmap_.empty() ? LoadSamplePicture(sample) : LoadPictureFile(szOriginalBitmap_);
    // A failed load leaves held_ empty and convertsNext_ as it was, so the box is painted white
    // and the next paint tries again.
    if (!picture) return kLog(L"LoadOriginalBitmap(LoadBitmap %d) ERROR %d - dwRetval: %d", sample, picture.error(), 0);

    kLog(L"LoadOriginalBitmap() dwBmpSize: %d, bmWidth: %d, bmHeight: %d, bmBitsPixel: %d", picture->DataSize(),
         picture->Width(), picture->Height(), picture->Bpp());
    kLog(L"LoadOriginalBitmap(%d) Breite: %d, Höhe: %d, wGrafikFilter: %d, wPhotoFilter: %d", sample, picture->Width(),
         picture->Height(), dm_.wGrafikFilter, dm_.wPhotoFilter);
    if (std::exchange(convertsNext_, true)) *picture = ConvertForPreview(std::move(*picture), dm_, tab);
    Hold(dc, *picture);
}

void QualityPreview::Hold(HDC dc, const Bitmap& picture) {
    const SIZE size{picture.Width(), picture.Height()};
    const PixelBox place = FitIntoBox(size, PreviewBox(dpi_));
    // The bitmap is made to match the paint DC, because one made to match a new memory DC would be
    // monochrome.
    HeldPicture held{BitmapHandle(CreateCompatibleBitmap(dc, size.cx, size.cy)), MemoryDC(CreateCompatibleDC(dc)), size,
                     place};
    if (!held.hBitmap || !held.hMemDC) return kLog(L"LoadOriginalBitmap() Bitmap Size Error");

    // Has to come before SelectObject(), as SetDIBits requires a bitmap that is not selected into
    // a DC.
    SetDIBits(dc, held.hBitmap.get(), 0, size.cy, picture.Data().data(), picture.Info().get(), DIB_RGB_COLORS);
    SelectObject(held.hMemDC.get(), held.hBitmap.get());
    kLog(L"LoadOriginalBitmap() iLinks: %d, iOben: %d, iBreite: %d, iHoehe: %d", place.left, place.top, place.width,
         place.height);
    held_ = std::move(held);
}

// The order matters: picture and zoom come first and exclude their areas, then the white fills
// what is left of the box and the zoom window. Erasing first would flicker and, coming last
// without the exclusions, would cover the drawing.
void QualityPreview::Paint(HDC dc, PreviewTab tab) {
    if (!held_ && HasPicture(tab)) LoadOriginalBitmap(dc, tab);
    if (held_) DrawFramed(dc);
    if (held_ && bZoomAktiv_) ShowZoom(dc);

    Erase(dc, FrameOf(PreviewBox(dpi_)));
    if (HasZoomWindow()) Erase(dc, RectOf(kZoomWindow));
}

void QualityPreview::DrawFramed(HDC dc) const {
    const RECT frame = FrameOf(held_->place);
    // Reducing the picture is the costly part, and a move of the mouse repaints only the zoom window.
    if (!RectVisible(dc, &frame)) return;
    FrameRect(dc, &frame, BrushHandle(CreateSolidBrush(kFrameColour)).get());
    Stretch(dc, held_->place, held_->hMemDC.get(), {0, 0, held_->size.cx, held_->size.cy}, HALFTONE);
    KeepFromErasing(dc, frame);
}

void QualityPreview::ShowZoom(HDC dc) const {
    POINT cursor{};
    // Asks for the cursor's position now, not the one from the last move. If it has left the
    // picture meanwhile, nothing is drawn and Paint() leaves the zoom window white.
    if (!GetCursorPos(&cursor) || !ScreenToClient(page_, &cursor) || !IsStrictlyInside(cursor, held_->place)) return;
    RECT client{};
    GetClientRect(page_, &client);
    kLog(L"ShowZoom() ptCursor x: %d, y: %d, sZoom: %d", cursor.x, cursor.y, sZoom_);
    kLog(L"ShowZoom() rc left: %d, top: %d, right: %d, bottom: %d", client.left, client.top, client.right,
         client.bottom);

    const ZoomView view = ZoomAt(cursor, held_->place, held_->size, sZoom_);
    // BLACKONWHITE does not average neighbouring pixels as HALFTONE does, so the single dots stay
    // distinct.
    Stretch(dc, view.target, held_->hMemDC.get(), view.source, BLACKONWHITE);
    KeepFromErasing(dc, RectOf(view.target));
}

bool QualityPreview::HasZoomWindow() const {
    return dpi_ == kStandardDpi;
}

void QualityPreview::FollowCursor(POINT cursor) {
    const bool inside = HasZoomWindow() && held_ && IsStrictlyInside(cursor, held_->place);
    // The exchange stands first so that the flag is updated in any case. Leaving the picture
    // repaints the zoom window once more to clear it, while moves that start and end outside
    // repaint nothing.
    if (std::exchange(bZoomAktiv_, inside) || inside) Invalidate(RectOf(kZoomWindow));
}

bool QualityPreview::TurnZoom(POINT cursor, bool closer) {
    if (!held_ || !IsStrictlyInside(cursor, held_->place)) return false;
    // At either limit the clamp leaves the zoom as it is, and the result is still true because the
    // cursor is over the picture.
    sZoom_ = std::clamp(sZoom_ + (closer ? 1 : -1), kLowestZoom, kHighestZoom);
    kPageLog(L"DruckenProc(WM_MOUSEWHEEL) sZoom: %d", sZoom_);
    FollowCursor(cursor);
    return true;
}

}  // namespace zt
