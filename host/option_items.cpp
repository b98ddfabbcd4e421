#include "host/option_items.h"

#include <stdexcept>

#include "platform/bytes.h"
#include "support/text.h"

namespace host {
namespace {

// Items are named by a text, or by the id of one of the system's.
const wchar_t* SystemText(WORD id) {
    return MAKEINTRESOURCEW(id);
}

}  // namespace

void OptionItems::AddJobItems(const DEVMODEW& devmode, const std::vector<std::wstring>& paperNames) {
    const auto paper = std::ranges::find(paperNames, zt::TextFrom(zt::BytesOf(devmode.dmFormName)));
    Add(DMPUB_ORIENTATION, SystemText(IDS_CPSUI_ORIENTATION), {L"Portrait", L"Landscape"},
        devmode.dmOrientation == DMORIENT_LANDSCAPE);
    Add(DMPUB_FORMNAME, SystemText(IDS_CPSUI_FORMNAME), paperNames,
        paper == paperNames.end() ? 0 : static_cast<LONG>(paper - paperNames.begin()));
    Add(DMPUB_COPIES_COLLATE, SystemText(IDS_CPSUI_COPIES), {L"Copy", L"Copies"}, devmode.dmCopies);
    Add(DMPUB_DEFSOURCE, SystemText(IDS_CPSUI_SOURCE), {L"Automatically Select"});
    Add(DMPUB_PRINTQUALITY, L"Resolution", {L"Print head"});
    Add(DMPUB_COLOR, SystemText(IDS_CPSUI_COLOR), {L"Black & White", L"Color"}, devmode.dmColor == DMCOLOR_COLOR);
    Add(DMPUB_ICMMETHOD, SystemText(IDS_CPSUI_ICMMETHOD), {L"ICM Disabled", L"ICM Handled by Host System"});
    Add(DMPUB_ICMINTENT, SystemText(IDS_CPSUI_ICMINTENT), {L"Graphics", L"Pictures"});
    Add(DMPUB_NUP, SystemText(IDS_CPSUI_NUP), {L"1", L"2", L"4"});
    Add(DMPUB_PAGEORDER, SystemText(IDS_CPSUI_PAGEORDER), {L"Front to Back", L"Back to Front"});
    Add(DMPUB_NONE, L"Halftoning", {L"Auto Select"});
}

void OptionItems::AddPrinterItems(const std::vector<std::wstring>& paperNames) {
    Add(DMPUB_NONE, SystemText(IDS_CPSUI_FORMTRAYASSIGN), paperNames);
    Add(DMPUB_NONE, L"Font Substitution Table", {L"Download as Soft Font"});
}

OPTITEM& OptionItems::Find(BYTE publicId) {
    const auto item = std::ranges::find(items_, publicId, &OPTITEM::DMPubID);
    if (item == items_.end()) throw std::runtime_error(zt::Format("there is no option item %d", publicId));
    return *item;
}

std::vector<std::wstring> OptionItems::Choices(BYTE publicId) {
    const OPTTYPE& type = *Find(publicId).pOptType;
    std::vector<std::wstring> texts;
    for (const OPTPARAM& param : std::span(type.pOptParam, type.Count))
        texts.emplace_back(param.pData);
    return texts;
}

void OptionItems::Add(BYTE publicId, const wchar_t* name, std::vector<std::wstring> choices, LONG selection) {
    ChoiceList& list = lists_.emplace_back();
    list.texts = std::move(choices);
    for (std::wstring& text : list.texts)
        list.params.push_back({.cbSize = sizeof(OPTPARAM), .pData = text.data()});
    list.type = {.cbSize = sizeof(OPTTYPE),
                 .Type = static_cast<BYTE>(publicId == DMPUB_COPIES_COLLATE ? TVOT_UDARROW : TVOT_LISTBOX),
                 .Count = static_cast<WORD>(list.params.size()),
                 .pOptParam = list.params.data()};

    OPTITEM& item = items_.emplace_back();
    item.cbSize = sizeof item;
    item.Level = 1;
    item.Flags = OPTIF_CALLBACK;
    item.pName = const_cast<wchar_t*>(name);
    item.Sel = selection;
    item.pOptType = &list.type;
    item.DMPubID = publicId;
}

}  // namespace host
