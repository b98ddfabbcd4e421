// The driver's test page, drawn by the printer itself from field commands.
#pragma once

#include <string>

#include "printerpages/service/command_sender.h"

namespace zt {

// The line of a text that is empty is left out.
struct TestPageFacts {
    DWORD labelLength;  // hundredths of a millimetre
    std::wstring pluginVersion;
    std::wstring driverName;
    std::wstring system;
    bool isServer;
    std::wstring computerName;
    std::wstring userName;
};

// As much of the page as fits the label. The framing's characters are blanked in the facts' texts, where they would
// end a command early.
Commands TestPage(const TestPageFacts& facts, Framing framing);

}  // namespace zt
