/*
 * Collects what the spooler and Windows report about one printer, the computer and the current
 * user into a single record. The printer is queried first, and if that fails the rest is not asked
 * for. The computer has to be described before the user, because the user's part reads bServer. A
 * port list or computer name that cannot be read leaves its field empty and does not end the call.
 */
#include "model/network_info.h"

#include <versionhelpers.h>

#include "model/user_identity.h"
#include "platform/spooler.h"

namespace zt {
namespace {

constexpr const Log& kLog = kNetworkInfoLog;

// In the order of COMPUTER_NAME_FORMAT.
constexpr std::array<const wchar_t*, ComputerNameMax> kComputerNameLabels{
    L"NetBIOS",          L"DNS hostname",          L"DNS domain",          L"DNS fully-qualified",
    L"Physical NetBIOS", L"Physical DNS hostname", L"Physical DNS domain", L"Physical DNS fully-qualified"};

std::wstring ComputerName(COMPUTER_NAME_FORMAT format) {
    std::array<wchar_t, MAX_PATH> name{};
    DWORD size = name.size();
    return GetComputerNameExW(format, name.data(), &size) ? name.data() : L"";
}

template <size_t Size>
void Keep(StoredText<Size>& field, const wchar_t* fieldName, const std::wstring& text) {
    field.Set(text);
    // Size counts the closing NUL: a StoredText<21> has room for 20 characters, and a text of 21
    // is reported as too long.
    if (text.size() < Size) return;
    kLog.Error(L"IsNetworkPrinter(%s) StringCchCopy %lu", fieldName, HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER));
}

void LogPrinter(const SpoolerInfo<PRINTER_INFO_2W>& printer) {
    kLog(L"IsNetworkPrinter() Attributes: 0x%x, Status: 0x%x", printer->Attributes, printer->Status);
    kLog(L"IsNetworkPrinter() pDriverName: %s, pLocation: %s", TextOrEmpty(printer->pDriverName),
         TextOrEmpty(printer->pLocation));
    kLog(L"IsNetworkPrinter() pPortName: %s, pPrinterName: %s", TextOrEmpty(printer->pPortName),
         TextOrEmpty(printer->pPrinterName));
    kLog(L"IsNetworkPrinter() pServerName: %s, pShareName: %s", TextOrEmpty(printer->pServerName),
         TextOrEmpty(printer->pShareName));
    if (printer->Attributes & PRINTER_ATTRIBUTE_NETWORK) kLog(L"IsNetworkPrinter() PRINTER_ATTRIBUTE_NETWORK");
    if (printer->Attributes & PRINTER_ATTRIBUTE_LOCAL) kLog(L"IsNetworkPrinter() PRINTER_ATTRIBUTE_LOCAL");
}

void DescribeUser(NetworkOptions& network) {
    const std::wstring user = CurrentUserName();
    Keep(network.szUserName, L"szUserName", user);
    network.bAdministrator = IsBuiltinMember(DOMAIN_ALIAS_RID_ADMINS);
    if (network.bAdministrator) kLog(L"IsNetworkPrinter() %s ist ein Administrator", user);
    // Print operators are looked for on servers alone, and the answer goes to the log, not into
    // the record.
    if (network.bServer && IsBuiltinMember(DOMAIN_ALIAS_RID_PRINT_OPS)) {
        kLog(L"IsNetworkPrinter() %s ist ein Druck-Operator", user);
    }
}

void DescribeComputer(NetworkOptions& network) {
    network.bServer = IsWindowsServer();
    for (size_t format = 0; format < kComputerNameLabels.size(); ++format) {
        const std::wstring name = ComputerName(static_cast<COMPUTER_NAME_FORMAT>(format));
        kLog(L"IsNetworkPrinter() %s: %s", kComputerNameLabels[format], name);
        // All eight names are logged, but the DNS domain alone is kept, once in the short field
        // and once whole.
        if (format != ComputerNameDnsDomain) continue;
        Keep(network.szDomainName, L"szDomainName", name);
        network.wholeDomainName.Set(name);
    }
    std::array<wchar_t, MAX_PATH> name{};
    DWORD size = name.size();
    if (GetComputerNameW(name.data(), &size)) Keep(network.szComputerName, L"szComputerName", name.data());
}

// A port on a server is described by the server's name.
std::wstring PortDescription(const std::wstring& server, const std::wstring& portName) {
    const auto ports = ListPorts(server);
    if (!ports) {
        kLog.Error(L"IsNetworkPrinter() EnumPorts %lu", ports.error());
        return {};
    }
    for (const PORT_INFO_2W& port : ports->items()) {
        // The server's name is used only if the port is in the list; a port that is not found has
        // no description.
        if (TextOrEmpty(port.pPortName) == portName) return server.empty() ? TextOrEmpty(port.pDescription) : server;
    }
    return {};
}

}  // namespace

NetworkOptions IsNetworkPrinter(HANDLE hPrinter) {
    // Zeroed, so bServerSperren is false until the caller sets it, and a failed printer query
    // returns a record with no names and every flag false.
    NetworkOptions network{};
    const auto info = GetPrinterInfo2(hPrinter);
    if (!info) {
        kLog.Error(L"IsNetworkPrinter() GetPrinter %lu", info.error());
        return network;
    }
    const auto& printer = *info;
    LogPrinter(printer);
    DescribeComputer(network);
    DescribeUser(network);

    const std::wstring server = TextOrEmpty(printer->pServerName);
    const std::wstring port = TextOrEmpty(printer->pPortName);
    // The masked bit is not 1, but the conversion to bool turns any nonzero value into true.
    network.bNetworkPrinter = printer->Attributes & PRINTER_ATTRIBUTE_NETWORK;
    Keep(network.szServerName, L"szServerName", server);
    Keep(network.szPortName, L"szPortName", port);
    // Takes the full strings and not the stored fields, since a port name cut to 20 characters
    // would no longer equal the listed one.
    Keep(network.szPortDescription, L"szPortDescription", PortDescription(server, port));
    return network;
}

}  // namespace zt
