/*
 * Stores a picture as padded rows, the bottom one first, and reads its pixels at any supported
 * depth as RGBQUAD. The constructor sets the dimensions after checking them and getting the
 * memory, so a failed picture has empty data and sides of 0. ReplaceByIndices unpacks each row,
 * passes it to the caller's converter and switches the picture to 8 bits at the end.
 */
#include "imaging/bitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "support/log_modules.h"

namespace zt {
namespace {

constexpr std::array kDepths{1, 4, 8, 16, 24, 32};
// All bits set. In the palette depths this is the highest index, which is white as long as the
// palette has white there.
constexpr BYTE kWhiteInEveryDepth = 0xFF;

size_t ScanLineSizeOf(size_t width, size_t bpp) {
    // Rounds up to whole groups of 32 bits: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8
    // groups, so 32 bytes with 2 of padding.
    return (width * bpp + 31) / 32 * 4;
}

bool IsPossible(int width, int height, int bpp) {
    if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::kLongestSide) return false;
    if (std::ranges::find(kDepths, bpp) == kDepths.end()) return false;
    // The header states the size in 32 bits.
    return ScanLineSizeOf(width, bpp) * height <= UINT32_MAX;
}

bool Allocate(Bytes& data, size_t size) {
    try {
        data.assign(size, kWhiteInEveryDepth);
        return true;
    } catch (const std::bad_alloc&) {
        kBitmapLog.Error(L"Bitmap() malloc Buffer ERROR");
        return false;
    }
}

RGBQUAD ColourOf555(unsigned word) {
    // Five bits per component, blue lowest. The highest value, 31, becomes 248, not 255.
    const auto component = [word](int shift) { return static_cast<BYTE>((word >> shift & 31) * 8); };
    return {.rgbBlue = component(0), .rgbGreen = component(5), .rgbRed = component(10)};
}

}  // namespace

Bitmap::Bitmap(int width, int height, int bpp, ByteView source) {
    palette_.fill(PaletteEntry(RGB(255, 255, 255)));
    if (!IsPossible(width, height, bpp)) {
        kBitmapLog.Error(L"Bitmap() Ende - pBildverarbeitung = NULL");
        return;
    }
    if (!Allocate(data_, ScanLineSizeOf(width, bpp) * height)) return;
    width_ = width;
    height_ = height;
    bpp_ = bpp;
    scanLineSize_ = ScanLineSizeOf(width, bpp);

    if (source.empty()) kBitmapLog(L"Bitmap() leeres Bitmap erzeugt");
    // The bytes are copied as they are, so the source must already be padded and stored from the
    // bottom up. Anything beyond the picture's size is dropped.
    std::copy_n(source.begin(), std::min(source.size(), data_.size()), data_.begin());
}

Bitmap::~Bitmap() {
    if (HasPixels()) kBitmapLog(L"Bitmap::~Bitmap() Objekt löschen");
}

BitmapInfo Bitmap::Info() const {
    return {.header = {.biSize = sizeof(BITMAPINFOHEADER),
                       .biWidth = width_,
                       .biHeight = height_,
                       .biPlanes = 1,
                       .biBitCount = static_cast<WORD>(bpp_),
                       .biCompression = BI_RGB,
                       .biSizeImage = static_cast<DWORD>(data_.size())},
            .palette = palette_};
}

RGBQUAD Bitmap::ColourAt(ByteView row, size_t x) const {
    // With 4 bits per pixel, x = 3 starts at bit 12: byte 1, shifted by 8 - 4 - 4 = 0 and masked
    // with 15, which is the low half.
    const size_t bit = x * bpp_;
    const ByteView pixel = row.subspan(bit / 8);
    if (bpp_ > 16) return {.rgbBlue = pixel[0], .rgbGreen = pixel[1], .rgbRed = pixel[2]};
    if (bpp_ == 16) return ColourOf555(MAKEWORD(pixel[0], pixel[1]));
    // The leftmost pixel of a byte lies in its high bits.
    return palette_[pixel[0] >> (8 - bpp_ - bit % 8) & ((1 << bpp_) - 1)];
}

COLORREF Bitmap::GetPixel(int x, int y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height_) return CLR_INVALID;
    const RGBQUAD colour = ColourAt(Data().subspan(RowOffset(y)), x);
    return RGB(colour.rgbRed, colour.rgbGreen, colour.rgbBlue);
}

void Bitmap::ReadRow(int y, std::span<RGBQUAD> colours) const {
    const ByteView row = Data().subspan(RowOffset(y), scanLineSize_);
    // The depth of the screen, and so of nearly every picture, needs no unpacking.
    if (bpp_ == 32) {
        // RGBQUAD has the byte order of a 32-bit pixel. The fourth byte is copied too, whereas the
        // other depths leave it 0.
        std::memcpy(colours.data(), row.data(), colours.size_bytes());
        return;
    }
    for (size_t x = 0; x < colours.size(); ++x) {
        colours[x] = ColourAt(row, x);
    }
}

bool Bitmap::ReplaceByIndices(const Palette& palette, const RowConverter& convert) {
    if (!IsPossible(width_, height_, 8)) return false;
    const size_t newLineSize = ScanLineSizeOf(width_, 8);

    // Touching fresh memory takes longer than converting, so the new rows overwrite the old ones if they are no longer.
    const bool grows = newLineSize > scanLineSize_;
    Bytes grown;
    if (grows && !Allocate(grown, newLineSize * height_)) return false;
    std::span<BYTE> rest = grows ? grown : data_;

    std::vector<RGBQUAD> colours(width_);
    // From the bottom up, as the rows are stored. In place, writing cannot overtake reading: at 10
    // pixels of 24 bits, row n is read from 32n and written at 12n. Its colours are copied out
    // before its bytes are overwritten.
    for (int y = height_ - 1; y >= 0; --y) {
        ReadRow(y, colours);
        convert(colours, rest.first(width_));
        std::ranges::fill(rest.first(newLineSize).subspan(width_), kWhiteInEveryDepth);
        rest = rest.subspan(newLineSize);
    }

    if (grows) data_ = std::move(grown);
    data_.resize(newLineSize * height_);
    // Depth, line size and palette change after the loop, because ReadRow needs the old ones to
    // unpack the rows.
    bpp_ = 8;
    scanLineSize_ = newLineSize;
    palette_ = palette;
    return true;
}

}  // namespace zt
