#include "printerpages/service/service_page.h"

#include "model/installed_fonts.h"
#include "printerpages/service/commands_tab.h"
#include "printerpages/service/settings_tab.h"
#include "resources/control_ids.h"
#include "support/log_modules.h"

namespace zt {
namespace {

// A choice of language takes effect at once, but rewrites only the tab's labels and the list of commands; the rest of
// the sheet follows as it is shown again.
class LanguageTab : public PrinterTab {
public:
    LanguageTab(PrinterPage& page, const CommandsTab& commands) : PrinterTab(page), commands_(commands) {}

private:
    static constexpr int kModeList = IDC_COMBO_DATEN_1;
    static constexpr LONG kAutomatic = 0;

    void Describe() override {
        Add(ChoiceRow{.label = {IDC_LABEL_1, Text::LanguageSelection},
                      .list = kModeList,
                      .value = param.prnInterface.dwSprachModus,
                      .choices = {Text::Automatic, Text::Manual}});
        Add(ChoiceRow{
            .label = {IDC_LABEL_2, Text::Language},
            .list = IDC_COMBO_DATEN_2,
            .value = param.prnInterface.dwSprache,
            .choices = {Text::LanguageGerman, Text::LanguageEnglish, ShownWhileStored(L"Español", kLanguageSpanish),
                        ShownWhileStored(L"Français", kLanguageFrench)},
            .enabled = [this] { return Chosen(kModeList) != kAutomatic; },
            .onChoice =
                [this](LONG dwSprache) {
                    ui.dwSprachOffset = OffsetOfLanguage(dwSprache);
                    commands_.DruckerbefehleListeFuellen();
                }});
    }

    // These languages come with a description or a settings file. The list would be blank without their names.
    Choice ShownWhileStored(const wchar_t* name, DWORD dwSprache) const {
        return {name, static_cast<LONG>(dwSprache), param.prnInterface.dwSprache == dwSprache};
    }

    void Collect() override {
        PrinterTab::Collect();
        ui.dwSprachOffset = ChosenLanguage(param.prnInterface.dwSprachModus, param.prnInterface.dwSprache);
    }

    const CommandsTab& commands_;
};

class ServicePage : public PrinterPage {
public:
    ServicePage(HWND window, DEVICE_OPTIONS_UI& context)
        : PrinterPage(
              window, context,
              {.log = kServicePageLog, .dwAnzeigeMode = context.pPrinterUI->param.prnInterface.wServiceAnzeigeMode}) {
        if (IsDebugFileOpen()) kServicePageLog(L"ServiceProc() bZTPLgefunden: %d ", IsCommandFontInstalled());
        AddTab<SettingsTab>({.number = 1, .caption = Text::TabSettings, .helpContext = 52}, *this);
        commands_ = &AddTab<CommandsTab>({.number = 2, .caption = Text::TabPrinterCommands, .helpContext = 53}, *this);
        AddTab<LanguageTab>({.number = 3, .caption = Text::TabLanguage, .helpContext = 54}, *this, *commands_);
        commands_->DruckerbefehleListeFuellen();
    }

private:
    void OnActivated() override { commands_->DruckerbefehleListeFuellen(); }

    const CommandsTab* commands_;
};

}  // namespace

LONG_PTR AddServicePage(const PROPSHEETUI_INFO& info, DEVICE_OPTIONS_UI& context) {
    kServicePageLog(L"AddServicePage() dwBerechtigung: %d ", context.pPrinterUI->dwBerechtigung);
    return AddPrinterPage<ServicePage>(info, context, {IDD_SERVICE, Text::TitleService, L"AddServicePage"});
}

}  // namespace zt
