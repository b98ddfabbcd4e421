// The preview beside the quality and colour tabs, and its zoom window.
#pragma once

#include <optional>
#include <string>

#include "imaging/preview.h"
#include "platform/owner.h"

namespace zt {

// The picture is built by the first paint that needs it, and held until something changes it.
class QualityPreview {
public:
    QualityPreview(HWND page, const ZT_DEVMODE& dm, int dpi) : page_(page), dm_(dm), dpi_(dpi) {}
    ~QualityPreview();

    // Shows the picture as loaded once more; whatever rebuilds it next shows it converted.
    void StartOver();
    void Rebuild();
    void FreeOriginalBitmap();

    // False, with the previous picture kept, when the file cannot be shown.
    bool UseOwnPicture(const std::wstring& path);
    const std::wstring& OwnPicture() const { return szOriginalBitmap_; }

    // Covers all of the preview box and the zoom window, so that neither has to be erased first, which would flicker.
    void Paint(HDC dc, PreviewTab tab);

    bool HasZoomWindow() const;
    void FollowCursor(POINT cursor);
    // False when the cursor is not over the picture.
    bool TurnZoom(POINT cursor, bool closer);

private:
    struct HeldPicture {
        BitmapHandle hBitmap;
        MemoryDC hMemDC;  // goes first, since a bitmap cannot be deleted while it is selected
        SIZE size;
        PixelBox place;
    };

    bool HasPicture(PreviewTab tab) const;
    void LoadOriginalBitmap(HDC dc, PreviewTab tab);
    void Hold(HDC dc, const Bitmap& picture);
    void DrawFramed(HDC dc) const;
    void ShowZoom(HDC dc) const;
    void Invalidate(const RECT& area) const { InvalidateRect(page_, &area, FALSE); }

    HWND page_;
    const ZT_DEVMODE& dm_;
    int dpi_;
    std::wstring szOriginalBitmap_;  // empty for the sample picture
    std::optional<HeldPicture> held_;
    bool convertsNext_ = false;
    bool bZoomAktiv_ = false;
    int sZoom_ = kLowestZoom;
};

}  // namespace zt
