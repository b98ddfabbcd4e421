/*
 * Draws bitmap resources at a size that suits the screen and decides which picture belongs to a
 * printer model. LoadOwnBitmap does the drawing for both sources: the caller's module, or the
 * driver's picture file, which LoadPrinterBitmapFromDLL opens for the time of drawing.
 * SettingPictureRect uses the same scaling as the drawing, so the area that a page invalidates
 * matches the picture painted there.
 */
#include "pagekit/pictures.h"

#include "model/driver_paths.h"
#include "pagekit/screen.h"
#include "platform/owner.h"
#include "support/log.h"
#include "support/log_modules.h"
#include "support/number.h"

namespace zt {
namespace {

constexpr const Log& kLog = kLibraryLog;

constexpr int kReducedPictureDpi = 144;
constexpr SIZE kSettingPictureSize{114, 145};

// The resolutions for which pictures are stretched; at any other they keep their size.
constexpr struct {
    int dpi;
    POINT settingPicture;
} kResolutions[] = {{96, {359, 145}}, {120, {415, 160}}, {144, {540, 195}}, {168, {595, 240}}, {192, {720, 270}}};

// The first code that the model's name contains decides.
constexpr struct {
    // Longer codes must precede the ones they contain. A name with LUMEN216 also contains LUMEN2,
    // and would get that picture if the order were reversed.
    const wchar_t* code;
    int picture;
} kPrinterPictures[] = {
    {L"MIRA2", 55023},    {L"MIRA1", 55024},    {L"TAL2", 55025},   {L"TAL3", 55026},     {L"KVZ1", 55019},
    {L"KVZ2", 55020},     {L"LUMEN216", 55018}, {L"LUMEN2", 55017}, {L"LUMEN16", 55016},  {L"LUMEN10", 55015},
    {L"LUM1", 55027},     {L"LUM2", 55028},     {L"RUNA2", 55013},  {L"RUNA1", 55014},    {L"NOVIK", 55012},
    {L"OMX", 55021},      {L"OMS", 55011},      {L"SPIND2", 55006}, {L"SPIND", 55005},    {L"KRM3I", 55009},
    {L"KRM3X", 55009},    {L"KRM3C", 55008},    {L"KRM4", 55022},   {L"TRELL216", 55004}, {L"TRELL210", 55003},
    {L"TRELL16", 55002},  {L"TRELL10", 55001},  {L"BIS", 55010},    {L"QUELM", 55007},    {L"MALVE", 60000},
    {L"ARDENO1", 60004},  {L"ARDENO2", 60006},  {L"UNUM", 60008},   {L"TALON1", 60009},   {L"RUNA", 60007},
    {L"KRF", 40003},      {L"ZELLOR", 40000},   {L"RAPT", 55027},   {L"PETIT", 40004},    {L"WOM", 20000},
    {L"QRSWQPML", 10001}, {L"QRSWQPXS", 10002}, {L"QRS", 10000},    {L"FZ2", 55023},      {L"FZ3300D22", 55029},
    {L"FZ3", 55021},      {L"WQS", 63001},      {L"WQCI", 63002},   {L"Pondrix", 62001},
};
constexpr int kAnyPrinterPicture = 55100;

SIZE Stretched(SIZE pixels, PictureSize size) {
    const int dpi = ScreenDpi();
    // A row for another dpi means that this resolution is not in the table.
    if (RowForDpi(kResolutions, dpi).dpi != dpi) return pixels;
    const double madeFor = size == PictureSize::Full ? kStandardDpi : kReducedPictureDpi;
    // The divisor is a double, so nothing is lost before rounding. At 192 dpi a full picture of
    // 114 by 145 becomes 228 by 290, while a reduced one 90 wide becomes 120.
    return {RoundToWord(pixels.cx * dpi / madeFor), RoundToWord(pixels.cy * dpi / madeFor)};
}

LibraryHandle LoadResourceIcoFile(HANDLE hPrinter) {
    const std::wstring path = GetDriverPath(hPrinter, DriverPath::Directory) + L"\\QVBDRVICO-V2.DLL";
    // Opened as a data file, the library serves its resources without any of its code being run.
    LibraryHandle file(LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    if (!file) kLog.Error(L"LoadResourceIcoFile(LoadLibraryEx) %d - %s ", GetLastError(), path);
    return file;
}

}  // namespace

bool LoadOwnBitmap(HMODULE module, HDC dc, int bitmap, POINT at, PictureSize size) {
    const BitmapHandle image(static_cast<HBITMAP>(LoadImageW(module, MAKEINTRESOURCEW(bitmap), IMAGE_BITMAP, 0, 0, 0)));
    if (!image) {
        kLog(L"LoadOwnBitmap(LoadImage %d) ERROR %d", bitmap, GetLastError());
        return false;
    }
    BITMAP source{};
    GetObjectW(image.get(), sizeof source, &source);
    const SIZE target = Stretched({source.bmWidth, source.bmHeight}, size);

    // Declared after the image and thus destroyed before it: a bitmap cannot be deleted while a
    // device context still has it selected.
    const MemoryDC memory(CreateCompatibleDC(dc));
    SelectObject(memory.get(), image.get());
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, at.x, at.y, target.cx, target.cy, memory.get(), 0, 0, source.bmWidth, source.bmHeight, SRCCOPY);
    return true;
}

// At 96 dpi this is 359, 145 to 473, 290. At a resolution without a row of its own the place still
// comes from the table, but the size stays 114 by 145.
RECT SettingPictureRect() {
    const POINT at = RowForDpi(kResolutions, ScreenDpi()).settingPicture;
    const SIZE size = Stretched(kSettingPictureSize, PictureSize::Full);
    return {at.x, at.y, at.x + size.cx, at.y + size.cy};
}

int PrinterPictureOf(std::wstring_view modelName) {
    for (const auto& [code, picture] : kPrinterPictures) {
        if (Contains(modelName, code)) return picture;
    }
    return kAnyPrinterPicture;
}

void LoadPrinterBitmapFromDLL(HANDLE hPrinter, HDC dc, POINT at, int picture) {
    constexpr int kAttempts = 2;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const LibraryHandle file = LoadResourceIcoFile(hPrinter);
        // A missing file ends the matter at once. If the picture fails to load, the file is closed
        // and opened afresh for the second attempt.
        if (!file || LoadOwnBitmap(file.get(), dc, picture, at, PictureSize::Reduced)) return;
    }
}

}  // namespace zt
