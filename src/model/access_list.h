// The rights that a printer's access list gives a user. The list is security-descriptor text (SDDL), in which the
// spooler writes each permission of the security page in a form of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win32.h"

namespace zt {

// The bits of the rights mask `dwBerechtigung`.
inline constexpr DWORD DOKUMENTE_VERWALTEN = 0x1;
inline constexpr DWORD DRUCKER_VERWALTEN = 0x2;
inline constexpr DWORD DRUCKEN = 0x4;
inline constexpr DWORD VOLLZUGRIFF = 0x8;
inline constexpr DWORD kAllRights = DOKUMENTE_VERWALTEN | DRUCKER_VERWALTEN | DRUCKEN | VOLLZUGRIFF;

// The groups that an access list names by two letters.
struct Memberships {
    bool administrator;
    bool printOperator;
    bool powerUser;
    bool networkOperator;
    bool domainUser;
    bool builtinUser;
};

struct PrinterUser {
    std::wstring sid;    // empty when unknown
    bool foreignServer;  // its list cannot name our user, who is therefore taken for one of its administrators
    std::function<bool(const std::wstring& sid)> isInGroup;
    std::function<Memberships()> memberships;  // slow: asked at most once, and only when the SIDs do not decide
};

// The rights mask; 0 when no entry fits the user.
DWORD RightsFromAccessList(const std::wstring& dacl, const PrinterUser& user);

// The accounts and groups of domains and computers that the list names, once for each entry.
std::vector<std::wstring> DomainSidsOf(const std::wstring& dacl);

}  // namespace zt
