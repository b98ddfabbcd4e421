/*
 * Answers the plug-in's questions about fonts and the domain by redirecting the imported functions
 * it would ask. Font enumerations first run as usual and then go on with the faces in `fonts`; the
 * domain's name, groups and users come from the public fields alone. The redirections read those
 * fields anew at each call, so a change counts from the next question on. They hold a pointer to
 * the Computer, which therefore can't be copied and has to own them.
 */
#include "host/computer.h"

#include <lm.h>

#include "support/text.h"

namespace host {
namespace {

// clang-format off
constexpr const wchar_t* kPrinterFonts[] = {
    L"Swiss 721 Bold KD", L"Swiss 721 KD", L"Swiss 721 Light KD", L"Baskerville KD", L"Brush Script KD",
    L"Monospace KD", L"ZTPL Command KD", L"ZT RFID", L"Triumvirate Compressed", L"Monospace 821", L"OCR A Extended",
    L"OCR-B"};

// Their faces begin with "ZT ".
constexpr const wchar_t* kBarcodeFonts[] = {
    L"Code 39 2:1", L"Code 39 3:1", L"Code 39 5:2",
    L"Code 39 extended 2:1", L"Code 39 extended 3:1", L"Code 39 extended 5:2",
    L"Code 2/5 interleaved 2:1", L"Code 2/5 interleaved 3:1", L"Code 2/5 interleaved 5:2",
    L"PZN7 Code 2:1", L"PZN7 Code 3:1", L"PZN7 Code 5:2", L"PZN8 Code 2:1", L"PZN8 Code 3:1", L"PZN8 Code 5:2",
    L"EAN 8", L"EAN 13", L"EAN ADD ON", L"UPC A", L"UPC E", L"CODABAR", L"Code 93",
    L"Code 128", L"Code 128 A", L"Code 128 B", L"GS1 128",
    L"Identcode", L"Leitcode", L"Pharmacode", L"USPS IM", L"USPS Postnet",
    L"ITF 2:1", L"ITF 3:1", L"ITF 5:2", L"PDF417", L"Maxicode", L"DataMatrix", L"Codablock F", L"QR Code",
    L"GS1 Databar", L"GS1 Datamatrix", L"Aztec"};
// clang-format on

// Goes on with an enumeration whose callback has answered `result` so far. An empty family asks for all.
int EnumerateFonts(const std::vector<std::wstring>& faces, const std::wstring& family, int result,
                   FONTENUMPROCW callback, LPARAM data) {
    // A callback ends the enumeration by answering 0. If it did so among the fonts before these,
    // no face is added.
    for (const std::wstring& face : faces) {
        if (result == 0) break;
        // A named family matches only a face of the same full name, apart from case.
        if (!family.empty() && !zt::EqualIgnoringCase(face, family)) continue;
        ENUMLOGFONTEXW font{};
        // The structure starts zeroed and one character less than its size is copied, so both
        // names stay terminated; a face of more than 31 characters is cut in lfFaceName.
        face.copy(font.elfLogFont.lfFaceName, LF_FACESIZE - 1);
        face.copy(font.elfFullName, LF_FULLFACESIZE - 1);
        // Only the names and the type are filled in; a callback sees zeros for all measurements.
        const NEWTEXTMETRICEXW metrics{};
        result = callback(&font.elfLogFont, reinterpret_cast<const TEXTMETRICW*>(&metrics), TRUETYPE_FONTTYPE, data);
    }
    return result;
}

// A block that the caller releases with NetApiBufferFree. The names stay where they are.
template <class Entry>
NET_API_STATUS AnswerEntries(const std::vector<Entry>& entries, BYTE** buffer, DWORD* read, DWORD* total) {
    void* block = nullptr;
    // On failure the caller's variables are left untouched and the error is passed on.
    if (const NET_API_STATUS error = NetApiBufferAllocate(entries.size() * sizeof(Entry), &block)) return error;
    // Copies the entries but not the texts they point to, which belong to the Computer: they are
    // valid only until its groups change. Everything is handed over at once, so the read and total
    // counts agree.
    std::ranges::copy(entries, static_cast<Entry*>(block));
    *buffer = static_cast<BYTE*>(block);
    *read = *total = entries.size();
    return NERR_Success;
}

BOOL AnswerName(const std::wstring& name, wchar_t* buffer, DWORD* size) {
    // The size counts characters and must include the terminator. A name of 11 needs 12: with 11
    // the call fails and reports 12, with 12 it succeeds and reports 11, now without the
    // terminator.
    if (*size <= name.size()) {
        *size = name.size() + 1;
        SetLastError(ERROR_MORE_DATA);
        return FALSE;
    }
    std::copy_n(name.c_str(), name.size() + 1, buffer);
    *size = name.size();
    return TRUE;
}

}  // namespace

std::vector<std::wstring> MakersFonts() {
    std::vector<std::wstring> faces(std::begin(kPrinterFonts), std::end(kPrinterFonts));
    // Adds the prefix that the table leaves out: "Aztec" becomes "ZT Aztec".
    for (const std::wstring symbology : kBarcodeFonts)
        faces.push_back(L"ZT " + symbology);
    return faces;
}

std::shared_ptr<Computer> Computer::Shared() {
    // A weak pointer, so that this function doesn't keep the computer alive by itself.
    static std::weak_ptr<Computer> current;
    auto computer = current.lock();
    // The local pointer takes ownership first; assigned to the weak one alone, the new object
    // would be gone at once.
    if (!computer) current = computer = std::make_shared<Computer>();
    return computer;
}

Computer::Computer() {
    SupplyFonts();
    SupplyDomain();
}

void Computer::SupplyFonts() {
    const auto byName = [this](auto previous, HDC dc, const wchar_t* family, FONTENUMPROCW callback, LPARAM data) {
        // The real enumeration is an argument and so is finished before EnumerateFonts begins; its
        // result tells whether the callback wants more.
        return EnumerateFonts(fonts, zt::TextOrEmpty(family), previous(dc, family, callback, data), callback, data);
    };
    const auto byFont = [this](auto previous, HDC dc, LOGFONTW* font, FONTENUMPROCW callback, LPARAM data,
                               DWORD flags) {
        const int result = previous(dc, font, callback, data, flags);
        // Of the request only the face name counts for the added fonts; a missing request or an
        // empty name brings all of them.
        return EnumerateFonts(fonts, font ? font->lfFaceName : L"", result, callback, data);
    };
    redirections_.push_back(REDIRECT_IMPORT(EnumFontFamiliesW, byName));
    redirections_.push_back(REDIRECT_IMPORT(EnumFontFamiliesExW, byFont));
}

void Computer::SupplyDomain() {
    // Only the DNS domain is answered here, other formats pass through. Outside a domain the call
    // succeeds with an empty text and the size 0.
    const auto getName = [this](auto previous, COMPUTER_NAME_FORMAT format, wchar_t* buffer, DWORD* size) {
        return format == ComputerNameDnsDomain ? AnswerName(domain, buffer, size) : previous(format, buffer, size);
    };
    // Without a name the computer itself answers; a server of another name than the domain is not on the network.
    const auto reachable = [this](const wchar_t* server) {
        return zt::TextOrEmpty(server).empty() || zt::EqualIgnoringCase(server, domain);
    };
    // Never calls the real function, and ignores the preferred length and the resume handle. Level
    // 0 is the only one accepted because the entries are GROUP_INFO_0.
    const auto listGroups = [this, reachable](auto, const wchar_t* server, DWORD level, BYTE** buffer, DWORD,
                                              DWORD* read, DWORD* total, auto) -> NET_API_STATUS {
        if (!reachable(server)) return ERROR_BAD_NETPATH;
        if (level != 0) return ERROR_INVALID_LEVEL;
        std::vector<GROUP_INFO_0> entries;
        // By reference, since the entries point into the names themselves; a copy would be gone
        // after its turn of the loop.
        for (DomainGroup& group : groups)
            entries.push_back({group.name.data()});
        return AnswerEntries(entries, buffer, read, total);
    };
    const auto listUsers = [this, reachable](auto, const wchar_t* server, const wchar_t* name, DWORD level,
                                             BYTE** buffer, DWORD, DWORD* read, DWORD* total, auto) -> NET_API_STATUS {
        if (!reachable(server)) return ERROR_BAD_NETPATH;
        if (level != 1) return ERROR_INVALID_LEVEL;
        // The group's name must match exactly, including case, unlike the server's.
        const auto group = std::ranges::find(groups, name, &DomainGroup::name);
        if (group == groups.end()) return NERR_GroupNotFound;
        std::vector<GROUP_USERS_INFO_1> entries;
        for (std::wstring& user : group->users)
            entries.push_back({user.data(), SE_GROUP_ENABLED});
        return AnswerEntries(entries, buffer, read, total);
    };
    redirections_.push_back(REDIRECT_IMPORT(GetComputerNameExW, getName));
    redirections_.push_back(REDIRECT_IMPORT(NetGroupEnum, listGroups));
    redirections_.push_back(REDIRECT_IMPORT(NetGroupGetUsers, listUsers));
}

}  // namespace host
