// The layout page's second tab: the label's format and orientation, who decides on them, and the number of copies.
#pragma once

#include "jobpages/layout/paper_settings.h"
#include "pagekit/job_page.h"

namespace zt {

class SizeTab : public JobTab {
public:
    SizeTab(JobPage& page, PaperSettings& paper) : JobTab(page), paper_(paper) {}

private:
    void Describe() override;
    void Collect() override;
    std::optional<int> Picture() const override;

    void ListFormats();
    void DescribeFormat();
    void DescribeSizeHandling();
    void DescribeCopies();
    void OnFormatChosen();
    void ShowSize(LabelSize size) const;
    void SetUnlimitedPrinting(LONG choice);
    bool IsSelected(FormEntry::Kind kind) const;
    std::wstring FormIdText() const;

    static constexpr LONG kNoEntry = -1;

    PaperSettings& paper_;
    std::vector<FormEntry> entries_;
    LONG selected_ = kNoEntry;
    LabelSize size_;           // what the two size fields were filled with, or gave when they were collected
    bool sizeLocked_ = false;  // the tab was opened with a new orientation that is not applied yet
};

}  // namespace zt
