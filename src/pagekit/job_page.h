// Pages and tabs of the job-settings sheet. They edit the sheet's private devmode.
#pragma once

#include "model/rights.h"
#include "pagekit/page.h"
#include "records/model_flags.h"

namespace zt {

class JobPage : public Page {
public:
    JobPage(HWND window, DOCUMENT_UI& ui, PageOptions options)
        : Page(window, ui, std::move(options)), ui(ui), dm(ui.Devmode()) {}

    DOCUMENT_UI& ui;
    ZT_DEVMODE& dm;

protected:
    // Stores the private devmode, and makes the whole devmode the default.
    bool Store() override;
};

class JobTab : public Tab {
public:
    explicit JobTab(JobPage& page) : Tab(page), ui(page.ui), dm(page.dm) {}

protected:
    // The views of the device options and print-module pages keep their mode list in the grid's first place, where
    // the template has it, and their values below.
    static constexpr int kPlaceBelowModeRow = 2;

    bool IsContinuous() const {
        return ui.HasFeature(DOC_FEATURE_ONLY_CONTINUOUS) || dm.dwLabelType == kLabelContinuous;
    }
    // The rendering side lays the lanes or pages out itself.
    bool DriverMakesLanes() const { return dm.wDrvMultipage > 0 || dm.wDrvMultirow > 0; }

    DOCUMENT_UI& ui;
    ZT_DEVMODE& dm;
};

template <class P>
LONG_PTR AddJobPage(const PROPSHEETUI_INFO& info, DOCUMENT_UI& ui, const PageTemplate& page) {
    return AddPage(info, ui, page, Page::Proc<P, DOCUMENT_UI>, &ui);
}

}  // namespace zt
