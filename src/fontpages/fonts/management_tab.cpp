/*
 * Describes the tab's rows and binds each to a devmode value. What the printer has is asked once
 * per description, while the selection in a "use" list is read whenever a dependent row checks
 * whether it is enabled. Choosing not to use a kind of font therefore disables its other settings
 * without describing the tab again.
 */
#include "fontpages/fonts/management_tab.h"

#include "fontpages/fonts/code_pages.h"
#include "model/installed_fonts.h"
#include "model/printer_fonts.h"
#include "resources/control_ids.h"

namespace zt {
namespace {

constexpr int kUseVectorFontsList = IDC_COMBO_DATEN_2;
constexpr int kUseBitmapFontsList = IDC_COMBO_DATEN_4;
constexpr int kZoomXEdit = IDC_EDIT_OPTIONEN_6;
// The place of Text::DoNotUse, counted from 0, in the choices of both "use" lists. Reordering them
// would turn the dependent rows' conditions around.
constexpr LONG kDoNotUse = 1;

constexpr Limits kBitmapZoom{.min = 0, .max = 9};
// In hundredths of a millimetre, so from 0.01 mm to 10 mm.
constexpr Limits kBitmapSpacing{.min = 1, .max = 1000};

}  // namespace

void ManagementTab::Describe() {
    Add(ChoiceRow{.label = {IDC_LABEL_1, Text::Codepage},
                  .list = IDC_COMBO_DATEN_1,
                  .value = CodepageChoice(dm),
                  .choices = CodepageList(ui.dwDocFeatures, ui.SuppFeatures[FEATURE_INTERFACE])});
    DescribeVectorFonts();
    DescribeBitmapFonts();
    DescribeCorrections();
}

void ManagementTab::DescribeVectorFonts() {
    // With DOC_FEATURE_CALIBRATE the printer is not asked about vector fonts at all, and both rows
    // are disabled.
    const bool present = !ui.HasFeature(DOC_FEATURE_CALIBRATE) && HasVectorFonts(ui.Printer());
    Add(ChoiceRow{.label = {IDC_LABEL_2, Text::VectorFont},
                  .list = kUseVectorFontsList,
                  .value = dm.wTTFverwenden,
                  .choices = {Text::Use, Text::DoNotUse},
                  .enabled = present});
    // Needs the font as well as its use. A list without a selection does not equal kDoNotUse and
    // so counts as used.
    Add(ChoiceRow{.label = {IDC_LABEL_3, Text::VectorFontInverse},
                  .list = IDC_COMBO_DATEN_3,
                  .value = dm.wTTFinvers,
                  .choices = {Text::PrintNormal, Text::PrintInverse},
                  .enabled = [this, present] { return present && Chosen(kUseVectorFontsList) != kDoNotUse; }});
}

void ManagementTab::DescribeBitmapFonts() {
    // Only whether there is an answer matters here, not which fonts it names.
    const bool present = GetSupportedBitmapFonts(ui.Printer()).has_value();
    // Captures `present` by value, since the rows call their copies after this method has
    // returned.
    const auto used = [this, present] { return present && Chosen(kUseBitmapFontsList) != kDoNotUse; };
    Add(ChoiceRow{.label = {IDC_LABEL_4, Text::BitmapFont},
                  .list = kUseBitmapFontsList,
                  .value = dm.wBMPverwenden,
                  .choices = {Text::Use, Text::DoNotUse},
                  .enabled = present});
    Add(ChoiceRow{.label = {IDC_LABEL_5, Text::BitmapFontInverse},
                  .list = IDC_COMBO_DATEN_5,
                  .value = dm.wBMPinvers,
                  .choices = {Text::PrintNormal, Text::PrintInverse},
                  .enabled = used});
    Add(NumberRow{.label = {IDC_LABEL_6, Text::BitmapZoom},
                  .edit = kZoomXEdit,
                  .value = dm.wBitmapFontZoom,
                  .limits = kBitmapZoom,
                  .enabled = used});
    // Has no label because it is the second number beside the horizontal zoom.
    Add(NumberRow{.edit = IDC_EDIT_OPTIONEN_52, .value = dm.wBitmapFontZoomY, .limits = kBitmapZoom, .enabled = used});
    Add(NumberRow{.label = {IDC_LABEL_7, Text::BitmapSpacing},
                  .edit = IDC_EDIT_OPTIONEN_7,
                  .unit = {IDC_UNIT_7, L"1/100 mm"},
                  .value = dm.wBitmapFontAbstand,
                  .limits = kBitmapSpacing,
                  .enabled = used,
                  .checks = std::vector{kZoomXEdit}});
}

void ManagementTab::DescribeCorrections() {
    Add(ChoiceRow{.label = {IDC_LABEL_8, Text::AlwaysDesegment},
                  .list = IDC_COMBO_DATEN_8,
                  .value = dm.wDesegmentieren,
                  .choices = {Text::No, Text::Yes}});
    Add(ChoiceRow{.label = {IDC_LABEL_9, Text::DotNetCorrection},
                  .list = IDC_COMBO_DATEN_9,
                  .value = dm.wNETKorrektur,
                  .choices = {Text::No, Text::Yes}});
    // This setting is a single bit of dwFlags, hence Flag instead of the whole member.
    Add(ChoiceRow{.label = {IDC_LABEL_10, Text::FontSeparation},
                  .list = IDC_COMBO_DATEN_10,
                  .value = Flag(dm.dwFlags, FONT_SPLITKORR),
                  .choices = {Text::DoNotCorrect, Text::CorrectForWideLabels}});
}

}  // namespace zt
