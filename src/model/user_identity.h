// Who the current user is, and to which groups the user belongs. What cannot be found out counts as "no" or is empty.
#pragma once

#include <string>

#include "support/log.h"
#include "support/log_modules.h"

namespace zt {

std::wstring CurrentUserName();

// The SID of the thread's user, or else the process's, as text.
std::wstring GetUserSid();

// For a token that does not tell: the SID of the last logon, or else the one in the access list that the registry
// connects with the user.
std::wstring FindUserSid(const std::wstring& dacl, const std::wstring& knownSid);

// Whether the token holds the built-in group S-1-5-32-`rid`, be it only for denying access.
bool IsBuiltinMember(DWORD rid);

// Whether the process's token holds this group and has it enabled.
bool SearchTokenGroupsForSID(const std::wstring& sid);

// Whether the server lists the user among its domain users. This is network traffic.
bool GetGlobalGroupsEnum(const std::wstring& server, const std::wstring& userName);

}  // namespace zt
