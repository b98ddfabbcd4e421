#include "printerpages/transmission/transmission_tab.h"

#include "pagekit/shell.h"
#include "printerpages/transmission/stored_paths.h"

namespace zt {

void TransmissionTab::Add(PathRow row) {
    Add(Row{.label = row.label,
            .input = row.button,
            .captions = {{row.button, Text::Browse},
                         {.id = row.frame},
                         {row.display, [path = row.path] { return ShortenedPath(path()); }}},
            .enabled = row.enabled,
            .notify = [choose = row.choose](WORD code) {
                if (code == BN_CLICKED) choose();
            }});
}

bool TransmissionTab::VerzeichnisSuchen(StoredPath& folder) {
    const auto chosen = ChooseFolder(dialog.Window());
    if (!chosen || chosen->empty() || *chosen == folder.Get()) return false;
    folder.Set(*chosen);
    page.MarkChanged();
    return true;
}

}  // namespace zt
