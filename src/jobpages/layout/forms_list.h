// The label formats that a printer offers: UNIDRV's paper names, tied to the spooler's forms.
#pragma once

#include "jobpages/layout/form_matching.h"
#include "pagekit/sheet_records.h"

namespace zt {

// Also corrects the names in UNIDRV's form item, so that a chosen form can be selected there. `currentName` is that of
// the form in use: a user-defined one stays on offer where no new one may be chosen.
std::vector<FormEntry> ListUnidrvForms(const DOCUMENT_UI& ui, const std::wstring& currentName);

}  // namespace zt
