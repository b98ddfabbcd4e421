/*
 * Checks the rights number that SecurityTest works out for the current user on a printer. RightsOn
 * gives the sample printer a security list in SDDL, collects the network facts and asks for the
 * rights, while redirected Windows calls decide which groups the token shows and what the
 * machine's registry holds. In the results 4 is printing, an entry for jobs adds 1, one for the
 * printer adds 2, and both together give 15. The remaining tests cover the SID lookup in
 * FindUserSid and the texts in NetworkOptions.
 */
#include "model/rights.h"

#include <gmock/gmock.h>

#include "host/sample_printer.h"
#include "model/user_identity.h"
#include "platform/registry.h"

// This needs the Windows headers first.
#include <sddl.h>

namespace zt {
namespace {

using host::SamplePrinter;

constexpr wchar_t kGroup[] = L"S-1-5-21-3623811015-3361044348-30300820-1113";

// What Windows writes for a new printer.
const std::wstring kUsualList =
    L"D:(A;;SWRC;;;WD)(A;CIIO;RC;;;CO)(A;OIIO;RPWPSDRCWDWO;;;CO)(A;;LCSWSDRCWDWO;;;BA)(A;OIIO;RPWPSDRCWDWO;;;BA)";

// Wine's user is an administrator. While this lives, the user's token holds one group and no other.
host::Redirection OnlyInGroup(const wchar_t* sidText, DWORD attributes = SE_GROUP_ENABLED) {
    // TOKEN_GROUPS holds a bare pointer to the SID, so the lambda shares ownership and keeps the
    // block alive as long as the redirection.
    const auto sid = std::make_shared<LocalBlock<void>>();
    ConvertStringSidToSidW(sidText, sid->put());
    return REDIRECT_IMPORT(GetTokenInformation, [=](auto previous, HANDLE token, TOKEN_INFORMATION_CLASS subject,
                                                    void* buffer, auto... rest) {
        // A failed call, such as the usual first one that asks for the size, passes through
        // unchanged. After a success the buffer held the real groups, so a single entry fits in
        // their place.
        if (!previous(token, subject, buffer, rest...)) return FALSE;
        if (subject == TokenGroups) *static_cast<TOKEN_GROUPS*>(buffer) = {1, {{sid->get(), attributes}}};
        return TRUE;
    });
}

// SDDL has no letters of its own for printers: SW is the bit of PRINTER_ACCESS_USE, LC that of
// PRINTER_ACCESS_ADMINISTER and RP that of JOB_ACCESS_ADMINISTER. Entries marked IO do not apply
// to the printer itself but to what inherits from it, its jobs.
DWORD RightsOn(const SamplePrinter& printer, const std::wstring& list, bool bServerSperren = false) {
    printer.access().list = list;
    NetworkOptions network = IsNetworkPrinter(printer.handle());
    network.bServerSperren = bServerSperren;
    return SecurityTest(printer.handle(), network);
}

TEST(Rights, AnAdministratorHasThemAllUnlessTheEntriesDeny) {
    const SamplePrinter printer{L"NIHIL"};
    EXPECT_EQ(RightsOn(printer, kUsualList), 15U);
    EXPECT_EQ(RightsOn(printer, L"D:(A;;LCSWDTSDRCWDWO;;;BA)(A;OICIIO;GA;;;BA)"), 15U);
    EXPECT_EQ(RightsOn(printer, L"D:(A;;LCSWSDRCWDWO;;;BA)(A;OICIIO;GA;;;BA)"), 15U);
    // The denials hit the administrators alone, so the entry for everyone still leaves printing.
    EXPECT_EQ(RightsOn(printer, L"D:(D;;LCSWSDRCWDWO;;;BA)(D;OIIO;RPWPSDRCWDWO;;;BA)(A;;SWRC;;;WD)"), 4U);
}

TEST(Rights, APlainUserPrintsAndManagesWhatTheListSays) {
    const SamplePrinter printer{L"NIHIL"};
    const auto user = OnlyInGroup(L"S-1-5-32-545");
    EXPECT_EQ(RightsOn(printer, kUsualList), 4U);
    EXPECT_EQ(RightsOn(printer, kUsualList + Format(L"(A;OIIO;RPWPSDRCWDWO;;;%s)", host::UserSid())), 5U);
    EXPECT_EQ(RightsOn(printer, kUsualList + L"(A;;LCSWSDRCWDWO;;;BU)"), 6U);
}

TEST(Rights, ADomainGroupCountsWhileItIsEnabled) {
    const SamplePrinter printer{L"NIHIL"};
    const std::wstring list = kUsualList + Format(L"(A;;LCSWSDRCWDWO;;;%s)(A;OIIO;RPWPSDRCWDWO;;;%s)", kGroup, kGroup);
    // A group marked for deny only is in the token, but an entry that allows does not count for
    // it, hence 4.
    for (const auto& [attributes, rights] : {std::pair(SE_GROUP_ENABLED, 15U), {SE_GROUP_USE_FOR_DENY_ONLY, 4U}}) {
        const auto user = OnlyInGroup(kGroup, attributes);
        EXPECT_EQ(RightsOn(printer, list), rights);
    }
}

TEST(Rights, DomainUsersAreFoundInTheGroupsOfTheDomain) {
    const SamplePrinter printer{L"NIHIL"};
    printer.computer().domain = L"example.test";
    printer.computer().groups = {
        {L"Versand", {L"ada", L"ben"}}, {L"Domänen-Admins", {}}, {L"Domänen-Benutzer", {L"ada"}}};
    EXPECT_TRUE(GetGlobalGroupsEnum(L"example.test", L"ada"));
    EXPECT_FALSE(GetGlobalGroupsEnum(L"example.test", L"ben"));
}

// Wine writes the domain users' own SID where the list says "DU", so their entry cannot be told. Their members go on to
// the built-in users, whose entry can.
TEST(Rights, TheDomainIsAskedForItsUsersByItsWholeName) {
    const SamplePrinter printer{L"NIHIL"};
    const auto user = OnlyInGroup(kGroup);
    printer.computer().groups = {{L"Domain Users", {CurrentUserName()}}};
    for (const wchar_t* domain : {L"example.test", L"corp.example-research.test"}) {
        printer.computer().domain = domain;
        EXPECT_EQ(RightsOn(printer, kUsualList + L"(A;;LCSWSDRCWDWO;;;BU)"), 6U) << Narrow(domain);
    }
    // Without the membership the same list gives 4, so the 6 above came from the domain's answer.
    printer.computer().groups.clear();
    EXPECT_EQ(RightsOn(printer, kUsualList + L"(A;;LCSWSDRCWDWO;;;BU)"), 4U);
}

TEST(Rights, OnAForeignServerTheUserCountsAsItsAdministrator) {
    const SamplePrinter printer{L"NIHIL", {.connection = true}};
    const auto user = OnlyInGroup(L"S-1-5-32-545");
    // Outside a domain, the connection to a server gives full rights. Either bServerSperren or a
    // domain takes that away, and the plain user is back at 4.
    EXPECT_EQ(RightsOn(printer, kUsualList), 15U);
    EXPECT_EQ(RightsOn(printer, kUsualList, true), 4U);
    printer.computer().domain = L"example.test";
    EXPECT_EQ(RightsOn(printer, kUsualList), 4U);
}

TEST(Rights, WithoutTheListTheSpoolerDecides) {
    const SamplePrinter printer{L"NIHIL"};
    // A list that was handed over but cannot be parsed gives no rights. One that may not be read
    // at all leaves the answer to the access the spooler grants.
    EXPECT_EQ(RightsOn(printer, L"unreadable"), 0U);
    printer.access().listDenied = true;
    EXPECT_EQ(RightsOn(printer, kUsualList), 15U);
    printer.access().plainUser = true;
    EXPECT_EQ(RightsOn(printer, kUsualList), 4U);
}

// Stands in for HKEY_LOCAL_MACHINE, which tests running side by side share.
class OwnMachineKey {
public:
    OwnMachineKey() { RegCreateKeyW(HKEY_CURRENT_USER, path_.c_str(), key_.put()); }
    ~OwnMachineKey() { RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str()); }

