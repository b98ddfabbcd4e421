// What the quality and the colour tab share: the preview, the swatch of the ribbon's colour and the mouse wheel.
#pragma once

#include <map>

#include "jobpages/print/quality_preview.h"
#include "jobpages/print/wheel_steps.h"
#include "pagekit/job_page.h"

namespace zt {

class PreviewingTab : public JobTab {
protected:
    PreviewingTab(JobPage& page, QualityPreview& preview, PreviewTab kind)
        : JobTab(page), preview(preview), kind_(kind) {}

    // Rows whose value reaches the devmode, and with that the preview, at once. A number gets there within `range`,
    // however its field reads while it is typed.
    void AddPreviewed(ChoiceRow row);
    void AddPreviewed(NumberRow row, const Limits& range, const WheelSteps& wheel);
    void AddConvertButton(Live<bool> enabled);
    void AddSwatch();

    void FarbflaecheZeichnen();
    bool IsColourRibbonLoaded() const;
    bool IsReduced() const { return ui.HasFeature(DOC_FEATURE_EQSTUDIO); }

    QualityPreview& preview;

private:
    struct WheelField {
        Field value;
        WheelSteps steps;
    };

    // The picture stays held while another tab of the page is shown, and goes when the page is left.
    void Enter() override { preview.StartOver(); }
    void Paint(HDC dc) override;
    HBRUSH Background(int control) const override;
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool TurnWheel(POINT cursor, bool up);

    PreviewTab kind_;
    std::map<int, WheelField> wheelFields_;  // by their edits
    BrushHandle swatch_;
};

}  // namespace zt
