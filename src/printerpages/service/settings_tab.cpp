#include "printerpages/service/settings_tab.h"

#include <commdlg.h>

#include "model/driver_paths.h"
#include "model/settings_export.h"
#include "model/settings_store.h"
#include "pagekit/shell.h"
#include "platform/file.h"
#include "resources/dialogs/service_page.h"
#include "support/log_modules.h"

namespace zt {
namespace {

FileRequest SettingsFileRequest(const std::wstring& proposal, const std::wstring& folder) {
    return {.filterName = L"Driver setting (*.xml)",
            .extension = L"xml",
            .proposal = proposal,
            .folder = folder,
            .flags = OFN_READONLY | OFN_FILEMUSTEXIST};
}

Wording NoteOnValidity(const ZT_DEVMODE& dm) {
    const Validity validity = ValidityOf(dm.szPassword);
    if (validity == Validity::Current) return {};
    return validity == Validity::Outdated ? Text::NoteDevmodeOutdated : Text::NoteDevmodeInvalid;
}

}  // namespace

void SettingsTab::Describe() {
    const auto stored = ReadStoredRecord<ZT_DEVMODE>({}, REG_KEY_PRIVATE_DEVMODE, ui.Printer());
    const bool ownedByServer = stored && IsConnection(ui.PrinterName());
    Wording note;
    if (stored) note = ownedByServer ? Text::NoteClientServer : NoteOnValidity(*stored);

    Add(StaticRow{.captions = {{IDC_LABEL_1, Text::DriverReset}, {IDC_LABEL_2, Text::DriverSettings}},
                  .enabled = page.MayChange()});
    Add(ButtonRow{.button = {IDC_LOAD_DEFAULTS, Text::LoadDefaultValues}, .enabled = !ownedByServer, .onClick = [this] {
                      LoadDefaultValues();
                  }});
    Add(ButtonRow{.button = {.id = IDC_EXPORT}, .enabled = !ownedByServer, .onClick = [this] { Export(); }});
    Add(ButtonRow{.button = {.id = IDC_IMPORT}, .enabled = !ownedByServer, .onClick = [this] { Import(); }});
    Add(StaticRow{.captions = {{.id = IDC_NOTE_ICON}, {IDC_NOTE_2, note}}, .shown = static_cast<bool>(note)});
}

void SettingsTab::LoadDefaultValues() const {
    const XmlFile description = OpenXML(ui.Printer());
    if (!CheckFile(description, Text::DescriptionUnusable)) return;
    const std::wstring question = Format(Say(Text::AskOverwriteSettings).c_str(), Say(Text::Default));
    if (!Confirm(question, Text::CaptionDeviceSettings, MB_ICONEXCLAMATION)) return;
    ReplaceSettingsAndClose(description, SettingsSource::ModelDefaults, Text::CaptionDeviceSettings);
}

void SettingsTab::Export() const {
    const std::wstring proposal = GetMyDocDriverDirectory(ui.Printer(), DocumentsFolder::Model) + L".xml";
    const auto path = ChooseFileToSave(dialog.Window(), SettingsFileRequest(proposal, proposal));
    if (!path) return;
    if (PathExists(*path) &&
        !Confirm(FixedText::AskOverwriteSettingsFile, L"Printer driver settings", MB_ICONWARNING)) {
        return;
    }
    const ExportSource source{ui.Printer(), ui.PrinterName(), context.SuppFeatures, context.deviceOptions, param};
    if (!SaveSettingsXML(source, *path)) page.ShowMessage(Text::ExportFailed, Text::Error, MB_ICONERROR);
}

void SettingsTab::Import() const {
    const std::wstring proposal = GetDriverPath(ui.Printer(), DriverPath::ModelName) + L".xml";
    const std::wstring folder = GetMyDocDriverDirectory(ui.Printer(), DocumentsFolder::Driver);
    const auto path = ChooseFileToOpen(dialog.Window(), SettingsFileRequest(proposal, folder));
    if (!path) return;
    const XmlFile xml = OpenXML(*path);
    if (!CheckFile(xml, Text::SettingsFileUnusable) || !IsMeantForThisModel(xml)) return;
    ReplaceSettingsAndClose(xml, SettingsSource::SettingsFile, Text::CaptionImport);
}

bool SettingsTab::Confirm(const Wording& question, const Wording& caption, UINT icon) const {
    return page.ShowMessage(question, caption, MB_YESNO | icon) == IDYES;
}

bool SettingsTab::CheckFile(const XmlFile& xml, Text complaint) const {
    if (IsUsableSettingsFile(xml)) return true;
    kServicePageLog(L"ServiceProc(ERROR) dwRetVal: %d", xml.IsOpen() ? XmlStatus::NoRoot : XmlStatus::NoFile);
    page.ShowMessage(complaint, Text::Error, MB_ICONERROR);
    return false;
}

// When the names differ, the user decides.
bool SettingsTab::IsMeantForThisModel(const XmlFile& xml) const {
    const XmlValue device = xml.ReadXML(L"Printer", L"DeviceName");
    const auto model = GetPrinterModel(ui.Printer());
    if (!device || !model || Contains(*model, device.text)) return true;
    const std::wstring question = Format(Say(Text::AskImportOtherModel).c_str(), device.text, *model);
    return Confirm(question, Text::CaptionImport, MB_ICONQUESTION);
}

void SettingsTab::ReplaceSettingsAndClose(const XmlFile& xml, SettingsSource source, Text caption) const {
    const WorkingDevmode working{ui.pOEMCUIPParam->pPublicDM, static_cast<ZT_DEVMODE*>(ui.pOEMCUIPParam->pOEMDM)};
    if (!ReplaceAllSettings(ui.Printer(), ui.PrinterName(), xml, source, ui.dwSprachOffset, working)) {
        page.ShowMessage(Text::SaveFailed, Text::Error, MB_ICONERROR);
        return;
    }
    page.ShowMessage(Text::WindowWillClose, caption, MB_ICONINFORMATION);
    // The pages still hold the earlier settings, which an Apply would store again.
    PropSheet_PressButton(GetParent(dialog.Window()), PSBTN_CANCEL);
}

}  // namespace zt
