/*
 * Answers questions about the current user from the access token, the registry and the network.
 * The token functions share one path: OpenToken chooses the thread's or the process's token,
 * QueryToken fetches a record from it, and HoldsGroup searches its groups. FindUserSid works
 * without the token, from the last logon or from the SIDs of an access list matched against
 * profiles and group policy. The network functions enumerate groups and their members through
 * NamesFrom. Failures are logged at many of these steps and end as an empty text or false.
 */
#include "model/user_identity.h"

#include <lm.h>
#include <sddl.h>

#include "model/access_list.h"
#include "platform/owner.h"
#include "platform/registry.h"
#include "platform/sized_query.h"

namespace zt {
namespace {

constexpr const Log& kLog = kNetworkInfoLog;

constexpr wchar_t kLogonKey[] = LR"(SOFTWARE\Microsoft\Windows\CurrentVersion\Authentication\LogonUI)";
constexpr wchar_t kProfileKey[] = LR"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\ProfileList\%s)";
constexpr wchar_t kMembershipKey[] = LR"(SOFTWARE\Microsoft\Windows\CurrentVersion\Group Policy\%s\GroupMembership)";

// The network functions allocate their result themselves, and it has to be released with
// NetApiBufferFree.
constexpr auto kFreeNetBuffer = [](void* buffer) { NetApiBufferFree(buffer); };

// ThreadOrProcess follows an impersonated user, whereas Process ignores impersonation.
enum class TokenOf { Process, ThreadOrProcess };

Result<KernelHandle> OpenToken(TokenOf owner) {
    KernelHandle token;
    if (owner == TokenOf::ThreadOrProcess) {
        // A thread has a token of its own only while it impersonates. TRUE has access to that
        // token checked against the process's identity and not the impersonated one, which may
        // lack the right to open it.
        const DWORD error = ErrorOf(OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, token.put()));
        if (error == ERROR_SUCCESS) return token;
        // Only the lack of a thread token leads on to the process. After another error the
        // process's token could answer for a different user than the one impersonated.
        if (error != ERROR_NO_TOKEN) return Failure{error};
    }
    if (const DWORD error = ErrorOf(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.put()))) {
        return Failure{error};
    }
    return token;
}

// The record points into its own buffer.
Result<Bytes> QueryToken(TokenOf owner, TOKEN_INFORMATION_CLASS subject) {
    const auto token = OpenToken(owner);
    if (!token) {
        kLog.Error(L"OpenToken() failed: %lu", token.error());
        return Failure{token.error()};
    }
    auto information = QuerySized([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return ErrorOf(GetTokenInformation(token->get(), subject, buffer, size, needed));
    });
    if (!information) kLog.Error(L"GetTokenInformation() failed: %lu", information.error());
    return information;
}

// The text is copied into the returned string before the block that the system allocated is
// released. A failed conversion gives an empty text.
std::wstring SidText(PSID sid) {
    LocalBlock<wchar_t> text;
    return ConvertSidToStringSidW(sid, text.put()) ? text.get() : L"";
}

// Whether the token holds the group in a way that `counts` accepts.
template <class Predicate>
bool HoldsGroup(TokenOf owner, const std::wstring& sidText, Predicate counts) {
    LocalBlock<void> sid;
    if (!ConvertStringSidToSidW(sidText.c_str(), sid.put())) return false;
    const auto buffer = QueryToken(owner, TokenGroups);
    if (!buffer) return false;
    const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(buffer->data());
    // The system's record declares an array of one group, but GroupCount of them follow in the
    // buffer, so the span takes its length from there.
    return std::ranges::any_of(std::span(&groups->Groups[0], groups->GroupCount), [&](const SID_AND_ATTRIBUTES& group) {
        // The SIDs are compared first, so that a predicate that looks up an account name runs only
        // for the matching group.
        return EqualSid(group.Sid, sid.get()) && counts(group);
    });
}

