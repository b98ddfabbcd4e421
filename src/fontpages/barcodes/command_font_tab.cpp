/*
 * Describes the tab for barcodes that are written as commands in a special font. It shows a table
 * of sample syntax and then the lists for datum point, rotation, end and end detection, which are
 * bound to fields of the job's devmode. The last two lists share the field dwBarcodeEnde, so each
 * may change no bits but its own.
 */
#include "fontpages/barcodes/command_font_tab.h"

#include "fontpages/barcodes/symbology.h"
#include "resources/dialogs/barcode_page.h"

namespace zt {
namespace {

// The bit of what is appended to a barcode, or 0. Where both are set, CR LF counts.
Field Appendix(DWORD& dwBarcodeEnde) {
    // Both functions keep a reference to the devmode's field, so the field has to live as long as
    // the returned Field.
    const auto get = [&dwBarcodeEnde] {
        return dwBarcodeEnde & BEFEHL_ENDE_CRLF ? BEFEHL_ENDE_CRLF : dwBarcodeEnde & BEFEHL_ENDE_FNC1;
    };
    // Clears both bits before setting the chosen one, so the two are not left set together.
    // Choosing FNC1 while CR LF is set leaves FNC1 alone, and choosing nothing passes 0 and clears
    // both. The remaining bits, such as the one for end detection, are kept.
    const auto set = [&dwBarcodeEnde](LONG bit) {
        dwBarcodeEnde = (dwBarcodeEnde & ~(BEFEHL_ENDE_CRLF | BEFEHL_ENDE_FNC1)) | bit;
    };
    return {get, set};
}

}  // namespace

void CommandFontTab::Describe() {
    DescribeSyntaxTable();
    Add(ChoiceRow{.label = {IDC_LABEL_BEFEHL_DATUM, Text::DatumPoint},
                  .list = IDC_COMBO_BEFEHL_DATUM,
                  .value = dm.wBefehlFusspunkt,
                  .choices = DatumPoints()});
    Add(ChoiceRow{.label = {IDC_LABEL_BEFEHL_ROTATION, Text::Rotation},
                  .list = IDC_COMBO_BEFEHL_ROTATION,
                  .value = dm.wBefehlDrehung,
                  .choices = Rotations()});
    // The choices carry the bits themselves as values, not list positions, because Appendix puts
    // the value straight into the field. A new choice needs a bit that Appendix also clears.
    Add(ChoiceRow{
        .label = {IDC_LABEL_BEFEHL_END, Text::BarcodeEnd},
        .list = IDC_COMBO_BEFEHL_END,
        .value = Appendix(dm.dwBarcodeEnde),
        .choices = {
            {Text::AppendNothing, 0}, {Text::AppendCrLf, BEFEHL_ENDE_CRLF}, {Text::AppendFnc1, BEFEHL_ENDE_FNC1}}});
    // The other user of dwBarcodeEnde. It goes through Flag, with the text for the clear bit
    // first.
    Add(ChoiceRow{.label = {IDC_LABEL_BEFEHL_DETECTION, Text::EndDetection},
                  .list = IDC_COMBO_BEFEHL_DETECTION,
                  .value = Flag(dm.dwBarcodeEnde, BEFEHL_ENDEKENNUNG),
                  .choices = {Text::EndByOtherFont, Text::EndBySpaceOrCrLf}});
    Add(StaticRow{.captions = {{IDC_BARCODE_NOTE, Text::NoteCommandFont}}});
}

// Each sample pairs the control for the symbology's name with the control and text for its syntax.
// To add one, extend this table; the loop below needs no change.
void CommandFontTab::DescribeSyntaxTable() {
    constexpr struct {
        int nameId;
        int syntaxId;
        Text syntax;
    } kExamples[] = {
        {IDC_NAME_PDF417, IDC_SYNTAX_PDF417, Text::SyntaxPdf417},
        {IDC_NAME_MAXICODE, IDC_SYNTAX_MAXICODE, Text::SyntaxMaxicode},
        {IDC_NAME_DATAMATRIX, IDC_SYNTAX_DATAMATRIX, Text::SyntaxDataMatrix},
        {IDC_NAME_QR, IDC_SYNTAX_QR, Text::SyntaxQrCode},
        {IDC_NAME_GS1, IDC_SYNTAX_GS1, Text::SyntaxGs1},
        {IDC_NAME_ITF14, IDC_SYNTAX_ITF14, Text::SyntaxItf14},
        {IDC_NAME_CODE39, IDC_SYNTAX_CODE39, Text::SyntaxCode39},
    };

    Add(StaticRow{.captions = {{IDC_HEADING_NAME, Text::HeadingName},
                               {IDC_HEADING_ID, Text::HeadingId},
                               {.id = IDC_SYNTAX_LINE}}});
    // The name is listed by its id alone, without a text. The samples are enabled only for a user
    // who may make changes, unlike the remarks below.
    for (const auto& [nameId, syntaxId, syntax] : kExamples) {
        Add(StaticRow{.captions = {{.id = nameId}, {syntaxId, syntax}}, .enabled = page.MayChange()});
    }
    // The remarks are always grey.
    Add(StaticRow{.captions = {{IDC_HEADING_REMARK, Text::HeadingNote},
                               {IDC_REMARK_QR, Text::RemarkAlternativeParameter},
                               {IDC_REMARK_GS1, Text::RemarkComposite},
                               {IDC_REMARK_ITF14, Text::Remark1DWithBorder},
                               {IDC_REMARK_CODE39, Text::Remark1DSample}},
                  .enabled = false});
}

}  // namespace zt
