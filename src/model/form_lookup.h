// Finding the spooler's form for a label size. A form's id is its position in the spooler's list, counted from 1.
#pragma once

#include "records/devmode.h"

namespace zt {

// Writes the id into `size.dmPaperSize`: DMPAPER_USER, and false, when no form is within 0.2 mm.
bool GetFormIDfromSizes(HANDLE hPrinter, SHORT_DEVMODE& size);

// DMPAPER_USER when no form is within 0.1 mm; 0 for a size of 0.
WORD GetFormIDfromSizes(HANDLE hPrinter, WORD length, WORD width);

}  // namespace zt
