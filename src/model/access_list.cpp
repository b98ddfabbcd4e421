/*
 * Works out what a user may do with a printer from the text form of its access list. The allow
 * entries are cut out of the text once; SidWalk then supplies one SID after another under which
 * the user may appear, and the rights found for each are added up. The walk ends as soon as full
 * rights are reached, the SIDs run out or the passes are used up. Group memberships are looked up
 * late, when the domain groups have yielded nothing more.
 */
#include "model/access_list.h"

#include <optional>

#include "model/user_identity.h"

namespace zt {
namespace {

constexpr const Log& kLog = kNetworkInfoLog;

constexpr wchar_t kAdministrators[] = L"BA";
constexpr wchar_t kPowerUsers[] = L"PU";
constexpr wchar_t kNetworkOperators[] = L"NO";
constexpr wchar_t kDomainUsers[] = L"DU";
constexpr wchar_t kBuiltinUsers[] = L"BU";
constexpr wchar_t kEveryone[] = L"WD";

// How the entries end.
constexpr wchar_t kManageDocuments[] = L";RPWPSDRCWDWO;;;%s)";
constexpr wchar_t kManageDocumentsGeneric[] = L";OICIIO;GA;;;%s)";
constexpr wchar_t kManagePrinter[] = L";LCSWSDRCWDWO;;;%s)";
constexpr wchar_t kEverything[] = L";LCSWDTSDRCWDWO;;;%s)";
constexpr wchar_t kPrint[] = L"(A;;SWRC;;;%s)";

constexpr DWORD kManageBoth = DOKUMENTE_VERWALTEN | DRUCKER_VERWALTEN;
constexpr size_t kMostDomainSids = 10;
constexpr int kMostPasses = 5;
constexpr int kMostPassesOfAManager = 3;

// Each stretch of the text from `start` through the next closing bracket.
std::vector<std::wstring> Stretches(const std::wstring& dacl, std::wstring_view start) {
    std::vector<std::wstring> found;
    for (size_t from = dacl.find(start); from != std::wstring::npos; from = dacl.find(start, from + 1)) {
        const size_t bracket = dacl.find(L')', from);
        // A stretch without a closing bracket is left out.
        if (bracket != std::wstring::npos) found.push_back(dacl.substr(from, bracket + 1 - from));
    }
    return found;
}

DWORD RightsOfSid(const std::vector<std::wstring>& allowEntries, const std::wstring& sid) {
    const auto allows = [&](const wchar_t* form) {
        const std::wstring ending = Format(form, sid);
        return std::ranges::any_of(allowEntries, [&](const std::wstring& entry) { return entry.ends_with(ending); });
    };
    // Full rights come from one complete entry or from a pair: one for the printer itself and an
    // inheritable one for its documents.
    if (allows(kEverything) || (allows(kManagePrinter) && allows(kManageDocumentsGeneric))) return kAllRights;
    return (allows(kManagePrinter) ? DRUCKER_VERWALTEN | DRUCKEN : 0) |
           (allows(kManageDocuments) ? DOKUMENTE_VERWALTEN : 0) | (allows(kPrint) ? DRUCKEN : 0);
}

// The group to try after this pass: the user's best one, then ever wider ones.
const wchar_t* NextAlias(const Memberships& is, int pass) {
    const auto widening = [pass](const wchar_t* best) {
        // For a power user with no domain group taken, the passes give PU, then BU, then WD.
        return pass == 2 ? kBuiltinUsers : pass == 3 ? kEveryone : best;
    };
    if (is.powerUser) return widening(kPowerUsers);
    if (is.printOperator) return is.networkOperator ? kNetworkOperators : kEveryone;
    if (is.networkOperator) return widening(kNetworkOperators);
    if (is.domainUser) return widening(kDomainUsers);
    if (is.builtinUser && pass != 2) return kBuiltinUsers;
    return kEveryone;
}

// Goes through the SIDs under which the list may know the user, one in each pass: the user's own, the domain groups
// that the list names, then the well-known groups.
class SidWalk {
public:
    // On a foreign server the walk begins with the administrators in place of the user's own SID,
    // and marks them as tried so that they do not come up twice.
    SidWalk(const std::wstring& dacl, const PrinterUser& user)
        : user_(user),
          domainSids_(DomainSidsOf(dacl)),
          sid_(user.foreignServer ? kAdministrators : user.sid),
          administratorsTried_(user.foreignServer) {
        if (domainSids_.size() > kMostDomainSids) domainSids_.resize(kMostDomainSids);
    }

