#include "model/access_list.h"

#include <gmock/gmock.h>

#include "support/text.h"

namespace zt {
namespace {

// The group's SID is the beginning of the user's.
constexpr wchar_t kUser[] = L"S-1-5-21-4000000001-4000000002-4000000003-4000000004-51301";
// An entry for the user contains this SID as text, so only a comparison of whole SIDs keeps the
// two apart.
constexpr wchar_t kOwnGroup[] = L"S-1-5-21-4000000001-4000000002-4000000003-4000000004-513";
constexpr wchar_t kOtherGroup[] = L"S-1-5-21-1-2-3-1200";

std::wstring Print(const wchar_t* sid) {
    return Format(L"(A;;SWRC;;;%s)", sid);
}

// Both entries are inherit-only (IO): they apply to the jobs below the printer, not to the printer
// itself.
std::wstring Documents(const wchar_t* sid) {
    return Format(L"(A;CIIO;RC;;;%s)(A;OIIO;RPWPSDRCWDWO;;;%s)", sid, sid);
}

std::wstring Printer(const wchar_t* sid) {
    return Format(L"(A;;LCSWSDRCWDWO;;;%s)", sid);
}

// Recursion ends at zero with an empty text, so OtherGroups(9) puts exactly nine foreign SIDs
// ahead of what follows.
std::wstring OtherGroups(int count) {
    return count == 0 ? L"" : Print(kOtherGroup) + OtherGroups(count - 1);
}

// Only kOwnGroup counts as a group of the user; a kOtherGroup entry is looked up in vain.
PrinterUser UserWho(Memberships is) {
    return {.sid = kUser,
            .isInGroup = [](const std::wstring& sid) { return sid == kOwnGroup; },
            .memberships = [is] { return is; }};
}

TEST(AccessList, GivesTheRightsOfTheUserAndTheUsersGroups) {
    const Memberships admin{.administrator = true, .builtinUser = true};
    // Documents give 1, print 4 and printer 6, yet documents and printer together give 15 and not
    // 7. Nine foreign SIDs leave room for the user's group as the tenth; after ten of them the
    // group is passed over and only the entry for everyone counts, hence 4.
    const struct {
        const char* what;
        std::wstring entries;
        Memberships is;
        DWORD rights;
    } cases[] = {
        {"nothing fits", Printer(L"BA") + Print(kOtherGroup), {}, 0},
        {"print", Print(kUser), {}, 4},
        {"documents", Documents(kUser), {}, 1},
        {"documents, and everyone prints", Documents(kUser) + Print(L"WD"), {}, 5},
        {"printer", Printer(kUser), {}, 6},
        {"both", Printer(kUser) + Documents(kUser), {}, 15},
        {"both, through different entries", Documents(kUser) + Printer(L"BU"), {.builtinUser = true}, 15},
        {"generic form", Printer(L"BA") + L"(A;OICIIO;GA;;;BA)", admin, 15},
        {"generic form alone", L"(A;OICIIO;GA;;;BA)", admin, 0},
        {"everything", L"(A;;LCSWDTSDRCWDWO;;;BA)", admin, 15},
        {"denied", L"(D;;LCSWDTSDRCWDWO;;;BA)(D;OIIO;RPWPSDRCWDWO;;;BU)(D;;LCSWSDRCWDWO;;;WD)", admin, 0},
        {"administrator falls back to everyone", Print(L"WD"), admin, 4},
        {"administrator after a group", Print(kOwnGroup) + Printer(L"BA") + Documents(L"BA"), admin, 15},
        {"domain group", Documents(kOtherGroup) + Printer(kOwnGroup), {}, 6},
        {"tenth domain SID", OtherGroups(9) + Printer(kOwnGroup), {}, 6},
        {"eleventh domain SID", OtherGroups(10) + Printer(kOwnGroup) + Print(L"WD"), {}, 4},
        {"power user", Documents(L"PU") + Print(L"BU"), {.powerUser = true}, 5},
        {"a manager stops after three passes", Documents(L"PU") + Print(L"WD"), {.powerUser = true}, 1},
        {"domain user", Printer(L"DU"), {.domainUser = true}, 6},
        {"domain user falls back to everyone", Print(L"WD"), {.domainUser = true}, 4},
        {"network operator", Printer(L"NO"), {.networkOperator = true}, 6},
        {"print operator", Printer(L"BU") + Print(L"WD"), {.printOperator = true, .builtinUser = true}, 4},
        {"both operators", Print(L"NO"), {.printOperator = true, .networkOperator = true}, 4},
    };
    for (const auto& [what, entries, is, rights] : cases) {
        EXPECT_EQ(RightsFromAccessList(L"D:" + entries, UserWho(is)), rights) << what;
    }
}

// The first list yields 15 from the user's own SID and group, so the counter must stay at 0. The
// empty list decides nothing and costs one question; the counter is not reset, so 1 is the total
// of both calls.
TEST(AccessList, AsksForMembershipsOnceAndOnlyWhenTheSidsDoNotDecide) {
    int asked = 0;
    PrinterUser user = UserWho({});
    user.memberships = [&] {
        ++asked;
        return Memberships{.domainUser = true};
    };
    EXPECT_EQ(RightsFromAccessList(L"D:" + Printer(kUser) + Documents(kOwnGroup), user), 15U);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(RightsFromAccessList(L"D:", user), 0U);
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace zt
