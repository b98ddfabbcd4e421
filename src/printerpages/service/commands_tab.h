// The tab that sends commands, the test page and print files straight to the printer.
#pragma once

#include "pagekit/printer_page.h"

namespace zt {

class CommandsTab : public PrinterTab {
public:
    using PrinterTab::PrinterTab;

    void SelectFirstCommand() const;

private:
    enum class Command;

    void Describe() override;
    void DruckerbefehleListeFuellen() const;
    void SendSelected();
    // False only for a failure: a user who cancels has none.
    bool Send(Command command);
    bool AskForCustomCommand();

    std::wstring customCommand_;  // offered again the next time
};

}  // namespace zt
