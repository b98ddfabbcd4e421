// The rows that tabs are made of. A row is described once; that description shows it, fills it, checks it while the
// user types, and collects it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pagekit/live.h"
#include "pagekit/numeric_field.h"
#include "records/stored_text.h"
#include "support/field.h"
#include "support/language.h"

namespace zt {

// A control that shows a text. Without a wording it keeps the text of the template.
struct Caption {
    int id = 0;
    Live<Wording> text;
};

// When a row's value reaches its record. Either way, only Apply stores the record.
enum class Writing {
    OnCollect,  // when the tab or the page is left, or on Apply
    AtOnce,     // also with every input, numbers as they are typed
};

enum class EditEvent { Entered, Changed, Left };

struct NumberRow {
    Caption label;
    int edit;
    Caption unit;
    Field value;
    NumberFormat format = NumberFormat::Whole;
    Live<Limits> limits;
    std::optional<Limits> limitsShown;  // for the limit line, where it tells other limits than those enforced
    Live<Wording> limitUnit;            // for the limit line, where it differs from the unit's text
    Live<bool> shown = true;
    Live<bool> enabled = true;
    Live<bool> editEnabled = true;  // greys the edit alone, whose label may serve a second one
    Live<bool> collected = true;
    bool heeded = true;  // else input is neither checked nor a change
    Writing writing = Writing::OnCollect;
    Correction whileTyping = Correction::None;
    // The numbers of the tab that input here corrects, by their edits: all of them unless given, never this one.
    std::optional<std::vector<int>> checks;
    std::function<void(EditEvent)> onInput;
};

struct Choice {
    template <std::convertible_to<Wording> Source>
    Choice(Source wording) : text(std::move(wording)) {}
    Choice(Wording wording, LONG ownValue, bool isOffered = true)
        : text(std::move(wording)), value(ownValue), offered(isOffered) {}

    Wording text;
    std::optional<LONG> value;  // its position in the description unless given
    bool offered = true;
};

// The entries of a list. A function is asked when the row is filled, not after every input.
struct Choices : Live<std::vector<Choice>> {
    using Live::Live;
    Choices(std::initializer_list<Choice> choices) : Live(std::vector(choices)) {}
};

// The texts of a run of consecutive ids.
template <class Id>
std::vector<Choice> ChoicesFrom(Id first, Id last) {
    std::vector<Choice> choices;
    for (auto id = static_cast<unsigned>(first); id <= static_cast<unsigned>(last); ++id) {
        choices.emplace_back(static_cast<Id>(id));
    }
    return choices;
}

// A value that no entry has leaves the list without a selection, and is then kept as it is.
struct ChoiceRow {
    Caption label;
    int list;
    Field value;
    Choices choices;
    Live<bool> shown = true;
    Live<bool> enabled = true;
    Live<bool> collected = true;
    Writing writing = Writing::OnCollect;
    bool keepsPlace = false;            // where the template has it, when the other rows close up
    std::function<bool(LONG)> confirm;  // asked first; on false the list is filled again from the record
    std::function<void(LONG)> onChoice;
};

// A reference to a stored text, like Field for numbers.
struct TextField {
    template <size_t Size>
    TextField(StoredText<Size>& text)
        : get([&text] { return text.Get(); }), set([&text](const std::wstring& value) { text.Set(value); }) {}
    TextField(std::function<std::wstring()> getter, std::function<void(const std::wstring&)> setter)
        : get(std::move(getter)), set(std::move(setter)) {}

    std::function<std::wstring()> get;
    std::function<void(const std::wstring&)> set;
};

struct TextRow {
    Caption label;
    int edit;
    TextField value;
    size_t longest;  // more may be typed, but is not taken
    Live<bool> shown = true;
    Live<bool> enabled = true;
    Writing writing = Writing::OnCollect;
    std::function<void(EditEvent)> onInput;
};

// A check box, written at once.
struct CheckRow {
    Caption box;
    Field value;
    Live<bool> shown = true;
    Live<bool> enabled = true;
};

struct ButtonRow {
    Caption label;
    Caption button;
    Live<bool> shown = true;
    Live<bool> enabled = true;
    std::function<void()> onClick;
};

// Controls that only show something: notes, icons, frames, values worked out from others.
struct StaticRow {
    std::vector<Caption> captions;
    Live<bool> shown = true;
    Live<bool> enabled = true;
};

// What every row comes down to, and the way to describe one that none of the kinds above fits.
struct Row {
    Caption label;
    int input = 0;  // the control that the user works
    Caption unit;
    std::vector<Caption> captions;
    Live<bool> shown = true;
    Live<bool> enabled = true;
    Live<bool> inputEnabled = true;
    bool keepsPlace = false;                // where the template has it, when the other rows close up
    std::function<void()> fill;             // from the record into the input
    std::function<void(WORD code)> notify;  // a WM_COMMAND of the input
    std::function<void()> correct;          // another row that checks this one is being worked on
    std::function<void()> collect;          // from the input into the record
};

}  // namespace zt
