// Which of the printer's own fonts a model has.
#pragma once

#include <optional>

#include "model/xml_reader.h"

namespace zt {

struct VectorFontLimits {
    WORD min;
    WORD max;
    bool stored;  // false when the printer was never set up, and the range is only assumed
};
VectorFontLimits GetVectorFontLimits(HANDLE hPrinter);

// Stores the range that the description gives; false when it could not be written.
bool SetupVectorFonts(HANDLE hPrinter, const XmlFile& description);

// One bit per bitmap font that the GPD lists; nothing when it has no such list.
std::optional<DWORD> GetSupportedBitmapFonts(HANDLE hPrinter);

}  // namespace zt
