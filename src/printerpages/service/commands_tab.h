// The tab that sends commands, the test page and print files straight to the printer.
#pragma once

#include "pagekit/printer_page.h"

namespace zt {

class CommandsTab : public PrinterTab {
public:
    using PrinterTab::PrinterTab;

    // Fills the list in the sheet's language, with its first command chosen. The tab itself keeps the list as the
    // user left it.
    void DruckerbefehleListeFuellen() const;

private:
    enum class Command;

    void Describe() override;
    void SendSelected();
    // False only for a failure: a user who cancels has none.
    bool Send(Command command);
    bool AskForCustomCommand();

    std::wstring customCommand_;  // offered again the next time
};

}  // namespace zt
