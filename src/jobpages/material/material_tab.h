// The material page's first tab: label type, gap, print material and the settings of receipts.
#pragma once

#include "pagekit/job_page.h"

namespace zt {

// False for a model that takes only continuous material and knows no kinds of it.
bool HasMaterialSettings(const DOCUMENT_UI& ui);

class MaterialTab : public JobTab {
public:
    using JobTab::JobTab;

private:
    void Describe() override;
    bool Allows(int) const override { return !ui.LabelParametersFixed(); }

    void DescribeLabelType();
    void DescribeReceipts();
    void AddMaterialList(int label, int list);
    bool OffersMaterials() const { return ui.HasFeature(DOC_FEATURE_MATERIAL) && dm.iMaxMaterial != 0; }
    bool HasLabelTypes() const { return !ui.HasFeature(DOC_FEATURE_ONLY_CONTINUOUS | DOC_FEATURE_NO_LABELTYPE); }
    bool ShowsLabelType() const { return HasLabelTypes() && !ui.HasFeature(DOC_FEATURE_EQSTUDIO); }
    Live<bool> WhenTypeIs(LabelType type) const;
};

}  // namespace zt
