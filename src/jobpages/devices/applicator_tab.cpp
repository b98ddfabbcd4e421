/*
 * Builds the applicator's view from rows bound to the applicator fields of the page's devmode.
 * DeviceTab adds the mode list first and then asks for the rows described here, choices before
 * times. Which edits are open depends on the entries chosen in the lists at the moment, so those
 * conditions are passed as lambdas that can be asked again, not as values worked out once.
 */
#include "jobpages/devices/device_tabs.h"
#include "resources/control_ids.h"

namespace zt {
namespace {

// The values follow the order of the entries in Modes(), which gives none of its own; Off comes
// before them as 0. Reordering one without the other would open the wrong edits.
enum ApplicatorMode : LONG { kStampOn = 1, kBlowOn, kRollOn };
// Second entry of the application mode list, counted from 0.
constexpr LONG kApplyThenPrint = 1;

}  // namespace

ApplicatorTab::ApplicatorTab(JobPage& page)
    : DeviceTab(page, kApplicator, page.dm.applicator_dwMode, kApplicatorModeNotSet) {}

// Nothing would be stored, so input must not look like a change.
bool ApplicatorTab::HandleCommand(int control, WORD code) {
    // The test comes first, so the base class never sees a command while the device is not
    // adjustable. DeviceTab::Collect skips storing under the same condition.
    return IsAdjustable() && DeviceTab::HandleCommand(control, code);
}

Choices ApplicatorTab::Modes() const {
    return {Text::Off, Text::StampOn, Text::BlowOn, Text::RollOn};
}

void ApplicatorTab::DescribeValues() {
    Add(ChoiceRow{.label = {IDC_LABEL_ANSTEUERUNG, Text::ApplicationMode},
                  .list = IDC_COMBO_ANSTEUERUNG,
                  .value = dm.applicator_dwApplMode,
                  .choices = {Text::PrintThenApply, Text::ApplyThenPrint}});
    Add(ChoiceRow{.label = {IDC_LABEL_4, Text::VacuumControl},
                  .list = IDC_COMBO_DATEN_4,
                  .value = dm.applicator_dwVacuumControl,
                  .choices = {Text::Off, Text::On}});
    // The waiting position needs both blow-on mode and apply-then-print. If the application mode
    // list has no entry chosen, the comparison is false and the row stays closed.
    Add(ChoiceRow{
        .label = {IDC_LABEL_5, Text::WaitingPosition},
        .list = IDC_COMBO_DATEN_5,
        .value = dm.applicator_dwWaitPosition,
        .choices = {Text::WaitAtTop, Text::WaitAtBottom},
        .enabled = [this] { return ModeIsAmong({kBlowOn}) && Chosen(IDC_COMBO_ANSTEUERUNG) == kApplyThenPrint; }});
    Add(ChoiceRow{.label = {IDC_LABEL_6, Text::PressureControl},
                  .list = IDC_COMBO_DATEN_6,
                  .value = dm.applicator_dwPressureControl,
                  .choices = {Text::Off, Text::On}});
    DescribeTimes();
}

// The first six stand in pairs behind one label.
void ApplicatorTab::DescribeTimes() {
    using Param = ApplicatorParam;
    // The condition belongs to this edit alone, since the pressure time shares its label and unit
    // but applies in other modes too.
    AddTime({IDC_LABEL_1, Text::BlowAndPressureTime}, IDC_EDIT_OPTIONEN_21, IDC_UNIT_1, dm.applicator_dwBlowtime,
            &Param::Blowtime, [this] { return ModeIsAmong({kBlowOn}); });
    // An empty caption marks the second edit of a pair; the label was given with the first.
    AddTime({}, IDC_EDIT_OPTIONEN_22, IDC_UNIT_1, dm.applicator_dwPressureTime, &Param::PressureTime);
    AddTime({IDC_LABEL_2, Text::SupportAirDelay}, IDC_EDIT_OPTIONEN_23, IDC_UNIT_2, dm.applicator_dwDelayAirOn,
            &Param::DelayAirOn);
    AddTime({}, IDC_EDIT_OPTIONEN_24, IDC_UNIT_2, dm.applicator_dwDelayAirOff, &Param::DelayAirOff);
    AddTime({IDC_LABEL_3, Text::RollAndCleaningTime}, IDC_EDIT_OPTIONEN_25, IDC_UNIT_3, dm.applicator_dwRollTime,
            &Param::RollTime, [this] { return ModeIsAmong({kRollOn}); });
    // Stamp-on opens this edit but not the roll time beside it, roll-on opens both, and blow-on
    // neither.
    AddTime({}, IDC_EDIT_OPTIONEN_26, IDC_UNIT_3, dm.applicator_dwCleaningTime, &Param::CleaningTime,
            [this] { return ModeIsAmong({kStampOn, kRollOn}); });
    AddTime({IDC_LABEL_7, Text::StrokeTimeout}, IDC_EDIT_OPTIONEN_7, IDC_UNIT_7, dm.applicator_dwTimeoutHub,
            &Param::TimeoutHub);
    AddTime({IDC_LABEL_8, Text::VacuumDelay}, IDC_EDIT_OPTIONEN_8, IDC_UNIT_8, dm.applicator_dwVacuumDelay,
            &Param::VacuumDelay);
}

// Adds one time in milliseconds. The limits come as a pointer to a member of ApplicatorParam, so
// that one helper can serve every time; value must be a field of the devmode, because the row
// keeps using it after this call.
void ApplicatorTab::AddTime(Caption label, int edit, int unit, DWORD& value, DWORD ApplicatorParam::* limits,
                            Live<bool> applies) {
    Add(NumberRow{.label = std::move(label),
                  .edit = edit,
                  .unit = {unit, L"ms"},
                  .value = value,
                  .format = NumberFormat::Tens,
                  .limits = ui.applicatorLimits.Of(limits),
                  .editEnabled = std::move(applies)});
}

}  // namespace zt
