// The print page: print parameters, quality, colour printing and multi-page jobs.
#pragma once

#include "pagekit/sheet_records.h"

namespace zt {

LONG_PTR AddDruckenPage(const PROPSHEETUI_INFO& info, DOCUMENT_UI& ui);

}  // namespace zt
