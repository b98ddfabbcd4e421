/*
 * Describes the rows for turning, mirroring, aligning, inverting and rotating the print, and picks
 * the picture that goes with them. The rows are tied to fields and flag bits of the devmode, some
 * directly and some through getter and setter pairs where one choice covers several values. What
 * depends on a choice still open on the page asks Chosen(), not the devmode. The picture follows
 * the control used last.
 */
#include "jobpages/layout/layout_tab.h"

#include "resources/control_ids.h"
#include "resources/picture_ids.h"

namespace zt {
namespace {

constexpr int kTurnList = IDC_COMBO_DATEN_1;
constexpr int kMirrorList = IDC_COMBO_DATEN_2;
constexpr int kAlignmentList = IDC_COMBO_DATEN_3;
constexpr int kRotationList = IDC_COMBO_DATEN_51;
constexpr int kAngleEdit = IDC_EDIT_OPTIONEN_51;

constexpr Limits kAngleLimits{0, 0, 360};

// The values are positions in the rotation list, so they have to keep the order of its choices.
enum Rotation { kNotRotated, kRotated, kRotatedWithoutFormat };

// One picture for each combination of the turn and mirror lists. Rotation by an angle has no part
// in it.
struct PrintPictures {
    int plain;
    int turned;
    int mirrored;
    int turnedAndMirrored;
};
constexpr PrintPictures kPortrait{IDB_PORTRAIT, IDB_PORTRAIT_ROTATED, IDB_PORTRAIT_MIRRORED,
                                  IDB_PORTRAIT_ROTATED_MIRRORED};
constexpr PrintPictures kLandscape{IDB_LANDSCAPE, IDB_LANDSCAPE_ROTATED, IDB_LANDSCAPE_MIRRORED,
                                   IDB_LANDSCAPE_ROTATED_MIRRORED};
constexpr PrintPictures kContinuous{IDB_CONTINUOUS, IDB_CONTINUOUS_ROTATED, IDB_CONTINUOUS_MIRRORED,
                                    IDB_CONTINUOUS_ROTATED_MIRRORED};

// Maps two flags to three choices. Choice 2 sets both flags, choice 1 sets ROTATE_ANY and clears
// the other, and choice 0 clears both. On reading, ROTATE_WITHOUT_FORMAT counts only together with
// ROTATE_ANY. The flags are held by reference and must outlive the field.
Field RotationOf(DWORD& flags) {
    return {[&flags] {
                if (!(flags & ROTATE_ANY)) return kNotRotated;
                return flags & ROTATE_WITHOUT_FORMAT ? kRotatedWithoutFormat : kRotated;
            },
            [&flags](LONG rotation) {
                SetFlag(flags, ROTATE_ANY, rotation != kNotRotated);
                SetFlag(flags, ROTATE_WITHOUT_FORMAT, rotation == kRotatedWithoutFormat);
            }};
}

// An adjusted devmode is reported as such before its validity is looked at, so at most one warning
// appears.
std::optional<Text> DevmodeWarning(const ZT_DEVMODE& dm) {
    if (dm.wDevmodeAngepasst == 1) return Text::NoteDevmodeAdjusted;
    const Validity validity = ValidityOf(dm.szPassword);
    if (validity == Validity::Current) return std::nullopt;
    return validity == Validity::Outdated ? Text::NoteDevmodeOutdated : Text::NoteDevmodeInvalid;
}

}  // namespace

void LayoutTab::Describe() {
    Add(ChoiceRow{.label = {IDC_LABEL_1, Text::Rotate180},
                  .list = kTurnList,
                  .value = Flag(dm.dwFlags, PDMFLAG_ROTATED),
                  .choices = {Text::No, Text::Yes},
                  .enabled = ui.HasFeature(DOC_FEATURE_ROTATE180) && !PrintsColumns()});
    Add(ChoiceRow{.label = {IDC_LABEL_2, Text::MirrorLabel},
                  .list = kMirrorList,
                  .value = Flag(dm.dwFlags, MIRRORED),
                  .choices = {Text::No, Text::Yes},
                  .enabled = ui.HasFeature(DOC_FEATURE_MIRROR) && !PrintsColumns()});
    DescribeAlignment();
    // With colour printing, inverse print is open only while the ribbon is off. That is worked out
    // when the row is described, not again on each choice.
    Add(ChoiceRow{.label = {IDC_LABEL_4, Text::InversePrint},
                  .list = IDC_COMBO_DATEN_4,
                  .value = Flag(dm.dwFlags, PRINT_INVERSE),
                  .choices = {Text::Standard, Text::WhiteOnBlack},
                  .shown = !ui.HasFeature(DOC_FEATURE_EQSTUDIO),
                  .enabled = !ui.HasFeature(DOC_FEATURE_COLORPRINT) || dm.wFarbband == kRibbonOff});
    DescribeRotation();
    DescribeNotes();
}

void LayoutTab::DescribeAlignment() {
    ChoiceRow row{.label = {IDC_LABEL_3, Text::LabelAlignment},
                  .list = kAlignmentList,
                  .value = dm.dwAusrichtung,
                  .choices = {Text::AlignLeft, Text::AlignCenter, Text::AlignRight}};
    if (!ui.HasFeature(DOC_FEATURE_ALIGNMENT)) {
        // The list has a single entry, so the getter must give its position and not a stored
        // centre or right. The setter ignores the choice and writes left, which replaces such a
        // leftover.
        row.value = {[] { return kAlignLeft; }, [this](LONG) { dm.dwAusrichtung = kAlignLeft; }};
        row.choices = {Text::NotAdjustable};
        row.enabled = false;
    }
    Add(std::move(row));
}

void LayoutTab::DescribeRotation() {
    Add(ChoiceRow{.label = {IDC_LABEL_5, Text::RotateLabel},
                  .list = kRotationList,
                  .value = RotationOf(dm.dwFlags),
                  .choices = {Text::No, Text::Yes, Text::YesWithoutFormat}});
    // The angle is written to two devmode fields, which must stay equal. The field's condition is
    // a function, so it follows the rotation list while the page is open; it also holds while the
    // list has no choice.
    Add(NumberRow{
        .edit = kAngleEdit,
        .unit = {IDC_UNIT_5, L"°"},
        .value = {[this] { return dm.dwWinkel; }, [this](LONG angle) { dm.wWinkelKopie = dm.dwWinkel = angle; }},
        .limits = kAngleLimits,
        .enabled = [this] { return Chosen(kRotationList) != kNotRotated; }});

    // The rotation and its angle share the fifth row, in 96-dpi pixels; the degree sign follows the angle. The list is
    // as wide as "Oui, sans format" needs.
    constexpr int kRowY = 185;
    constexpr int kHeight = 20;
    constexpr int kListWidth = 105;
    constexpr int kGap = 5;
    constexpr int kEditWidth = 40;
    constexpr int kSignWidth = 12;
    constexpr int kSignBelowEdit = 3;  // level with the labels' text
    const ScreenLayout& layout = ui.layout;
    // Counted from the value column, the edit field starts at 105 + 5 = 110 and the degree sign at
    // 110 + 40 + 2 = 152.
    const int editX = layout.valueColumn + kListWidth + kGap;
    dialog.SetWindowPosEx(kRotationList, {layout.valueColumn, kRowY, kListWidth, kHeight});
    dialog.SetWindowPosEx(kAngleEdit, {editX, kRowY, kEditWidth, kHeight});
    dialog.SetWindowPosEx(IDC_UNIT_5, {editX + kEditWidth + 2, kRowY + kSignBelowEdit, kSignWidth, kHeight});
}

void LayoutTab::DescribeNotes() {
    if (const auto warning = DevmodeWarning(dm)) {
        Add(StaticRow{.captions = {{.id = IDC_NOTE_ICON}, {IDC_NOTE_1, *warning}}});
    }
    Add(StaticRow{.captions = {{IDC_NOTE_2, Text::NoteColumnPrinting}}, .shown = PrintsColumns()});
}

// Fixed label parameters lock the whole tab, so the single input does not matter.
bool LayoutTab::Allows(int) const {
    return !ui.LabelParametersFixed();
}

std::optional<int> LayoutTab::Picture() const {
    if (ui.HasFeature(DOC_FEATURE_EQSTUDIO) || LastInput() == kRotationList) return std::nullopt;
    if (LastInput() == kAlignmentList) {
        // The choice is added to the id of the left-aligned picture: 0 is left, 1 centre, 2 right.
        // The three picture ids of each set must therefore follow one another in this order. No
        // choice shows left.
        return (IsContinuous() ? IDB_CONTINUOUS_ALIGN_LEFT : IDB_ALIGN_LEFT) + Chosen(kAlignmentList).value_or(0);
    }
    // Continuous material has one set of pictures for both orientations; only separate labels
    // distinguish landscape.
    const PrintPictures& ofLabels = dm.ShortDevmode.dmOrientation == DMORIENT_LANDSCAPE ? kLandscape : kPortrait;
    const PrintPictures& pictures = IsContinuous() ? kContinuous : ofLabels;
    const bool turned = Chosen(kTurnList) == 1;
    if (Chosen(kMirrorList) == 1) return turned ? pictures.turnedAndMirrored : pictures.mirrored;
    return turned ? pictures.turned : pictures.plain;
}

}  // namespace zt
