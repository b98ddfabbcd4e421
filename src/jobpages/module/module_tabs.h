// The views of the print-module options page.
#pragma once

#include "pagekit/job_page.h"

namespace zt {

class ModuleTab : public JobTab {
public:
    using JobTab::JobTab;

protected:
    // "Rückfahrgeschwindigkeit:" needs 141 pixels in the wider of the Tahomas measured.
    int LabelWidth(int /*label*/) const override { return 141; }
    // At 144 dpi "mm/s" needs 47 pixels in the wider of the Tahomas measured.
    int UnitWidth() const override { return 31; }

    bool SwitchedOff() const {
        return (dm.dwOptionEnable & OPTION_OFFSET_PAGE_PRESENT) && !(dm.dwOptionEnable & OPTION_OFFSET_PAGE_ENABLED);
    }
};

// The i type prints while the material stands still.
class IntermittentTab : public ModuleTab {
public:
    using ModuleTab::ModuleTab;

private:
    void Describe() override;
    bool Allows(int) const override { return ui.DisableNothing || !SwitchedOff(); }
};

// The c type prints on the moving material.
class ContinuousTab : public ModuleTab {
public:
    using ModuleTab::ModuleTab;

private:
    void Describe() override;
};

// Only the "Enable" box: all that there is to set while neither type is mounted.
class EnableTab : public ModuleTab {
public:
    using ModuleTab::ModuleTab;

protected:
    void Describe() override;

private:
    void Toggle();
};

class CorvexTab : public EnableTab {
public:
    using EnableTab::EnableTab;

private:
    void Describe() override;
};

}  // namespace zt
