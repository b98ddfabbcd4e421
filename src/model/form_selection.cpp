#include "model/form_selection.h"

#include "model/save_target.h"
#include "platform/spooler.h"
#include "records/value_names.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kXmlLog;
constexpr size_t kLongestTrayName = CCHFORMNAME - 1;

std::optional<std::wstring> NameOfForm(HANDLE hPrinter, DWORD formId, std::optional<SprachOffset> language) {
    const auto forms = ListForms(hPrinter);
    if (!forms || forms->items().empty()) {
        kLog.Error(L"EnumForms() failed: %u", forms.error());
        return std::nullopt;
    }
    if (formId == DMPAPER_USER) return language ? GetResourceString(Text::UserDefined, *language) : L"User defined";
    if (formId < 1 || formId > forms->items().size()) return std::nullopt;
    return TextOrEmpty(forms->items()[formId - 1].pName);
}

}  // namespace

bool WriteFormSelection(HANDLE hPrinter, const std::wstring& formName, const std::wstring& trayName) {
    const DWORD nameError =
        WritePrinterData(hPrinter, L"PrinterDriverData", REG_KEY_FORM_NAME, REG_SZ, BytesOfTextAndNul(formName));
    if (nameError == ERROR_ACCESS_DENIED)
        kLog(L"WriteFormSelection() PrinterDriverData\\Data 'Name' ERROR_ACCESS_DENIED ");

    const std::wstring table = Cut(trayName, kLongestTrayName) + L'\0' + formName + L'\0' + L"0" + L'\0';
    const DWORD tableError =
        WritePrinterData(hPrinter, REG_KEY_TRAY_FORM_TABLE, REG_MULTI_SZ, BytesOfTextAndNul(table));
    if (tableError) kLog(L"WriteFormSelection() SetPrinterData TrayFormTable ERROR: %d ", tableError);
    return !nameError && !tableError;
}

bool GetFormnameFromSize(HANDLE hPrinter, DWORD formId, std::optional<SprachOffset> language) {
    const auto formName = NameOfForm(hPrinter, formId, language);
    if (!formName) return true;
    const HighPrinterHandle high = GetHighPrinterHandle(hPrinter);
    if (high.bServer) return true;
    return WriteFormSelection(high.handle ? high.handle.get() : hPrinter, *formName,
                              language ? GetResourceString(Text::LabelRoll, *language) : L"Etikettenrolle");
}

}  // namespace zt
