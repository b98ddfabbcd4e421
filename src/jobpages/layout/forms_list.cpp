/*
 * Turns UNIDRV's paper names into the list of formats on offer. The names are copied out of the
 * form item, matched with the spooler's freshly read forms, and written back wherever the matching
 * changed them, so that list and option item agree. A user-defined entry may follow at the end.
 */
#include "jobpages/layout/forms_list.h"

#include "model/settings_store.h"
#include "pagekit/option_items.h"
#include "platform/spooler.h"
#include "support/log_modules.h"
#include "support/number.h"

namespace zt {
namespace {

constexpr const Log& kLog = kLayoutPageLog;

// The spooler gives thousandths of a millimetre, and 100 of them make a tenth: 101600 becomes
// 1016.
WORD Tenths(LONG thousandths) {
    return RoundToWord(thousandths / 100.0);
}

// No value means that reading failed, which leaves the papers untied; an empty list would have
// MatchForms drop them all.
std::optional<std::vector<Form>> ReadSpoolerForms(HANDLE hPrinter) {
    const auto listed = ListForms(hPrinter);
    if (!listed) {
        kLog.Error(L"EnumForms() failed: %u", listed.error());
        return std::nullopt;
    }
    std::vector<Form> forms;
    WORD id = 0;
    for (const FORM_INFO_1W& form : listed->items()) {
        // The id counts each form, so leaving one out here would shift the ids of those behind it.
        forms.push_back({TextOrEmpty(form.pName), ++id, {Tenths(form.Size.cx), Tenths(form.Size.cy)}});
    }
    return forms;
}

// UNIDRV's own text may be too short for the new name, or shared between options. The new one lies on UNIDRV's heap
// and goes with it.
void Rename(OPTPARAM& option, const std::wstring& name, HANDLE heap) {
    // The zeroed extra character ends the text, as copy() writes no terminator.
    auto* text = static_cast<wchar_t*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, (name.size() + 1) * sizeof(wchar_t)));
    if (!text) return;
    name.copy(text, name.size());
    option.pData = text;
}

std::wstring NameOf(const OPTPARAM& option) {
    return NameIfText(option.pData).value_or(L"");
}

}  // namespace

std::vector<FormEntry> ListUnidrvForms(const DOCUMENT_UI& ui, const std::wstring& currentName) {
    const OPTITEM* item = FindDMPubOptItem(*ui.pOEMCUIPParam, DMPUB_FORMNAME);
    const std::span<OPTPARAM> options = item ? OptionsOf(*item) : std::span<OPTPARAM>();
    std::vector<std::wstring> names(options.size());
    std::ranges::transform(options, names.begin(), NameOf);

    const auto forms = ReadSpoolerForms(ui.Printer());
    std::vector<FormEntry> entries = MatchForms(names, forms);
    for (size_t index = 0; index < options.size(); ++index) {
        if (names[index] != NameOf(options[index])) Rename(options[index], names[index], ui.pOEMCUIPParam->hOEMHeap);
    }

    const std::wstring userDefined = GetResourceString(Text::UserDefined, ui.dwSprachOffset);
    const auto enabled = ReadStoredRecord<DWORD>(ui.PrinterName(), REG_KEY_ENABLE_USER_FORM, ui.Printer());
    // Without readable forms or a stored value there is no such entry, whatever the current name.
    if (forms && enabled && (*enabled == 1 || Contains(currentName, userDefined))) {
        entries.push_back({userDefined, {.name = userDefined, .id = DMPAPER_USER}, FormEntry::Kind::UserDefined});
    }
    return entries;
}

}  // namespace zt
