// The transmission page's tab for the files that the driver writes: print data, settings, debug log and preview.
#pragma once

#include "printerpages/transmission/transmission_tab.h"

namespace zt {

class FilesTab : public TransmissionTab {
public:
    using TransmissionTab::TransmissionTab;

private:
    void Describe() override;

    void DescribeFileLists(const ZT_DEVMODE& job);
    void DescribeFolder();
    void DescribePreview(bool shown, bool standardQuality);
    bool WritesAFile() const;

    bool pickedDocumentsFolder_ = false;
};

}  // namespace zt