    const std::wstring& sid() const { return sid_; }
    const std::optional<Memberships>& memberships() const { return memberships_; }

    // Moves on to the next SID; false when there is none, or `mostPasses` have been made.
    bool Advance(int mostPasses) { return (TakeDomainGroup() || TakeAlias()) && ++pass_ <= mostPasses; }

private:
    // The SID tried last is skipped, since the list may name the user's own SID, which also has
    // the domain form.
    bool TestGroupSID(const std::wstring& sid) const { return user_.isInGroup(sid) && sid != sid_; }

    bool TakeDomainGroup() {
        // Memberships are filled in by TakeAlias(), so once the well-known groups have begun, the
        // domain groups are not searched again.
        if (memberships_) return false;
        while (nextDomainSid_ < domainSids_.size()) {
            const std::wstring& candidate = domainSids_[nextDomainSid_++];
            if (!TestGroupSID(candidate)) continue;
            sid_ = candidate;
            return true;
        }
        kLog(L"TestGroupSID() S-1-5-21- nicht gefunden");
        return false;
    }

    bool TakeAlias() {
        if (!memberships_) memberships_ = user_.memberships();
        if (memberships_->administrator && !administratorsTried_) {
            administratorsTried_ = true;
            sid_ = kAdministrators;
            // Advance() raises this to 1 at once, so the aliases after the administrators start
            // from the user's best group with a full count of passes.
            pass_ = 0;
            return true;
        }
        // Everyone is the widest group, so there is nothing left to try after it.
        if (sid_ == kEveryone) return false;
        sid_ = NextAlias(*memberships_, pass_);
        return true;
    }

    const PrinterUser& user_;
    std::vector<std::wstring> domainSids_;
    size_t nextDomainSid_ = 0;
    std::optional<Memberships> memberships_;
    std::wstring sid_;
    bool administratorsTried_;
    // Starts at 1 because the SID set by the constructor already counts as the first pass.
    int pass_ = 1;
};

const wchar_t* RoleOf(const Memberships& is, bool foreignServer) {
    if (foreignServer) return L"Fremdserver - (Admin)";
    if (is.administrator) return L"Administrator";
    if (is.printOperator) return L"Druck-Operator";
    if (is.powerUser) return L"Hauptbenutzer";
    if (is.networkOperator) return L"Netzwerk-Konfigurator";
    return is.builtinUser ? L"Benutzer" : L"Jeder";
}

// Managing the printer implies printing in RightsOfSid(), which is why one text covers both.
// Rights of 0 leave no line in the log.
void LogRights(DWORD rights) {
    const auto say = [](const wchar_t* text) { kLog(L"SECURITY_INFORMATION - %s", text); };
    if (rights == kAllRights) {
        say(L"Du hast Vollzugriff");
    } else if (rights & DRUCKER_VERWALTEN) {
        say(L"Du darfst Drucken und den Drucker verwalten");
    } else if (rights & DOKUMENTE_VERWALTEN) {
        say(L"Du darfst Dokumente verwalten");
        if (rights & DRUCKEN) say(L"Du darfst Drucken");
    } else if (rights & DRUCKEN) {
        say(L"Du darfst nur Drucken");
    }
}

}  // namespace

std::vector<std::wstring> DomainSidsOf(const std::wstring& dacl) {
    std::vector<std::wstring> sids = Stretches(dacl, L"S-1-5-21-");
    for (std::wstring& sid : sids) {
        // Drops the closing bracket that Stretches() includes: "S-1-5-21-1-2-3-513)" becomes
        // "S-1-5-21-1-2-3-513".
        sid.pop_back();
    }
    return sids;
}

DWORD RightsFromAccessList(const std::wstring& dacl, const PrinterUser& user) {
    const std::vector<std::wstring> allowEntries = Stretches(dacl, L"(A;");
    SidWalk walk(dacl, user);
    DWORD rights = 0;
    do {
        rights |= RightsOfSid(allowEntries, walk.sid());
        // The two management rights may come from different SIDs, say the printer from one group
        // and the documents from another; together they count as full rights and end the loop.
        if ((rights & kManageBoth) == kManageBoth) rights = kAllRights;
    } while (rights != kAllRights && walk.Advance(rights & kManageBoth ? kMostPassesOfAManager : kMostPasses));

    // Memberships are still empty when the user's own SID or a domain group settled the matter,
    // and then no role is logged.
    if (walk.memberships()) kLog(L"SECURITY_INFORMATION - Du bist %s", RoleOf(*walk.memberships(), user.foreignServer));
    LogRights(rights);
    return rights;
}

}  // namespace zt
