/*
 * Finds entries in UNIDRV's option items and changes their selection, keeping the item, UNIDRV and
 * the public devmode in step. The spans refer to the driver's own arrays and are empty where a
 * pointer is missing, so a search in them finds nothing. ChangeForm looks a form up by name, has
 * SelectOption set and report it, and writes the name to the devmode after that succeeded.
 */
#include "pagekit/option_items.h"

#include <algorithm>

#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kCommonUiLog;

}  // namespace

std::span<OPTITEM> DriverItems(const OEMCUIPPARAM& param) {
    if (!param.pDrvOptItems) return {};
    return {param.pDrvOptItems, param.cDrvOptItems};
}

OPTITEM* FindDMPubOptItem(const OEMCUIPPARAM& param, BYTE publicId) {
    const std::span<OPTITEM> items = DriverItems(param);
    const auto found = std::ranges::find(items, publicId, &OPTITEM::DMPubID);
    return found == items.end() ? nullptr : &*found;
}

std::span<OPTPARAM> OptionsOf(const OPTITEM& item) {
    if (!item.pOptType || !item.pOptType->pOptParam) return {};
    return {item.pOptType->pOptParam, item.pOptType->Count};
}

std::optional<std::wstring> NameIfText(const wchar_t* name) {
    if (IS_INTRESOURCE(name)) return std::nullopt;
    return name;
}

bool SelectOption(const DOCUMENT_UI& ui, OPTITEM& item, LONG selection) {
    if (selection < 0 || selection >= std::ssize(OptionsOf(item))) return false;
    // Set before the call, which passes on the item with its new selection. It stays set when the
    // call fails.
    item.Sel = selection;
    return ui.pOEMHelp &&
           SUCCEEDED(ui.pOEMHelp->DrvUpdateUISetting(ui.pOEMCUIPParam->poemuiobj, &item, 0, OEMCUIP_DOCPROP));
}

bool ChangeForm(OPTITEM& formItem, const DOCUMENT_UI& ui, const std::wstring& formName) {
    const std::span<OPTPARAM> forms = OptionsOf(formItem);
    const auto found =
        std::ranges::find_if(forms, [&](const OPTPARAM& form) { return NameIfText(form.pData) == formName; });
    // The layout page empties the names of duplicates; "no form chosen" must not select one of those.
    if (formName.empty() || found == forms.end()) {
        kLog(L"ChangeForm() ERROR bFound ");
        // An unknown name counts as success; false is kept for a refused selection.
        return true;
    }
    if (!SelectOption(ui, formItem, found - forms.begin())) {
        kLog(L"ChangeForm() DrvUpdateUISetting() ERROR ");
        return false;
    }
    if (DEVMODEW* publicDm = ui.pOEMCUIPParam->pPublicDM) SetPublicFormName(*publicDm, formName);
    kLog(L"ChangeForm() dmFormName: %s ", formName);
    return true;
}

void SetPublicFormName(DEVMODEW& publicDm, std::wstring_view formName) {
    // Clearing first supplies the terminating null, which copy() does not write. A longer name is
    // cut to 31 characters.
    std::ranges::fill(publicDm.dmFormName, L'\0');
    formName.copy(publicDm.dmFormName, CCHFORMNAME - 1);
}

}  // namespace zt
