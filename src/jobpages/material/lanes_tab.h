// The material page's second tab: several labels side by side across the print head.
#pragma once

#include "jobpages/material/lane_fitting.h"
#include "pagekit/job_page.h"

namespace zt {

class LanesTab : public JobTab {
public:
    using JobTab::JobTab;

private:
    void Describe() override;
    bool Allows(int) const override { return !ui.LabelParametersFixed(); }
    void Collect() override;

    void DescribeFunction();
    void DescribeLanes();
    void DescribeOverallWidth();
    void OnFunctionChosen(LONG function);
    void FitLanes(LONG Lanes::* edited, int edit, NumberFormat format);
    bool LanesOn() const;
    Lanes TypedLanes() const;
    LastGap LastGapRule() const { return ui.HasFeature(DOC_FEATURE_EXTENDED) ? LastGap::Dropped : LastGap::Counted; }
};

}  // namespace zt
