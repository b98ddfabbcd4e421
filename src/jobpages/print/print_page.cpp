/*
 * Builds the print page and picks its tabs from the printer's features: the parameters tab is
 * added in any case, the quality, colour and job tabs under conditions. The quality and colour
 * tabs share one preview that belongs to the page, so it is built in the initialiser list before
 * any tab is added. On storing, the quality tab first brings the public colour setting up to date,
 * then JobPage stores the settings. The remaining code writes the log.
 */
#include "jobpages/print/print_page.h"

#include "jobpages/print/colour_tab.h"
#include "jobpages/print/parameter_tab.h"
#include "jobpages/print/print_job_tab.h"
#include "jobpages/print/quality_tab.h"
#include "model/gpd_reader.h"
#include "pagekit/job_page.h"
#include "pagekit/screen.h"
#include "resources/control_ids.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kPrintPageLog;

// The area that the log gives for the pictures of the parameters tab, which lie within it: left, top, width and height
// in 96-dpi units, by resolution. The first row serves the resolutions that are not listed.
constexpr struct {
    int dpi;
    int left, top, width, height;
} kLoggedPictureAreas[] = {{0, 340, 130, 135, 175},   {96, 348, 122, 140, 180},  {120, 327, 121, 130, 175},
                           {144, 347, 123, 140, 175}, {168, 332, 125, 135, 175}, {192, 350, 125, 135, 175}};

// Scales position and size separately and in whole numbers, so each loses its own fraction. At 120
// dpi, left is 120 * 327 / 96 = 408 and the width 120 * 130 / 96 = 162, which puts the right edge
// at 570, while scaling 457 in one go would give 571.
RECT LoggedPictureArea(int dpi) {
    const auto& area = RowForDpi(kLoggedPictureAreas, dpi);
    const auto scaled = [dpi](int length) { return dpi * length / kStandardDpi; };
    const LONG left = scaled(area.left);
    const LONG top = scaled(area.top);
    return {left, top, left + scaled(area.width), top + scaled(area.height)};
}

class PrintPage : public JobPage {
public:
    PrintPage(HWND window, DOCUMENT_UI& ui)
        : JobPage(window, ui,
                  {.log = kLog,
                   .right = DOKUMENTE_VERWALTEN,
                   .correctsFieldWhenLeft = true,
                   .framesCurrentCaption = !ui.HasFeature(DOC_FEATURE_EQSTUDIO)}),
          preview_(window, dm, ui.layout.dpi) {
        LogOpening();

        // The label software sets everything but the heat itself, so it gets buttons only to reach the colour's heat.
        const bool reduced = ui.HasFeature(DOC_FEATURE_EQSTUDIO);
        const TabButton heatButton =
            reduced && !ui.HasFeature(DOC_FEATURE_COLORPRINT) ? TabButton::Hidden : TabButton::Opens;

        AddTab<ParameterTab>({.number = 1, .caption = Text::TabParameters, .helpContext = 73, .button = heatButton},
                             *this);
        // A hidden heat button means label software without colour printing, so this condition
        // drops both preview tabs there even if the quality feature is present.
        if (ui.HasFeature(DOC_FEATURE_QUALITY) && heatButton == TabButton::Opens) AddPreviewingTabs(reduced);
        if (ui.HasFeature(DOC_FEATURE_PRINTJOB) && !reduced) {
            AddTab<PrintJobTab>({.number = 4, .caption = Text::TabPrintJob, .helpContext = 74}, *this);
        }
    }

private:
    void AddPreviewingTabs(bool reduced) {
        const TabInfo quality{.number = 2, .caption = Text::TabQuality, .helpContext = 71};
        const TabInfo blank{.number = 2, .caption = L"", .button = TabButton::Disabled};
        // The reduced page gets the quality tab too, with a blank caption and a disabled button,
        // so the pointer is set and Store() reaches the tab there as well.
        qualityTab_ = &AddTab<QualityTab>(reduced ? blank : quality, *this, preview_);
        if (!ui.HasFeature(DOC_FEATURE_COLORPRINT)) return;
        AddTab<ColourTab>({.number = 3, .caption = Text::TabColorPrinting, .helpContext = 72}, *this, preview_);
    }

    void LogOpening() const {
        // Leaves early so that the printer is not asked for its colour planes when no log is being
        // written.
        if (!IsDebugFileOpen()) return;
        kLog(L"DruckenProc(WM_INITDIALOG) dwDocFeatures: 0x%x", ui.dwDocFeatures);
        const RECT picture = LoggedPictureArea(ui.layout.dpi);
        kLog(L"DruckenProc() rect.top: %d, rect.left: %d, rect.right: %d, rect.bottom: %d", picture.top, picture.left,
             picture.right, picture.bottom);
        if (const auto colourPlanes = GetColourPlanes(ui.Printer())) {
            kLog(L"DruckenProc() ColorMode vorhanden - DevNumOfPlanes: %s", *colourPlanes);
        }
        kLog(L"DruckenProc() dwPrintFeature: 0x%x", ui.SuppFeatures[FEATURE_PRINT]);
    }

    // Gives the picture's memory back once the page is deactivated; the next Paint() finds nothing
    // held and builds it again.
    void OnDeactivated() override { preview_.FreeOriginalBitmap(); }

    void OnTabClicked(int button, int lastInput) override {
        const bool list = dialog.IsList(lastInput);
        kLog(L"DruckenProc(IDC_TABSCHALTER_%d) wEditfeld: %d, wCombofeld: %d", button, list ? 0 : lastInput,
             list ? lastInput : 0);
    }

    bool Store() override {
        // Must run before JobPage::Store(), and the pointer is null when the preview tabs were not
        // added.
        if (qualityTab_) qualityTab_->UpdatePublicColour();
        const bool stored = JobPage::Store();
        kLog(L"DruckenCheckAndSaveSettings(Ende) dwFlags: 0x%x, dwFlags: 0x%x", dm.dwFlags, ui.pOEMCUIPParam->dwFlags);
        if (const DEVMODEW* publicDm = ui.pOEMCUIPParam->pPublicDM) {
            kLog(L"DruckenCheckAndSaveSettings() dmColor: %d", publicDm->dmColor);
        }
        return stored;
    }

    QualityPreview preview_;
    QualityTab* qualityTab_ = nullptr;
};

}  // namespace

LONG_PTR AddDruckenPage(const PROPSHEETUI_INFO& info, DOCUMENT_UI& ui) {
    return AddJobPage<PrintPage>(info, ui, {IDD_PRINT, Text::TitlePrint, L"AddDruckenPage"});
}

}  // namespace zt
