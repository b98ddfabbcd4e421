// One view of a page: its rows and its rules.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "pagekit/dialog.h"
#include "pagekit/rows.h"

namespace zt {

class Page;

// A tab names the rows it has; every other control of the page's template is hidden while it is shown. Whatever in a
// row is `Live` is looked at again after every input, so enable rules are stated once and never applied by hand.
class Tab {
public:
    explicit Tab(Page& page);
    virtual ~Tab() = default;

    // What the page asks of the tab that it shows.
    void Build();
    virtual bool HandleCommand(int control, WORD code);
    virtual void Collect();
    virtual void PrepareStore() {}  // Apply is about to store while this tab is the current one
    virtual void Enter() {}         // the tab was chosen, and is about to be built
    virtual void Leave() {}         // another tab or page is about to be shown
    virtual std::optional<int> Picture() const { return std::nullopt; }  // the bitmap that explains the last input
    virtual void Paint(HDC) {}
    virtual HBRUSH Background(int /*control*/) const { return nullptr; }            // white unless given
    virtual bool HandleMessage(UINT /*message*/, WPARAM, LPARAM) { return false; }  // those the page has no use for

    // Looks at everything `Live` again. Needed only after a change that did not come through a row.
    void Refresh();
    // An empty text clears and disables the line.
    void ShowLimitLine(const std::wstring& text) const;
    // The input of the row that was worked last; 0 after the tab was built.
    int LastInput() const { return lastInput_; }

protected:
    // Adds the rows. Runs whenever the tab is built, with every control back at its place in the template.
    virtual void Describe() = 0;

    // A rule for all rows at once, such as "nothing but the mode while the device is off". Rights are the page's job.
    virtual bool Allows(int /*input*/) const { return true; }

    void Add(NumberRow row);
    void Add(ChoiceRow row);
    void Add(TextRow row);
    void Add(CheckRow row);
    void Add(ButtonRow row);
    void Add(StaticRow row);
    void Add(Row row);
    void AddLimitLine(const wchar_t* caption = L"Min.   -   Std.   -   Max.");

    // Moves a row to a place in the grid, counted from 1, or to that many pixels above it.
    void PlaceRow(int input, int place, int raisedBy = 0) const;
    // Moves the shown rows that have a label, except those that keep their place, to consecutive places, so that
    // hidden ones leave no gaps. Returns the first place that is still free.
    int CloseUpRows(int firstPlace = 1) const;
    // Moves a control of the template to a height given in 96-dpi pixels, keeping its column and its size but for the
    // extra width: across the page the template's controls line up, which the layout's columns do not at every
    // resolution.
    void MoveKeepingColumn(int control, int y, int extraWidth = 0) const;
    // Gives a control of the template a width in 96-dpi pixels where it stands.
    void WidenKeepingPlace(int control, int width) const;
    // Makes a control of the template wider by as many 96-dpi pixels where it stands; by 0, as wide as it is there.
    void WidenBy(int control, int extraWidth) const;
    // Makes a label two lines high, for a text that a font wider than ours would wrap.
    void GiveSecondLine(int label) const;
    // Where the input of a place begins, in 96-dpi pixels: for rows that divide it between several controls.
    Box InputBox(int place, int width) const;
    // How wide a row's label and the units that the rows take along are, in 96-dpi pixels.
    virtual int LabelWidth(int label) const;
    virtual int UnitWidth() const;

    std::optional<LONG> Chosen(int list) const { return dialog.Chosen(list); }
    // Reads a numeric field, corrects its text as asked, and marks the page when the value is a change.
    LONG ReadField(int edit, NumberFormat format, LONG stored, const Limits& limits, Correction correction);
    // Fills a row again from its record.
    void Refill(int input);
    std::wstring Say(const Wording& wording) const;

    Page& page;
    const Dialog& dialog;

private:
    struct ShownRow : Row {
        void FillOnceShown();

        bool filled = false;
    };
    struct ControlState {
        bool enabled;
        std::optional<Wording> text;  // none for inputs, whose text is their value
    };

    // Reads a numeric field and corrects its text as asked; whether the reading is a change is the caller's to say.
    FieldReading ReadAndCorrect(int edit, NumberFormat format, LONG stored, const Limits& limits,
                                Correction correction);
    void HandleNumberInput(const NumberRow& row, EditEvent event);
    void HandleChoice(const ChoiceRow& row);
    std::map<int, ControlState> WantedControls() const;
    void PlaceRow(const Row& row, int place, int raisedBy = 0) const;
    void OrderTabStops() const;

    // Shared, since a row's handler may build the tab anew while it runs.
    std::vector<std::shared_ptr<ShownRow>> rows_;
    const wchar_t* limitCaption_ = nullptr;
    int lastInput_ = 0;
};

}  // namespace zt
