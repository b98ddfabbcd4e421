#include "model/form_lookup.h"

#include <cstdlib>

#include "platform/spooler.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kDevmodeLog;
constexpr LONG kThousandthsPerTenth = 100;

// Tenths of a millimetre.
constexpr LONG kLabelTolerance = 2;
constexpr LONG kJobTolerance = 1;

// The sizes are unsigned: a label may be longer than 32767 tenths.
std::optional<WORD> FindForm(HANDLE hPrinter, WORD length, WORD width, LONG tolerance) {
    const auto forms = ListForms(hPrinter);
    if (!forms) {
        kLog.Error(L"EnumForms() failed: %u", forms.error());
        return std::nullopt;
    }
    const auto matches = [&](LONG thousandths, LONG tenths) {
        return std::abs(thousandths / kThousandthsPerTenth - tenths) <= tolerance;
    };
    WORD id = 0;
    for (const FORM_INFO_1W& form : forms->items()) {
        ++id;
        if (matches(form.Size.cx, width) && matches(form.Size.cy, length)) return id;
    }
    return std::nullopt;
}

}  // namespace

bool GetFormIDfromSizes(HANDLE hPrinter, SHORT_DEVMODE& size) {
    if (size.dmPaperLength == 0 || size.dmPaperWidth == 0) return false;
    const auto id = FindForm(hPrinter, size.dmPaperLength, size.dmPaperWidth, kLabelTolerance);
    if (!id) kLog(L"GetFormIDfromSizes(1) nicht gefunden ");
    size.dmPaperSize = id.value_or(DMPAPER_USER);
    return id.has_value();
}

WORD GetFormIDfromSizes(HANDLE hPrinter, WORD length, WORD width) {
    if (length == 0 || width == 0) return 0;
    return FindForm(hPrinter, length, width, kJobTolerance).value_or(DMPAPER_USER);
}

}  // namespace zt
