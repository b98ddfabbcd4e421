// The options page of print modules and of the Corvex. It has one view, that of the type mounted.
#pragma once

#include "pagekit/sheet_records.h"

namespace zt {

LONG_PTR AddKRMOptionenPage(const PROPSHEETUI_INFO& info, DOCUMENT_UI& ui);

}  // namespace zt
