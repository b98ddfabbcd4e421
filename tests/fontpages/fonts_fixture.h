// A sample printer, seen through its fonts page.
#pragma once

#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {

inline constexpr int kFontsPage = 5107;

class FontsFixture : public SheetFixture {
public:
    using SheetFixture::SheetFixture;

    SheetDriver OpenTab(int button) const {
        SheetDriver sheet = OpenJobSheet();
        sheet.GoToPage(kFontsPage);
        sheet.ClickTab(button);
        return sheet;
    }

    Bytes Devmode() const { return PrinterData(printer, L"PrivateDevmode"); }
    void ChangeDevmode(const std::function<void(Bytes&)>& change) const {
        ChangeStored(printer, L"PrivateDevmode", change);
    }

    void PutCodepage(WORD wCodepage) const {
        ChangeDevmode([&](Bytes& dm) {
            PutWord(dm, 138, wCodepage);
            PutWord(dm, 140, 1);
        });
    }

    // wCodepage, bSendCodepage, and the Windows code page that the label software is told.
    std::tuple<int, int, int> Codepage() const {
        const Bytes dm = Devmode();
        return {WordAt(dm, 138), WordAt(dm, 140), LongAt(PrinterData(printer, L"EQStudio"), 24)};
    }
};

// The inputs of the tab that can be worked, in reading order.
inline std::vector<int> UsableInputs(const SheetDriver& sheet) {
    std::vector<int> inputs = sheet.TabOrder();
    inputs.erase(inputs.begin(), inputs.begin() + std::ssize(sheet.Tabs()));
    return inputs;
}

}  // namespace zt
