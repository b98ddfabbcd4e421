// The fonts page's tab on which PC fonts are replaced by fonts of the printer. It shows one slot at a time and writes
// every input at once, so that choosing another slot has nothing to collect.
#pragma once

#include "fontpages/fonts/font_slots.h"
#include "pagekit/job_page.h"

namespace zt {

class SubstitutionTab : public JobTab {
public:
    using JobTab::JobTab;

private:
    void Describe() override;
    bool Allows(int) const override { return hasVectorFonts_; }

    void DescribeSlotList();
    void DescribePcFont();
    void DescribePrinterFont();
    void DescribeZoom();
    void DescribeUnicode();
    void DescribeInstalledFont();

    void ShowSlot(size_t slot);
    void ShowPcFont(UINT search) const;
    void ShowInstalledFont();
    void TakePcFont();
    void RefillSlotList();
    void ImportFontPackage();

    FontSlot Slot() const { return FontSlotOf(dm, slot_); }
    bool HasPcFont() const;
    bool UsesInstalledFont() const { return Slot().wDruckerschriftID == kInstalledFont; }

    size_t slot_ = 0;
    bool hasVectorFonts_ = false;
    bool offersImport_ = true;       // until a resident font is chosen
    bool refilledSlotList_ = false;  // since the tab was built
};

}  // namespace zt
