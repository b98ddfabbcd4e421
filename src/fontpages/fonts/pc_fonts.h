// What the fonts page needs to know of the fonts on this computer.
#pragma once

#include <string>
#include <vector>

namespace zt {

// The full names of all fonts, in the order in which Windows enumerates them.
std::vector<std::wstring> ListPcFonts();

// Those of the enumerated fonts that a printer font may replace: no repeats, barcode fonts or vertical variants.
std::vector<std::wstring> ReplaceableFonts(const std::vector<std::wstring>& fullNames);

}  // namespace zt
