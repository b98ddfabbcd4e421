// The barcode page's tab for barcodes written in the command font: their syntax, place and end.
#pragma once

#include "pagekit/job_page.h"

namespace zt {

class CommandFontTab : public JobTab {
public:
    using JobTab::JobTab;

private:
    void Describe() override;

    void DescribeSyntaxTable();
};

}  // namespace zt
