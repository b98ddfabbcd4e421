// The controls that only the service page and its custom-command dialog have.
#pragma once

#include "resources/control_ids.h"

#define IDC_LOAD_DEFAULTS 6044
#define IDC_EXPORT 5142
#define IDC_IMPORT 5143
#define IDC_COMMAND_LIST 5136
#define IDC_SEND 5137
#define IDC_EDIT_COMMAND 5144
