// The transmission page's tab for what is sent beside the label: the prefix and suffix file, an external print file,
// and the label parameters.
#pragma once

#include "printerpages/transmission/transmission_tab.h"

namespace zt {

struct FileKind {
    const wchar_t* filterName;
    const wchar_t* extension;
    bool mustExist;
};

class ExternalParametersTab : public TransmissionTab {
public:
    using TransmissionTab::TransmissionTab;

private:
    void Describe() override;

    void DescribePrefixFile();
    void OnPrefixChoice(LONG choice);
    void ChoosePrefixFile();

    void DescribeExternalFile();
    void OnExternalChoice(LONG choice);
    void ChooseExternalFile();

    std::optional<std::wstring> AskForFile(const FileKind& kind, const std::wstring& proposal) const;
    std::wstring DefaultFile(const wchar_t* suffix) const;
    bool SendsNoParameters() const;

    // Remembered, since a look at a file on a server can take long.
    bool prefixFileUsable_ = false;
    bool externalFileUsable_ = false;
};

}  // namespace zt
