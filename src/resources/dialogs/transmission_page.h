// The controls that only the data transmission page and its dialog have.
#pragma once

#include "resources/control_ids.h"

#define IDC_PREFIX_GROUP 6263
#define IDC_EXTERNAL_GROUP 6264

// A path stands in a frame. The lower frame serves the external print file and both folders.
#define IDC_PREFIX_PATH 6112
#define IDC_PREFIX_FRAME 6330
#define IDC_PATH 6115
#define IDC_BACKUP_PATH 6117
#define IDC_PATH_FRAME 6331
#define IDC_WARNING_ICON 5247

#define IDC_EDIT_PREVIEW_WIDTH 6137
#define IDC_EDIT_PREVIEW_HEIGHT 6138
#define IDC_LABEL_PREVIEW_WIDTH 6177
#define IDC_LABEL_PREVIEW_HEIGHT 6178

// The dialog for own start and stop characters
#define IDC_EDIT_START 5145
#define IDC_EDIT_STOP 5146
#define IDC_RESET 5147
