// UNIDRV's own option items, which have to be kept in step with what our pages set.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "pagekit/sheet_records.h"

namespace zt {

std::span<OPTITEM> DriverItems(const OEMCUIPPARAM& param);

// The driver's item with this DMPUB id; NULL without one.
OPTITEM* FindDMPubOptItem(const OEMCUIPPARAM& param, BYTE publicId);

std::span<OPTPARAM> OptionsOf(const OPTITEM& item);

// Names in option items are texts or resource ids; nothing for an id.
std::optional<std::wstring> NameIfText(const wchar_t* name);

// Selects an option and tells UNIDRV. False when the item has no such option or UNIDRV refuses.
bool SelectOption(const DOCUMENT_UI& ui, OPTITEM& item, LONG selection);

// Selects the form of exactly this name, also in the public devmode. A name that the item lacks changes nothing.
bool ChangeForm(OPTITEM& formItem, const DOCUMENT_UI& ui, const std::wstring& formName);

void SetPublicFormName(DEVMODEW& publicDm, std::wstring_view formName);

}  // namespace zt
