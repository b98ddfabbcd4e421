/*
 * Puts together the device options page: it adds a view for each mounted device and opens the one
 * that FirstDeviceView picks from the equipment and the stored modes. Storing goes through the job
 * page first and then copies the scanner mode to a record kept for the label software.
 */
#include "jobpages/devices/device_options_page.h"

#include "jobpages/devices/device_tabs.h"
#include "jobpages/devices/first_view.h"
#include "model/etiquor_param.h"
#include "resources/control_ids.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kDeviceOptionsPageLog;

class DeviceOptionsPage : public JobPage {
public:
    DeviceOptionsPage(HWND window, DOCUMENT_UI& ui)
        : JobPage(window, ui, {.log = kLog, .right = DRUCKER_VERWALTEN, .storing = Storing::OnEveryApply}) {
        // A cutter in place of the dispenser leaves the applicator without labels to take.
        const TabButton applicatorButton =
            ui.IsMounted(kCutter) && !ui.IsMounted(kDispenser) ? TabButton::Hidden : TabButton::Opens;

        // The views keep a reference to this page and work on its devmode.
        if (ui.IsMounted(kDispenser)) AddTab<DispenserTab>({kDispenserView, Text::TabDispenser, 31}, *this);
        if (ui.IsMounted(kCutter)) AddTab<CutterTab>({kCutterView, Text::TabCutter, 32}, *this);
        if (ui.IsMounted(kScanner)) AddTab<ScannerTab>({kScannerView, Text::TabScanner, 33}, *this);
        if (ui.IsMounted(kApplicator)) {
            AddTab<ApplicatorTab>({kApplicatorView, Text::TabApplicator, 34, applicatorButton}, *this);
        }

        const DeviceView first = FirstDeviceView(ui.equipment.dwAusstattung, dm);
        // The page is still built in this case, and OpenOn is given kNoDeviceView.
        if (first == kNoDeviceView) kLog.Error(L"DOEnableSchalter() ERROR keine Optionen verfügbar  ");
        OpenOn(first);
    }

private:
    // The label software is told the scanner mode only once the devmode that holds it is stored.
    bool Store() override { return JobPage::Store() && MirrorScannerMode(); }

    // Having nothing to mirror counts as success, since the result becomes that of Store. A mode
    // that is not set leaves the record as it was.
    bool MirrorScannerMode() const {
        if (!ui.IsMounted(kScanner) || !ui.IsAdjustable(kScanner) || dm.scanner_dwMode >= kScannerModeNotSet) {
            return true;
        }
        // Only the scanner mode is changed in the record; a failure here makes Store report
        // failure although the devmode is already stored.
        return ChangeEtiquorParam(ui.Printer(), ui.PrinterName(),
                                  [this](ETIQUOR_PARAM& record) { record.dwScannerMode = dm.scanner_dwMode; });
    }
};

}  // namespace

LONG_PTR AddDeviceOptionenPage(const PROPSHEETUI_INFO& info, DOCUMENT_UI& ui) {
    return AddJobPage<DeviceOptionsPage>(info, ui,
                                         {IDD_DEVICE_OPTIONS, Text::TitleDeviceOptions, L"AddDeviceOptionenPage"});
}

}  // namespace zt
