#include "jobpages/print/colour_tab.h"

#include "imaging/classifier.h"
#include "imaging/separation.h"
#include "model/settings_store.h"
#include "resources/dialogs/print_page.h"

// After the Windows headers, which it needs.
#include <commdlg.h>

namespace zt {
namespace {

constexpr int kToleranceEdit = IDC_EDIT_OPTIONEN_2;
constexpr int kRibbonList = IDC_COMBO_DATEN_3;
constexpr int kFringeList = IDC_COMBO_DATEN_4;
constexpr int kChannelList = IDC_COMBO_DATEN_15;
constexpr int kOptimisationList = IDC_COMBO_DATEN_16;
constexpr int kGapEdit = IDC_EDIT_OPTIONEN_26;
constexpr int kSwapList = IDC_COMBO_DATEN_7;

constexpr Limits kPercent{.min = 0, .max = 100};
constexpr WheelSteps kToleranceWheel{.step = 1, .lowest = 25, .highest = 125};
constexpr WheelSteps kGapWheel{.step = 5, .lowest = 5, .highest = 100};

}  // namespace

void ColourTab::Describe() {
    ribbonChosen_ = false;
    AddLimitLine();
    Add(NumberRow{.label = {IDC_LABEL_1, Text::Contrast},
                  .edit = IDC_EDIT_OPTIONEN_1,
                  .unit = {IDC_UNIT_1, L"%"},
                  .value = dm.wColorContrast,
                  .format = NumberFormat::Tens,
                  .limits = ui.printLimits.Of(&PrintParam::ColorContrast),
                  .enabled = [this] { return IsReduced() || dm.wFarbband != kRibbonOff; },
                  // Like the tab's other numbers, though its value reaches the devmode only when the tab is collected.
                  .onInput =
                      [this](EditEvent event) {
                          if (event == EditEvent::Changed) preview.Rebuild();
                      }});
    if (IsReduced()) return;

    DescribeRibbon();
    DescribeOptimisation();
    // Like every row of this tab it keeps the template's place, so that all stay evenly apart.
    Add(ChoiceRow{.label = {IDC_LABEL_7, Text::ChangingRibbons},
                  .list = kSwapList,
                  .value = dm.wFarbeTauschen,
                  .choices = {Text::No, Text::YesColorRibbonInFront},
                  .enabled = [this] { return !ribbonChosen_ || CanOptimise(); }});
    AddConvertButton([this] { return IsColourRibbonLoaded(); });
    if (preview.HasZoomWindow()) MakeRoomForZoomWindow();
}

void ColourTab::DescribeRibbon() {
    dm.dwColorTolerance = static_cast<WORD>(ToleranceAsDistance(dm.dwColorTolerance));
    const Limits tolerance = ui.printLimits.Of(&PrintParam::Tolerance);
    AddPreviewed(NumberRow{.label = {IDC_LABEL_2, Text::ColorTolerance},
                           .edit = kToleranceEdit,
                           .value = dm.dwColorTolerance,
                           .limits = tolerance,
                           .enabled = [this] { return IsColourRibbonLoaded(); }},
                 tolerance, kToleranceWheel);
    Add(ChoiceRow{.label = {IDC_LABEL_3, Text::RibbonColor},
                  .list = kRibbonList,
                  .value = dm.wFarbband,
                  .choices = {Text::Off, Text::RibbonRed, Text::RibbonYellow, Text::RibbonGreen, Text::RibbonBlue,
                              Text::RibbonOrange, Text::RibbonOwnColor, Text::RibbonBlackOnHead2},
                  .writing = Writing::AtOnce,
                  .confirm = [this](LONG ribbon) { return ribbon != kRibbonOwnColour || ChooseOwnColour(); },
                  .onChoice = [this](LONG) { FollowRibbon(); }});
    AddSwatch();
}

void ColourTab::DescribeOptimisation() {
    if (dm.wDruckmodus == kModeStandard && dm.wFarbband != kRibbonOff) {
        page.options.log(L"FarbDruckAktivieren() STANDARD mit Farbe");
    }
    const auto optimises = [this] { return Optimises(); };
    const auto bridgesGaps = [this] {
        return Optimises() &&
               (dm.wFarbkanal == kCorrectionHorizontal || dm.wFarbkanal == kCorrectionHorizontalExtended);
    };
    AddPreviewed(ChoiceRow{.label = {IDC_LABEL_4, Text::ColorFringe},
                           .list = kFringeList,
                           .value = dm.wFarbsaum,
                           .choices = {Text::Off, Text::FringeRemoveGray, Text::FringeRemoveColorAndGray},
                           .enabled = optimises});
    AddPreviewed(ChoiceRow{.label = {IDC_LABEL_5, Text::ColorChannel},
                           .list = kChannelList,
                           .value = dm.wFarbkanal,
                           .choices = {Text::ChannelOnlyColor, Text::ChannelHorizontal, Text::ChannelVertical,
                                       Text::ChannelVerticalExtended, Text::ChannelHorizontalExtended},
                           .enabled = optimises});
    AddPreviewed(ChoiceRow{.label = {IDC_LABEL_6, Text::ColorOptimization},
                           .list = kOptimisationList,
                           .value = dm.bKeineFarboptimierung,
                           .choices = {Text::Yes, Text::No},
                           .enabled = [this] { return CanOptimise(); }});
    AddPreviewed(NumberRow{.edit = kGapEdit,
                           .unit = {IDC_UNIT_6, L"%"},
                           .value = dm.wHorizontalCorrGap,
                           .limits = ui.printLimits.Of(&PrintParam::HorizontalPixel),
                           .limitUnit = L"",
                           .enabled = bridgesGaps},
                 kPercent, kGapWheel);
}

// In the usual grid the seventh row would lie in the zoom window.
void ColourTab::MakeRoomForZoomWindow() const {
    constexpr int kPixelsSavedPerRow = 5;
    const std::initializer_list<int> rowsBelowFirst[] = {
        {IDC_LABEL_2, kToleranceEdit},
        {IDC_LABEL_3, kRibbonList, IDC_COLOUR_SWATCH},
        {IDC_LABEL_4, kFringeList},
        {IDC_LABEL_5, kChannelList},
        {IDC_LABEL_6, kOptimisationList, kGapEdit, IDC_UNIT_6},
        {IDC_LABEL_7, kSwapList},
    };
    int saved = 0;
    for (const auto& controls : rowsBelowFirst) {
        saved += kPixelsSavedPerRow;
        for (const int control : controls) {
            Box box = dialog.BoxOf(control);
            box.y -= saved;
            dialog.Move(control, box);
        }
    }
}

// False when the user cancels.
bool ColourTab::ChooseOwnColour() {
    const std::wstring printer = ui.PrinterName();
    acrCustClr_ = ReadStoredRecord<CustomColours>(printer, REG_KEY_CHOOSE_COLOR, ui.Printer()).value_or(acrCustClr_);
    CHOOSECOLORW chooser{.lStructSize = sizeof chooser,
                         .hwndOwner = dialog.Window(),
                         .rgbResult = dm.dwRGBColorOwn1,
                         .lpCustColors = acrCustClr_.data(),
                         .Flags = CC_RGBINIT | CC_FULLOPEN};
    if (!ChooseColorW(&chooser)) {
        // When the chooser fails, the ribbon keeps the own colour that it had.
        const DWORD error = CommDlgExtendedError();
        if (error) page.options.log(L"DruckenProc() ChooseColor ERROR: %d", error);
        return error != 0;
    }
    if (chooser.rgbResult != dm.dwRGBColorOwn1) page.MarkChanged();
    dm.dwRGBColorOwn1 = chooser.rgbResult;
    SetBufferToRegistry(printer, REG_KEY_CHOOSE_COLOR, ui.Printer(), BytesOf(acrCustClr_));
    return true;
}

// Each colour starts with the corrections that suit it.
void ColourTab::FollowRibbon() {
    ribbonChosen_ = true;
    if (page.IsChanged() && IsColourRibbonLoaded()) {
        const bool light = dm.wFarbband == kRibbonYellow || dm.wFarbband == kRibbonOrange;
        dm.wFarbsaum = kFringeColourAndGrey;
        dm.wFarbkanal = light ? kCorrectionHorizontal : kCorrectionVertical;
        Refill(kFringeList);
        Refill(kChannelList);
    }
    FarbflaecheZeichnen();
    preview.StartOver();
}

}  // namespace zt
