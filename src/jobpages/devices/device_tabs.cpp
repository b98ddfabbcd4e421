/*
 * Settles the stored mode, then adds the mode row, the rows of the derived view and the limit
 * line, in that order.
 */
#include "jobpages/devices/device_tabs.h"

#include <algorithm>

#include "resources/control_ids.h"

namespace zt {

void DeviceTab::Describe() {
    SettleMode();
    Add(ChoiceRow{.label = {IDC_LABEL_BETRIEBSART, Text::Mode},
                  .list = IDC_COMBO_BETRIEBSART,
                  .value = mode_,
                  .choices = Modes(),
                  .keepsPlace = true});
    DescribeValues();
    AddLimitLine();
}

// Goes by the list, and by the stored mode while no entry is chosen.
bool DeviceTab::ModeIsAmong(std::initializer_list<LONG> modes) const {
    return std::ranges::count(modes, Chosen(IDC_COMBO_BETRIEBSART).value_or(mode_.Get())) > 0;
}

// The mode list stays open, or a device that is off could not be turned on.
bool DeviceTab::Allows(int input) const {
    return input == IDC_COMBO_BETRIEBSART || !ModeIsAmong({kOff, modeNotSet_});
}

void DeviceTab::Collect() {
    if (IsAdjustable()) JobTab::Collect();
}

}  // namespace zt
