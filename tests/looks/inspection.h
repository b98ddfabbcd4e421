// What can be measured about the looks of a dialog.
#pragma once

#include <string>
#include <vector>

#include "host/dialog_driver.h"

namespace zt {

// A line for each text that is clipped or blank, each control or picture that overlaps another or leaves its frame,
// and each step of the Tab key that goes against the reading order. `pictures` are the areas that the dialog paints.
std::vector<std::wstring> DefectsOf(const host::DialogDriver& dialog, const std::vector<RECT>& pictures = {});

}  // namespace zt
