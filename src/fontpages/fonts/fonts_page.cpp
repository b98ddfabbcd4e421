/*
 * Puts the fonts page together from its tabs and extends how it is stored. The constructor decides
 * once, by the command font and the document features, which tabs exist and which button opens the
 * substitutions. Store adds a second step that hands the code page on.
 */
#include "fontpages/fonts/fonts_page.h"

#include "fontpages/fonts/inline_commands_tab.h"
#include "fontpages/fonts/management_tab.h"
#include "fontpages/fonts/substitution_tab.h"
#include "fontpages/fonts/variables_tab.h"
#include "model/etiquor_param.h"
#include "model/installed_fonts.h"
#include "model/printer_param_store.h"
#include "resources/control_ids.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kFontsPageLog;

class FontsPage : public JobPage {
public:
    FontsPage(HWND window, DOCUMENT_UI& ui) : JobPage(window, ui, {.log = kLog, .right = DOKUMENTE_VERWALTEN}) {
        AddTab<ManagementTab>({.number = 1, .caption = Text::TabManagement, .helpContext = 91}, *this);
        AddTab<VariablesTab>({.number = 2, .caption = Text::TabVariables, .helpContext = 92}, *this);

        const bool bZTPLgefunden = IsCommandFontInstalled();
        if (bZTPLgefunden) {
            AddTab<InlineCommandsTab>({.number = 3, .caption = Text::TabZtplCommands, .helpContext = 93}, *this);
        } else {
            // Whichever button opens the substitutions, it leaves no gap.
            dialog.Move(IDC_TABSCHALTER_4, dialog.BoxOf(IDC_TABSCHALTER_3));
        }

        // The third button is free only without the command font. With that font installed, the
        // substitutions use the fourth button, and DOC_FEATURE_CALIBRATE leaves them out
        // altogether.
        const bool onThirdButton = !bZTPLgefunden && ui.HasFeature(DOC_FEATURE_EXTENDED | DOC_FEATURE_ZTPL_TAB);
        if (onThirdButton || !ui.HasFeature(DOC_FEATURE_CALIBRATE)) {
            AddTab<SubstitutionTab>({.number = 4,
                                     .caption = Text::TabSubstitution,
                                     .helpContext = 94,
                                     .buttonId = onThirdButton ? IDC_TABSCHALTER_3 : IDC_TABSCHALTER_4},
                                    *this);
        }
    }

private:
    // The label software is told the code page only once the devmode holds it.
    bool Store() override {
        // If the base class fails to store, the record is not touched; if the record fails, the
        // page's Store fails too.
        return JobPage::Store() && ChangeEtiquorParam(ui.Printer(), ui.PrinterName(), [this](ETIQUOR_PARAM& record) {
                   // wCodepage holds the list's own number, such as 11 for the entry named
                   // Codepage1250, so it is translated first.
                   record.dwCodepage = GetWindowsCodepage(dm.wCodepage);
               });
    }
};

}  // namespace

LONG_PTR AddFontInfoPage(const PROPSHEETUI_INFO& info, DOCUMENT_UI& ui) {
    return AddJobPage<FontsPage>(info, ui, {IDD_FONTS, Text::TitleFonts, L"AddFontInfoPage"});
}

}  // namespace zt
