// The tab for 1D codes and the one for 2D codes: a list of symbologies, and below it the settings of the chosen one.
#pragma once

#include "fontpages/barcodes/symbology.h"
#include "pagekit/job_page.h"

namespace zt {

// What a tab leaves alone when the printer's resolution is unknown.
struct NeedsResolution {
    std::vector<int> edits;  // input in these is not heeded
    bool toCollect = false;
};

class SymbologyTab : public JobTab {
public:
    SymbologyTab(JobPage& page, std::vector<Symbology> symbologies, NeedsResolution needsResolution);

private:
    void Describe() override;
    void Collect() override;

    bool FillBarcodeList();
    void ChooseBarcode();
    void DescribeSettings(const BarcodeSettings* known);
    void DescribeNumber(const NumberParameter& number, const BarcodeSettings& settings, const Live<bool>& manual);
    void StoreFollowers(const BarcodeSettings& settings, int workedEdit);
    void DescribeList(Caption label, int list, Field value, std::vector<Choice> choices, Live<bool> enabled);
    // Those of collection, or those of typing.
    Limits LimitsOf(const BarcodeRange& range, int edit, bool collecting) const;

    const std::vector<Symbology> symbologies_;
    const NeedsResolution lacking_;  // empty when the resolution is known
    LRESULT dwCurrentIndex_ = 0;     // the position in the list, which outlives a change of tab
    bool choosing_ = false;          // the list is in the user's hand and must stay as it is
    bool collecting_ = false;
};

}  // namespace zt
