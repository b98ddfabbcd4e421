/*
 * Collects the full names of the PC's fonts and reduces them to those offered for replacement.
 * ListPcFonts asks Windows for the names, and ReplaceableFonts filters them in the order given,
 * which affects the result.
 */
#include "fontpages/fonts/pc_fonts.h"

#include <algorithm>
#include <array>

#include "platform/guard.h"
#include "platform/owner.h"
#include "support/text.h"

namespace zt {
namespace {

constexpr size_t kLongestListedName = 41;
constexpr size_t kLongestComparedName = 32;
constexpr std::array kMarksOfUnlistedFonts = {L"ZT", L"EQS", L"@"};

int CALLBACK EnumFontFamExProc(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
    // An exception must not pass through the Windows code that calls this. FALSE ends the
    // enumeration.
    return Guarded<int>(FALSE, [&] {
        const auto& fullName = reinterpret_cast<const ENUMLOGFONTW*>(font)->elfFullName;
        auto& fullNames = *reinterpret_cast<std::vector<std::wstring>*>(data);
        fullNames.emplace_back(fullName, wcsnlen(fullName, std::size(fullName)));
        return TRUE;
    });
}

}  // namespace

std::vector<std::wstring> ListPcFonts() {
    const ScreenDC screen(GetDC(nullptr));
    LOGFONTW anyFace{.lfCharSet = ANSI_CHARSET};
    std::vector<std::wstring> fullNames;
    EnumFontFamiliesExW(screen.get(), &anyFace, EnumFontFamExProc, reinterpret_cast<LPARAM>(&fullNames), 0);
    return fullNames;
}

std::vector<std::wstring> ReplaceableFonts(const std::vector<std::wstring>& fullNames) {
    std::vector<std::wstring> listed;
    for (const std::wstring& fullName : fullNames) {
        const std::wstring name = Cut(fullName, kLongestListedName);
        const std::wstring previous = listed.empty() ? L"" : Cut(listed.back(), kLongestComparedName);
        const auto marks = [&](const wchar_t* mark) { return Contains(name, mark); };
        // Compares with the last listed name only. After "Arial Bold", "Arial" is dropped as part
        // of it, but in the opposite order both stay.
        if (!Contains(previous, name) && std::ranges::none_of(kMarksOfUnlistedFonts, marks)) listed.push_back(name);
    }
    return listed;
}

}  // namespace zt
