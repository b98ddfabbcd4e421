// What depends on the resolution of the screen.
#pragma once

#include <span>

#include "platform/win32.h"

namespace zt {

inline constexpr int kStandardDpi = 96;

int ScreenDpi();

// The row of a table whose `dpi` is the given one. The first row also serves every resolution that is not listed.
template <class Row, size_t Count>
const Row& RowForDpi(const Row (&table)[Count], int dpi) {
    for (const Row& row : table) {
        if (row.dpi == dpi) return row;
    }
    return table[0];
}

// Where the columns of rows that are placed by code stand, in 96-dpi pixels. Dialog units do not grow in step with the
// resolution, so these values differ between resolutions to match the rows that stay where the template has them.
// Down the page, places follow the dialog's units themselves (Dialog::DownFrom96Dpi).
struct ScreenLayout {
    int dpi;
    int labelColumn;
    int valueColumn;
    int unitColumn;
    int editWidth;
    int listWidth;
};

ScreenLayout JobSheetLayout(int dpi);
ScreenLayout PrinterSheetLayout(int dpi);

}  // namespace zt
