#include "core/document_callback.h"

#include "pagekit/option_items.h"
#include "platform/guard.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kCommonUiLog;

// The control of UNIDRV's own page that must stay hidden with the colour item's.
constexpr int kStandardPageControl = 6;

void LogSelection(const OPTITEM& item) {
    kLog(L"CUIPDocumentCallback(SEL_CHANGED) DMPubID: %d, Sel: %d ", item.DMPubID, item.Sel);
    for (const OPTPARAM& option : OptionsOf(item)) {
        if (const auto text = NameIfText(option.pData)) kLog(L"CUIPDocumentCallback(SEL_CHANGED) %s ", *text);
    }
}

LONG OnSelectionChanged(const OPTITEM& changed, const OEMCUIPPARAM& param) {
    LogSelection(changed);
    OPTITEM* item = FindDMPubOptItem(param, changed.DMPubID);
    switch (changed.DMPubID) {
        case DMPUB_ORIENTATION:
        case DMPUB_FORMNAME:
            break;
        case DMPUB_COLOR:
            if (!item || !param.pPublicDM || param.pPublicDM->dmColor == item->Sel + DMCOLOR_MONOCHROME) {
                return CPSUICB_ACTION_NONE;
            }
            break;
        default:
            return CPSUICB_ACTION_NONE;
    }
    if (item) item->Flags |= OPTIF_CHANGED;
    return CPSUICB_ACTION_REINIT_ITEMS;
}

void OnApply(BYTE publicId, const OEMCUIPPARAM& param) {
    kLog(L"CUIPDocumentCallback(APPLYNOW) DMPubID: %d ", publicId);
    const auto* ui = static_cast<const DOCUMENT_UI*>(param.pOEMUserData);
    OPTITEM* item = FindDMPubOptItem(param, publicId);
    if (!ui || !item || !param.pOEMDM || !param.pPublicDM) return;

    if (publicId == DMPUB_ORIENTATION) {
        const short orientation = ui->Devmode().ShortDevmode.dmOrientation;
        if (SelectOption(*ui, *item, orientation - DMORIENT_PORTRAIT)) param.pPublicDM->dmOrientation = orientation;
    } else if (publicId == DMPUB_FORMNAME) {
        ChangeForm(*item, *ui, ui->wszFormName.Get());
    }
}

void OnItemsReverted(HWND dialog, const OEMCUIPPARAM& param) {
    ShowWindow(GetDlgItem(dialog, kStandardPageControl), SW_HIDE);
    const OPTITEM* colour = FindDMPubOptItem(param, DMPUB_COLOR);
    if (colour && colour->pOptType) ShowWindow(GetDlgItem(dialog, colour->pOptType->BegCtrlID), SW_HIDE);
}

LONG Answer(const CPSUICBPARAM& call, const OEMCUIPPARAM& param) {
    const OPTITEM* item = call.pCurItem;
    switch (call.Reason) {
        case CPSUICB_REASON_SEL_CHANGED:
            if (item) return OnSelectionChanged(*item, param);
            break;
        case CPSUICB_REASON_DLGPROC:
        case CPSUICB_REASON_SETACTIVE:
            if (item && item->DMPubID == DMPUB_COLOR && param.pPublicDM) {
                kLog(L"CUIPDocumentCallback(%d) dmColor: %d ", call.Reason, param.pPublicDM->dmColor);
            }
            break;
        case CPSUICB_REASON_APPLYNOW:
            if (item) OnApply(item->DMPubID, param);
            break;
        case CPSUICB_REASON_ITEMS_REVERTED:
            OnItemsReverted(call.hDlg, param);
            break;
    }
    return CPSUICB_ACTION_NONE;
}

}  // namespace

LONG APIENTRY CUIPDocumentCallback(CPSUICBPARAM* call, OEMCUIPPARAM* param) {
    if (!call || !param) return CPSUICB_ACTION_NONE;
    return Guarded<LONG>(CPSUICB_ACTION_NONE, [&] { return Answer(*call, *param); });
}

}  // namespace zt
