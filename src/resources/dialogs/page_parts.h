// The parts that the page templates are made of, in dialog units. Rows are counted from 1.
#pragma once

#include "resources/control_ids.h"
#include "resources/picture_ids.h"
#include "resources/prologue.h"

// clang-format off
#define PAGE_STYLE \
    STYLE DS_SETFONT | DS_FIXEDSYS | DS_CONTROL | WS_CHILD | WS_DISABLED | WS_CAPTION \
    FONT 8, "MS Shell Dlg", 400, 0, 1

#define HELP_BUTTON PUSHBUTTON " ", IDC_HELP_BUTTON, 0, 0, 1, 1, NOT WS_VISIBLE | NOT WS_TABSTOP

// The frame's upper edge runs just below the tab buttons.
#define PAGE_FRAME \
    HELP_BUTTON \
    GROUPBOX "", IDC_FRAME, 6, 24, 328, 203

#define TAB_BUTTONS_WITH_SECOND(width) \
    PUSHBUTTON " ", IDC_TABSCHALTER_1,           6, 14,    70, 14 \
    PUSHBUTTON " ", IDC_TABSCHALTER_2,          76, 14, width, 14 \
    PUSHBUTTON " ", IDC_TABSCHALTER_3,  76 + width, 14,    70, 14 \
    PUSHBUTTON " ", IDC_TABSCHALTER_4, 146 + width, 14,    70, 14
#define TAB_BUTTONS TAB_BUTTONS_WITH_SECOND(70)

#define LIMIT_LINE(caption) \
    GROUPBOX caption, IDC_LIMIT_FRAME, 230, 42, 95, 31 \
    CTEXT "", IDC_LIMIT_LINE, 232, 56, 91, 10, SS_NOPREFIX

#define NOTE(id) LTEXT "", id, 12, 204, 310, 16, SS_NOPREFIX

// The grid of rows: 18 units apart from 44, two below the limit frame's top. The places that pages give in 96-dpi
// pixels were made for it (inputs from 71, 29 apart, Tab::PlaceRow), and at other resolutions they follow the dialog's
// units (Dialog::SetWindowPosEx), so that placed rows and rows that keep their template places stay level.
#define ROW_Y(row) GRID_ROW_Y(44, row)
#define GRID_ROW_Y(first, row) ((first) + 18 * ((row) - 1))
#define LABEL_AT_Y(id, y, x, width) LTEXT " ", id, x, (y) + 2, width, 10, SS_NOPREFIX
#define EDIT_AT_Y(id, y, x, width) EDITTEXT id, x, y, width, 12, ES_AUTOHSCROLL
#define LIST_AT_Y(id, y, x, width) COMBOBOX id, x, y, width, 160, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
#define LABEL_AT(id, row, x, width) LABEL_AT_Y(id, ROW_Y(row), x, width)
#define EDIT_AT(id, row, x, width) EDIT_AT_Y(id, ROW_Y(row), x, width)
#define LIST_AT(id, row, x, width) LIST_AT_Y(id, ROW_Y(row), x, width)

#define ROW_LABEL(id, row) LABEL_AT(id, row, 16, 95)
#define ROW_EDIT(id, row) EDIT_AT(id, row, 112, 92)
#define ROW_LIST(id, row) LIST_AT(id, row, 112, 105)
#define ROW_UNIT(id, row) LABEL_AT(id, row, 206, 22)
#define VALUE_ROW(label, edit, unit, row) ROW_LABEL(label, row)  ROW_EDIT(edit, row)  ROW_UNIT(unit, row)

// The first two rows of the device pages. The modes have long names, so their list starts further left.
#define MODE_ROWS \
    LABEL_AT(IDC_LABEL_BETRIEBSART, 1, 16, 64)  LIST_AT(IDC_COMBO_BETRIEBSART, 1, 82, 135) \
    ROW_LABEL(IDC_LABEL_ANSTEUERUNG, 2)  ROW_LIST(IDC_COMBO_ANSTEUERUNG, 2)
// clang-format on
