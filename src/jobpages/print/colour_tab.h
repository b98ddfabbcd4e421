// The print page's tab for printing with a colour ribbon beside the black one.
#pragma once

#include <array>

#include "jobpages/print/previewing_tab.h"

namespace zt {

class ColourTab : public PreviewingTab {
public:
    ColourTab(JobPage& page, QualityPreview& preview) : PreviewingTab(page, preview, PreviewTab::Colour) {}

private:
    using CustomColours = std::array<COLORREF, 16>;

    void Describe() override;

    void DescribeRibbon();
    void DescribeOptimisation();
    void MakeRoomForZoomWindow() const;
    bool ChooseOwnColour();
    void FollowRibbon();

    bool CanOptimise() const { return IsColourRibbonLoaded() && dm.wDruckmodus != kModeStandard; }
    bool Optimises() const { return CanOptimise() && !dm.bKeineFarboptimierung; }

    CustomColours acrCustClr_{};
    bool ribbonChosen_ = false;  // since the tab was built
};

}  // namespace zt
