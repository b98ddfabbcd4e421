// The transmission page's tab for keeping a copy of every print file.
#pragma once

#include "printerpages/transmission/transmission_tab.h"

namespace zt {

class BackupTab : public TransmissionTab {
public:
    using TransmissionTab::TransmissionTab;

private:
    enum class Found { Folder, File, Nothing };

    void Describe() override;

    void CheckFolder();
    void PickFolder();

    Found found_ = Found::Folder;  // at the stored path
    bool pickedDocumentsFolder_ = false;
};

}  // namespace zt
