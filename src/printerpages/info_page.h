// The information page, which closes both sheets: versions, model, port, system and the maker's address.
#pragma once

#include "pagekit/sheet_records.h"

namespace zt {

enum class SheetKind { Job, Printer };

LONG_PTR AddInfoAboutPage(const PROPSHEETUI_INFO& info, SheetRecord& sheet, SheetKind kind);

}  // namespace zt