Result<std::wstring> AccountName(PSID sid) {
    std::array<wchar_t, MAX_PATH> name{};
    std::array<wchar_t, MAX_PATH> domain{};
    DWORD nameSize = name.size();
    DWORD domainSize = domain.size();
    SID_NAME_USE use{};
    const DWORD error =
        ErrorOf(LookupAccountSidW(nullptr, sid, name.data(), &nameSize, domain.data(), &domainSize, &use));
    // A SID without an account is no failure: it gets a placeholder name, so that
    // SearchTokenGroupsForSID still goes on to the group's attributes.
    if (error == ERROR_NONE_MAPPED) return std::wstring(L"NONE_MAPPED");
    if (error != ERROR_SUCCESS) return Failure{error};
    return Format(L"%s\\%s", domain.data(), name.data());
}

// The two errors after which another source is tried, in contrast to failures that end the search.
bool IsMissingOrDenied(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_ACCESS_DENIED;
}

// A second profile of the same name gets the domain or the computer appended: "anna.SALES".
bool IsProfileOf(const std::wstring& userName, const std::wstring& profilePath) {
    const std::wstring folder = AfterLast(profilePath, L'\\');
    return folder == userName || Contains(folder, userName + L'.');
}

// The policy stores its groups as numbered values: a Count of 3 means Group0 to Group2. A missing
// Count reads as 0 and gives false, and so does a gap in the numbering, which ends the search.
bool PolicyListsGroup(const std::wstring& userSid, const std::wstring& groupSid) {
    const std::wstring key = Format(kMembershipKey, userSid);
    const auto count = RecordFrom<DWORD>(ReadRegistryValue(HKEY_LOCAL_MACHINE, key, L"Count").value_or(Bytes{}));
    for (DWORD index = 0; index < count; ++index) {
        const auto group = ReadRegistryText(HKEY_LOCAL_MACHINE, key, Format(L"Group%d", index));
        if (!group) return false;
        if (Contains(*group, groupSid)) return true;
    }
    return false;
}

// Takes the SIDs in the order of the access list and returns the first that fits, either by its
// profile folder or as a group of the known user. If none fits, the known SID is returned
// unchanged.
std::wstring FindWin7UserSid(const std::wstring& userName, const std::wstring& dacl, const std::wstring& knownSid) {
    const std::vector<std::wstring> sids = DomainSidsOf(dacl);
    kLog(L"FindWin7UserSid() wAnzahlUserSid: %zu", sids.size());
    for (auto sid = sids.begin(); sid != sids.end(); ++sid) {
        // Skips a SID that occurred before, to spare its registry reads. In A, B, A the search
        // before the third entry finds the first A and not the end of its range, so the third is
        // passed over.
        if (std::find(sids.begin(), sid, *sid) != sid) continue;
        const auto profile = ReadRegistryText(HKEY_LOCAL_MACHINE, Format(kProfileKey, *sid), L"ProfileImagePath");
        if (profile && IsProfileOf(userName, *profile)) {
            kLog(L"FindWin7UserSid() UserSID gefunden");
            return *sid;
        }
        // A SID without a readable profile path may be that of a group. If the policy lists it for
        // the known user, the group's own SID is the result.
        if (IsMissingOrDenied(profile.error()) && PolicyListsGroup(knownSid, *sid)) {
            kLog(L"FindWin7UserSid() GruppenSID gefunden");
            return *sid;
        }
    }
    return knownSid;
}

// The names that a network enumeration delivers. `list(buffer, count, total)` returns its status.
template <class Info, class List>
std::vector<std::wstring> NamesFrom(const wchar_t* call, LPWSTR Info::* name, List list) {
    // The owner frees the buffer on every way out, including the one after a failed call.
    Owner<BYTE*, kFreeNetBuffer> buffer;
    DWORD count = 0;
    DWORD total = 0;
    // Any status but 0 discards the list, also one that reports only part of the entries.
    if (const NET_API_STATUS status = list(buffer.put(), &count, &total)) {
        kLog.Error(L"%s() failed: %lu", call, status);
        return {};
    }
    std::vector<std::wstring> names;
    for (const Info& entry : std::span(reinterpret_cast<const Info*>(buffer.get()), count)) {
        // The entry's text lies in the network buffer, which is released on return, so each name
        // is copied.
        names.push_back(TextOrEmpty(entry.*name));
    }
    return names;
}

