#include "jobpages/module/print_module_page.h"

#include "jobpages/module/module_tabs.h"
#include "resources/control_ids.h"
#include "support/log_modules.h"

namespace zt {
namespace {

enum ModuleView : WORD { kNoModuleView = 0, kCorvexView = 2, kIntermittentView = 3, kContinuousView = 4 };

ModuleView ViewOf(const DOCUMENT_UI& ui) {
    if (ui.HasOption(DEVICE_OPTION_CORVEX) && !ui.HasOption(DEVICE_OPTION_PROTOCOL_FIXED)) return kCorvexView;
    if (ui.IsMounted(kContinuousModule)) return kContinuousView;
    if (ui.IsMounted(kIntermittentModule)) return kIntermittentView;
    return kNoModuleView;
}

DWORD RightFor(ModuleView view) {
    return view == kIntermittentView || view == kContinuousView ? DRUCKER_VERWALTEN : DOKUMENTE_VERWALTEN;
}

class PrintModulePage : public JobPage {
public:
    PrintModulePage(HWND window, DOCUMENT_UI& ui)
        : JobPage(window, ui,
                  {.log = kPrintModulePageLog, .right = RightFor(ViewOf(ui)), .storing = Storing::OnEveryApply}) {
        switch (const ModuleView view = ViewOf(ui)) {
            case kIntermittentView:
                AddTab<IntermittentTab>({view, Text::TabIntermittentType, 41, TabButton::Inert}, *this);
                break;
            case kContinuousView:
                AddTab<ContinuousTab>({view, Text::TabContinuousType, 42, TabButton::Inert}, *this);
                break;
            case kCorvexView:
                AddTab<CorvexTab>({.number = view, .button = TabButton::Hidden}, *this);
                break;
            case kNoModuleView:
                AddTab<EnableTab>({.number = view, .button = TabButton::Inert}, *this);
                break;
        }
    }
};

}  // namespace

LONG_PTR AddKRMOptionenPage(const PROPSHEETUI_INFO& info, DOCUMENT_UI& ui) {
    const int dialog = ViewOf(ui) == kCorvexView ? IDD_CORVEX : IDD_PRINT_MODULE;
    return AddJobPage<PrintModulePage>(info, ui, {dialog, Text::TitleDeviceOptions, L"AddKRMOptionenPage"});
}

}  // namespace zt
