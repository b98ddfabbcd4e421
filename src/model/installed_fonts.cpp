#include "model/installed_fonts.h"

#include <algorithm>

#include "model/printer_fonts.h"
#include "platform/owner.h"
#include "support/text.h"

namespace zt {
namespace {

struct FontSearch {
    std::wstring_view partOfFullName;
    bool found = false;
};

int CALLBACK EnumFontFamProc(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
    auto& search = *reinterpret_cast<FontSearch*>(data);
    const auto& fullName = reinterpret_cast<const ENUMLOGFONTW*>(font)->elfFullName;
    if (Contains({fullName, wcsnlen(fullName, std::size(fullName))}, search.partOfFullName)) search.found = true;
    return !search.found;
}

// The enumeration's own result would not do: for a family without fonts it is undefined.
bool FamilyHasFont(const wchar_t* family, std::wstring_view partOfFullName) {
    const ScreenDC screen(GetDC(nullptr));
    FontSearch search{partOfFullName};
    EnumFontFamiliesW(screen.get(), family, EnumFontFamProc, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

bool IsFontFamilyInstalled(const std::wstring& family) {
    return !family.empty() && FamilyHasFont(family.c_str(), L"");
}

bool IsCommandFontInstalled() {
    return std::ranges::any_of(kPrinterFonts,
                               [](const PrinterFont& font) { return FamilyHasFont(font.face, L"ZTPL"); });
}

bool HasVectorFonts(HANDLE hPrinter) {
    const VectorFontLimits limits = GetVectorFontLimits(hPrinter);
    return limits.stored && std::ranges::any_of(kPrinterFonts, [&](const PrinterFont& font) {
               return font.id <= limits.max && std::ranges::binary_search(kVectorFontIds, font.id) &&
                      IsFontFamilyInstalled(font.face);
           });
}

}  // namespace zt
