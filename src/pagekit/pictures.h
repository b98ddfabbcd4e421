// Drawing the pictures of the pages: our own, and the printers' from the driver's picture file.
#pragma once

#include <string_view>

#include "platform/win32.h"

namespace zt {

// Full-size pictures are made for 96 dpi, reduced ones for 144.
enum class PictureSize { Full, Reduced };

// Draws a bitmap resource, stretched for the screen. False when the module lacks it.
bool LoadOwnBitmap(HMODULE module, HDC dc, int bitmap, POINT at, PictureSize size);

// Where a page shows the picture that explains a setting, in device pixels.
RECT SettingPictureRect();

inline constexpr int kLogoPicture = 56000;
int PrinterPictureOf(std::wstring_view modelName);

// Draws a picture of the driver's picture file; nothing when the file or the picture is missing.
void LoadPrinterBitmapFromDLL(HANDLE hPrinter, HDC dc, POINT at, int picture);

}  // namespace zt
