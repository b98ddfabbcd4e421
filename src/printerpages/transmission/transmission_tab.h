// What the tabs of the data transmission page have in common: their record, and rows that show a path.
#pragma once

#include <array>

#include "pagekit/printer_page.h"
#include "resources/dialogs/transmission_page.h"
#include "support/log_modules.h"

namespace zt {

// Where one of the rows 3 to 7 stands on a tab, in 96-dpi pixels. The other rows keep their places in the template.
struct RowPlace {
    int labelY;
    int listY;
    int labelWidth = 160;
    int labelHeight = 20;
};
using RowPlaces = std::array<RowPlace, 5>;

inline constexpr int kLabelBesidePathWidth = 130;
inline constexpr RowPlaces kProtocolRowPlaces{{{102, 99}, {131, 128}, {160, 157}, {189, 186}, {218, 216}}};
inline constexpr RowPlaces kParameterRowPlaces{
    {{132, 129}, {161, 158}, {192, 187}, {221, 216, kLabelBesidePathWidth}, {248, 245}}};
inline constexpr RowPlaces kBackupRowPlaces = kParameterRowPlaces;
// Here the preview's row stands lower. Its label is only as high as its text, which keeps it clear of the label below
// at 192 dpi.
inline constexpr RowPlaces kFilesRowPlaces{
    {{132, 129}, {161, 158}, {192, 187}, {221, 216, kLabelBesidePathWidth}, {252, 249, 160, 16}}};

// A path in a frame, with the button that chooses another.
struct PathRow {
    Caption label;
    int display = IDC_PATH;
    int frame = IDC_PATH_FRAME;
    int button = IDC_DATEN_BUTTON6;
    Live<std::wstring> path;
    Live<bool> enabled;
    std::function<void()> choose;
};

class TransmissionTab : public PrinterTab {
public:
    explicit TransmissionTab(PrinterPage& page) : PrinterTab(page), settings(param.prnInterface) {}

protected:
    using Tab::Add;
    void Add(PathRow row);

    // Lets the user pick a folder for the field. True when the field has changed.
    bool VerzeichnisSuchen(StoredPath& folder);

    // Moves the labels of the rows 3 to 7 and their lists, whether shown or not, and makes the column of all lists
    // wider by as many 96-dpi pixels as given.
    void PlaceRows(const RowPlaces& places, int extraWidth = 0) const;

    PRN_INTERFACE& settings;
};

}  // namespace zt
