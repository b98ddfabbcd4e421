// UNIDRV's callback for a job sheet, which keeps its orientation, form and colour items in step with our settings.
#pragma once

#include "platform/plugin_interface.h"

namespace zt {

LONG APIENTRY CUIPDocumentCallback(CPSUICBPARAM* call, OEMCUIPPARAM* param);

}  // namespace zt
