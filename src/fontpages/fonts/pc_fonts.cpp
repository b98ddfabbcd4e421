#include "fontpages/fonts/pc_fonts.h"

#include <algorithm>
#include <array>

#include "model/installed_fonts.h"
#include "model/printer_fonts.h"
#include "platform/guard.h"
#include "platform/owner.h"
#include "support/text.h"

namespace zt {
namespace {

constexpr std::array<WORD, 9> kVectorFontIds = {1, 3, 5, 7, 9, 11, 13, 17, 19};

constexpr size_t kLongestListedName = 41;
constexpr size_t kLongestComparedName = 32;
constexpr std::array kMarksOfUnlistedFonts = {L"ZT", L"EQS", L"@"};

int CALLBACK EnumFontFamExProc(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
    return Guarded<int>(FALSE, [&] {
        const auto& fullName = reinterpret_cast<const ENUMLOGFONTW*>(font)->elfFullName;
        auto& fullNames = *reinterpret_cast<std::vector<std::wstring>*>(data);
        fullNames.emplace_back(fullName, wcsnlen(fullName, std::size(fullName)));
        return TRUE;
    });
}

}  // namespace

bool HasVectorFonts(HANDLE hPrinter) {
    const VectorFontLimits limits = GetVectorFontLimits(hPrinter);
    return limits.stored && std::ranges::any_of(kPrinterFonts, [&](const PrinterFont& font) {
               return font.id <= limits.max && std::ranges::binary_search(kVectorFontIds, font.id) &&
                      IsFontFamilyInstalled(font.face);
           });
}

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
        if (!Contains(previous, name) && std::ranges::none_of(kMarksOfUnlistedFonts, marks)) listed.push_back(name);
    }
    return listed;
}

}  // namespace zt
