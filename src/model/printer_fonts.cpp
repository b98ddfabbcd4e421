/*
 * Determines a printer's vector font range and its bitmap font mask. SetupVectorFonts writes the
 * range from the model description to the printer data, where GetVectorFontLimits later finds it;
 * the bitmap mask is not stored but worked out from the GPD at each call.
 */
#include "model/printer_fonts.h"

#include <algorithm>
#include <array>

#include "model/driver_paths.h"
#include "model/gpd_reader.h"
#include "model/recognition.h"
#include "platform/spooler.h"
#include "records/value_names.h"
#include "support/log.h"
#include "support/log_modules.h"
#include "support/number.h"

namespace zt {
namespace {

constexpr const Log& kLog = kGetInfoLog;

constexpr LONG kFirstVectorFont = 1;
constexpr LONG kLastVectorFont = 23;
constexpr LONG kLastVectorFontByDefault = 12;
constexpr LONG kLastVectorFontWhenExtended = 20;

// The bits of the bitmap fonts 1 to 12.
constexpr std::array<DWORD, 12> kBitmapFontBits = {0x1,   0x2,   0x4,   0x8,   0x10,   0x40,
                                                   0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000};

bool StoreFontNumber(HANDLE hPrinter, const wchar_t* valueName, DWORD number) {
    const DWORD error = WritePrinterData(hPrinter, valueName, REG_DWORD, BytesOf(number));
    if (error) kLog.Error(L"SetupVectorFonts() %s ERROR %d ", valueName, error);
    return !error;
}

}  // namespace

VectorFontLimits GetVectorFontLimits(HANDLE hPrinter) {
    VectorFontLimits limits{kFirstVectorFont, kLastVectorFont, false};
    // The number is stored as a DWORD. Its first two bytes are the low word on Windows, which is
    // enough for 1 to 23.
    if (const auto min = ReadPrinterData(hPrinter, REG_KEY_VECTOR_FONT_MIN)) limits.min = RecordFrom<WORD>(*min);
    if (const auto max = ReadPrinterData(hPrinter, REG_KEY_VECTOR_FONT_MAX)) {
        limits.max = std::min<DWORD>(RecordFrom<DWORD>(*max), kLastVectorFont);
        // The upper limit alone decides whether the range counts as stored.
        limits.stored = true;
    }
    return limits;
}

bool SetupVectorFonts(HANDLE hPrinter, const XmlFile& description) {
    const auto described = [&](const wchar_t* end) {
        return description.ReadXML(L"Fonts", L"<SupportedTTF>", end).Number();
    };
    LONG min = described(L"Min").value_or(kFirstVectorFont);
    if (min < kFirstVectorFont || min > kLastVectorFont) min = kFirstVectorFont;

    // A missing Max gives 12 and a Max of 40 gives 23, but an extended model gets 20 whatever the
    // description says.
    LONG max = std::clamp<LONG>(described(L"Max").value_or(kLastVectorFontByDefault), 0, kLastVectorFont);
    if (GetDocFeaturesIntern(hPrinter) & DOC_FEATURE_EXTENDED) {
        max = kLastVectorFontWhenExtended;
        kLog(L"SetupVectorFonts() JR3 iMax: %d", max);
    }

    // Kept in a variable so that the second write is tried even if this one fails.
    const bool minStored = StoreFontNumber(hPrinter, REG_KEY_VECTOR_FONT_MIN, min);
    return StoreFontNumber(hPrinter, REG_KEY_VECTOR_FONT_MAX, max) && minStored;
}

std::optional<DWORD> GetSupportedBitmapFonts(HANDLE hPrinter) {
    const auto list = GetGPDValue(GetDriverPath(hPrinter, DriverPath::DataFile), kGpdDeviceFonts);
    if (!list) return std::nullopt;

    // In "LIST(2,3,6)" each id follows the bracket or a comma.
    DWORD mask = 0;
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i] != L'(' && (*list)[i] != L',') continue;
        const DWORD id = LeadingNumber(std::wstring_view(*list).substr(i + 1));
        // LIST(2,3,6) gives 0x2 | 0x4 | 0x40 = 0x46. The bits have gaps, so they come from the
        // table and not from a shift by the id. Ids outside 1 to 12 are ignored.
        if (id >= 1 && id <= kBitmapFontBits.size()) mask |= kBitmapFontBits[id - 1];
    }
    return mask;
}

}  // namespace zt
