// Goes through every tab of a sheet and works its controls at random.
#pragma once

#include "host/sheet_driver.h"
#include "tests/robustness/damage.h"

namespace zt {

// Both take the sheet off the screen, which saves most of the time.

// Presses a button on the first tab of a page, even a disabled one.
void Press(host::SheetDriver& sheet, int page, int button);

// Asks each tab to paint all the same, and ends with OK.
void WorkEveryTab(host::SheetDriver& sheet, Dice& dice);

}  // namespace zt
