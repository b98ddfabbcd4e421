#include "jobpages/print/previewing_tab.h"

#include <windowsx.h>

#include "imaging/palettes.h"
#include "resources/dialogs/print_page.h"

namespace zt {

void PreviewingTab::AddPreviewed(ChoiceRow row) {
    row.writing = Writing::AtOnce;
    row.onChoice = [this, follow = row.onChoice](LONG chosen) {
        if (follow) follow(chosen);
        preview.Rebuild();
    };
    Add(std::move(row));
}

void PreviewingTab::AddPreviewed(NumberRow row, const Limits& range, const WheelSteps& wheel) {
    wheelFields_.insert_or_assign(row.edit, WheelField{row.value, wheel});
    row.onInput = [this, edit = row.edit, value = row.value, range](EditEvent event) {
        const LONG typed =
            ReadNumber(dialog.GetText(edit), NumberFormat::Whole, value.Get(), range, Correction::IntoRange).value;
        if (event == EditEvent::Entered || typed == value.Get()) return;
        value.Set(typed);
        // Also for an emptied field, or else typing the minimum into it would not count as a change.
        page.MarkChanged();
        preview.Rebuild();
    };
    Add(std::move(row));
}

void PreviewingTab::AddConvertButton(Live<bool> enabled) {
    Add(ButtonRow{
        .button = {.id = IDC_DATEN_BUTTON3}, .enabled = std::move(enabled), .onClick = [this] { preview.Rebuild(); }});
}

void PreviewingTab::AddSwatch() {
    Add(StaticRow{.captions = {{.id = IDC_COLOUR_SWATCH}}, .enabled = false});
    FarbflaecheZeichnen();
}

void PreviewingTab::FarbflaecheZeichnen() {
    const COLORREF colour = RibbonColour(dm.wFarbband, dm.dwRGBColorOwn1);
    page.options.log(L"FarbflaecheZeichnen(%d) R: %d, G: %d, B: %d", IDC_COLOUR_SWATCH, GetRValue(colour),
                     GetGValue(colour), GetBValue(colour));
    swatch_ = BrushHandle(CreateSolidBrush(colour));
    InvalidateRect(dialog.Control(IDC_COLOUR_SWATCH), nullptr, TRUE);
}

bool PreviewingTab::IsColourRibbonLoaded() const {
    return IsColourRibbonInUse(ui.dwDocFeatures, dm.wFarbband);
}

void PreviewingTab::Paint(HDC dc) {
    if (!IsReduced()) preview.Paint(dc, kind_);
}

HBRUSH PreviewingTab::Background(int control) const {
    return control == IDC_COLOUR_SWATCH ? swatch_.get() : nullptr;
}

bool PreviewingTab::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    POINT cursor{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
        case WM_MOUSEMOVE:
            preview.FollowCursor(cursor);
            return true;
        case WM_MOUSEWHEEL:
            ScreenToClient(dialog.Window(), &cursor);
            return TurnWheel(cursor, GET_WHEEL_DELTA_WPARAM(wParam) > 0);
        case WM_ACTIVATEAPP:
            // The user may come back from editing the own picture.
            if (wParam) preview.Rebuild();
            return false;
        default:
            return false;
    }
}

bool PreviewingTab::TurnWheel(POINT cursor, bool up) {
    if (preview.TurnZoom(cursor, up)) return true;
    for (const auto& [edit, field] : wheelFields_) {
        const RECT area = dialog.BoxOf(edit).Rect();
        if (!PtInRect(&area, cursor) || !IsWindowEnabled(dialog.Control(edit))) continue;
        // The edit reports its new text as if it had been typed.
        dialog.SetText(edit, std::to_wstring(field.steps.Turn(field.value.Get(), up)));
        return true;
    }
    return false;
}

}  // namespace zt
