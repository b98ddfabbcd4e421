#include "tests/looks/inspection.h"

#include <array>
#include <map>
#include <span>

#include "host/task_window.h"
#include "pagekit/screen.h"
#include "platform/owner.h"
#include "resources/control_ids.h"
#include "support/text.h"

namespace zt {
namespace {

enum class Kind { Label, Button, CheckBox, Edit, List, ListBox, Frame, Ornament };

struct Part {
    Kind kind = Kind::Ornament;
    int id = 0;  // 0 for a picture
    RECT area{};
    LONG style = 0;
    std::vector<std::wstring> texts;  // its own, or the entries of a list
    bool blank = false;
    bool tabStop = false;
    bool input = false;  // what a label may name: an edit, a list, a button or the frame of a path
};

Kind KindOf(HWND control, LONG style) {
    const std::wstring windowClass = host::ClassName(control);
    if (EqualIgnoringCase(windowClass, WC_EDITW)) return Kind::Edit;
    if (EqualIgnoringCase(windowClass, WC_COMBOBOXW)) return Kind::List;
    if (EqualIgnoringCase(windowClass, WC_LISTBOXW)) return Kind::ListBox;
    if (EqualIgnoringCase(windowClass, WC_BUTTONW)) {
        if ((style & BS_TYPEMASK) == BS_GROUPBOX) return Kind::Frame;
        return (style & BS_TYPEMASK) == BS_AUTOCHECKBOX ? Kind::CheckBox : Kind::Button;
    }
    if ((style & SS_TYPEMASK) == SS_ETCHEDFRAME) return Kind::Frame;
    return (style & SS_TYPEMASK) <= SS_RIGHT ? Kind::Label : Kind::Ornament;
}

bool IsBlank(const std::wstring& text) {
    return text.find_first_not_of(L' ') == std::wstring::npos;
}

Part PartOf(const host::DialogDriver& dialog, int id) {
    HWND control = dialog.Control(id);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    Part part{.kind = KindOf(control, style), .id = id, .area = dialog.Rect(id), .style = style};
    const bool hasEntries = part.kind == Kind::List || part.kind == Kind::ListBox;
    part.texts = hasEntries ? dialog.Items(id) : std::vector{dialog.Text(id)};

    const bool mayBeEmpty =
        part.kind == Kind::Edit || part.kind == Kind::Frame || part.kind == Kind::Ornament || id == IDC_LIMIT_LINE;
    part.blank = !mayBeEmpty &&
                 (std::ranges::any_of(part.texts, IsBlank) || (part.kind == Kind::List && dialog.Selection(id) < 0));
    part.tabStop = (style & (WS_TABSTOP | WS_DISABLED)) == WS_TABSTOP;
    const bool pathFrame = part.kind == Kind::Frame && (style & SS_TYPEMASK) == SS_ETCHEDFRAME;
    constexpr std::array kTabButtons{IDC_TABSCHALTER_1, IDC_TABSCHALTER_2, IDC_TABSCHALTER_3, IDC_TABSCHALTER_4};
    const bool tabButton = std::ranges::count(kTabButtons, id) > 0;
    part.input = pathFrame || (part.kind == Kind::Button && !tabButton) ||
                 std::ranges::count(std::array{Kind::Edit, Kind::List, Kind::CheckBox}, part.kind);
    return part;
}

std::wstring NameOf(const Part& part) {
    const RECT& at = part.area;
    const std::wstring name = part.id ? Format(L"control %d", part.id) : L"a picture";
    return name + Format(L" (%d, %d)-(%d, %d)", at.left, at.top, at.right, at.bottom);
}

// A template's places and sizes are rounded separately, so that neighbours may share a pixel.
constexpr int kRounding = 1;

// At 96 dpi: how many pixels the middle of a label's text may stand from that of its input, how many half pixels a
// step from one row to the next may differ from the tab's pitch, and how many pixels apart the left edges of a column
// may stand. Rows of the templates are 18 dialog units apart.
constexpr int kLevel = 3;
constexpr int kPitchHalfPixels = 5;
constexpr int kColumn = 3;
constexpr int kRowPitch = 18;

// Wine draws Tahoma from its bitmaps, measures it from outlines, and Windows' own Tahoma is another font again: a
// label keeps this many pixels (at 96 dpi) to spare beside its text.
constexpr int kSpare = 3;

// Besides the dialog's own font, labels are measured with Wine's Tahoma as it comes, whose outlines FreeType hints
// itself and so widens. The prefix holds it under a family name of its own. The widths of inputs are given, and their
// texts need only fit in the font that is drawn.
constexpr wchar_t kHintedTahoma[] = L"Hinted";
constexpr wchar_t kHintedTahomaFile[] = L"C:\\windows\\tahoma-hinted.ttf";

bool HintedTahomaIsThere() {
    static const bool added = AddFontResourceExW(kHintedTahomaFile, FR_PRIVATE, nullptr) > 0;
    return added;
}

bool Overlap(const RECT& one, const RECT& other) {
    RECT shared{};
    IntersectRect(&shared, &one, &other);
    return shared.right - shared.left > kRounding && shared.bottom - shared.top > kRounding;
}

bool Encloses(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool IsReadAfter(const RECT& later, const RECT& earlier) {
    const bool below = later.top >= (earlier.top + earlier.bottom) / 2;
    const bool beside = later.left + kRounding >= earlier.right && later.bottom > earlier.top;
    return below || beside;
}

class Inspection {
public:
    Inspection(const host::DialogDriver& dialog, const std::vector<RECT>& pictures) {
        window_ = dialog.window();
        GetClientRect(window_, &page_);
        const auto own = reinterpret_cast<HFONT>(SendMessageW(dialog.window(), WM_GETFONT, 0, 0));
        fonts_.push_back({L"the dialog's font", own});
        if (LOGFONTW hinted{}; HintedTahomaIsThere() && GetObjectW(own, sizeof hinted, &hinted)) {
            wcsncpy(hinted.lfFaceName, kHintedTahoma, LF_FACESIZE - 1);
            hinted_ = FontHandle(CreateFontIndirectW(&hinted));
            fonts_.push_back({L"the hinted Tahoma", hinted_.get()});
        }
        lineHeight_ = Measure(own, L"M", 0, DT_SINGLELINE).cy;
        for (const int id : dialog.VisibleControls())
            parts_.push_back(PartOf(dialog, id));
        for (const RECT& picture : pictures)
            parts_.push_back({.area = picture});
    }

    std::vector<std::wstring> Defects() && {
        if (fonts_.size() < 2 || FaceOf(fonts_.back().handle) != kHintedTahoma) {
            defects_.push_back(Format(L"no font \"%s\" from %s to measure with", kHintedTahoma, kHintedTahomaFile));
        }
        for (const Part& part : parts_) {
            CheckTexts(part);
            CheckPlace(part);
        }
        CheckKeyboardOrder();
        CheckRows();
        CheckColumns();
        return std::move(defects_);
    }

private:
    // What Windows takes from a control's width for its borders and its square, arrow or scroll bar.
    int MarginsOf(Kind kind) const {
        const auto scaled = [this](int pixels) { return MulDiv(pixels, dpi_, kStandardDpi); };
        switch (kind) {
            case Kind::Button:
            case Kind::Edit:
                return 8;
            case Kind::CheckBox:
                return scaled(17);
            case Kind::List:
            case Kind::ListBox:
                return scaled(17) + 7;
            case Kind::Frame:
                return 16;
            default:
                return 0;
        }
    }

    struct Font {
        const wchar_t* name;
        HFONT handle;
    };

    SIZE Measure(HFONT font, const std::wstring& text, int width, UINT format) const {
        SelectObject(dc_.get(), font);
        RECT needed{.right = width};
        DrawTextW(dc_.get(), text.c_str(), -1, &needed, DT_CALCRECT | format);
        return {needed.right, needed.bottom};
    }

    std::wstring FaceOf(HFONT font) const {
        SelectObject(dc_.get(), font);
        std::array<wchar_t, LF_FACESIZE> face{};
        GetTextFaceW(dc_.get(), static_cast<int>(face.size()), face.data());
        return face.data();
    }

    void CheckTexts(const Part& part) {
        const bool label = part.kind == Kind::Label;
        if (part.kind == Kind::Ornament || (label && (part.style & SS_ELLIPSISMASK))) return;
        if (part.blank) defects_.push_back(Format(L"control %d is blank", part.id));

        // The limit line is no label: its frame's place and size are given, and it only shows numbers.
        const bool mayDiffer = label && part.id != IDC_LIMIT_LINE;
        const int spare = mayDiffer ? MulDiv(kSpare, dpi_, kStandardDpi) : 0;
        const SIZE room{part.area.right - part.area.left - MarginsOf(part.kind) - spare,
                        part.area.bottom - part.area.top};
        const UINT format = label ? DT_WORDBREAK | DT_EXPANDTABS : DT_SINGLELINE;
        for (const std::wstring& text : part.texts) {
            const std::wstring visible = text.substr(0, text.find_last_not_of(L" \r\n") + 1);
            const UINT prefix = part.kind == Kind::Button ? 0 : DT_NOPREFIX;
            for (const Font& font : std::span(fonts_).first(mayDiffer ? fonts_.size() : 1)) {
                const SIZE needed = Measure(font.handle, visible, room.cx, format | prefix);
                if (needed.cx <= room.cx && needed.cy <= room.cy) continue;
                defects_.push_back(
                    Format(L"%s clips \"%s\" in %s: %d pixels and %d to spare in %d", NameOf(part), visible, font.name,
                           Measure(font.handle, visible, 0, DT_SINGLELINE | prefix).cx, spare, room.cx + spare));
                break;
            }
        }
    }

    // Frames hold other parts, and the line of a group box runs through the middle of its caption.
    bool Collide(const Part& frame, const Part& other) const {
        if (frame.kind != Kind::Frame) return Overlap(frame.area, other.area);
        if (Encloses(frame.area, other.area)) return false;
        if (other.kind == Kind::Frame && Encloses(other.area, frame.area)) return false;
        if (frame.id != IDC_FRAME) return Overlap(frame.area, other.area);
        return other.area.bottom > frame.area.top + lineHeight_ / 2 + kRounding;
    }

    void CheckPlace(const Part& part) {
        if (!Encloses(page_, part.area)) defects_.push_back(NameOf(part) + L" leaves the page");
        for (const Part& other : parts_) {
            if (&other == &part || (!part.id && !other.id)) break;
            const bool collide =
                part.kind == Kind::Frame && other.id != IDC_FRAME ? Collide(part, other) : Collide(other, part);
            if (collide) defects_.push_back(NameOf(part) + L" collides with " + NameOf(other));
        }
    }

    void CheckKeyboardOrder() {
        const Part* from = nullptr;
        for (const Part& to : parts_) {
            if (!to.tabStop) continue;
            if (from && !IsReadAfter(to.area, from->area)) {
                defects_.push_back(L"the Tab key goes back from " + NameOf(*from) + L" to " + NameOf(to));
            }
            from = &to;
        }
    }

    // Levels and pitches are compared in half pixels, since the middle of a control may fall between two.
    static int Middle2(const RECT& area) { return area.top + area.bottom; }
    int Tolerance2(int pixelsAt96Dpi) const { return MulDiv(2 * pixelsAt96Dpi, dpi_, kStandardDpi); }
    static std::wstring Pixels(int halfPixels) { return Format(L"%d.%d", halfPixels / 2, halfPixels % 2 * 5); }

    // A static draws its text from its top; beside an input, its first line is what the eye takes as level.
    int TextMiddle2(const Part& label) const { return 2 * label.area.top + lineHeight_; }

    // Whether the two stand in the same group box, or in none.
    bool ShareAFrame(const Part& one, const Part& other) const {
        return std::ranges::none_of(parts_, [&](const Part& frame) {
            return frame.kind == Kind::Frame && frame.id != IDC_FRAME && &frame != &one && &frame != &other &&
                   Encloses(frame.area, one.area) != Encloses(frame.area, other.area);
        });
    }

    // Whether the part reaches into the line that runs through the middle of a row.
    static bool OnLine(const Part& part, int middle2) {
        return 2 * part.area.top <= middle2 && middle2 <= 2 * part.area.bottom;
    }

    // The input that a label names: the nearest on its line to its right, or, for a unit, to its left.
    const Part* InputNamedBy(const Part& label) const {
        const int line2 = TextMiddle2(label);
        const Part* nearest = nullptr;
        int nearestGap = 0;
        for (const bool toTheRight : {true, false}) {
            for (const Part& input : parts_) {
                if (!input.input || !ShareAFrame(label, input)) continue;
                const bool spans =
                    2 * input.area.top <= line2 + lineHeight_ && line2 - lineHeight_ <= 2 * input.area.bottom;
                const int gap = toTheRight ? input.area.left - label.area.right : label.area.left - input.area.right;
                if (!spans || gap < -kRounding || (nearest && gap >= nearestGap)) continue;
                nearest = &input;
                nearestGap = gap;
            }
            if (nearest) return nearest;
        }
        return nullptr;
    }

    // Each label level with the input it names, and the rows of labels and inputs at one pitch.
    void CheckRows() {
        std::vector<std::pair<const Part*, const Part*>> rows;  // a label and the input to its right
        for (const Part& label : parts_) {
            const bool path = label.style & SS_ELLIPSISMASK;
            if (label.kind != Kind::Label || label.blank || path || label.id == IDC_LIMIT_LINE) continue;
            const Part* input = InputNamedBy(label);
            if (!input) continue;
            const int offset2 = TextMiddle2(label) - Middle2(input->area);
            if (std::abs(offset2) > Tolerance2(kLevel)) {
                defects_.push_back(Format(L"label %d \"%s\" stands %s pixels %s the middle of control %d", label.id,
                                          label.texts.front(), Pixels(std::abs(offset2)),
                                          offset2 > 0 ? L"below" : L"above", input->id));
            }
            if (input->area.left >= label.area.right - kRounding) rows.emplace_back(&label, input);
        }
        // Each column of labels keeps a pitch of its own, as the page numbers of the print job tab do beside their
        // edits.
        std::map<LONG, std::map<LONG, const Part*>> columns;  // the tops of its rows' inputs, by the labels' left edge
        for (const auto& [label, input] : rows)
            ColumnAt(columns, label->area.left).emplace(input->area.top, label);
        for (const auto& [left, tops] : columns)
            CheckPitch(tops);
    }

    // The column of those already seen whose left edge is that one, give or take a little.
    template <class Column>
    Column& ColumnAt(std::map<LONG, Column>& columns, LONG left) const {
        const auto found = std::ranges::find_if(
            columns, [&](const auto& known) { return 2 * std::abs(known.first - left) <= Tolerance2(kColumn); });
        return found == columns.end() ? columns[left] : found->second;
    }

    // The tab's pitch is the middle of its steps from row to row, which is the template's unless the tab sets its rows
    // closer. Steps of a pitch and a half or more leave room between groups of rows, or for rows that are hidden;
    // inputs closer than a label may stand off its own stand in one row.
    void CheckPitch(const std::map<LONG, const Part*>& tops) {
        if (tops.size() < 2) return;
        RECT templatePitch{.bottom = kRowPitch};
        MapDialogRect(window_, &templatePitch);
        struct Step {
            LONG pixels;
            const Part* row;
            const Part* above;
        };
        std::vector<Step> steps;
        for (auto above = tops.begin(), row = std::next(above); row != tops.end(); above = row++) {
            const LONG pixels = row->first - above->first;
            if (2 * pixels > Tolerance2(kLevel) && 2 * pixels < 3 * templatePitch.bottom) {
                steps.push_back({pixels, row->second, above->second});
            }
        }
        if (steps.empty()) return;
        std::vector<LONG> sorted;
        for (const Step& step : steps)
            sorted.push_back(step.pixels);
        std::ranges::sort(sorted);
        const LONG pitch2 = sorted[(sorted.size() - 1) / 2] + sorted[sorted.size() / 2];
        for (const Step& step : steps) {
            if (std::abs(2 * step.pixels - pitch2) <= MulDiv(kPitchHalfPixels, dpi_, kStandardDpi)) continue;
            defects_.push_back(
                Format(L"the row of label %d \"%s\" stands %d pixels below that of label %d, where the "
                       L"tab's rows are %s apart",
                       step.row->id, step.row->texts.front(), step.pixels, step.above->id, Pixels(pitch2)));
        }
    }

    // Lists that start at one place, with nothing beside them, end at one place too.
    void CheckColumns() {
        std::map<LONG, std::vector<const Part*>> columns;
        for (const Part& list : parts_) {
            if (list.kind != Kind::List) continue;
            const auto beside = [&](const Part& other) {
                return other.input && &other != &list && OnLine(other, Middle2(list.area));
            };
            if (std::ranges::any_of(parts_, beside)) continue;
            ColumnAt(columns, list.area.left).push_back(&list);
        }
        for (const auto& [left, lists] : columns) {
            const Part& widest =
                **std::ranges::max_element(lists, {}, [](const Part* list) { return list->area.right; });
            for (const Part* list : lists) {
                if (widest.area.right - list->area.right <= kRounding) continue;
                defects_.push_back(Format(L"list %d ends at %d, %d pixels short of list %d in its column", list->id,
                                          list->area.right, widest.area.right - list->area.right, widest.id));
            }
        }
    }

    RECT page_{};
    HWND window_ = nullptr;
    int lineHeight_ = 0;
    int dpi_ = ScreenDpi();
    FontHandle hinted_;  // before the DC, which must let go of it first
    MemoryDC dc_{CreateCompatibleDC(nullptr)};
    std::vector<Font> fonts_;
    std::vector<Part> parts_;
    std::vector<std::wstring> defects_;
};

}  // namespace

std::vector<std::wstring> DefectsOf(const host::DialogDriver& dialog, const std::vector<RECT>& pictures) {
    return Inspection(dialog, pictures).Defects();
}

}  // namespace zt
