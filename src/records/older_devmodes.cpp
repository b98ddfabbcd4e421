#include "records/older_devmodes.h"

#include "support/log.h"

namespace zt {
namespace {

constexpr Log kLog{L"UI(devmodeUI)"};

// A stored block, zero-extended to the size of the current layout.
using Block = std::array<BYTE, kDevmodeSize>;

template <class Value>
Value At(const Block& block, size_t offset) {
    return RecordFrom<Value>(ByteView(block).subspan(offset));
}

// One bit for each layout, so that a row of a table can hold for several.
using Layouts = unsigned;
constexpr Layouts k233 = 0x1, k240 = 0x2, k241 = 0x4, k242 = 0x8, k252 = 0x10, k260 = 0x20, k262 = 0x40;
constexpr Layouts kUpTo240 = k233 | k240;
constexpr Layouts k241To252 = k241 | k242 | k252;
constexpr Layouts kUpTo252 = kUpTo240 | k241To252;
constexpr Layouts kFrom260 = k260 | k262;
constexpr Layouts kAll = kUpTo252 | kFrom260;

constexpr size_t kAbsent = 0;

struct Layout {
    Layouts bit;
    int number;  // as in ZT_DEVMODE_233
    WORD version;
    WORD size;
    size_t printOrderAt;  // the texts of the printer variables follow it
    size_t fontNamesAt;
    size_t printerFontsAt;
    WORD substituteFont;
};

constexpr Layout kLayouts[] = {
    {k233, 233, 0x3302, kSizeOf233, kAbsent, kAbsent, 228, 100},
    {k240, 240, 0x4002, kSizeOf240And241, 264, 1448, 228, 100},
    {k241, 241, 0x4102, kSizeOf240And241, 264, 1448, 228, 100},
    {k242, 242, 0x4202, kSizeOf242And252, 304, 1488, 228, 100},
    {k252, 252, 0x5202, kSizeOf242And252, 304, 1488, 228, 21},
    {k260, 260, 0x6200, kSizeOf260And262, 308, 1492, 232, 21},
    {k262, 262, 0x6202, kSizeOf260And262, 308, 1492, 232, 21},
};

// Layout 2.6.2 brought the scaling, which is never below 50 percent.
bool HasScaling(const ZT_DEVMODE& dm) {
    return IsMasterUnit(dm.FixedData.wMasterUnit) && dm.wSkalierung >= 50;
}

// A converted block keeps its older version word until it is saved, and Windows may store it as a user's devmode
// before.
bool IsConverted(const ZT_DEVMODE& dm) {
    return dm.dmOEMExtra.dwSize == kDevmodeSize && dm.wDevmodeAngepasst == 1 &&
           ValidityOf(dm.szPassword) == Validity::Current;
}

// An older layout shows in where its resolution sits; a field that only the later one has tells two neighbours apart.
Layouts RecogniseLayouts(const Block& block) {
    const auto asCurrent = RecordFrom<ZT_DEVMODE>(block);
    if (HasScaling(asCurrent) && asCurrent.w9999 >= kLayoutMark) return 0;

    const bool hasPrintableWidth = At<WORD>(block, 1956) != 0;
    Layouts found = 0;
    if (IsMasterUnit(At<DWORD>(block, 1912))) found |= k233;
    if (IsMasterUnit(At<DWORD>(block, 1896))) found |= At<DWORD>(block, 256) <= 99 ? k240 : k241;
    if (IsMasterUnit(At<DWORD>(block, 1936)) && !hasPrintableWidth) found |= k242;
    if (IsMasterUnit(At<WORD>(block, 1936)) && hasPrintableWidth) found |= k252;  // the passage width shares the DWORD
    if (IsMasterUnit(asCurrent.FixedData.wMasterUnit)) found |= HasScaling(asCurrent) ? k262 : k260;
    return found;
}

// A width may happen to read as a resolution, so that two layouts fit; the size in the block's header then decides.
const Layout* LayoutOf(const Block& block) {
    const Layouts found = RecogniseLayouts(block);
    const DWORD size = At<OEM_DMEXTRAHEADER>(block, 0).dwSize;
    const Layout* best = nullptr;
    for (const Layout& layout : kLayouts) {
        if (found & layout.bit && (!best || layout.size == size)) best = &layout;
    }
    return best;
}

// Where a move goes in the current layout: a field, its first bytes, or all fields from one through another.
struct Place {
    size_t offset;
    size_t size;
};
#define FIELD(name) (Place{offsetof(ZT_DEVMODE, name), sizeof std::declval<ZT_DEVMODE>().name})
#define BYTES(name, size) (Place{offsetof(ZT_DEVMODE, name), size})
#define FIELDS(first, last) BYTES(first, FIELD(last).offset + FIELD(last).size - FIELD(first).offset)

// The older layouts have four slots for font substitution.
constexpr size_t kOlderFontSlots = 4;

struct Move {
    Layouts layouts;
    Place to;
    size_t from = to.offset;
};

constexpr Move kMoves[] = {
    // The head, which never moved
    {kAll, FIELDS(dwFlags, ShortDevmode.dmOrientation)},
    {kAll, FIELDS(dwLabelType, sMultiColNumber)},
    {kAll, FIELD(dwMultiLabelWidth)},
    {kAll, FIELD(dwMultiGapWidth)},
    {kAll, FIELD(dwAusrichtung)},
    {kAll, BYTES(KopieProSeite, sizeof(short))},
    {kAll, FIELDS(wTimeStyle, wSpecNumStyle)},
    {kAll, FIELDS(bAux1UseDirect, dwContrast)},
    {kAll, FIELD(dwSpeed)},
    {kAll, FIELD(dwSpeed_Spind_c)},
    {kAll, FIELDS(dwBarcodeEnde, wBefehlFusspunkt)},
    {kAll, FIELD(wBefehlDrehung)},

    // Print job and fonts
    {kFrom260, FIELD(wPrioritaet), 248},
    {kUpTo252, FIELD(wPrioritaet), 244},
    {kFrom260, FIELD(wSpeicherkarte), 164},
    {kUpTo252, FIELD(wSpeicherkarte), 160},
    {kFrom260, FIELDS(dwAnzahlKopien, wBitmapFontAbstand)},
    {k252, FIELDS(dwAnzahlKopien, wBitmapFontAbstand), 152},
    {k240 | k241 | k242, FIELD(dwAnzahlKopien), 152},
    {k241 | k242, FIELDS(wBitmapFontZoom, wBitmapFontAbstand), 156},
    {k262, FIELD(wBitmapFontZoomY), 228},
    {kFrom260, FIELD(wKurzbefehlKorrektur), 230},
    {k262, BYTES(sFontZoomX, kOlderFontSlots * sizeof(short)), 1460},
    {k262, BYTES(sFontZoomY, kOlderFontSlots * sizeof(short)), 1476},

    // Colour and quality
    {kFrom260, FIELD(wForceColor), 250},
    {k241To252, FIELD(wForceColor), 246},
    {kUpTo240, FIELD(wForceColor), 248},
    {kFrom260, FIELD(wFarbband)},
    {kUpTo252, FIELD(wFarbband), 164},
    {kFrom260, FIELDS(reserved172, wColorContrast)},
    {kUpTo252, FIELDS(reserved172, wColorContrast), 168},
    {kFrom260, FIELD(bKeineFarboptimierung), 244},
    {kUpTo252, FIELD(bKeineFarboptimierung), 240},
    {kFrom260, FIELDS(wAbreissAuswahl, dwWinkel)},
    {k240 | k241To252, FIELDS(wAbreissAuswahl, dwWinkel), 180},
    {k233, FIELD(dwRGBColorOwn1), 184},
    {k233, FIELDS(wFarbsaum, wFarbkanal), 192},
    {k233, FIELDS(wEmpfindlichkeit, dwWinkel), 198},
    {kFrom260, FIELD(bFarbeExtra), 240},
    {kFrom260, FIELD(wGrafikFilter)},
    {kUpTo252, FIELD(wGrafikFilter), 204},
    {kFrom260, FIELDS(lGammaGesamt, dwColorTolerance)},
    {kUpTo252, FIELDS(lGammaGesamt, dwColorTolerance), 208},
    {k262, FIELD(wFarbeTauschen)},

    // Receipts, photocell and layout
    {kFrom260, FIELDS(wBelegOffset, wWinkelKopie)},
    {k241To252, FIELDS(wBelegOffset, reserved266), 254},
    {kFrom260, FIELDS(wAbtastPosition, dwLabelChange)},
    {k262, FIELDS(wSkalierung, wCommonPrintstart)},

    // The printer's fixed data
    {kFrom260, FIELDS(FixedData.dwHeadWidthByte, FixedData.wMinPrintWidth)},
    {k252, FIELDS(FixedData.dwHeadWidthByte, FixedData.wMinPrintWidth), 1932},
    {k242, FIELDS(FixedData.dwHeadWidthByte, FixedData.wMasterUnit), 1932},
    {k242, FIELDS(FixedData.lMaxSizeX, FixedData.dwDocFeatures), 1940},
    {k240 | k241, FIELDS(FixedData.dwHeadWidthByte, FixedData.wMasterUnit), 1892},
    {k240 | k241, FIELDS(FixedData.lMaxSizeX, FixedData.dwDocFeatures), 1900},
    {k233, FIELDS(FixedData.dwHeadWidthByte, FixedData.wMasterUnit), 1908},
    {k233, FIELDS(FixedData.lMaxSizeX, FixedData.lMaxSizeY), 1916},
    {k233, FIELD(FixedData.dwDocFeatures), 1928},

    // Devices
    {kFrom260, FIELDS(dispenser_dwMode, cutter_wControl)},
    {k262, FIELD(cutter_dwGuillotineOffset), 1976},
    {kFrom260, FIELDS(scanner_dwMode, cx_wLabelOffset)},
    {kFrom260, FIELD(cx_wGap)},
    {kFrom260, FIELD(cx_wLanes)},
    {kFrom260, FIELD(dwOptionEnable)},
    {k241To252, BYTES(cutter_dwMode, sizeof(WORD)), 248},
    {k241To252, BYTES(cutter_dwInterval, sizeof(BYTE)), 250},
    {k241To252, BYTES(dispenser_dwMode, sizeof(WORD)), 252},
    {kUpTo240, FIELD(cutter_dwMode), 252},
    {kUpTo240, BYTES(cutter_dwInterval, sizeof(BYTE)), 256},
    {kUpTo240, FIELD(dispenser_dwMode), 260},
};

// What a layout gets for the settings that it did not have yet: every word of the place receives the value.
struct Preset {
    Layouts layouts;
    Place to;
    WORD value;
};

constexpr Preset kPresets[] = {
    {k233, FIELD(dwAnzahlKopien), 1},
    {kUpTo240, FIELD(wBitmapFontZoom), 1},
    {kUpTo240, FIELD(wBitmapFontAbstand), 30},
    {kUpTo252 | k260, FIELD(wBitmapFontZoomY), 1},
    {kUpTo252 | k260, BYTES(sFontZoomX, kOlderFontSlots * sizeof(short)), 100},
    {kUpTo252 | k260, BYTES(sFontZoomY, kOlderFontSlots * sizeof(short)), 100},
    {k233, FIELD(wAbreissAuswahl), 1},
    {k233, FIELD(wHorizontalCorrGap), 90},
    {k233, FIELD(wAbtastpos), 3},
    {kUpTo240, FIELD(wBelegOffset), 5},
    {kUpTo240, FIELD(wBelegFontH1), 10},
    {kUpTo240, FIELD(wLSsenden), 1},
    {kUpTo240, FIELDS(wPWMwertLS, reserved266), 18},
    {kUpTo252, FIELD(wAbtastPosition), 10},
    {kUpTo252 | k260, FIELD(wSkalierung), 100},
    {kUpTo252 | k260, FIELD(cutter_dwGuillotineOffset), 340},
    {kFrom260, FIELD(cx_wKOVrow), 1},
};

#undef FIELDS
#undef BYTES
#undef FIELD

ZT_DEVMODE MovedFields(const Layout& layout, const Block& old) {
    Block block{};
    for (const auto& [layouts, to, from] : kMoves) {
        if (layouts & layout.bit) std::ranges::copy(ByteView(old).subspan(from, to.size), &block[to.offset]);
    }
    for (const auto& [layouts, to, value] : kPresets) {
        if (!(layouts & layout.bit)) continue;
        for (size_t offset = to.offset; offset < to.offset + to.size; offset += sizeof value) {
            std::ranges::copy(BytesOf(value), &block[offset]);
        }
    }
    return RecordFrom<ZT_DEVMODE>(block);
}

// Six switches were bits of dwFlags before they became words, and their bits have other meanings now.
void ConvertFlags(ZT_DEVMODE& dm) {
    constexpr DWORD kOlderLandscapeDisable = 0x1000000;
    constexpr std::pair<DWORD, WORD ZT_DEVMODE::*> kFormerBits[] = {
        {0x10, &ZT_DEVMODE::wTTFverwenden},    {0x20, &ZT_DEVMODE::wBMPverwenden},
        {0x40, &ZT_DEVMODE::wTTFinvers},       {0x80, &ZT_DEVMODE::wBMPinvers},
        {0x100, &ZT_DEVMODE::wDesegmentieren}, {0x400000, &ZT_DEVMODE::wNETKorrektur},
    };
    for (const auto& [bit, word] : kFormerBits) {
        dm.*word = (dm.dwFlags & bit) != 0;
        dm.dwFlags &= ~bit;
    }
    if (dm.dwFlags & kOlderLandscapeDisable) dm.dwFlags |= LANDSCAPE_DISABLE;
    dm.dwFlags &= ~(kOlderLandscapeDisable | BARCODE_SPLITKORR);
}

// Takes the text up to its NUL, and none of what may linger behind it.
template <class Text>
void TakeText(Text& text, const Block& old, size_t offset) {
    text.Set(At<Text>(old, offset).Get());
}

void ConvertTexts(const Layout& layout, const Block& old, ZT_DEVMODE& dm) {
    dm.szPassword.Set(kCurrentValidityMark);
    dm.szIdentSign.Set(kDefaultIdentSign);
    dm.szDevice.Set(kDeviceTag);
    if (layout.printOrderAt == kAbsent) {
        dm.szPrintOrder.Set(L"1");
        return;
    }
    TakeText(dm.szPrintOrder, old, layout.printOrderAt);
    size_t offset = layout.printOrderAt + sizeof dm.szPrintOrder;
    for (VariableText* text : dm.VariableTexts()) {
        TakeText(*text, old, offset);
        offset += sizeof *text;
    }
}

void ConvertFontSlots(const Layout& layout, const Block& old, ZT_DEVMODE& dm) {
    for (size_t slot = 0; slot < kOlderFontSlots; ++slot) {
        dm.wDruckerschriftID[slot] = At<WORD>(old, layout.printerFontsAt + slot * sizeof(WORD));
        dm.wFontErsatzID[slot] = layout.substituteFont;
        if (layout.fontNamesAt != kAbsent) {
            TakeText(dm.szOriginalSchriftart[slot], old, layout.fontNamesAt + slot * sizeof(FontName));
        }
    }
}

ZT_DEVMODE ConvertDevmode(const Layout& layout, const Block& old) {
    ZT_DEVMODE dm = MovedFields(layout, old);
    ConvertFlags(dm);
    ConvertTexts(layout, old, dm);
    ConvertFontSlots(layout, old, dm);
    if (layout.bit & kUpTo252) {
        constexpr LONG kUsualTearOffOffset = 120;
        SetDeviceDefaults(dm);
        dm.lTearOffOffset = dm.wAbreissAuswahl ? 0 : kUsualTearOffOffset;
    }
    if (layout.bit & k241To252 && dm.wAbtastAuswahl) dm.wAbtastPosition = dm.wAbtastpos;

    // The block goes into UNIDRV's devmode, which needs the header; the two words tell where it came from.
    dm.dmOEMExtra = kDevmodeHeader;
    dm.wDevmodeVersion = layout.version;
    dm.wDevmodeGroesse = layout.size;
    dm.wDevmodeAngepasst = 1;
    return dm;
}

void LogConversion(const Layout& layout, const ZT_DEVMODE& dm) {
    const FIXED_DATA& fixed = dm.FixedData;
    kLog(L"ConvertDevmode_%d() wMasterUnit: %d, dwHeadWidthByte: %d, dwDocFeatures: 0x%x ", layout.number,
         fixed.wMasterUnit, DWORD{fixed.dwHeadWidthByte}, DWORD{fixed.dwDocFeatures});
    if (layout.bit == k240) {
        kLog(L"ConvertDevmode_240() cutter_dwInterval: %d, cutter_dwMode: %d ", dm.cutter_dwInterval, dm.cutter_dwMode);
    }
    kLog(L"Devmode_Konverter() nach ConvertDevmode_%d()  dwMasterUnit: %d ", layout.number, fixed.wMasterUnit);
}

// Earlier drivers offered modes that the lists no longer have.
void ReplaceRetiredModes(ZT_DEVMODE& dm) {
    if (dm.cutter_dwMode == kRetiredCutterMode) dm.cutter_dwMode = kRetiredCutterModeSuccessor;
    if (dm.cutter_dwMode == kCutterModeNotSet) dm.cutter_dwMode = 0;
    if (dm.dispenser_dwMode == kDispenserModeNotSet) dm.dispenser_dwMode = 0;
}

}  // namespace

ZT_DEVMODE Devmode_Konverter(ByteView stored) {
    const auto block = RecordFrom<Block>(stored);
    auto dm = RecordFrom<ZT_DEVMODE>(stored);

    const bool current = IsConverted(dm) || (HasScaling(dm) && dm.w9999 == kLayoutMark);
    if (const Layout* layout = current ? nullptr : LayoutOf(block)) {
        dm = ConvertDevmode(*layout, block);
        LogConversion(*layout, dm);
    } else if (!current) {
        kLog(L"Devmode_Konverter() keine Version gefunden. wMasterUnit: %d, wSkalierung: %d, w9999: %d ",
             dm.FixedData.wMasterUnit, dm.wSkalierung, dm.w9999);
    }
    ReplaceRetiredModes(dm);
    return dm;
}

}  // namespace zt
