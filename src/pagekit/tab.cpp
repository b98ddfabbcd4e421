// Showing a tab's rows, placing them and handing them their input. What each kind of row does is in rows.cpp.
#include "pagekit/tab.h"

#include <algorithm>

#include "pagekit/page.h"
#include "resources/control_ids.h"

namespace zt {
namespace {

// The grid, in 96-dpi pixels.
constexpr int kFirstInputY = 71;
constexpr int kRowPitch = 29;
constexpr int kRowHeight = 20;
constexpr int kLabelBelowInput = 3;
constexpr int kGapBehindLabel = 2;
constexpr int kLabelWidth = 130;
constexpr int kUnitWidth = 30;

}  // namespace

void Tab::ShownRow::FillOnceShown() {
    if (filled || !fill || !shown()) return;
    fill();
    filled = true;
}

Tab::Tab(Page& page) : page(page), dialog(page.dialog) {}

void Tab::Build() {
    const Page::Busy busy(page);
    rows_.clear();
    limitCaption_ = nullptr;
    lastInput_ = 0;
    page.RestoreTemplatePlaces();
    Describe();
    Refresh();
    ShowLimitLine({});
    OrderTabStops();
    InvalidateRect(dialog.Window(), nullptr, TRUE);
}

void Tab::Add(Row row) {
    rows_.push_back(std::make_shared<ShownRow>(ShownRow{std::move(row)}));
    // At once, so that the rules of later rows can ask what this one shows.
    rows_.back()->FillOnceShown();
}

void Tab::AddLimitLine(const wchar_t* caption) {
    limitCaption_ = caption;
}

std::map<int, Tab::ControlState> Tab::WantedControls() const {
    std::map<int, ControlState> wanted;
    for (const auto& row : rows_) {
        if (!row->shown()) continue;
        const bool enabled = row->enabled() && (!row->input || (page.MayChange() && Allows(row->input)));
        if (row->input) wanted[row->input] = {enabled && row->inputEnabled(), std::nullopt};

        const auto want = [&](const Caption& caption) {
            if (caption.id) wanted[caption.id] = {enabled, caption.text()};
        };
        want(row->label);
        want(row->unit);
        std::ranges::for_each(row->captions, want);
    }
    return wanted;
}

void Tab::Refresh() {
    const Page::Busy busy(page);
    for (const auto& row : rows_) {
        row->FillOnceShown();
    }

    const auto wanted = WantedControls();
    for (const auto& [id, inTemplate] : page.RowControls()) {
        const auto state = wanted.find(id);
        if (state != wanted.end()) {
            const auto& [enabled, text] = state->second;
            if (text && inTemplate.showsText) dialog.SetText(id, *text ? Say(*text) : inTemplate.text);
            dialog.Enable(id, enabled);
        }
        dialog.Show(id, state != wanted.end());
    }

    if (limitCaption_) dialog.SetText(IDC_LIMIT_FRAME, limitCaption_);
    dialog.Show(IDC_LIMIT_FRAME, limitCaption_);
    dialog.Show(IDC_LIMIT_LINE, limitCaption_);
    page.UpdatePicture();
}

bool Tab::HandleCommand(int control, WORD code) {
    const auto found = std::ranges::find_if(
        rows_, [&](const auto& row) { return row->input == control && row->notify && row->shown(); });
    if (found == rows_.end()) return false;

    const Page::Busy busy(page);
    // Through a reference of our own: the handler may build the tab anew.
    std::shared_ptr(*found)->notify(code);
    Refresh();
    return true;
}

void Tab::Collect() {
    for (const auto& row : rows_) {
        if (row->collect && row->shown()) row->collect();
    }
}

void Tab::Refill(int input) {
    const Page::Busy busy(page);
    for (const auto& row : rows_) {
        if (row->input == input && row->fill && row->shown()) row->fill();
    }
}

Box Tab::InputBox(int place, int width) const {
    const ScreenLayout& layout = page.sheet.layout;
    return {layout.valueColumn, kFirstInputY + kRowPitch * (place - 1), width, kRowHeight};
}

int Tab::LabelWidth(int /*label*/) const {
    return kLabelWidth;
}

int Tab::UnitWidth() const {
    return kUnitWidth;
}

void Tab::PlaceRow(const Row& row, int place, int raisedBy) const {
    const ScreenLayout& layout = page.sheet.layout;
    Box input = InputBox(place, dialog.IsList(row.input) ? layout.listWidth : layout.editWidth);
    input.y -= raisedBy;
    const int y = input.y + kLabelBelowInput;
    // Where the value column stands closer, as at 120 dpi, a label keeps clear of its input.
    const int labelWidth =
        std::min(LabelWidth(row.label.id), layout.valueColumn - layout.labelColumn - kGapBehindLabel);
    if (row.label.id) dialog.SetWindowPosEx(row.label.id, {layout.labelColumn, y, labelWidth, kRowHeight});
    dialog.SetWindowPosEx(row.input, input);
    if (row.unit.id) dialog.SetWindowPosEx(row.unit.id, {layout.unitColumn, y, UnitWidth(), kRowHeight});
}

void Tab::PlaceRow(int input, int place, int raisedBy) const {
    for (const auto& row : rows_) {
        if (row->input == input) PlaceRow(*row, place, raisedBy);
    }
}

int Tab::CloseUpRows(int firstPlace) const {
    int place = firstPlace;
    for (const auto& row : rows_) {
        if (row->label.id && row->input && row->shown() && !row->keepsPlace) PlaceRow(*row, place++);
    }
    return place;
}

void Tab::MoveKeepingColumn(int control, int y, int extraWidth) const {
    Box box = page.RowControls().at(control).box;
    box.y = dialog.DownFrom96Dpi(y);
    box.width += ScaledFrom96Dpi(extraWidth, page.sheet.layout.dpi);
    dialog.Move(control, box);
}

void Tab::WidenKeepingPlace(int control, int width) const {
    Box box = page.RowControls().at(control).box;
    box.width = ScaledFrom96Dpi(width, page.sheet.layout.dpi);
    dialog.Move(control, box);
}

void Tab::WidenBy(int control, int extraWidth) const {
    Box box = page.RowControls().at(control).box;
    box.width += ScaledFrom96Dpi(extraWidth, page.sheet.layout.dpi);
    dialog.Move(control, box);
}

void Tab::GiveSecondLine(int label) const {
    constexpr int kTwoLines = 16;  // dialog units, eight to a line of the dialog's font
    RECT lines{.bottom = kTwoLines};
    MapDialogRect(dialog.Window(), &lines);
    Box box = dialog.BoxOf(label);
    box.height = lines.bottom;
    dialog.Move(label, box);
}

// The keyboard walks the controls in their stacking order, which therefore has to follow the rows wherever they moved.
void Tab::OrderTabStops() const {
    std::multimap<std::pair<int, int>, int> inputsByPlace;
    for (const auto& row : rows_) {
        if (!row->input) continue;
        const Box box = dialog.BoxOf(row->input);
        inputsByPlace.emplace(std::pair{box.y, box.x}, row->input);
    }
    for (const auto& [place, input] : inputsByPlace) {
        SetWindowPos(dialog.Control(input), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void Tab::ShowLimitLine(const std::wstring& text) const {
    if (!limitCaption_) return;
    dialog.SetText(IDC_LIMIT_LINE, text);
    dialog.Enable(IDC_LIMIT_LINE, !text.empty());
    dialog.Enable(IDC_LIMIT_FRAME, !text.empty());
}

std::wstring Tab::Say(const Wording& wording) const {
    return page.Say(wording);
}

}  // namespace zt
