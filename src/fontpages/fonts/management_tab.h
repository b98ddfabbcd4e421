// The fonts page's tab for the code page, the use of the printer's vector and bitmap fonts, and text corrections.
#pragma once

#include "pagekit/job_page.h"

namespace zt {

class ManagementTab : public JobTab {
public:
    using JobTab::JobTab;

private:
    void Describe() override;

    void DescribeVectorFonts();
    void DescribeBitmapFonts();
    void DescribeCorrections();
};

}  // namespace zt
