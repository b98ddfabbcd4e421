/*
 * Shows the explanation of the inline commands as one row of fixed captions, followed by the tab's
 * only setting, bound to wKurzbefehlKorrektur.
 */
#include "fontpages/fonts/inline_commands_tab.h"

#include "resources/dialogs/fonts_page.h"

namespace zt {

void InlineCommandsTab::Describe() {
    // The entries with an id alone get no text here. They are listed so that they belong to the
    // row, whose enabled state depends on whether the page may be changed.
    Add(StaticRow{.captions = {{IDC_INLINE_HEADING, Text::InlineHeading},
                               {IDC_INLINE_TYPE, Text::InlineType},
                               {IDC_INLINE_ID, Text::InlineId},
                               {.id = IDC_INLINE_RULE},
                               {IDC_INLINE_FORMATTING, Text::InlineFormatting},
                               {IDC_INLINE_FORMATTING_SYNTAX, Text::InlineFormattingSyntax},
                               {IDC_INLINE_COMMANDS, Text::InlineCommands},
                               {IDC_INLINE_COMMANDS_SYNTAX, Text::InlineCommandsSyntax},
                               {IDC_INLINE_BARCODES, Text::InlineBarcodes},
                               {IDC_INLINE_BARCODES_SYNTAX, Text::InlineBarcodesSyntax},
                               {IDC_INLINE_DIRECT, Text::InlineDirectCommands},
                               {.id = IDC_INLINE_DIRECT_SYNTAX_1},
                               {.id = IDC_INLINE_DIRECT_SYNTAX_2},
                               {IDC_INLINE_NOTE, Text::NoteCommandFont}},
                  .enabled = page.MayChange()});
    // The choices have no values of their own, so their order matters to what is stored.
    Add(ChoiceRow{.label = {IDC_LABEL_6, Text::CommandSeparation},
                  .list = IDC_COMBO_DATEN_6,
                  .value = dm.wKurzbefehlKorrektur,
                  .choices = {Text::DoNotCorrect, Text::CorrectForWideLabels}});
}

}  // namespace zt
