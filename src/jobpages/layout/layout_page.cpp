/*
 * Builds the page from one or two tabs and stores what they changed. The size tab works on the
 * page's PaperSettings as well as on the devmode. On storing, the paper is published first, then
 * the devmode is saved, then the alignment is passed on. Only when the last two have succeeded are
 * the paper's pending changes forgotten.
 */
#include "jobpages/layout/layout_page.h"

#include "jobpages/layout/layout_tab.h"
#include "jobpages/layout/size_tab.h"
#include "model/etiquor_param.h"
#include "model/save_target.h"
#include "model/settings_store.h"
#include "platform/spooler.h"
#include "resources/control_ids.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kLayoutPageLog;
constexpr DWORD kHelpContext = 63;

class LayoutPage : public JobPage {
public:
    LayoutPage(HWND window, DOCUMENT_UI& ui)
        : JobPage(window, ui, {.log = kLog, .right = DOKUMENTE_VERWALTEN}), paper_(ui) {
        // The label software sets the size itself.
        const bool reduced = ui.HasFeature(DOC_FEATURE_EQSTUDIO);
        AddTab<LayoutTab>({.number = 1,
                           .caption = Text::TitleLayout,
                           .helpContext = kHelpContext,
                           .button = reduced ? TabButton::Hidden : TabButton::Opens},
                          *this);
        if (reduced) return;
        AddTab<SizeTab>({.number = 2, .caption = Text::TabSize, .helpContext = kHelpContext}, *this, paper_);
    }

private:
    bool Store() override {
        const HighPrinterHandle high = GetHighPrinterHandle(ui.Printer());
        HANDLE printer = high.handle ? high.handle.get() : ui.Printer();
        // For a connection this is null, which makes Publish leave out the printer data and skips
        // ResetVariant.
        HANDLE dataWriter = IsConnection(ui.PrinterName()) ? nullptr : printer;

        paper_.Publish(dataWriter);
        if (dataWriter) ResetVariant(dataWriter);
        // The label software is told the alignment only once the devmode that holds it is stored.
        if (!JobPage::Store()) return false;
        const bool mirrored = ChangeEtiquorParam(printer, ui.PrinterName(), [this](ETIQUOR_PARAM& record) {
            // With calibration, centre is recorded whatever alignment the devmode holds.
            record.dwAusrichtung = ui.HasFeature(DOC_FEATURE_CALIBRATE) ? WORD{kAlignCentre} : dm.dwAusrichtung;
        });
        if (!mirrored) return false;
        // After an early return the changes stay pending, so the next Store publishes the form
        // name again.
        paper_.ForgetChanges();
        return true;
    }

    // Writes 0 for centre and right alignment only; otherwise the stored value stays. A failure is
    // logged and does not stop Store.
    void ResetVariant(HANDLE printer) const {
        if (!ui.HasOption(DEVICE_OPTION_VARIANT)) return;
        if (dm.dwAusrichtung != kAlignCentre && dm.dwAusrichtung != kAlignRight) return;
        if (const DWORD error = WritePrinterData(printer, L"Variant", REG_DWORD, BytesOf(DWORD{0}))) {
            kLog(L"LayoutCheckAndSaveSettings() SetPrinterData Variant ERROR: %d ", error);
        }
    }

    PaperSettings paper_;
};

// The combined title needs a layout feature and at least one device option flag. Otherwise the
// title names the size alone, although the layout tab is still added.
Text TitleFor(const DOCUMENT_UI& ui) {
    if (ui.HasFeature(DOC_FEATURE_EQSTUDIO)) return Text::TitleLayout;
    const bool hasLayout = ui.HasFeature(DOC_FEATURE_ALIGNMENT | DOC_FEATURE_ROTATE180 | DOC_FEATURE_MIRROR);
    return hasLayout && ui.dwDeviceOptionsFlags ? Text::TitleLayoutAndSize : Text::TitleSize;
}

}  // namespace

LONG_PTR AddLayoutPage(const PROPSHEETUI_INFO& info, DOCUMENT_UI& ui) {
    return AddJobPage<LayoutPage>(info, ui, {IDD_LAYOUT, TitleFor(ui), L"AddLayoutPage"});
}

}  // namespace zt
