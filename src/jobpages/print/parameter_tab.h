// The print page's first tab: offsets, heat, speed and the other parameters of printing a label.
#pragma once

#include "pagekit/job_page.h"

namespace zt {

class ParameterTab : public JobTab {
public:
    using JobTab::JobTab;

private:
    // One more than the row places give: "Changement d'étiquette :" needs 141 pixels in the wider of the Tahomas.
    int LabelWidth(int /*label*/) const override { return 141; }
    // Two more than the row places give: at 192 dpi "Eti-LS" needs 63 pixels, at 144 dpi "mm/s" 47.
    int UnitWidth() const override { return 32; }

    void Describe() override;
    bool Allows(int input) const override;
    std::optional<int> Picture() const override;
    void Collect() override;
    void PrepareStore() override;

    void DescribeOffsets();
    void DescribeHeatAndSpeed();
    void DescribeLabelHandling();
    void DescribePhotocellValue(int place);
    bool Supports(DWORD printFlag) const { return ui.SuppFeatures[FEATURE_PRINT] & printFlag; }
};

}  // namespace zt
