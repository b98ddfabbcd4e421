// Filling the records of the two sheets from the stored settings and the model's description.
#pragma once

#include <optional>

#include "pagekit/sheet_records.h"

namespace zt {

struct SheetStart {
    OEMCUIPPARAM& param;
    IPrintOemDriverUI* pOEMHelp;
    PRN_INTERFACE settings;  // zeros when none are stored
};

DOCUMENT_UI InitDocumentUI(const SheetStart& start);

// The rights are left for the call that adds the pages.
PRINTER_UI InitPrinterUI(const SheetStart& start);

// The user's rights on the sheet's printer as its access list gives them; no answer when the test faulted.
std::optional<DWORD> RightsOn(const SheetRecord& sheet);
// None when the printer is set to be read-only for all.
DWORD UnlessAllDisabled(const SheetRecord& sheet, DWORD rights);

}  // namespace zt
