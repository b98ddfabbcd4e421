// The layout page's first tab: how the print is turned, mirrored and aligned on the label.
#pragma once

#include "pagekit/job_page.h"

namespace zt {

class LayoutTab : public JobTab {
public:
    using JobTab::JobTab;

private:
    void Describe() override;
    bool Allows(int input) const override;
    std::optional<int> Picture() const override;

    void DescribeAlignment();
    void DescribeRotation();
    void DescribeNotes();
    bool PrintsColumns() const { return dm.dwFlags & MULTICOL; }
};

}  // namespace zt
