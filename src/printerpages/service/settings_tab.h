// The tab that deals with all settings at once: back to the model's defaults, into a file, and from a file.
#pragma once

#include "model/settings_import.h"
#include "pagekit/printer_page.h"

namespace zt {

class SettingsTab : public PrinterTab {
public:
    using PrinterTab::PrinterTab;

private:
    void Describe() override;
    void LoadDefaultValues() const;
    void Export() const;
    void Import() const;

    bool Confirm(const Wording& question, const Wording& caption, UINT icon) const;
    // Tells the user when the file is not usable.
    bool CheckFile(const XmlFile& xml, Text complaint) const;
    bool IsMeantForThisModel(const XmlFile& xml) const;
    void ReplaceSettingsAndClose(const XmlFile& xml, SettingsSource source, Text caption) const;
};

}  // namespace zt
