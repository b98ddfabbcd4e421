#include "jobpages/print/preview_picture.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/file.h"
#include "platform/module.h"

namespace zt {
namespace {

constexpr WORD kBmpSignature = 0x4D42;  // "BM"

#pragma pack(push, 2)
struct BmpHeaders {
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER info;
};
#pragma pack(pop)

// Room for all that GDI reads of a picture's description.
struct LargestInfo {
    BITMAPV5HEADER header;
    Palette colours;
};

// The oldest files have a shorter header, with sides of 16 bits.
BITMAPINFOHEADER InCurrentForm(BITMAPINFOHEADER info) {
    if (info.biSize != sizeof(BITMAPCOREHEADER)) return info;
    const auto core = RecordFrom<BITMAPCOREHEADER>(BytesOf(info));
    return {.biSize = core.bcSize, .biWidth = core.bcWidth, .biHeight = core.bcHeight, .biBitCount = core.bcBitCount};
}

// The system's loader trusts the headers, so they are held against the size of the file first.
DWORD CheckHeaders(const BmpHeaders& headers, int64_t fileSize) {
    const BITMAPINFOHEADER info = InCurrentForm(headers.info);
    const int64_t width = info.biWidth;
    const int64_t height = std::abs(int64_t{info.biHeight});
    if (headers.file.bfType != kBmpSignature || std::min(width, height) < 1) return ERROR_INVALID_DATA;
    if (headers.file.bfOffBits < sizeof headers.file + headers.info.biSize) return ERROR_INVALID_DATA;
    if (std::max(width, height) > Bitmap::kLongestSide) return ERROR_FILE_TOO_LARGE;

    const bool compressed = info.biCompression != BI_RGB && info.biCompression != BI_BITFIELDS;
    const int64_t pixelBytes = compressed ? info.biSizeImage : (width * info.biBitCount + 31) / 32 * 4 * height;
    return headers.file.bfOffBits + pixelBytes <= fileSize ? ERROR_SUCCESS : ERROR_HANDLE_EOF;
}

Result<BmpHeaders> ReadCheckedHeaders(HANDLE file) {
    BmpHeaders headers{};
    DWORD read = 0;
    LARGE_INTEGER size{};
    if (!ReadFile(file, &headers, sizeof headers, &read, nullptr) || !GetFileSizeEx(file, &size)) return Failure{};
    if (const DWORD error = CheckHeaders(headers, size.QuadPart)) return Failure{error};
    return headers;
}

Result<Bitmap> PixelsOf(const BitmapHandle& image) {
    BITMAP layout{};
    if (!image || !GetObjectW(image.get(), sizeof layout, &layout)) return Failure{};

    Bitmap picture(layout.bmWidth, layout.bmHeight, 32);
    if (!picture.HasPixels()) return Failure{ERROR_NOT_ENOUGH_MEMORY};
    const ScreenDC screen(GetDC(nullptr));
    BitmapInfo info = picture.Info();
    if (!GetDIBits(screen.get(), image.get(), 0, picture.Height(), picture.Data().data(), info.get(), DIB_RGB_COLORS)) {
        return Failure{};
    }
    return picture;
}

Result<Bitmap> Load(HMODULE module, const wchar_t* name, UINT flags) {
    return PixelsOf(
        BitmapHandle(static_cast<HBITMAP>(LoadImageW(module, name, IMAGE_BITMAP, 0, 0, flags | LR_CREATEDIBSECTION))));
}

// Wine's loader leaves a picture black when its rows are stored from the top down.
Result<Bitmap> LoadTopDown(const std::wstring& path, int64_t pixelsAt) {
    const auto content = ReadWholeFile(path);
    if (!content) return Failure{content.error()};
    const ByteView bytes = BytesOfText(*content);
    auto largest = RecordFrom<LargestInfo>(bytes.subspan(sizeof(BITMAPFILEHEADER)));
    if (largest.header.bV5Size > sizeof largest.header) return Failure{ERROR_INVALID_DATA};
    largest.header.bV5ClrUsed = std::min<DWORD>(largest.header.bV5ClrUsed, largest.colours.size());

    const auto* info = reinterpret_cast<const BITMAPINFO*>(&largest);
    const ScreenDC screen(GetDC(nullptr));
    return PixelsOf(BitmapHandle(CreateDIBitmap(screen.get(), &info->bmiHeader, CBM_INIT,
                                                bytes.subspan(pixelsAt).data(), info, DIB_RGB_COLORS)));
}

}  // namespace

Result<Bitmap> LoadSamplePicture(int id) {
    return Load(ghModule, MAKEINTRESOURCEW(id), LR_DEFAULTCOLOR);
}

Result<Bitmap> LoadPictureFile(const std::wstring& path) {
    // While it is open, nobody can change what was checked.
    const auto file = OpenForReading(path);
    if (!file) return Failure{file.error()};
    const auto headers = ReadCheckedHeaders(file->get());
    if (!headers) return Failure{headers.error()};
    if (InCurrentForm(headers->info).biHeight < 0) return LoadTopDown(path, headers->file.bfOffBits);
    return Load(nullptr, path.c_str(), LR_LOADFROMFILE);
}

}  // namespace zt
