/*
 * Builds the page on which the barcode fonts are set up, with a tab each for the 1D codes, the 2D
 * codes and the corrections, and one more if the command font is installed. The symbology tabs
 * work on the barcode tables in the sheet's record, the corrections tab on bits of the job's
 * devmode. Storing the page therefore has two parts, the devmode and the tables.
 */
#include "fontpages/barcodes/barcode_page.h"

#include "fontpages/barcodes/command_font_tab.h"
#include "fontpages/barcodes/symbology_tab.h"
#include "model/devmode_store.h"
#include "model/installed_fonts.h"
#include "resources/dialogs/barcode_page.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kBarcodePageLog;

// A bit of dwFlags.
struct BarcodeSwitch {
    int labelId;
    Text label;
    int list;
    DWORD bit;
    Text whenClear;
    Text whenSet;
};

// Each row ties one bit to its label and list. With BARCODE_FNC1_ENDE clear, for example, the
// third list shows AppendNothing, and with it set AppendFnc1.
constexpr BarcodeSwitch kCorrections[] = {
    {IDC_LABEL_1, Text::FormatCorrection, IDC_COMBO_DATEN_1, BARCODE_AUTOCORR, Text::Off, Text::On},
    {IDC_LABEL_2, Text::Desegmentation, IDC_COMBO_DATEN_2, BARCODE_DESEGMENT, Text::Off, Text::On},
    {IDC_LABEL_3, Text::BarcodeEnd, IDC_COMBO_DATEN_3, BARCODE_FNC1_ENDE, Text::AppendNothing, Text::AppendFnc1},
    {IDC_LABEL_4, Text::EndDetection1D, IDC_COMBO_DATEN_4, BARCODE_ENDE_CRLF, Text::EndByOtherFont,
     Text::EndBySpaceOrCrLf},
    {IDC_LABEL_5, Text::BarcodeSeparation, IDC_COMBO_DATEN_5, BARCODE_SPLITKORR, Text::DoNotCorrect,
     Text::CorrectForWideLabels},
};

class CorrectionsTab : public JobTab {
public:
    using JobTab::JobTab;

private:
    void Describe() override {
        for (const BarcodeSwitch& row : kCorrections) {
            // Apart from its list, so that it stays legible without the right to make changes.
            Add(StaticRow{.captions = {{row.labelId, row.label}}});
            // The text for the clear bit has to come first, as the list position stands for the
            // state of the bit.
            Add(ChoiceRow{
                .list = row.list, .value = Flag(dm.dwFlags, row.bit), .choices = {row.whenClear, row.whenSet}});
        }
    }
};

class BarcodePage : public JobPage {
public:
    BarcodePage(HWND window, DOCUMENT_UI& ui)
        : JobPage(window, ui, {.log = kLog, .right = DOKUMENTE_VERWALTEN, .rebuildsOnActivation = false}) {
        // The edits are named by row number. The longer list for the 2D codes matches the rows
        // that the ITF symbologies fill: 1, 5 and 6, and a second edit.
        const NeedsResolution needs1D{.edits = {IDC_PARAMETER_EDIT(1)}};
        const NeedsResolution needs2D{
            .edits = {IDC_PARAMETER_EDIT(1), IDC_PARAMETER_EDIT(5), IDC_PARAMETER_EDIT(6), IDC_PARAMETER_SECOND_EDIT},
            .toCollect = true};

        // The symbologies refer to the fields of ui.barcodes and hold no copies, so `ui` has to
        // outlive the page.
        AddTab<SymbologyTab>({.number = 1, .caption = Text::Tab1DCodes, .helpContext = 81}, *this,
                             Symbologies1D(ui.barcodes.codes1D), needs1D);
        // The master unit serves as the resolution from which the ITF minimums are worked out.
        AddTab<SymbologyTab>({.number = 2, .caption = Text::Tab2DCodes, .helpContext = 82}, *this,
                             Symbologies2D(ui.barcodes.codes2D, dm.FixedData.wMasterUnit, ui.dwDocFeatures), needs2D);
        AddTab<CorrectionsTab>({.number = 3, .caption = Text::TabCorrections, .helpContext = 84}, *this);
        // The optional tab has the last number, so the others keep theirs when it is absent.
        if (IsCommandFontInstalled()) {
            AddTab<CommandFontTab>({.number = 4, .caption = Text::TabZtplCodes, .helpContext = 83}, *this);
        }
    }

private:
    // The devmode's result is kept in a variable so that the barcode tables are saved even if
    // storing the devmode failed. Success needs both.
    bool Store() override {
        const bool devmodeStored = JobPage::Store();
        return SaveBarcodeSettings(ui.PrinterName(), ui.Printer(), ui.barcodes) && devmodeStored;
    }
};

}  // namespace

LONG_PTR AddBarcodePage(const PROPSHEETUI_INFO& info, DOCUMENT_UI& ui) {
    return AddJobPage<BarcodePage>(info, ui, {IDD_BARCODES, Text::TitleBarcodes, L"AddBarcodePage"});
}

}  // namespace zt
