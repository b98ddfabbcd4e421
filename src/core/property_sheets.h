// UNIDRV's calls that add our pages to its two sheets, and that end the sheets.
#pragma once

#include "platform/plugin_interface.h"

namespace zt {

// `lastCommonUI` is the record of the latest CommonUIProp call. It belongs to this sheet only while the pages are being
// added: another sheet may have been opened by the time this one is destroyed.
HRESULT OEMDocumentPropertySheets(PROPSHEETUI_INFO& info, LPARAM lParam, OEMCUIPPARAM* lastCommonUI);
HRESULT hrOEMDevicePropertySheets(PROPSHEETUI_INFO& info, LPARAM lParam, OEMCUIPPARAM* lastCommonUI);

// What both sheets answer to the reasons that they have no use for.
inline void PassOnResult(PROPSHEETUI_INFO& info, LPARAM lParam) {
    if (info.Reason != PROPSHEETUI_REASON_SET_RESULT) {
        info.Result = 0;
    } else if (lParam) {
        info.Result = reinterpret_cast<const SETRESULT_INFO*>(lParam)->Result;
    }
}

}  // namespace zt
