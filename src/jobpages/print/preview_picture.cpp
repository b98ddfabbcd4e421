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
    if (std::max(width, height) > Bitmap::kLongestSide) return ERROR_FILE_TOO_LARGE;

    const bool compressed = info.biCompression != BI_RGB && info.biCompression != BI_BITFIELDS;
    const int64_t pixelBytes = compressed ? info.biSizeImage : (width * info.biBitCount + 31) / 32 * 4 * height;
    const int64_t pixelsAt = std::max<int64_t>(headers.file.bfOffBits, sizeof headers.file + info.biSize);
    return pixelsAt + pixelBytes <= fileSize ? ERROR_SUCCESS : ERROR_HANDLE_EOF;
}

DWORD CheckFile(const std::wstring& path) {
    const auto file = OpenForReading(path);
    if (!file) return file.error();
    BmpHeaders headers{};
    DWORD read = 0;
    LARGE_INTEGER size{};
    if (!ReadFile(file->get(), &headers, sizeof headers, &read, nullptr) || !GetFileSizeEx(file->get(), &size)) {
        return GetLastError();
    }
    return CheckHeaders(headers, size.QuadPart);
}

Result<Bitmap> Load(HMODULE module, const wchar_t* name, UINT flags) {
    const BitmapHandle image(
        static_cast<HBITMAP>(LoadImageW(module, name, IMAGE_BITMAP, 0, 0, flags | LR_CREATEDIBSECTION)));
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

}  // namespace

Result<Bitmap> LoadSamplePicture(int id) {
    return Load(ghModule, MAKEINTRESOURCEW(id), LR_DEFAULTCOLOR);
}

Result<Bitmap> LoadPictureFile(const std::wstring& path) {
    if (const DWORD error = CheckFile(path)) return Failure{error};
    return Load(nullptr, path.c_str(), LR_LOADFROMFILE);
}

}  // namespace zt
