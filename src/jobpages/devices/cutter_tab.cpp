/*
 * Builds the cutter's view, whose rows depend on the feature flags of the mounted cutter. Two
 * stored values need more than a plain binding: a mode that the list does not offer, and an offset
 * that exists once for each type of knife. Both go through accessors that translate between the
 * devmode and the control. The knife list has to write its choice before the offset row is filled
 * again, because that row looks up the type of knife in the devmode.
 */
#include "jobpages/devices/device_tabs.h"
#include "resources/control_ids.h"

namespace zt {
namespace {

// Named because the knife list refills this edit, which another method describes.
constexpr int kOffsetEdit = IDC_EDIT_OPTIONEN_1;
// Position of the guillotine in the knife list, and the value stored in wGuillotineMesser.
constexpr WORD kGuillotine = 1;

// These values are stored in the devmode, so their numbers must not move.
enum CutterMode : LONG {
    kSingleCut = 1,  // a command rather than a mode
    kEveryLabelNoBackfeed,
    kEveryLabel,
    kIntervalWithEndCut,
    kIntervalWithoutEndCut,
    kAfterLastLabel,
};

// Reads a stored single cut as the mode next to it, so 1 shows as 2, while all other values pass
// unchanged. Writing stores the chosen value as it is. Both lambdas hold a reference, so the mode
// must outlive the field.
Field ModeIn(DWORD& mode) {
    return {[&mode] { return mode == kSingleCut ? kEveryLabelNoBackfeed : static_cast<LONG>(mode); },
            [&mode](LONG chosen) { mode = chosen; }};
}

}  // namespace

CutterTab::CutterTab(JobPage& page) : DeviceTab(page, kCutter, ModeIn(page.dm.cutter_dwMode), kCutterModeNotSet) {}

Choices CutterTab::Modes() const {
    // Each entry names its value because positions do not match: with the single cut left out, the
    // second entry stands for 2, not 1.
    return {{Text::Off, kOff},
            {Text::CutEveryLabelNoBackfeed, kEveryLabelNoBackfeed},
            {Text::CutEveryLabel, kEveryLabel},
            {Text::CutIntervalWithEndCut, kIntervalWithEndCut},
            {Text::CutIntervalWithoutEndCut, kIntervalWithoutEndCut},
            {Text::CutAfterLastLabel, kAfterLastLabel}};
}

void CutterTab::DescribeValues() {
    Add(ChoiceRow{.label = {IDC_LABEL_ANSTEUERUNG, Text::CutterControl},
                  .list = IDC_COMBO_ANSTEUERUNG,
                  .value = dm.cutter_wControl,
                  .choices = {Text::ControlAutomatic, Text::ControlExternalIo},
                  .shown = Features() & CUTTERFLAG_CONTROL});
    DescribeOffset();
    Add(NumberRow{.label = {IDC_LABEL_2, Text::CutWidth},
                  .edit = IDC_EDIT_OPTIONEN_2,
                  .unit = {IDC_UNIT_2, L"mm"},
                  .value = dm.cutter_dwCutWidth,
                  .format = NumberFormat::Tenths,
                  .limits = ui.cutterLimits.Of(&CutterParam::Cutwidth),
                  .shown = Features() & CUTTERFLAG_CUT_WIDTH});
    Add(NumberRow{.label = {IDC_LABEL_3, Text::DoubleCut},
                  .edit = IDC_EDIT_OPTIONEN_3,
                  .unit = {IDC_UNIT_3, L"mm"},
                  .value = dm.cutter_dwDoubleCut,
                  .format = NumberFormat::Tenths,
                  .limits = ui.cutterLimits.Of(&CutterParam::Doublecut),
                  .shown = Features() & CUTTERFLAG_DOUBLE_CUT});
    // The interval counts for the two interval modes only. The edit shows the short sign, while
    // the limits are given in pieces.
    Add(NumberRow{.label = {IDC_LABEL_4, Text::CutInterval},
                  .edit = IDC_EDIT_OPTIONEN_4,
                  .unit = {IDC_UNIT_4, L"#"},
                  .value = dm.cutter_dwInterval,
                  .limits = ui.cutterLimits.Of(&CutterParam::Interval),
                  .limitUnit = Text::Pieces,
                  .enabled = [this] { return ModeIsAmong({kIntervalWithEndCut, kIntervalWithoutEndCut}); }});
    // The choice is written at once because the offset row asks the devmode, not this list, which
    // knife is meant. Written later, Refill would still show the offset and limits of the previous
    // knife.
    Add(ChoiceRow{.label = {IDC_LABEL_5, Text::KnifeType},
                  .list = IDC_COMBO_DATEN_5,
                  .value = dm.wGuillotineMesser,
                  .choices = {Text::KnifeRotary, Text::KnifeGuillotine},
                  .shown = Features() & CUTTERFLAG_GUILLOTINE,
                  .writing = Writing::AtOnce,
                  .onChoice = [this](LONG) { Refill(kOffsetEdit); }});
    // Comes after the rows are added, since the feature flags may have hidden some of them.
    CloseUpRows(kPlaceBelowModeRow);
}

// Each type of knife has its own offset, and the one edit shows that of the type chosen.
void CutterTab::DescribeOffset() {
    // Picks the field anew on each call, so that reading and writing follow a change of knife.
    const auto offset = [this] {
        return dm.wGuillotineMesser == kGuillotine ? Field(dm.cutter_dwGuillotineOffset) : Field(dm.cutter_lOffset);
    };
    // Both accessors keep a copy of the local lambda; a reference to it would dangle once this
    // method returns.
    Add(NumberRow{.label = {IDC_LABEL_1, Text::Offset},
                  .edit = kOffsetEdit,
                  .unit = {IDC_UNIT_1, L"mm"},
                  .value = {[offset] { return offset().Get(); }, [offset](LONG value) { offset().Set(value); }},
                  .format = NumberFormat::Tenths,
                  .limits = [this] {
                      // The limits change with the knife as well, so they are a lambda and not a
                      // fixed pair.
                      return dm.wGuillotineMesser == kGuillotine ? ui.cutterLimits.Of(&CutterParam::GuillotineOffset)
                                                                 : ui.cutterLimits.Of(&CutterParam::Offset);
                  }});
}

}  // namespace zt
