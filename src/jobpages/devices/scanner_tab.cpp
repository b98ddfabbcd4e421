/*
 * Builds the scanner's view, with its six number rows taken from a table. Each table entry ties a
 * label to a devmode field, its limits and its format, and a loop turns the entries into rows. The
 * delay and timeout are closed while scanning takes place during the print, which is read from the
 * scan list as it stands.
 */
#include "jobpages/devices/device_tabs.h"
#include "resources/control_ids.h"

namespace zt {
namespace {

// First entry of the scan list, counted from 0.
constexpr LONG kScanDuringPrint = 0;

// One number row. Pointers to members let the table be constant, as the devmode and the limits are
// known only when the view is described.
struct ScannerValue {
    Text label;
    DWORD ZT_DEVMODE::* field;
    DWORD ScannerParam::* limits;
    NumberFormat format;
    const wchar_t* unit;  // none for a count of labels
    // Closes the row while the scan list stands at scanning during the print.
    bool notDuringPrint;
};

// In the order of the template's rows.
constexpr ScannerValue kValues[] = {
    {Text::NonReadables, &ZT_DEVMODE::scanner_dwNoReads, &ScannerParam::NoReads, NumberFormat::Whole, nullptr, false},
    {Text::FeedingLabels, &ZT_DEVMODE::scanner_dwFeedLabels, &ScannerParam::FeedLabels, NumberFormat::Whole, nullptr,
     false},
    {Text::ScanDelay, &ZT_DEVMODE::scanner_dwDelay, &ScannerParam::Delay, NumberFormat::Tens, L"ms", true},
    {Text::ScanTimeout, &ZT_DEVMODE::scanner_dwTimeout, &ScannerParam::Timeout, NumberFormat::Tens, L"ms", true},
    {Text::ScanOffset, &ZT_DEVMODE::scanner_dwOffset, &ScannerParam::Offset, NumberFormat::Tenths, L"mm", false},
    {Text::ScanLength, &ZT_DEVMODE::scanner_dwLength, &ScannerParam::Lenght, NumberFormat::Tenths, L"mm", false},
};

}  // namespace

ScannerTab::ScannerTab(JobPage& page) : DeviceTab(page, kScanner, page.dm.scanner_dwMode, kScannerModeNotSet) {}

// The entries carry no values, so their order is what ties them to the stored mode.
Choices ScannerTab::Modes() const {
    return {Text::Off, Text::ScanCompareEach, Text::ScanReadability, Text::ScanGraphicReadability,
            Text::ScanCompareMarked};
}

void ScannerTab::DescribeValues() {
    Add(ChoiceRow{.label = {IDC_LABEL_ANSTEUERUNG, Text::Scan},
                  .list = IDC_COMBO_ANSTEUERUNG,
                  .value = dm.scanner_dwScan,
                  .choices = {Text::ScanDuringPrint, Text::ScanAfterPrint}});
    // The row number is added to the first label, edit and unit id, so these ids must be
    // consecutive and in the order of the table. The third entry, the scan delay, gets each first
    // id plus 2.
    for (int row = 0; const ScannerValue& value : kValues) {
        // An entry without a unit gets an empty caption, and its limits are worded in pieces.
        Add(NumberRow{.label = {IDC_LABEL_1 + row, value.label},
                      .edit = IDC_EDIT_OPTIONEN_1 + row,
                      .unit = value.unit ? Caption{IDC_UNIT_1 + row, value.unit} : Caption{},
                      .value = dm.*value.field,
                      .format = value.format,
                      .limits = ui.scannerLimits.Of(value.limits),
                      .limitUnit = value.unit ? Wording(value.unit) : Text::Pieces,
                      .shown = Features() & SCANNERFLAG_MODE,
                      // A stored scan that the list does not offer leaves no entry chosen, and the row open.
                      .enabled = [this, &value] {
                          // The captured reference stays valid after the loop because it refers to
                          // an element of the constant table, not to a copy.
                          return !value.notDuringPrint || Chosen(IDC_COMBO_ANSTEUERUNG) != kScanDuringPrint;
                      }});
        // The range loop advances only the entry, so the row number is counted here.
        ++row;
    }
    // Label 7 follows the six rows of the table; a longer table would run into it.
    Add(ChoiceRow{.label = {IDC_LABEL_7, Text::ScannerPort},
                  .list = IDC_COMBO_DATEN_7,
                  .value = dm.scanner_dwPort,
                  .choices = {Choice(L"COM1"), Choice(L"COM2")},
                  .shown = Features() & SCANNERFLAG_PORTS_2});
}

}  // namespace zt
