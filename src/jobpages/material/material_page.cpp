#include "jobpages/material/material_page.h"

#include "jobpages/material/lanes_tab.h"
#include "jobpages/material/material_tab.h"
#include "resources/control_ids.h"
#include "support/log_modules.h"

namespace zt {
namespace {

bool OffersLanes(const DOCUMENT_UI& ui) {
    return ui.HasFeature(DOC_FEATURE_MULTICOL) && !ui.HasFeature(DOC_FEATURE_EQSTUDIO);
}

class MaterialPage : public JobPage {
public:
    MaterialPage(HWND window, DOCUMENT_UI& ui)
        : JobPage(window, ui, {.log = kMaterialPageLog, .right = DOKUMENTE_VERWALTEN}) {
        const bool bothTabs = OffersLanes(ui) && HasMaterialSettings(ui);
        AddTab<MaterialTab>({.number = 1,
                             .caption = Text::TabMaterial,
                             .helpContext = 66,
                             .button = bothTabs ? TabButton::Opens : TabButton::Hidden},
                            *this);
        if (bothTabs) AddTab<LanesTab>({.number = 2, .caption = Text::TabLanes, .helpContext = 67}, *this);
    }
};

}  // namespace

LONG_PTR AddLabelPage(const PROPSHEETUI_INFO& info, DOCUMENT_UI& ui) {
    const Text title = OffersLanes(ui) ? Text::TitleMaterialAndLanes : Text::TitleMaterial;
    return AddJobPage<MaterialPage>(info, ui, {IDD_MATERIAL, title, L"AddLabelPage"});
}

}  // namespace zt
