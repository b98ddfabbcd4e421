// The fonts page: how text reaches the printer's fonts, the printer variables, inline commands and font substitution.
#pragma once

#include "pagekit/sheet_records.h"

namespace zt {

LONG_PTR AddFontInfoPage(const PROPSHEETUI_INFO& info, DOCUMENT_UI& ui);

}  // namespace zt
