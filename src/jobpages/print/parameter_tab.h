// The print page's first tab: offsets, heat, speed and the other parameters of printing a label.
#pragma once

#include "pagekit/job_page.h"

namespace zt {

class ParameterTab : public JobTab {
public:
    using JobTab::JobTab;

private:
    // "Changement d'étiquette :" needs 141 pixels in the wider of the Tahomas measured.
    int LabelWidth(int /*label*/) const override { return 141; }
    // At 192 dpi "Eti-LS" needs 63 pixels.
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