    void Put(const std::wstring& key, const wchar_t* name, ByteView value) const {
        // Texts and numbers alike are stored as REG_BINARY, so the lookups tested here must not
        // depend on the value type.
        WriteRegistryValue(key_.get(), L"SOFTWARE\\Microsoft\\" + key, name, REG_BINARY, value);
    }

private:
    std::wstring path_ = Format(L"SOFTWARE\\Machine%lu", GetCurrentProcessId());
    KeyHandle key_;
    // Declared last because it captures this and reads key_: members are destroyed in reverse
    // order, so the redirection ends before the key closes.
    host::Redirection redirection_ = REDIRECT_IMPORT(RegOpenKeyExW, [this](auto previous, HKEY root, auto... rest) {
        return previous(root == HKEY_LOCAL_MACHINE ? key_.get() : root, rest...);
    });
};

// The sources are added from the weakest to the strongest and the newest wins: the caller's SID,
// the group membership, a profile folder named after the user, even with a suffix such as .SALES,
// and the last logged-on user, whose SID need not be in the list.
TEST(Rights, TheRegistryNamesTheUserWhenTheTokenDoesNot) {
    const OwnMachineKey machine;
    const std::wstring list = L"D:(A;;SWRC;;;S-1-5-21-7-1)(A;;SWRC;;;S-1-5-21-7-2)(A;;SWRC;;;S-1-5-21-7-3)";
    const std::wstring profiles = L"Windows NT\\CurrentVersion\\ProfileList\\";
    machine.Put(profiles + L"S-1-5-21-7-1", L"ProfileImagePath", BytesOfText(L"C:\\Users\\somebody else"));
    EXPECT_EQ(FindUserSid(list, L"known"), L"known");

    const std::wstring membership = L"Windows\\CurrentVersion\\Group Policy\\known\\GroupMembership";
    machine.Put(membership, L"Count", BytesOf(1));
    machine.Put(membership, L"Group0", BytesOfText(L"S-1-5-21-7-3"));
    EXPECT_EQ(FindUserSid(list, L"known"), L"S-1-5-21-7-3");

    machine.Put(profiles + L"S-1-5-21-7-2", L"ProfileImagePath", BytesOfText(L"C:\\" + CurrentUserName() + L".SALES"));
    EXPECT_EQ(FindUserSid(list, L"known"), L"S-1-5-21-7-2");

    machine.Put(L"Windows\\CurrentVersion\\Authentication\\LogonUI", L"LastLoggedOnUserSID", BytesOfText(L"last"));
    EXPECT_EQ(FindUserSid(list, L"known"), L"last");
}

TEST(NetworkInfo, DescribesALocalPrinterAndCutsLongNames) {
    const SamplePrinter printer{L"NIHIL", {.port = L"FILE:"}};
    printer.computer().domain = L"example.test";
    // Writes 25 letters, of which the field keeps the first 20.
    const auto name = REDIRECT_IMPORT(GetUserNameW, [](auto, wchar_t* buffer, DWORD*) {
        return lstrcpyW(buffer, L"abcdefghijklmnopqrstuvwxy") != nullptr;
    });
    const NetworkOptions network = IsNetworkPrinter(printer.handle());
    EXPECT_TRUE(network.bAdministrator);
    EXPECT_FALSE(network.bNetworkPrinter);
    EXPECT_EQ(network.szServerName.Get(), L"");
    EXPECT_EQ(network.szDomainName.Get(), L"example.test");
    EXPECT_EQ(network.szUserName.Get(), L"abcdefghijklmnopqrst");
    EXPECT_NE(network.szComputerName.Get(), L"");
    EXPECT_EQ(network.szPortName.Get(), L"FILE:");
    EXPECT_EQ(network.szPortDescription.Get(), L"Local Port");
}

TEST(NetworkInfo, AServersPortIsDescribedByTheServerIfItListsThePort) {
    const SamplePrinter printer{L"NIHIL", {.port = L"FILE:", .connection = true}};
    EXPECT_TRUE(IsNetworkPrinter(printer.handle()).bNetworkPrinter);
    EXPECT_EQ(IsNetworkPrinter(printer.handle()).szPortDescription.Get(), L"\\\\srv");

    // A port that the server does not list leaves the description empty, but the query itself
    // still works.
    const SamplePrinter unlisted{L"NIHIL", {.connection = true}};
    EXPECT_EQ(IsNetworkPrinter(unlisted.handle()).szPortDescription.Get(), L"");
}

}  // namespace
}  // namespace zt
