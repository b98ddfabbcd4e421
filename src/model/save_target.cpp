/*
 * Opens a printer a second time so that its data can be written, and notes whether it is a
 * connection. OpenForSaving opens it by the name it is given; without one it goes through
 * GetHighPrinterHandle, which asks the spooler for the name behind the handle. Failures are logged
 * and show in the handle that comes back.
 */
#include "model/save_target.h"

#include "model/settings_store.h"
#include "platform/guard.h"
#include "platform/spooler.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kDevmodeLog;

HighPrinterHandle OpenAsAdministrator(HANDLE hPrinter) {
    const auto info = GetPrinterInfo4(hPrinter);
    if (!info) {
        kLog.Error(L"GetHighPrinterHandle() GetPrinter ERROR %d ", info.error());
        return {};
    }
    const std::wstring name = Cut(TextOrEmpty((*info)->pPrinterName), kLongestPath);
    // The save learns of the connection through bServer, while its handle stays empty.
    if (IsConnection(name)) return {.bServer = true, .name = name};

    auto opened = OpenPrinterWith(name, PRINTER_ACCESS_ADMINISTER);
    if (!opened) {
        kLog.Error(L"GetHighPrinterHandle() OpenPrinter ERROR %d ", opened.error());
        return {.name = name};
    }
    kLog(L"GetHighPrinterHandle() ok hPrinter 0x%x", opened->get());
    return {.handle = std::move(*opened), .name = name};
}

SaveTarget Through(PrinterHandle opened, bool bServer) {
    // The members are initialized in their declared order, so get() is read before `opened` is
    // moved away. With `opened` declared before hPrinter, the handle would be read after the move.
    return {.hPrinter = opened.get(), .bServer = bServer, .opened = std::move(opened)};
}

}  // namespace

HighPrinterHandle GetHighPrinterHandle(HANDLE hPrinter) {
    HighPrinterHandle high;
    // A null handle or a fault leaves the result empty, which the save sees as having no handle.
    if (hPrinter) RunsWithoutFault([&] { high = OpenAsAdministrator(hPrinter); });
    return high;
}

SaveTarget OpenForSaving(const std::wstring& printerName, HANDLE hPrinter) {
    if (printerName.empty()) {
        HighPrinterHandle high = GetHighPrinterHandle(hPrinter);
        return Through(std::move(high.handle), high.bServer);
    }
    const bool bServer = IsConnection(printerName);
    // On this path a connection is opened as well, unlike on the one without a name.
    auto opened = OpenPrinterWith(printerName, PRINTER_ALL_ACCESS);
    if (opened) return Through(std::move(*opened), bServer);

    kLog.Error(L"OpenForSaving() OpenPrinter %s ERROR %d ", printerName, opened.error());
    // The caller's handle is only lent: `opened` stays empty, so the target does not close it.
    return {.hPrinter = opened.error() == ERROR_ACCESS_DENIED ? hPrinter : nullptr, .bServer = bServer};
}

}  // namespace zt
