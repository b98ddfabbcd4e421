// The print page's tab for the way a page is turned into dots: print mode, filter, threshold and brightness.
#pragma once

#include "jobpages/print/previewing_tab.h"

namespace zt {

class QualityTab : public PreviewingTab {
public:
    QualityTab(JobPage& page, QualityPreview& preview) : PreviewingTab(page, preview, PreviewTab::Quality) {}

    // UNIDRV hands over grey levels only when it renders in colour, so its colour setting follows the print mode.
    // Called before the page stores, whichever tab is showing.
    void UpdatePublicColour();

private:
    void Describe() override;
    void Collect() override;
    void PrepareStore() override { publicColourDue_ = true; }

    void DescribeModeAndFilter();
    void DescribeLevel(Caption label, int edit, Field value, const Limits& limits, Live<bool> enabled);
    void FollowMode();
    void ChooseOwnPicture();
    std::wstring OwnPictureFolder() const;

    bool Converts() const { return dm.wDruckmodus != kModeStandard || IsColourRibbonLoaded(); }
    bool HasGraphicFilter(WORD filter) const { return dm.wDruckmodus == kModeGraphic && dm.wGrafikFilter == filter; }
    bool UsesThreshold() const;

    bool publicColourDue_ = false;
};

}  // namespace zt
