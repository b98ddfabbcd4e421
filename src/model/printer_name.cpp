/*
 * Gets the printer's name from the spooler and rebuilds it as \\server\printer when a
 * client-rendered connection hides it; empty if a query fails.
 */
#include "model/printer_name.h"

#include "platform/spooler.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kDevmodeLog;

}  // namespace

std::wstring GetRealPrinterName(HANDLE hPrinter) {
    const auto info = GetPrinterInfo2(hPrinter);
    if (!info) {
        kLog.Error(L"GetRealPrinterName() GetPrinter ERROR %d ", info.error());
        return {};
    }
    const std::wstring name = TextOrEmpty((*info)->pPrinterName);
    if (!Contains(name, LR"(\\)") || !Contains(name, L"|")) return Cut(name, kLongestPath);

    // A connection that is rendered on the client goes by \\provider|server\id.
    const auto printer = ReadPrinterData(hPrinter, L"DsSpooler", L"printerName");
    if (!printer) {
        kLog.Error(L"GetRealPrinterName() GetPrinterDataEx ERROR %d ", printer.error());
        return {};
    }
    // With \\prov|print01\id and Lab stored as printerName, this leaves print01\id, which is cut
    // at the backslash to print01 and gives \\print01\Lab.
    const std::wstring server = name.substr(name.find(L'|') + 1);
    return Cut(Format(LR"(\\%s\%s)", Cut(server, server.find(L'\\')), TextFrom(*printer)), kLongestPath);
}

}  // namespace zt
