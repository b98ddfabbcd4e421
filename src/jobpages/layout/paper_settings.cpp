/*
 * Keeps the private devmode as the source for the label's paper and copies it outwards. Take()
 * changes only that devmode and remembers the form's name. Publish() then carries id, size,
 * orientation and name to the public devmode, UNIDRV's items, the registry and, given a writer,
 * the printer data. The pending marks last until ForgetChanges(), which has to come after
 * Publish(), since the name and the items are written only while a mark is set.
 */
#include "jobpages/layout/paper_settings.h"

#include "model/form_selection.h"
#include "model/settings_store.h"
#include "pagekit/option_items.h"
#include "platform/registry.h"
#include "platform/spooler.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kLayoutPageLog;

// Of a public devmode or the private one's short form. The fields are signed, but lengths use all 16 bits.
LabelSize SizeOf(const auto& devmode) {
    // A length of 60000 is held as -5536 in the signed field; the cast brings back 60000.
    return {static_cast<WORD>(devmode.dmPaperWidth), static_cast<WORD>(devmode.dmPaperLength)};
}

void SetSize(auto& devmode, LabelSize size) {
    // A form without a size must not wipe out the one already there.
    if (size.Empty()) return;
    devmode.dmPaperWidth = static_cast<short>(size.width);
    devmode.dmPaperLength = static_cast<short>(size.length);
}

}  // namespace

// Without a public devmode, publicDm_ refers to the empty member instead, so the other methods can
// read and write it without a test. That member has to be declared before the reference.
PaperSettings::PaperSettings(DOCUMENT_UI& ui)
    : ui_(ui),
      label_(ui.Devmode().ShortDevmode),
      publicDm_(ui.pOEMCUIPParam->pPublicDM ? *ui.pOEMCUIPParam->pPublicDM : noPublicDm_) {
    // Id and size are taken over together, so that they describe the same paper.
    if (Size().Empty() && !PublicSize().Empty()) {
        label_.dmPaperSize = LOWORD(publicDm_.dmPaperSize);
        SetSize(label_, PublicSize());
    }
    // Zero or a negative value becomes portrait, which also keeps the option position in
    // UpdateOptionItems from falling below 0.
    label_.dmOrientation = std::max<short>(label_.dmOrientation, DMORIENT_PORTRAIT);
    if (LOWORD(label_.dmPaperSize) == DMPAPER_USER && PublicFormName().empty()) {
        SetPublicFormName(publicDm_, GetResourceString(Text::UserDefined, ui.dwSprachOffset));
    }
}

Form PaperSettings::Current() const {
    const WORD id = LOWORD(label_.dmPaperSize);
    if (changedForm_) return {*changedForm_, id, Size()};
    // An application may have put another paper into the public devmode.
    const std::wstring name = id == LOWORD(publicDm_.dmPaperSize) ? L"" : GetRegistry_FormName();
    return {name.empty() ? PublicFormName() : name, id, Size()};
}

LabelSize PaperSettings::Size() const {
    return SizeOf(label_);
}

LabelSize PaperSettings::PublicSize() const {
    return SizeOf(publicDm_);
}

std::wstring PaperSettings::PublicFormName() const {
    return TextFrom(BytesOf(publicDm_.dmFormName));
}

// The user's own value goes before the printer's, even when it is empty; Current() then falls back
// on the public name.
std::wstring PaperSettings::GetRegistry_FormName() const {
    const auto usersOwn = ReadRegistryText(HKEY_CURRENT_USER, UserKeyOf(ui_.PrinterName()), REG_KEY_FORM_NAME);
    return usersOwn ? *usersOwn : ReadPrinterText(ui_.Printer(), REG_KEY_FORM_NAME).value_or(L"");
}

bool PaperSettings::Take(const Form& form) {
    // Sizes are compared exactly here, so a tenth of a millimetre counts as a change. A different
    // name alone does not, and it is not remembered.
    if (form.id == LOWORD(label_.dmPaperSize) && (form.size.Empty() || form.size == Size())) return false;
    label_.dmPaperSize = form.id;
    SetSize(label_, form.size);
    changedForm_ = form.name;
    return true;
}

void PaperSettings::Publish(HANDLE writer) {
    // Before UNIDRV is told, so that it finds the new paper, and again after, as it may have written its own idea of
    // it.
    CopyToPublicDevmode();
    if (changedForm_) PublishFormName(*changedForm_, writer);
    UpdateOptionItems();
    CopyToPublicDevmode();
}

void PaperSettings::ForgetChanges() {
    changedForm_.reset();
    bOrientChanged = false;
}

// The devmode holds the size itself, so a name that cannot be stored loses nothing.
void PaperSettings::PublishFormName(const std::wstring& name, HANDLE writer) {
    SetPublicFormName(publicDm_, name);
    ui_.wszFormName.Set(name);
    // A connection has no writer, but the user's registry value below is written all the same.
    if (writer) WriteFormSelection(writer, name, GetResourceString(Text::LabelRoll, ui_.dwSprachOffset));
    if (WriteRegistryValue(HKEY_CURRENT_USER, UserKeyOf(ui_.PrinterName()), REG_KEY_FORM_NAME, REG_SZ,
                           BytesOfTextAndNul(name))) {
        kLog(L"LayoutCheckAndSaveSettings() HCU 'Name' ERROR");
    }
}

void PaperSettings::UpdateOptionItems() {
    OPTITEM* orientation = FindDMPubOptItem(*ui_.pOEMCUIPParam, DMPUB_ORIENTATION);
    if (orientation && bOrientChanged) {
        orientation->Flags |= OPTIF_CHANGED;
        // Options are counted from 0 and orientations from 1: portrait selects option 0, landscape
        // option 1.
        if (!SelectOption(ui_, *orientation, label_.dmOrientation - DMORIENT_PORTRAIT)) {
            kLog.Error(L"DrvUpdateUISetting() failed.");
        }
    }
    OPTITEM* form = FindDMPubOptItem(*ui_.pOEMCUIPParam, DMPUB_FORMNAME);
    // A user-defined size has the id DMPAPER_USER and is not selected in UNIDRV's form item.
    if (form && changedForm_ && label_.dmPaperSize < DMPAPER_USER) {
        form->Flags |= OPTIF_CHANGED;
        ChangeForm(*form, ui_, *changedForm_);
    }
}

void PaperSettings::CopyToPublicDevmode() {
    publicDm_.dmPaperSize = static_cast<short>(label_.dmPaperSize);
    publicDm_.dmOrientation = label_.dmOrientation;
    SetSize(publicDm_, Size());
}

}  // namespace zt
