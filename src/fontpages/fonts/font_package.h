// "ID.lst", the list of the fonts that a font package loads into the printer. Its lines read "0012 - Arial Bold".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/devmode.h"

namespace zt {

struct PackageFont {
    WORD number;
    std::wstring name;
};

// The fonts that call for a substitution, at most as many as there are slots. Italic and resident ones do not.
std::vector<PackageFont> ReadFontPackage(std::wstring_view list);

// Empties all slots but for their zooms, and gives one to each font.
void SubstituteFontPackage(ZT_DEVMODE& dm, const std::vector<PackageFont>& fonts);

}  // namespace zt