bool GetGlobalGroupMembers(const std::wstring& server, const std::wstring& userName, const std::wstring& group) {
    const auto members =
        NamesFrom(L"NetGroupGetUsers", &GROUP_USERS_INFO_1::grui1_name, [&](BYTE** buffer, DWORD* count, DWORD* total) {
            // Level 1 makes the call deliver GROUP_USERS_INFO_1 records. It has to match the type
            // given to NamesFrom, which casts the buffer without a check; the same holds for level
            // 0 and GROUP_INFO_0 in GetGlobalGroupsEnum.
            return NetGroupGetUsers(server.c_str(), group.c_str(), 1, buffer, MAX_PREFERRED_LENGTH, count, total,
                                    nullptr);
        });
    const bool listed = std::ranges::find(members, userName) != members.end();
    if (listed) kLog(L"GetGlobalGroupMembers() Domänenbenutzer gefunden");
    return listed;
}

}  // namespace

std::wstring CurrentUserName() {
    // UNLEN does not count the closing NUL.
    std::array<wchar_t, UNLEN + 1> name{};
    DWORD size = name.size();
    return GetUserNameW(name.data(), &size) ? name.data() : L"";
}

std::wstring GetUserSid() {
    const auto user = QueryToken(TokenOf::ThreadOrProcess, TokenUser);
    if (!user) return {};
    // The copied record still points to a SID inside the buffer of `user`, which therefore has to
    // live until the text is made.
    std::wstring sid = SidText(RecordFrom<TOKEN_USER>(*user).User.Sid);
    kLog(L"GetUserSid() UserSid: %s", sid);
    return sid;
}

std::wstring FindUserSid(const std::wstring& dacl, const std::wstring& knownSid) {
    const auto lastLogon = ReadRegistryText(HKEY_LOCAL_MACHINE, kLogonKey, L"LastLoggedOnUserSID");
    // Only a missing or denied value leads on to the access list. Other read errors give an empty
    // SID.
    if (!IsMissingOrDenied(lastLogon.error())) return lastLogon.value_or(L"");
    kLog.Error(L"FindUserSid() LastLoggedOnUserSID %lu", lastLogon.error());
    return FindWin7UserSid(CurrentUserName(), dacl, knownSid);
}

bool IsBuiltinMember(DWORD rid) {
    // Accepts the group whatever its attributes. With 544 this also finds the administrators group
    // in the filtered token of an administrator who runs without elevation, where it is marked for
    // denying only.
    return HoldsGroup(TokenOf::ThreadOrProcess, Format(L"S-1-5-32-%lu", rid), [](const auto&) { return true; });
}

bool SearchTokenGroupsForSID(const std::wstring& sid) {
    return HoldsGroup(TokenOf::Process, sid, [](const SID_AND_ATTRIBUTES& group) {
        // The name is needed only for the log, but a failed lookup still counts as not being a
        // member.
        const auto name = AccountName(group.Sid);
        if (!name) {
            kLog.Error(L"SearchTokenGroupsForSID() LookupAccountSid %lu", name.error());
            return false;
        }
        const bool enabled = group.Attributes & SE_GROUP_ENABLED;
        kLog(L"SearchTokenGroupsForSID() %s: %s", *name, enabled ? L"enabled" : L"deny-only or disabled");
        return enabled;
    });
}

bool GetGlobalGroupsEnum(const std::wstring& server, const std::wstring& userName) {
    const auto groups =
        NamesFrom(L"NetGroupEnum", &GROUP_INFO_0::grpi0_name, [&](BYTE** buffer, DWORD* count, DWORD* total) {
            return NetGroupEnum(server.c_str(), 0, buffer, MAX_PREFERRED_LENGTH, count, total, nullptr);
        });
    // "Domain Users" and "Domänen-Benutzer" alike.
    return std::ranges::any_of(groups, [&](const std::wstring& group) {
        // The text is compared first, so that members are requested from the server only for
        // groups that may be the domain users. The search ends at the first group that lists the
        // user.
        return Contains(group, L"Dom") && GetGlobalGroupMembers(server, userName, group);
    });
}

}  // namespace zt
