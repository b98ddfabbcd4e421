// What the tabs of the data transmission page have in common: their record, and rows that show a path.
#pragma once

#include "pagekit/printer_page.h"
#include "resources/dialogs/transmission_page.h"

namespace zt {

inline constexpr Log kTransmissionLog{L"UI(TransmissionPage)"};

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

    PRN_INTERFACE& settings;
};

}  // namespace zt
