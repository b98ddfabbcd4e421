#include "jobpages/print/parameter_tab.h"

#include "model/etiquor_param.h"
#include "platform/spooler.h"
#include "records/value_names.h"
#include "resources/dialogs/print_page.h"
#include "resources/picture_ids.h"

namespace zt {
namespace {

constexpr int kXOffsetEdit = IDC_EDIT_OPTIONEN_3;
constexpr int kYOffsetEdit = IDC_EDIT_OPTIONEN_4;
constexpr int kMemoryCardList = IDC_COMBO_DATEN_8;
constexpr int kPhotocellList = IDC_COMBO_DATEN_9;
constexpr int kPhotocellEdit = IDC_EDIT_OPTIONEN_11;

constexpr Limits kPhotocellLimits{1, 18, 255};

}  // namespace

void ParameterTab::Describe() {
    DescribeOffsets();
    DescribeHeatAndSpeed();
    DescribeLabelHandling();
    const int freePlace = CloseUpRows();
    if (ui.HasFeature(DOC_FEATURE_PHOTOCELL_PWM)) DescribePhotocellValue(freePlace);
    AddLimitLine();
}

void ParameterTab::DescribeOffsets() {
    const bool hasYOffset = !ui.HasFeature(DOC_FEATURE_ONLY_CONTINUOUS);
    const bool yOffsetOff = dm.dwLabelType == kLabelContinuous && !ui.HasFeature(DOC_FEATURE_EQSTUDIO);
    Add(NumberRow{.label = {IDC_LABEL_3, Text::XOffset},
                  .edit = kXOffsetEdit,
                  .unit = {IDC_UNIT_3, L"mm"},
                  .value = dm.lXOffset,
                  .format = NumberFormat::Tenths,
                  .limits = ui.printLimits.Of(&PrintParam::XOffset)});
    Add(NumberRow{.label = {IDC_LABEL_4, Text::YOffset},
                  .edit = kYOffsetEdit,
                  .unit = {IDC_UNIT_4, L"mm"},
                  .value = dm.lYOffset,
                  .format = NumberFormat::Tenths,
                  .limits = ui.printLimits.Of(&PrintParam::YOffset),
                  .shown = hasYOffset,
                  .enabled = !yOffsetOff});
    Add(StaticRow{.captions = {{IDC_NOTE_2, Text::NoteYOffsetOff}}, .shown = hasYOffset && yOffsetOff});
}

void ParameterTab::DescribeHeatAndSpeed() {
    const bool spindra = ui.HasOption(DEVICE_OPTION_SPINDRA);
    const bool cType = spindra && ui.equipment.OptionSpindra == kSpindraCType;
    Add(NumberRow{.label = {IDC_LABEL_1, Text::Contrast},
                  .edit = IDC_EDIT_OPTIONEN_1,
                  .unit = {IDC_UNIT_1, L"%"},
                  .value = dm.dwContrast,
                  .format = NumberFormat::Tens,
                  .limits = ui.printLimits.Of(&PrintParam::Contrast),
                  .shown = Supports(PRINTFLAG_CONTRAST)});
    Add(NumberRow{.label = {IDC_LABEL_2, Text::Speed},
                  .edit = IDC_EDIT_OPTIONEN_2,
                  .unit = {IDC_UNIT_2, L"mm/s"},
                  .value = cType ? dm.dwSpeed_Spind_c : dm.dwSpeed,
                  .format = spindra || Supports(PRINTFLAG_SPEED_STEPS10) ? NumberFormat::Tens : NumberFormat::Whole,
                  .limits = ui.printLimits.Of(cType ? &PrintParam::dwSpeed_Spind_c : &PrintParam::Speed),
                  .shown = Supports(PRINTFLAG_SPEED)});
}

void ParameterTab::DescribeLabelHandling() {
    Add(NumberRow{.label = {IDC_LABEL_5, Text::TearOff},
                  .edit = IDC_EDIT_OPTIONEN_5,
                  .unit = {IDC_UNIT_5, L"mm"},
                  .value = dm.lTearOffOffset,
                  .format = NumberFormat::Tenths,
                  .limits = ui.printLimits.Of(&PrintParam::TearOffOffset),
                  .shown = Supports(PRINTFLAG_TEAROFF_OFFSET)});
    Add(NumberRow{.label = {IDC_LABEL_6, Text::ScanPosition},
                  .edit = IDC_EDIT_OPTIONEN_6,
                  .unit = {IDC_UNIT_6, L"%"},
                  .value = dm.wAbtastPosition,
                  .limits = Limits{1, ui.printLimits.standard.ScanPosition, 99},
                  .shown = ui.SuppFeatures[FEATURE_PHOTOCELL] & PHOTOCELLFLAG_SCANPOSITION});
    Add(ChoiceRow{.label = {IDC_LABEL_7, Text::LabelChange},
                  .list = IDC_COMBO_DATEN_7,
                  .value = dm.dwLabelChange,
                  .choices = {Text::NoConfirmation, Text::WithConfirmation, Text::DoNotSend},
                  .shown = Supports(PRINTFLAG_LABELCHANGE)});
    Add(ChoiceRow{.label = {IDC_LABEL_8, Text::SendToMemoryCard},
                  .list = kMemoryCardList,
                  .value = dm.wSpeicherkarte,
                  .choices = {Text::NoOnlyPrint, Text::YesWithoutPrint},
                  .shown = ui.HasFeature(DOC_FEATURE_MEMORYCARD) && !ui.HasFeature(DOC_FEATURE_EQSTUDIO)});
}

// The last row, whose list and edit share the width of one edit.
void ParameterTab::DescribePhotocellValue(int place) {
    const bool englishUnit = Contains(ReadPrinterText(ui.Printer(), REG_KEY_DRIVER_NAME).value_or(L""), L"RUNA2");
    Add(ChoiceRow{.label = {IDC_LABEL_9, Text::PhotocellValue},
                  .list = kPhotocellList,
                  .value = dm.wLSsenden,
                  .choices = {Text::DoNotSend, Text::Transmit}});
    Add(NumberRow{.edit = kPhotocellEdit,
                  .unit = {IDC_UNIT_PHOTOCELL, englishUnit ? L"Lbl-PC" : L"Eti-LS"},
                  .value = dm.wPWMwertLS,
                  .limits = kPhotocellLimits,
                  .limitUnit = L"",
                  .enabled = [this] { return Chosen(kPhotocellList) != 0; }});
    PlaceRow(kPhotocellList, place);
    PlaceRow(kPhotocellEdit, place);

    constexpr int kEditWidth = 38;
    constexpr int kRoomForEdit = 45;
    Box box = InputBox(place, ui.layout.editWidth - kRoomForEdit);
    dialog.SetWindowPosEx(kPhotocellList, box);
    box.x += ui.layout.editWidth - kEditWidth;
    box.width = kEditWidth;
    dialog.SetWindowPosEx(kPhotocellEdit, box);
}

bool ParameterTab::Allows(int input) const {
    const DWORD pageBits = dm.dwOptionEnable & (OPTION_PRINT_PAGE_PRESENT | OPTION_PRINT_PAGE_ENABLED);
    if (ui.dwTransmitEtiParameter == kSendOnlyMemoryCardChoice || pageBits == OPTION_PRINT_PAGE_PRESENT) {
        return input == kMemoryCardList;
    }
    return ui.dwTransmitEtiParameter != kSendNoLabelParameters;
}

std::optional<int> ParameterTab::Picture() const {
    if (ui.HasFeature(DOC_FEATURE_EQSTUDIO)) return std::nullopt;
    if (LastInput() == kXOffsetEdit) return IsContinuous() ? IDB_CONTINUOUS_X_OFFSET : IDB_X_OFFSET;
    if (LastInput() == kYOffsetEdit) return IDB_Y_OFFSET;
    return std::nullopt;
}

void ParameterTab::Collect() {
    JobTab::Collect();
    page.options.log(L"DruckenCheckAndSaveSettings() dwSpeed: %d, dwSpeed_Spind_c: %d", dm.dwSpeed, dm.dwSpeed_Spind_c);
    page.options.log(L"DruckenCheckAndSaveSettings() lTearOffOffset: %d", dm.lTearOffOffset);
}

// Writing the label software's record back unchanged gives this user a copy of it.
void ParameterTab::PrepareStore() {
    ChangeEtiquorParam(ui.Printer(), ui.PrinterName(), [](ETIQUOR_PARAM&) {});
}

}  // namespace zt
