// The layout and size page: how the print lies on the label, and which label it is.
#pragma once

#include "pagekit/sheet_records.h"

namespace zt {

LONG_PTR AddLayoutPage(const PROPSHEETUI_INFO& info, DOCUMENT_UI& ui);

}  // namespace zt
