#include "printerpages/device_settings_page.h"

#include "pagekit/printer_page.h"
#include "resources/control_ids.h"
#include "support/log_modules.h"

namespace zt {
namespace {

enum PhotocellType : LONG {
    kTransmission,
    kReflexion,
    kTransmissionInverse,
    kReflexionInverse,
    kUltrasonic,
    kTransmissionType2,
    kPhotocellNotSent,
};

class RibbonTab : public PrinterTab {
public:
    using PrinterTab::PrinterTab;

private:
    // "Transferbandüberwachung:" needs 151 pixels in the wider of the Tahomas measured.
    int LabelWidth(int /*label*/) const override { return 151; }

    void Describe() override {
        const bool typeShown = Has(PHOTOCELLFLAG_TYPE | PHOTOCELLFLAG_ULTRASONIC);
        const bool controlShown = Has(kAnyRibbonControl);
        const bool savingShown = ui.HasOption(DEVICE_OPTION_RIBBONSAVE);
        Add(ChoiceRow{.label = {IDC_LABEL_1, Text::LabelPhotocell},
                      .list = IDC_COMBO_DATEN_1,
                      .value = param.photocell.dwPhotocellType,
                      .choices = {{Text::PhotocellTransmission, kTransmission},
                                  {Text::PhotocellReflexion, kReflexion, Has(PHOTOCELLFLAG_REFLEXION)},
                                  {Text::PhotocellTransmissionInverse, kTransmissionInverse},
                                  {Text::PhotocellReflexionInverse, kReflexionInverse, Has(PHOTOCELLFLAG_REFLEXION)},
                                  {Text::PhotocellTransmissionType2, kTransmissionType2, Has(PHOTOCELLFLAG_NORMAL_2)},
                                  {Text::PhotocellUltrasonic, kUltrasonic, Has(PHOTOCELLFLAG_ULTRASONIC)},
                                  {Text::DoNotSend, kPhotocellNotSent}},
                      .shown = typeShown});
        Add(ChoiceRow{.label = {IDC_LABEL_2, Text::RibbonControl},
                      .list = IDC_COMBO_DATEN_2,
                      .value = param.photocell.dwRibbonControl,
                      .choices = Has(PHOTOCELLFLAG_RIBBON_CONT_2) ? Choices{Text::Off, Text::On, Text::DoNotSend}
                                                                  : Choices{Text::Off, Text::SensitivityWeak,
                                                                            Text::SensitivityStrong, Text::DoNotSend},
                      .shown = controlShown});
        Add(ChoiceRow{.label = {IDC_LABEL_3, controlShown ? Text::RibbonSaving : Text::Optimization},
                      .list = IDC_COMBO_DATEN_3,
                      .value = param.photocell.wRibbonSave,
                      .choices = {Text::DoNotSend, Text::Off, Text::On},
                      .shown = savingShown});
        // Only a gap closes; the rows that leave none keep the template's places. The labels get their width in any
        // case, which the template cannot give them beside the other view's edits.
        for (const int label : {IDC_LABEL_1, IDC_LABEL_2, IDC_LABEL_3}) {
            WidenKeepingPlace(label, LabelWidth(label));
        }
        if (!typeShown) MoveRowUp(IDC_LABEL_2, IDC_COMBO_DATEN_2, kFirstListY);
        if ((typeShown && !controlShown) || (!typeShown && savingShown)) {
            MoveRowUp(IDC_LABEL_3, IDC_COMBO_DATEN_3, kFirstListY + kRowPitch);
        }
    }

    // In 96-dpi pixels; the label stands three below its list.
    void MoveRowUp(int label, int list, int listY) const {
        constexpr int kLabelHeight = 25;
        const int labelY = listY + 3;
        dialog.SetWindowPosEx(label, {ui.layout.labelColumn, labelY, LabelWidth(label), kLabelHeight});
        MoveKeepingColumn(list, listY);
    }

    // The places of this view, in 96-dpi pixels: a pixel above those of the rows that other tabs close up.
    static constexpr int kFirstListY = 70;
    static constexpr int kRowPitch = 29;

    bool Has(DWORD anyOf) const { return param.SuppFeatures[FEATURE_PHOTOCELL] & anyOf; }
};

class ShiftTab : public PrinterTab {
public:
    using PrinterTab::PrinterTab;

private:
    static constexpr int kSendList = IDC_COMBO_DATEN_11;

    // The rows keep the template's places, where the labels stand level with their edits; building the tab returns the
    // labels that the first view moved.
    void Describe() override {
        using enum NumberFormat;
        Add(ChoiceRow{.label = {IDC_LABEL_1, Text::ShiftParameters},
                      .list = kSendList,
                      .value = param.shiftOptim.dwSenden,
                      .choices = {Text::Transmit, Text::DoNotSend}});
        AddValue(1, Text::RCorrection, &ShiftOptimParam::lRCorrection, Whole, SHIFTFLAG_R_CORRECTION);
        AddValue(2, Text::XShift, &ShiftOptimParam::lXShift, Tenths, SHIFTFLAG_X_SHIFT);
        AddValue(3, Text::YShift, &ShiftOptimParam::lYShift, Tenths, SHIFTFLAG_Y_SHIFT);
        AddValue(4, Text::ShiftLanes, &ShiftOptimParam::dwLanes, Whole, SHIFTFLAG_LANES);
        AddValue(5, Text::RShift, &ShiftOptimParam::lRShift, Tenths, SHIFTFLAG_R_SHIFT);
        AddLimitLine();
    }

    template <class Number>
    void AddValue(int rowsBelowList, Text label, Number ShiftOptimParam::* field, NumberFormat format, DWORD feature) {
        const bool isCount = feature == SHIFTFLAG_LANES;
        Add(NumberRow{.label = {IDC_LABEL_1 + rowsBelowList, label},
                      .edit = IDC_EDIT_OPTIONEN_1 + rowsBelowList,
                      .unit = {IDC_UNIT_1 + rowsBelowList, isCount ? L"#" : L"mm"},
                      .value = param.shiftOptim.*field,
                      .format = format,
                      .limits = ui.shiftLimits.Of(field),
                      .limitUnit = isCount ? L"" : L"mm",
                      .shown = param.SuppFeatures[FEATURE_SHIFTOPTIM] & feature,
                      .enabled = [this] { return Chosen(kSendList) == 0; }});
    }
};

bool HasShiftOptimisation(const DEVICE_OPTIONS_UI& context) {
    return context.pPrinterUI->param.SuppFeatures[FEATURE_SHIFTOPTIM] != 0;
}

class DeviceSettingsPage : public PrinterPage {
public:
    DeviceSettingsPage(HWND window, DEVICE_OPTIONS_UI& context)
        : PrinterPage(window, context,
                      {.log = kDeviceSettingsPageLog,
                       .framesCurrentCaption = HasShiftOptimisation(context),
                       .dwAnzeigeMode = context.pPrinterUI->param.photocell.wAnzeigeMode}) {
        AddTab<RibbonTab>({.number = 1, .caption = Text::TabRibbon, .helpContext = 12}, *this);
        if (HasShiftOptimisation(context)) {
            AddTab<ShiftTab>({.number = 2, .caption = Text::TabShiftOptimization, .helpContext = 302}, *this);
        }
    }
};

}  // namespace

LONG_PTR AddDeviceSettingsPage(const PROPSHEETUI_INFO& info, DEVICE_OPTIONS_UI& context) {
    return AddPrinterPage<DeviceSettingsPage>(
        info, context, {IDD_DEVICE_SETTINGS, Text::TitleDeviceSettings, L"AddDeviceSettingsPage"});
}

}  // namespace zt
