#include "pagekit/job_page.h"

#include "model/devmode_dump.h"
#include "model/devmode_store.h"

namespace zt {

bool JobPage::Store() {
    bool stored = SaveDevmodeSettings(ui.PrinterName(), ui.Printer(), dm, UserForm::Leave);
    // The user's own devmode is read first, so an older one left in place would hide what was just stored.
    if (DEVMODEW* publicDm = ui.pOEMCUIPParam->pPublicDM)
        stored &= SaveUserDevmodeSettings(ui.Printer(), *publicDm, dm);
    Dump(dm);
    return stored;
}

}  // namespace zt
