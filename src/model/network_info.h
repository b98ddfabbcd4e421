// Where a printer lives, and who is using it.
#pragma once

#include "platform/win32.h"
#include "records/stored_text.h"

namespace zt {

struct NetworkOptions {
    bool bAdministrator;
    bool bNetworkPrinter;
    StoredText<21> szServerName;
    StoredText<21> szDomainName;
    StoredText<21> szUserName;
    StoredText<21> szComputerName;
    bool bServer;  // a server edition of Windows
    StoredText<21> szPortName;
    StoredText<257> szPortDescription;
    bool bServerSperren;                   // set by the caller: a foreign server gets no full access
    StoredText<MAX_PATH> wholeDomainName;  // szDomainName may be cut, but the domain is asked by its whole name
};

NetworkOptions IsNetworkPrinter(HANDLE hPrinter);

}  // namespace zt
