/*
 * Builds the dispenser's view, in which the applicator's stored mode has a say. DeviceTab first
 * has the stored mode settled and then asks for the list of modes, so a photocell mode ruled out
 * by an active applicator is already "Off" when the list looks for its entry. Feature flags decide
 * which modes are offered and which values are shown.
 */
#include "jobpages/devices/device_tabs.h"
#include "resources/control_ids.h"

namespace zt {
namespace {

// The dispenser's own modes, between the I/O modes.
enum PhotocellMode : LONG { kPhotocell = 2, kPhotocellContinuous = 4 };

}  // namespace

DispenserTab::DispenserTab(JobPage& page)
    : DeviceTab(page, kDispenser, page.dm.dispenser_dwMode, kDispenserModeNotSet) {}

// An active applicator takes the label itself, so the dispensing photocell has nothing to see.
Choices DispenserTab::Modes() const {
    // The third member of an entry tells whether it is offered. Values are given explicitly, so
    // leaving entries out does not shift the others.
    const bool ioStatic = Features() & DISPENSERFLAG_IO_STATIC;
    const bool ioDynamic = Features() & DISPENSERFLAG_IO_DYNAMIC;
    const bool photocell = (Features() & DISPENSERFLAG_PHOTOCELL) && dm.applicator_dwMode == kOff;
    return {{Text::Off, kOff},
            {Text::IoStatic, kIoStatic, ioStatic},
            {Text::DispenserPhotocell, kPhotocell, photocell},
            {Text::IoStaticContinuous, kIoStaticContinuous, ioStatic},
            {Text::DispenserPhotocellContinuous, kPhotocellContinuous, photocell},
            {Text::IoDynamic, kIoDynamic, ioDynamic},
            {Text::IoDynamicContinuous, kIoDynamicContinuous, ioDynamic}};
}

// A photocell mode, which the list does not offer while the applicator is active, becomes "Off".
void DispenserTab::SettleMode() {
    // Changes the devmode itself, which the mode row reads through its field. Only the applicator
    // is considered: a photocell mode whose feature flag is absent stays as stored.
    const bool byPhotocell = dm.dispenser_dwMode == kPhotocell || dm.dispenser_dwMode == kPhotocellContinuous;
    if (byPhotocell && dm.applicator_dwMode != kOff) dm.dispenser_dwMode = kOff;
}

// Only the label of the photocell level gets more room; the others keep the width that the device
// views share.
int DispenserTab::LabelWidth(int label) const {
    constexpr int kLevelLabelWidth = 100;
    return label == IDC_LABEL_2 ? kLevelLabelWidth : DeviceTab::LabelWidth(label);
}

void DispenserTab::DescribeValues() {
    // Without any feature flag this row is hidden, while the level row below then remains.
    Add(NumberRow{.label = {IDC_LABEL_1, Text::Offset},
                  .edit = IDC_EDIT_OPTIONEN_1,
                  .unit = {IDC_UNIT_1, L"mm"},
                  .value = dm.dispenser_dwOffset,
                  .format = NumberFormat::Tenths,
                  .limits = ui.dispenserLimits.Of(&DispenserParam::Offset),
                  .shown = Features() != 0 && !(Features() & DISPENSERFLAG_NO_OFFSET),
                  .editEnabled = [this] {
                      // The offset is open in the photocell and dynamic I/O modes; off and the
                      // static I/O modes leave it closed.
                      return ModeIsAmong({kPhotocell, kPhotocellContinuous, kIoDynamic, kIoDynamicContinuous});
                  }});
    Add(NumberRow{.label = {IDC_LABEL_2, Text::DispenserLevel},
                  .edit = IDC_EDIT_OPTIONEN_2,
                  .unit = {IDC_UNIT_2, L"V"},
                  .value = dm.dispenser_dwPhotocellLevel,
                  .format = NumberFormat::Tenths,
                  .limits = ui.dispenserLimits.Of(&DispenserParam::Level),
                  .shown = !(Features() & DISPENSERFLAG_NO_LEVEL)});
    CloseUpRows(kPlaceBelowModeRow);
}

}  // namespace zt
