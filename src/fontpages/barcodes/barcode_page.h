// The barcode page: how the printer produces the barcodes that applications print with barcode fonts.
#pragma once

#include "pagekit/sheet_records.h"

namespace zt {

LONG_PTR AddBarcodePage(const PROPSHEETUI_INFO& info, DOCUMENT_UI& ui);

}  // namespace zt
