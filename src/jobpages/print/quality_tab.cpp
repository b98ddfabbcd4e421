/*
 * Describes the rows of the quality tab, whose fields are bound to the DEVMODE, and keeps
 * dependent settings in step with the print mode. Which rows are enabled is given as callbacks
 * over the current mode, filter and ribbon. A new mode refills the filter list, adjusts the colour
 * optimisation and marks the public colour as due, which UpdatePublicColour() later carries into
 * the public DEVMODE and its option item. The tab also lets the user pick a bitmap of their own
 * for the preview.
 */
#include "jobpages/print/quality_tab.h"

#include <utility>

#include "imaging/filters.h"
#include "model/driver_paths.h"
#include "model/settings_store.h"
#include "pagekit/option_items.h"
#include "pagekit/shell.h"
#include "resources/dialogs/print_page.h"

// After the Windows headers, which it needs.
#include <commdlg.h>

namespace zt {
namespace {

constexpr int kModeList = IDC_COMBO_DATEN_1;
constexpr int kFilterList = IDC_COMBO_DATEN_2;
constexpr int kThresholdEdit = IDC_EDIT_OPTIONEN_3;

constexpr Limits kThresholdLimits{1, 128, 255};
constexpr Limits kBrightnessLimits{-50, 0, 50};
constexpr Limits kContrastLimits{0, 0, 50};
constexpr LONG kWheelStep = 5;

// The standard mode gets the single entry Off, which goes with the 0 that FilterOfMode() reads
// there.
std::vector<Choice> FiltersOf(WORD wDruckmodus) {
    switch (wDruckmodus) {
        case kModeGraphic:
            return {Text::FilterBlackWhite,  Text::FilterThreshold, Text::FilterClustered4, Text::FilterClustered8,
                    Text::FilterClustered16, Text::FilterBayer4,    Text::FilterBayer8};
        case kModePhoto:
            return {Text::FilterFloydSteinberg, Text::FilterSierra,         Text::FilterBurkes,
                    Text::FilterJarvis,         Text::FilterSierraModified, Text::FilterStucki};
        default:
            return {Text::Off};
    }
}

// Each mode remembers its own filter; the standard mode has none.
Field FilterOfMode(ZT_DEVMODE& dm) {
    // Looks the member up on each call instead of once, so the same Field follows a change of
    // mode. It refers to dm, which must outlive the Field.
    const auto stored = [&dm]() -> WORD* {
        if (dm.wDruckmodus == kModeGraphic) return &dm.wGrafikFilter;
        return dm.wDruckmodus == kModePhoto ? &dm.wPhotoFilter : nullptr;
    };
    return {[stored] { return stored() ? *stored() : 0; },
            [stored](LONG filter) {
                // In the standard mode there is nowhere to store a filter, so the value is dropped
                // and the filters of the other two modes survive.
                if (stored()) *stored() = static_cast<WORD>(filter);
            }};
}

}  // namespace

void QualityTab::Describe() {
    const auto dithered = [this] { return IsDithered(dm); };
    const auto converts = [this] { return Converts(); };

    DescribeModeAndFilter();
    DescribeLevel({IDC_LABEL_3, Text::ThresholdLevel}, kThresholdEdit, dm.wEmpfindlichkeit, kThresholdLimits,
                  [this] { return UsesThreshold(); });
    DescribeLevel({IDC_LABEL_4, Text::BrightnessOverall}, IDC_EDIT_OPTIONEN_4, dm.lGammaGesamt, kBrightnessLimits,
                  dithered);
    DescribeLevel({IDC_LABEL_5, Text::BrightnessCurve}, IDC_EDIT_OPTIONEN_5, dm.lGammaKurve, kBrightnessLimits,
                  dithered);
    // The contrast needs a converted picture and is off for the plain black and white filter,
    // which leaves no grey levels to shape.
    DescribeLevel({IDC_LABEL_6, Text::BrightnessContrast}, IDC_EDIT_OPTIONEN_6, dm.wHelligkeitKontrast, kContrastLimits,
                  [this] { return Converts() && !HasGraphicFilter(kFilterBlackWhite); });
    // The mode and the filter keep the template's rows, with the swatch beside the mode; the levels below them are
    // placed in pixels.
    constexpr int kFirstLevelPlace = 3;
    CloseUpRows(kFirstLevelPlace);

    Add(ButtonRow{.label = {IDC_LABEL_OWN_BITMAP, Text::OwnBitmap},
                  .button = {.id = IDC_DATEN_BUTTON4},
                  .enabled = converts,
                  .onClick = [this] { ChooseOwnPicture(); }});
    AddConvertButton(converts);
    AddLimitLine();
    if (!ui.HasFeature(DOC_FEATURE_COLORPRINT)) return;

    // Beside the print mode, whose choices depend on the ribbon.
    AddSwatch();
    // Takes over the row of the mode list alone; the column and size stay as AddSwatch() left
    // them.
    Box swatch = dialog.BoxOf(IDC_COLOUR_SWATCH);
    swatch.y = dialog.BoxOf(kModeList).y;
    dialog.Move(IDC_COLOUR_SWATCH, swatch);
}

void QualityTab::DescribeModeAndFilter() {
    // Worked out once, when the row is described, so the first mode's caption reflects the ribbon
    // at that moment, unlike the callbacks below.
    const bool twoRibbons = ui.HasFeature(DOC_FEATURE_COLORPRINT) && dm.wFarbband != kRibbonOff;
    AddPreviewed(ChoiceRow{
        .label = {IDC_LABEL_1, Text::PrintMode},
        .list = kModeList,
        .value = dm.wDruckmodus,
        .choices = {twoRibbons ? Text::PrintModeSpeed : Text::Standard, Text::PrintModeGraphic, Text::PrintModePhoto},
        .keepsPlace = true,
        .onChoice = [this](LONG) { FollowMode(); }});
    AddPreviewed(ChoiceRow{.label = {IDC_LABEL_2, Text::Filter},
                           .list = kFilterList,
                           .value = FilterOfMode(dm),
                           .choices = [this] { return FiltersOf(dm.wDruckmodus); },
                           .enabled = [this] { return dm.wDruckmodus != kModeStandard; },
                           .keepsPlace = true,
                           .onChoice =
                               [this](LONG) {
                                   if (!HasGraphicFilter(kFilterBlackWhite) || ui.HasFeature(DOC_FEATURE_COLORPRINT))
                                       return;
                                   page.options.log(
                                       L"DruckenProc(IDC_COMBO_DATEN_2) FILTER_AUS kein DOC_FEATURE_COLORPRINT");
                               }});
}

// The limits serve both typing and the wheel, and the threshold alone takes whole wheel steps.
// Turning up from 253 would give 258, so the threshold stays at 253, whereas a brightness of 48 is
// cut short to 50. Turning down from 5 gives 0, which passes as whole and becomes the lowest
// threshold, 1.
void QualityTab::DescribeLevel(Caption label, int edit, Field value, const Limits& limits, Live<bool> enabled) {
    AddPreviewed(NumberRow{.label = std::move(label),
                           .edit = edit,
                           .value = std::move(value),
                           .limits = limits,
                           .enabled = std::move(enabled)},
                 limits, {kWheelStep, limits.min, limits.max, edit == kThresholdEdit});
}

// Decides whether the threshold row is enabled. The standard mode needs a colour ribbon, and the
// black and white filter needs a colour printer with the optimisation on. Any other filter needs
// it when it is the threshold filter itself or when the curve or contrast is set: photo mode with
// a curve of -10 enables it, with both at 0 it does not.
bool QualityTab::UsesThreshold() const {
    if (dm.wDruckmodus == kModeStandard) return IsColourRibbonLoaded();
    if (HasGraphicFilter(kFilterBlackWhite))
        return ui.HasFeature(DOC_FEATURE_COLORPRINT) && dm.bKeineFarboptimierung != 1;
    return HasGraphicFilter(kFilterThreshold) || dm.lGammaKurve != 0 || dm.wHelligkeitKontrast > 0;
}

void QualityTab::FollowMode() {
    // The filters on offer differ by mode, so the list is rebuilt before anything else.
    Refill(kFilterList);
    publicColourDue_ = true;
    // With a colour ribbon the standard mode is the fast one, which does without the optimisation.
    const WORD unoptimised = dm.wDruckmodus == kModeStandard;
    // Without a colour ribbon the first test fails and the exchange never runs, leaving the
    // setting alone. With one, the page is marked as changed just when the value really differs.
    if (IsColourRibbonLoaded() && std::exchange(dm.bKeineFarboptimierung, unoptimised) != unoptimised)
        page.MarkChanged();
}

void QualityTab::ChooseOwnPicture() {
    const std::wstring printer = ui.PrinterName();
    const auto path =
        ChooseFileToOpen(dialog.Window(), {.title = L"Select a bitmap file ...",
                                           .filterName = L"Bitmap file  (*.bmp)",
                                           .extension = L"bmp",
                                           .proposal = printer.substr(0, printer.find(L' ')) + L"*-OriginalImage.bmp",
                                           .folder = OwnPictureFolder(),
                                           .flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR});
    // No path means that nothing was chosen, and that passes silently. A file that cannot be shown
    // brings up the message while the previous picture stays.
    if (path && !preview.UseOwnPicture(*path)) page.ShowMessage(Text::OwnBitmapUnusable, Text::Error, MB_ICONERROR);
}

// The driver logs the pictures of its jobs, which are the ones most worth a look.
std::wstring QualityTab::OwnPictureFolder() const {
    const std::wstring& previous = preview.OwnPicture();
    // Keeps the closing backslash: "C:\Pics\a.bmp" gives "C:\Pics\". A path without a backslash
    // gives an empty folder, since npos + 1 wraps to 0.
    if (!previous.empty()) return previous.substr(0, previous.rfind(L'\\') + 1);
    const auto settings = ReadStoredRecord<PRN_INTERFACE>(ui.PrinterName(), REG_KEY_PRN_INTERFACE, ui.Printer());
    if (settings && !settings->szLogFilePath.Empty()) return settings->szLogFilePath.Get();
    return GetMyDocDriverDirectory(ui.Printer(), DocumentsFolder::LogFiles);
}

void QualityTab::Collect() {
    JobTab::Collect();
    // FollowMode() sets this when the user picks a mode; here it is enforced also for settings
    // that were already in the standard mode when the page opened.
    if (dm.wDruckmodus == kModeStandard && ui.HasFeature(DOC_FEATURE_COLORPRINT) && dm.wFarbband != kRibbonOff) {
        dm.bKeineFarboptimierung = TRUE;
    }
    page.options.log(L"LayoutCheckAndSaveSettings() lGammaGesamt: %d, lGammaKurve: %d", dm.lGammaGesamt,
                     dm.lGammaKurve);
}

void QualityTab::UpdatePublicColour() {
    DEVMODEW* publicDm = ui.pOEMCUIPParam->pPublicDM;
    const bool forced = ui.HasFeature(DOC_FEATURE_COLORPRINT) && dm.wForceColor;
    // The exchange comes first, so the mark is used up even if the colour is forced or there is no
    // public DEVMODE. A further call does nothing until FollowMode() or PrepareStore() sets it
    // again.
    if (!std::exchange(publicColourDue_, false) || forced || !publicDm) return;

    publicDm->dmColor = dm.wDruckmodus == kModeStandard ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
    if (OPTITEM* item = FindDMPubOptItem(*ui.pOEMCUIPParam, DMPUB_COLOR)) {
        item->Flags |= OPTIF_CHANGED;
        // DMCOLOR_MONOCHROME is 1 and DMCOLOR_COLOR is 2, so the option selected is 0 or 1.
        SelectOption(ui, *item, publicDm->dmColor - DMCOLOR_MONOCHROME);
    }
}

}  // namespace zt
