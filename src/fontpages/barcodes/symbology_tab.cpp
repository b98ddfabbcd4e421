/*
 * Shows a list of symbologies and, below it, rows bound to the stored entry of the chosen one.
 * Describe fills the list, unless the list itself caused the rebuild, and then adds the rows. A
 * new selection reaches ChooseBarcode, which collects the old rows if the page has changed, and
 * rebuilds. The rows hold references into symbologies_, which therefore stays const. Limits are
 * asked for anew at each use, and collecting_ decides whether those of typing or of collection
 * apply.
 */
#include "fontpages/barcodes/symbology_tab.h"

#include <algorithm>

#include "model/installed_fonts.h"
#include "resources/dialogs/barcode_page.h"
#include "support/number.h"

namespace zt {
namespace {

// There is one second edit, not one per row, so a symbology can have only a single number without
// a label.
int EditOf(const NumberParameter& number) {
    return number.label ? IDC_PARAMETER_EDIT(number.row) : IDC_PARAMETER_SECOND_EDIT;
}

}  // namespace

SymbologyTab::SymbologyTab(JobPage& page, std::vector<Symbology> symbologies, NeedsResolution needsResolution)
    : JobTab(page),
      symbologies_(std::move(symbologies)),
      lacking_(dm.FixedData.wMasterUnit ? NeedsResolution{} : std::move(needsResolution)) {}

void SymbologyTab::Describe() {
    // The exchange clears choosing_ as it reads it, so just one rebuild leaves the list unfilled.
    if (!std::exchange(choosing_, false) && !FillBarcodeList()) {
        Add(StaticRow{.captions = {{IDC_BARCODE_NOTE, Text::NoteNoBarcodeFonts}}});
        return;
    }
    // An open list moves its selection without confirming it, and the rows must belong to the symbology that it names.
    const auto notify = [this](WORD code) {
        // One choice can send both codes. The second then finds the position unchanged in
        // ChooseBarcode and does nothing.
        if (code == CBN_SELENDOK || code == CBN_SELCHANGE) ChooseBarcode();
    };
    Add(Row{.label = {IDC_LABEL_BARCODE, Text::Barcode}, .input = IDC_COMBO_BARCODE, .notify = notify});

    // Fonts removed meanwhile may have left the list without a selection.
    const auto chosen = std::ranges::find(symbologies_, Chosen(IDC_COMBO_BARCODE).value_or(0), &Symbology::id);
    DescribeSettings(chosen != symbologies_.end() ? &chosen->settings : nullptr);
}

// False when there is nothing to offer.
bool SymbologyTab::FillBarcodeList() {
    dialog.ClearList(IDC_COMBO_BARCODE);
    for (const Symbology& symbology : symbologies_) {
        if (std::ranges::any_of(symbology.fonts, IsFontFamilyInstalled)) {
            // The entry carries the id because positions do not match symbologies_: if the first
            // symbology has no installed font, position 0 holds a later one.
            dialog.AddEntry(IDC_COMBO_BARCODE, Say(symbology.name), symbology.id);
        }
    }
    // A position beyond the end leaves the list without a selection, and setting it from here
    // sends no CBN_SELCHANGE.
    dialog.Send(IDC_COMBO_BARCODE, CB_SETCURSEL, dwCurrentIndex_);
    return dialog.Send(IDC_COMBO_BARCODE, CB_GETCOUNT) > 0;
}

void SymbologyTab::ChooseBarcode() {
    const LRESULT position = dialog.Send(IDC_COMBO_BARCODE, CB_GETCURSEL);
    if (position == CB_ERR || position == dwCurrentIndex_) return;
    // The rows are still those of the symbology shown so far.
    if (page.IsChanged()) Collect();
    dwCurrentIndex_ = position;
    // Must precede Build, since Describe reads it to leave the open list alone.
    choosing_ = true;
    Build();
}

// Without settings, the rows that every symbology has stay in their places with nothing to choose, and keep nothing.
void SymbologyTab::DescribeSettings(const BarcodeSettings* known) {
    const Field nothing{[] { return LONG{CB_ERR}; }, [](LONG) {}};
    // Captures the pointer by value because the rows call it after this method has returned. It
    // reads the mode afresh each time.
    const auto manual = [known] { return !known || known->bAutoModus.Get() == 0; };
    const auto common = [&](Caption label, int list, Field BarcodeSettings::* value, std::vector<Choice> choices,
                            Live<bool> enabled) {
        if (!known) choices.clear();
        DescribeList(std::move(label), list, known ? known->*value : nothing, std::move(choices), std::move(enabled));
    };
    common({IDC_LABEL_BARCODE_MODE, Text::Mode}, IDC_COMBO_BARCODE_MODE, &BarcodeSettings::bAutoModus,
           {Text::Manual, Text::Automatic}, true);
    common({IDC_LABEL_BARCODE_ROTATION, Text::Rotation}, IDC_COMBO_BARCODE_ROTATION, &BarcodeSettings::wDrehung,
           Rotations(), manual);
    common({IDC_LABEL_BARCODE_DATUM, Text::DatumPoint}, IDC_COMBO_BARCODE_DATUM, &BarcodeSettings::wFusspunkt,
           DatumPoints(), manual);
    if (!known) return;

    const BarcodeSettings& settings = *known;
    for (const ListParameter& list : settings.lists) {
        DescribeList({IDC_PARAMETER_LABEL(list.row), list.label}, IDC_PARAMETER_LIST(list.row), list.value,
                     list.choices, [manual, &list] { return manual() && list.enabled(); });
    }
    for (const NumberParameter& number : settings.numbers) {
        DescribeNumber(number, settings, manual);
    }
}

void SymbologyTab::DescribeList(Caption label, int list, Field value, std::vector<Choice> choices, Live<bool> enabled) {
    Add(ChoiceRow{.label = std::move(label),
                  .list = list,
                  .value = std::move(value),
                  .choices = std::move(choices),
                  .enabled = std::move(enabled),
                  .collected = false,
                  .writing = Writing::AtOnce});
}

void SymbologyTab::DescribeNumber(const NumberParameter& number, const BarcodeSettings& settings,
                                  const Live<bool>& manual) {
    const int edit = EditOf(number);
    // The lambdas keep references to the number and its settings, so both must outlive the row. An
    // edit named in lacking_ is still shown, but its input is not heeded.
    Add(NumberRow{.label = number.label ? Caption{IDC_PARAMETER_LABEL(number.row), *number.label} : Caption{},
                  .edit = edit,
                  .unit = {.id = number.showsUnit ? IDC_PARAMETER_UNIT(number.row) : 0},
                  .value = number.value,
                  .limits = [this, &number, edit] { return LimitsOf(number.range, edit, collecting_); },
                  .enabled = manual,
                  .collected = !lacking_.toCollect,
                  .heeded = std::ranges::count(lacking_.edits, edit) == 0,
                  .writing = Writing::AtOnce,
                  .onInput = [this, &settings, edit](EditEvent) { StoreFollowers(settings, edit); }});
}

void SymbologyTab::StoreFollowers(const BarcodeSettings& settings, int workedEdit) {
    for (const NumberParameter& follower : settings.numbers) {
        const int edit = EditOf(follower);
        if (!follower.followsOthers || edit == workedEdit) continue;
        // Worked out after the earlier followers have been stored, so a follower's range may
        // depend on them. The edit being worked is left out, which keeps half-typed input from
        // being corrected.
        const Limits limits = LimitsOf(follower.range, edit, true);
        const LONG value = ReadField(edit, NumberFormat::Whole, follower.value.Get(), limits, Correction::IntoRange);
        // Compared before Set, or the difference would be lost.
        if (value != follower.value.Get()) page.MarkChanged();
        follower.value.Set(value);
    }
}

// For example, with orZero and a range of 100 to 10000, the text "0" gets 0 to 10000, but "50"
// gets 100 to 10000 and is too low. Without a minWhileTyping, the minimum of collection holds
// during typing too.
Limits SymbologyTab::LimitsOf(const BarcodeRange& range, int edit, bool collecting) const {
    if (range.orZero && LeadingNumber(dialog.GetText(edit)) <= 0) return {.min = 0, .max = range.max};
    const Live<LONG> min = collecting ? range.min : range.minWhileTyping.value_or(range.min);
    return {.min = min(), .max = range.max};
}

void SymbologyTab::Collect() {
    collecting_ = true;
    Tab::Collect();
    collecting_ = false;
}

}  // namespace zt
