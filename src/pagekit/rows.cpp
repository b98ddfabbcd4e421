// What each kind of row does when it is filled, worked and collected.
#include "pagekit/rows.h"

#include <algorithm>

#include "pagekit/page.h"
#include "pagekit/tab.h"
#include "support/text.h"

namespace zt {
namespace {

// Codes other than these three give nothing, and number and text rows then ignore the
// notification.
std::optional<EditEvent> EditEventOf(WORD code) {
    if (code == EN_SETFOCUS) return EditEvent::Entered;
    if (code == EN_CHANGE) return EditEvent::Changed;
    if (code == EN_KILLFOCUS) return EditEvent::Left;
    return std::nullopt;
}

void FillList(const Page& page, const ChoiceRow& row) {
    page.dialog.ClearList(row.list);
    LONG position = 0;
    for (const Choice& choice : row.choices()) {
        if (choice.offered) page.dialog.AddEntry(row.list, page.Say(choice.text), choice.value.value_or(position));
        // Counts choices that are not offered too, so a value taken from the position does not
        // depend on what is on offer. If the second of three is left out, the third still stands
        // for 2.
        ++position;
    }
    page.dialog.Choose(row.list, row.value.Get());
}

}  // namespace

FieldReading Tab::ReadAndCorrect(int edit, NumberFormat format, LONG stored, const Limits& limits,
                                 Correction correction) {
    // Setting the text raises EN_CHANGE, and Reject() may move the focus. Without this mark both
    // would come back as input while the field is still being read.
    const Page::Busy busy(page);
    const FieldReading reading = ReadNumber(dialog.GetText(edit), format, stored, limits, correction);
    if (reading.correctedText) dialog.SetText(edit, *reading.correctedText);
    if (reading.rejected) page.Reject(edit);
    return reading;
}

// Reads a field, corrects it on screen and marks a change, but leaves writing the returned value
// to the caller.
LONG Tab::ReadField(int edit, NumberFormat format, LONG stored, const Limits& limits, Correction correction) {
    const Page::Busy busy(page);
    const FieldReading reading = ReadAndCorrect(edit, format, stored, limits, correction);
    if (reading.changed) page.MarkChanged();
    return reading.value;
}

void Tab::HandleNumberInput(const NumberRow& row, EditEvent event) {
    if (!row.heeded) return;
    // Leaving a field corrects it only on pages that ask for this. Otherwise the row's whileTyping
    // decides, also while the field is being left.
    const bool finished = event == EditEvent::Left && page.options.correctsFieldWhenLeft;
    const Correction correction = finished ? Correction::IntoRange : row.whileTyping;
    const LONG stored = row.value.Get();
    const FieldReading reading = ReadAndCorrect(row.edit, row.format, stored, row.limits(), correction);
    const bool writes = row.writing == Writing::AtOnce && (event == EditEvent::Changed || finished);
    // What was typed is a change when it differs from the record, and so is what a row writes: for a field that was
    // emptied, its minimum.
    if (reading.changed || (writes && reading.value != stored)) page.MarkChanged();
    // Without correction this can be a value outside the limits, such as the 1 on the way to 150.
    // Collecting the row later brings it into range.
    if (writes) row.value.Set(reading.value);

    const auto checks = [&row](int input) {
        return !row.checks || std::ranges::find(*row.checks, input) != row.checks->end();
    };
    for (const auto& other : rows_) {
        // The other fields are corrected now that the user works on this one, whose own text is
        // left alone. The record was written first, so limits that depend on it are up to date.
        // The corrected values are shown but not stored here.
        if (other->correct && other->input != row.edit && other->shown() && checks(other->input)) other->correct();
    }

    lastInput_ = row.edit;
    const Wording unit = row.limitUnit() ? row.limitUnit() : row.unit.text();
    // limitsShown replaces the limits in the displayed line only; the correction above keeps to
    // limits().
    ShowLimitLine(GrenzwertAnzeige(row.limitsShown.value_or(row.limits()), row.format, Say(unit)));
    // Comes last, so the handler finds the record, the other fields and the limit line already
    // updated.
    if (row.onInput) row.onInput(event);
}

void Tab::Add(NumberRow description) {
    // The callbacks below outlive this call and share one copy of the description, which lives as
    // long as any of them.
    const auto row = std::make_shared<NumberRow>(std::move(description));
    const auto corrected = [this, row] {
        return ReadField(row->edit, row->format, row->value.Get(), row->limits(), Correction::IntoRange);
    };
    Add(Row{.label = row->label,
            .input = row->edit,
            .unit = row->unit,
            .shown = row->shown,
            .enabled = row->enabled,
            .inputEnabled = row->editEnabled,
            .fill = [this, row] { dialog.SetText(row->edit, FormatNumber(row->value.Get(), row->format)); },
            .notify =
                [this, row](WORD code) {
                    if (const auto event = EditEventOf(code)) HandleNumberInput(*row, *event);
                },
            .correct = corrected,
            .collect =
                [row, corrected] {
                    // A row that is not to be collected keeps its stored value, and its field is
                    // not even read or corrected.
                    if (row->collected()) row->value.Set(corrected());
                }});
}

void Tab::HandleChoice(const ChoiceRow& row) {
    const auto chosen = Chosen(row.list);
    if (!chosen) return;
    // A refused choice is undone by filling the list again, which selects the stored value.
    // Nothing has been marked or written by then.
    if (row.confirm && !row.confirm(*chosen)) return FillList(page, row);

    // Compared before the value is written, or a row that writes at once would find no difference.
    if (*chosen != row.value.Get()) page.MarkChanged();
    if (row.writing == Writing::AtOnce) row.value.Set(*chosen);
    lastInput_ = row.list;
    ShowLimitLine({});
    if (row.onChoice) row.onChoice(*chosen);
}

void Tab::Add(ChoiceRow description) {
    const auto row = std::make_shared<ChoiceRow>(std::move(description));
    Add(Row{.label = row->label,
            .input = row->list,
            .shown = row->shown,
            .enabled = row->enabled,
            .keepsPlace = row->keepsPlace,
            .fill = [this, row] { FillList(page, *row); },
            .notify =
                [this, row](WORD code) {
                    // CBN_SELENDOK reports an accepted selection. Moving through an open list and
                    // then cancelling it changes nothing.
                    if (code == CBN_SELENDOK) HandleChoice(*row);
                },
            .collect =
                [this, row] {
                    const auto chosen = Chosen(row->list);
                    // With nothing chosen in the list, the stored value stays.
                    if (chosen && row->collected()) row->value.Set(*chosen);
                }});
}

void Tab::Add(TextRow description) {
    const auto row = std::make_shared<TextRow>(std::move(description));
    // The comparison and the storing both use the shortened text, so characters beyond the longest
    // length do not count as a change.
    const auto typed = [this, row] { return Cut(dialog.GetText(row->edit), row->longest); };
    const auto notify = [this, row, typed](WORD code) {
        const auto event = EditEventOf(code);
        if (!event) return;
        // Checked on entering and leaving too, not just on typing. Once a row that writes at once
        // has stored the text, the difference is gone and later events mark nothing.
        if (typed() != row->value.get()) {
            page.MarkChanged();
            if (row->writing == Writing::AtOnce) row->value.set(typed());
        }
        lastInput_ = row->edit;
        if (row->onInput) row->onInput(*event);
    };
    Add(Row{.label = row->label,
            .input = row->edit,
            .shown = row->shown,
            .enabled = row->enabled,
            .fill = [this, row] { dialog.SetText(row->edit, row->value.get()); },
            .notify = notify,
            .collect = [row, typed] { row->value.set(typed()); }});
}

// A check box writes its value at the click and therefore needs no collecting.
void Tab::Add(CheckRow row) {
    const int box = row.box.id;
    const Field value = row.value;
    const auto notify = [this, box, value](WORD code) {
        if (code != BN_CLICKED) return;
        value.Set(dialog.Send(box, BM_GETCHECK) == BST_CHECKED);
        page.MarkChanged();
    };
    Add(Row{.input = box,
            .captions = {row.box},
            .shown = row.shown,
            .enabled = row.enabled,
            .fill = [this, box, value] { dialog.Send(box, BM_SETCHECK, value.Get() ? BST_CHECKED : BST_UNCHECKED); },
            .notify = notify});
}

void Tab::Add(ButtonRow row) {
    Add(Row{.label = row.label,
            .input = row.button.id,
            .captions = {row.button},
            .shown = row.shown,
            .enabled = row.enabled,
            .notify = [onClick = row.onClick](WORD code) {
                // The click alone marks no change; that is left to the handler.
                if (code == BN_CLICKED) onClick();
            }});
}

void Tab::Add(StaticRow row) {
    // With neither an input nor callbacks, such a row is just shown, hidden or disabled.
    Add(Row{.captions = std::move(row.captions), .shown = row.shown, .enabled = row.enabled});
}

}  // namespace zt
