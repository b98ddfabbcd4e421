// The controls that only the material page has.
#pragma once

#include "resources/control_ids.h"

#define IDC_OVERALL_WIDTH 6334
