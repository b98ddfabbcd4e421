// The handle through which a save writes printer data: a sheet's own handle rarely has the right to.
#pragma once

#include <string>

#include "platform/owner.h"

namespace zt {

// A second handle with the right to administer the printer. Connections get none.
struct HighPrinterHandle {
    PrinterHandle handle;
    bool bServer = false;
    std::wstring name;
};
HighPrinterHandle GetHighPrinterHandle(HANDLE hPrinter);

struct SaveTarget {
    HANDLE hPrinter = nullptr;  // NULL when there is none to write with
    bool bServer = false;
    PrinterHandle opened;  // keeps `hPrinter` open, unless that is the caller's
};

// With a name: the printer opened with full access, or the caller's handle when that is denied. Without a name: what
// GetHighPrinterHandle gives.
SaveTarget OpenForSaving(const std::wstring& printerName, HANDLE hPrinter);

}  // namespace zt
