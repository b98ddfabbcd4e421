/*
 * Works out the rights mask of the current user from the text form of a printer's access list.
 * SecurityTest runs RightsOfUser under a guard against faults; that function reads the list and
 * passes it to RightsFromAccessList together with the user's SID and two callbacks for group
 * membership. If reading the list is refused, a trial opening of the printer decides instead, and
 * any other read error gives 0.
 */
#include "model/rights.h"

#include <sddl.h>
#include <versionhelpers.h>

#include "model/user_identity.h"
#include "platform/guard.h"
#include "platform/sized_query.h"
#include "platform/spooler.h"

namespace zt {
namespace {

constexpr const Log& kLog = kNetworkInfoLog;

Result<std::wstring> ReadAccessList(HANDLE hPrinter) {
    const auto info = GetPrinterInfo3(hPrinter);
    if (!info) return Failure{info.error()};
    // Points into the block that `info` owns, so `info` has to live until the conversion is done.
    const PSECURITY_DESCRIPTOR descriptor = (*info)->pSecurityDescriptor;
    if (!descriptor || !IsValidSecurityDescriptor(descriptor)) return Failure{ERROR_INVALID_SECURITY_DESCR};

    // Windows allocates the text, and it has to be released with LocalFree. Only the DACL is asked
    // for, so owner, group and auditing entries do not appear in it.
    LocalBlock<wchar_t> text;
    if (const DWORD error = ErrorOf(ConvertSecurityDescriptorToStringSecurityDescriptorW(
            descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, text.put(), nullptr))) {
        return Failure{error};
    }
    return TextOrEmpty(text.get());
}

void LogAccessList(const std::wstring& dacl) {
    constexpr size_t kLineLength = 100;
    kLog(L"SecurityTest() szACEString Länge: %zu", dacl.size());
    // A list of 250 characters gives lines of 100, 100 and 50, as substr stops at the end of the
    // text. An empty list logs its length only.
    for (size_t from = 0; from < dacl.size(); from += kLineLength) {
        kLog(L"%s", dacl.substr(from, kLineLength));
    }
}

// Being refused the list says nothing about the rights, so the spooler is asked directly.
DWORD RightsWithoutAccessList(HANDLE hPrinter) {
    const auto info = GetPrinterInfo4(hPrinter);
    // Only the success of opening counts; the handle is not kept. If the printer's name cannot be
    // found out, the user is left with the right to print.
    if (info && OpenPrinterWith(TextOrEmpty((*info)->pPrinterName), PRINTER_ACCESS_ADMINISTER)) {
        kLog.Error(L"SecurityTest() Zugriff verweigert - schalte alles frei");
        return kAllRights;
    }
    kLog.Error(L"SecurityTest() Zugriff verweigert - Du darfst nur Drucken");
    return DRUCKEN;
}

std::wstring OwnSid(const std::wstring& dacl) {
    // Before Windows 7 no SID is looked up. Later versions search the access list only when
    // GetUserSid finds nothing, and the result may still be empty.
    if (!IsWindows7OrGreater()) return {};
    std::wstring sid = GetUserSid();
    if (!sid.empty()) return sid;
    sid = FindUserSid(dacl, sid);
    if (!sid.empty()) kLog(L"SecurityTest() szVerwendeteSid: %s gefunden", sid);
    return sid;
}

Memberships MembershipsOfUser(const NetworkOptions& network) {
    const auto logged = [](bool member, const wchar_t* group) {
        if (member) kLog(L"SecurityTest() %s", group);
        return member;
    };
    // Asked in the order in which the log names them.
    const bool domainUser = logged(GetGlobalGroupsEnum(network.wholeDomainName.Get(), network.szUserName.Get()),
                                   L"DOMAIN_GROUP_RID_USERS DU");
    const bool builtinUser = logged(IsBuiltinMember(DOMAIN_ALIAS_RID_USERS), L"DOMAIN_ALIAS_RID_USERS BU");
    const bool networkOperator = logged(IsBuiltinMember(DOMAIN_ALIAS_RID_NETWORK_CONFIGURATION_OPS),
                                        L"DOMAIN_ALIAS_RID_NETWORK_CONFIGURATION_OPS NO");
    const bool powerUser = logged(IsBuiltinMember(DOMAIN_ALIAS_RID_POWER_USERS), L"DOMAIN_ALIAS_RID_POWER_USERS PU");
    const bool printOperator = logged(IsBuiltinMember(DOMAIN_ALIAS_RID_PRINT_OPS), L"DOMAIN_ALIAS_RID_PRINT_OPS PO");
    // A user already known as administrator is not looked up again.
    const bool administrator =
        logged(network.bAdministrator || IsBuiltinMember(DOMAIN_ALIAS_RID_ADMINS), L"DOMAIN_ALIAS_RID_ADMINS BA");
    // Designated initializers must follow the order of the struct's members, which is not the
    // order of asking. The answers are therefore collected in variables first.
    return {.administrator = administrator,
            .printOperator = printOperator,
            .powerUser = powerUser,
            .networkOperator = networkOperator,
            .domainUser = domainUser,
            .builtinUser = builtinUser};
}

DWORD RightsOfUser(HANDLE hPrinter, const NetworkOptions& network) {
    // All three conditions must hold: a server is named, no domain is known and bServerSperren is
    // not set. The access list is read even then, and a failure to read it still decides the
    // result.
    const bool foreignServer = !network.szServerName.Empty() && network.szDomainName.Empty() && !network.bServerSperren;
    if (foreignServer) kLog(L"SECURITY_INFORMATION - Fremder Server, schalte alles frei (nicht auswertbar)");

    const auto dacl = ReadAccessList(hPrinter);
    if (dacl.error() == ERROR_ACCESS_DENIED) return RightsWithoutAccessList(hPrinter);
    if (!dacl) {
        kLog.Error(L"SecurityTest() failed: %lu", dacl.error());
        return 0;
    }
    LogAccessList(*dacl);
    // For a foreign server the SID stays empty and no lookup is made. The memberships are passed
    // as a function, so the group queries run only if the evaluation calls it; it refers to
    // `network` and must not be kept beyond this call.
    return RightsFromAccessList(*dacl, {.sid = foreignServer ? L"" : OwnSid(*dacl),
                                        .foreignServer = foreignServer,
                                        .isInGroup = SearchTokenGroupsForSID,
                                        .memberships = [&] { return MembershipsOfUser(network); }});
}

}  // namespace

DWORD SecurityTest(HANDLE hPrinter, const NetworkOptions& network) {
    DWORD rights = 0;
    // The mask is assigned only once RightsOfUser has returned, so a fault on the way leaves it at
    // 0.
    if (!RunsWithoutFault([&] { rights = RightsOfUser(hPrinter, network); })) kLog.Error(L"SecurityTest() EXCEPTION");
    return rights;
}

}  // namespace zt
