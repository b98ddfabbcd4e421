// The print page's tab for jobs of several pages: collation, the order of the pages and their copies.
#pragma once

#include "pagekit/job_page.h"

namespace zt {

// The print order as it is stored: page numbers separated by ";", none above 10.
std::wstring NormalisedPrintOrder(std::wstring typed);

class PrintJobTab : public JobTab {
public:
    using JobTab::JobTab;

private:
    void Describe() override;
    bool Allows(int input) const override;
    std::optional<int> Picture() const override;

    void DescribeCopies(int pageIndex);
    void CheckCopies(int edit, short stored);
    bool JobPrintingOn() const;
};

}  // namespace zt
