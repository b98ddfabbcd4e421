/*
 * Gives the transmission tabs their shared layout and path handling. PlaceRows moves labels and
 * lists to a tab's positions, the Add overload turns a PathRow into an ordinary Row, and
 * VerzeichnisSuchen puts a chosen folder into a settings field.
 */
#include "printerpages/transmission/transmission_tab.h"

#include "pagekit/shell.h"
#include "printerpages/transmission/stored_paths.h"

namespace zt {

// Across the page, the template's lists make a column as wide as the longest entry needs, so a list that moves keeps
// to it.
void TransmissionTab::PlaceRows(const RowPlaces& places, int extraWidth) const {
    // Index 0 is row 3 and index 4 is row 7, so the control ids of these labels and lists must be
    // consecutive.
    for (int row = 0; row < std::ssize(places); ++row) {
        const RowPlace& place = places[row];
        dialog.SetWindowPosEx(IDC_LABEL_3 + row,
                              {ui.layout.labelColumn, place.labelY, place.labelWidth, place.labelHeight});
        MoveKeepingColumn(IDC_COMBO_DATEN_3 + row, place.listY, extraWidth);
    }
    // These lists stay where the template puts them and only grow, so that all lists keep the same
    // width.
    for (const int list : {IDC_COMBO_DATEN_1, IDC_COMBO_DATEN_2, IDC_COMBO_DATEN_8, IDC_COMBO_DATEN_9}) {
        WidenBy(list, extraWidth);
    }
}

// The callbacks are copied into the lambdas because they are called after the PathRow is gone.
// Only the display is shortened; path() itself still gives the whole path.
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
    // Cancelling, an empty answer and the folder already stored all leave the page unmarked.
    if (!chosen || chosen->empty() || *chosen == folder.Get()) return false;
    folder.Set(*chosen);
    page.MarkChanged();
    return true;
}

}  // namespace zt
