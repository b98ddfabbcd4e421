// The material page: what is printed on, and how many labels lie side by side.
#pragma once

#include "pagekit/sheet_records.h"

namespace zt {

LONG_PTR AddLabelPage(const PROPSHEETUI_INFO& info, DOCUMENT_UI& ui);

}  // namespace zt
