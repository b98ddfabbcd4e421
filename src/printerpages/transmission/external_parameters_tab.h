// The transmission page's tab for what is sent beside the label: the prefix and suffix file, an external print file,
// and the label parameters.
#pragma once

#include <optional>
#include <string>

#include "printerpages/transmission/transmission_tab.h"

namespace zt {

struct FileKind {
    const wchar_t* filterName;
    const wchar_t* extension;
    bool mustExist;
};

// A list that tells whether a file is used, and the row that names the file.
struct FileUse {
    DWORD& use;
    StoredPath& path;
    // Looked at when the tab is built, when the list is set to use a file and when the prefix file is chosen or
    // edited, not after every input: a look at a file on a server can take long.
    bool fileWillDo = false;

    // The one rule of the row: it is open while the list uses a file that will do.
    bool RowOpen() const;
    // After the user has set the list to use a file. One that cannot be read sets the list back to "Off"; one that can
    // will do unless the caller found it wanting.
    void Settle(bool willDoIfRead);
};

class ExternalParametersTab : public TransmissionTab {
public:
    explicit ExternalParametersTab(PrinterPage& page);

private:
    void Describe() override;

    void DescribePrefixFile();
    void OnPrefixChoice(LONG choice);
    std::optional<bool> ChoosePrefixFile();

    void DescribeExternalFile();
    void OnExternalChoice(LONG choice);
    void ChooseExternalFile();

    std::optional<std::wstring> AskForFile(const FileKind& kind, const std::wstring& proposal) const;
    std::wstring DefaultFile(const wchar_t* suffix) const;
    bool SendsNoParameters() const;

    FileUse prefix_;
    FileUse external_;
};

}  // namespace zt
