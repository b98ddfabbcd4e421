// The controls that only the layout and size page has.
#pragma once

#include "resources/control_ids.h"

#define IDC_LABEL_LENGTH 6172
#define IDC_UNIT_SIZE 6203
#define IDC_FORM_ID 6335
