// Loading the pictures that the preview shows. They come with 32 bits per pixel, whatever their source has.
#pragma once

#include <string>

#include "imaging/bitmap.h"
#include "platform/result.h"

namespace zt {

Result<Bitmap> LoadSamplePicture(int id);

// Fails for a file that is no whole BMP, and for a picture that is too large.
Result<Bitmap> LoadPictureFile(const std::wstring& path);

}  // namespace zt
