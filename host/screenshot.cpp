/*
 * Copies a window's client area into a plain list of colours and writes such a list out as a PNG
 * through the Windows Imaging Component. Of() is the one step that needs the window: it draws into
 * a bitmap whose memory can be read directly. Cutting, counting and saving work on the list alone,
 * so they still work when the window is gone.
 */
#include "host/screenshot.h"

#include <wincodec.h>

#include <set>
#include <stdexcept>

#include "platform/bytes.h"
#include "platform/owner.h"
#include "support/text.h"

namespace host {
namespace {

constexpr int kBytesPerPixel = 3;

// Needs COM to be initialised by the caller. Its interface pointers are released on return, before
// Save uninitialises COM again. The chain stops at the first failure and commits the frame before
// the encoder.
bool WritePng(const Screenshot& shot, const std::wstring& path) {
    zt::Bytes bytes;
    for (const COLORREF pixel : shot.pixels) {
        // Blue first, to match the 24-bit BGR format. Rows follow one another without padding, so
        // a width of 5 makes a stride of 15 bytes.
        bytes.insert(bytes.end(), {GetBValue(pixel), GetGValue(pixel), GetRValue(pixel)});
    }
    zt::ComPtr<IWICImagingFactory> factory;
    zt::ComPtr<IWICStream> stream;
    zt::ComPtr<IWICBitmapEncoder> encoder;
    zt::ComPtr<IWICBitmapFrameEncode> frame;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    return SUCCEEDED(
               CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(factory.put()))) &&
           SUCCEEDED(factory->CreateStream(stream.put())) &&
           SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
           SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.put())) &&
           SUCCEEDED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) &&
           SUCCEEDED(encoder->CreateNewFrame(frame.put(), nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
           SUCCEEDED(frame->SetSize(shot.width, shot.height)) && SUCCEEDED(frame->SetPixelFormat(&format)) &&
           SUCCEEDED(frame->WritePixels(shot.height, shot.width * kBytesPerPixel, bytes.size(), bytes.data())) &&
           SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

}  // namespace

Screenshot Screenshot::Of(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    // The negative height puts the top row first, and 32 bits per pixel leave no padding between
    // rows, so the memory reads as one run of width times height pixels.
    const BITMAPINFO layout{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                          .biWidth = area.right,
                                          .biHeight = -area.bottom,
                                          .biPlanes = 1,
                                          .biBitCount = 32}};
    void* bits = nullptr;
    const zt::BitmapHandle bitmap(CreateDIBSection(nullptr, &layout, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) throw std::runtime_error("the window has no pixels");
    const zt::MemoryDC copy(CreateCompatibleDC(nullptr));
    SelectObject(copy.get(), bitmap.get());

    // Wine keeps the pixels of each top-level window apart, so other windows may lie on top. The children are included.
    HDC source = GetDCEx(window, nullptr, DCX_CACHE);
    BitBlt(copy.get(), 0, 0, area.right, area.bottom, source, 0, 0, SRCCOPY);
    ReleaseDC(window, source);
    // GDI may hold drawing calls back in a batch; they must be carried out before the bitmap's
    // memory is read.
    GdiFlush();

    Screenshot shot{.width = area.right, .height = area.bottom};
    for (const RGBQUAD& pixel : std::span(static_cast<const RGBQUAD*>(bits), shot.width * shot.height)) {
        shot.pixels.push_back(RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue));
    }
    return shot;
}

// Right and bottom are exclusive: left 10, top 20, right 13, bottom 22 gives 3 by 2 pixels. The
// area must lie within the shot.
Screenshot Screenshot::Part(const RECT& area) const {
    Screenshot part{.width = area.right - area.left, .height = area.bottom - area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            part.pixels.push_back(At(x, y));
    }
    return part;
}

size_t Screenshot::CountColours() const {
    return std::set(pixels.begin(), pixels.end()).size();
}

void Screenshot::Save(const std::wstring& path) const {
    const HRESULT com = CoInitialize(nullptr);
    const bool saved = WritePng(*this, path);
    // Each successful CoInitialize needs its counterpart, including one that found COM already
    // initialised. The exception waits until this is done.
    if (SUCCEEDED(com)) CoUninitialize();
    if (!saved) throw std::runtime_error("cannot write " + zt::Narrow(path, CP_UTF8));
}

}  // namespace host
