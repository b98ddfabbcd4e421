// An uncompressed picture in memory, laid out as a device-independent bitmap.
#pragma once

#include <array>
#include <functional>
#include <span>

#include "platform/bytes.h"

namespace zt {

using Palette = std::array<RGBQUAD, 256>;

constexpr RGBQUAD PaletteEntry(COLORREF colour) {
    return {.rgbBlue = GetBValue(colour), .rgbGreen = GetGValue(colour), .rgbRed = GetRValue(colour)};
}

// A BITMAPINFO with room for a whole palette.
struct BitmapInfo {
    BITMAPINFOHEADER header;
    Palette palette;

    BITMAPINFO* get() { return reinterpret_cast<BITMAPINFO*>(this); }
};

class Bitmap {
public:
    static constexpr int kLongestSide = 65535;

    // A picture of 1, 4, 8, 16, 24 or 32 bits per pixel that begins with the bytes of `source`; the rest and the whole
    // palette are white. It has no pixels when it would be empty or too large, or when there is no memory for it.
    Bitmap(int width, int height, int bpp, ByteView source = {});
    Bitmap(Bitmap&&) = default;
    Bitmap& operator=(Bitmap&&) = default;
    ~Bitmap();

    bool HasPixels() const { return !data_.empty(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Bpp() const { return bpp_; }
    size_t ScanLineSize() const { return scanLineSize_; }
    size_t DataSize() const { return data_.size(); }

    // Rows are padded to four bytes and stored from the bottom up. Everywhere else, y counts from the top.
    std::span<BYTE> Data() { return data_; }
    ByteView Data() const { return data_; }

    // What GDI needs to read or write Data().
    BitmapInfo Info() const;

    const Palette& GetPalette() const { return palette_; }
    void SetPalette(const Palette& palette) { palette_ = palette; }

    // CLR_INVALID outside the picture.
    COLORREF GetPixel(int x, int y) const;

    // Makes this an 8-bit picture with that palette, row by row. False, with nothing changed, without memory for it.
    using RowConverter = std::function<void(std::span<const RGBQUAD> colours, std::span<BYTE> indices)>;
    bool ReplaceByIndices(const Palette& palette, const RowConverter& convert);

    // The palette indices in a row of an 8-bit picture, without the padding.
    std::span<BYTE> Row(int y) { return Data().subspan(RowOffset(y), width_); }

private:
    size_t RowOffset(int y) const { return (height_ - 1 - y) * scanLineSize_; }
    RGBQUAD ColourAt(ByteView row, size_t x) const;
    void ReadRow(int y, std::span<RGBQUAD> colours) const;

    int width_ = 0;
    int height_ = 0;
    int bpp_ = 0;
    size_t scanLineSize_ = 0;
    Bytes data_;
    Palette palette_;
};

}  // namespace zt
