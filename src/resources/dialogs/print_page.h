// The controls that only the print page has.
#pragma once

#include "resources/control_ids.h"

#define IDC_UNIT_PHOTOCELL 6201
#define IDC_LABEL_OWN_BITMAP 6197
#define IDC_COLOUR_SWATCH 6484

// Ten of each, with consecutive ids: the copies of the pages of a job, and the page numbers beside them.
#define IDC_EDIT_ANZAHL_1 6350
#define IDC_PAGE_NUMBER_1 6370
