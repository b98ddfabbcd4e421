/*
 * Turns a stored private devmode of one of seven older layouts into the current ZT_DEVMODE.
 * Devmode_Konverter leaves a current or already converted block as it is; for others it finds the
 * layout by looking for a printer resolution at the offsets where each layout kept it. A table
 * then moves the fields into a zeroed block, and later steps, which build on the moved values,
 * turn flag bits into words, take over the texts and fill in defaults. The result is stamped so
 * that a second pass recognises it. Retired device modes are replaced last, whichever way the
 * block came.
 */
#include "records/older_devmodes.h"

#include <bit>

#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kDevmodeLog;

// A stored block, zero-extended to the size of the current layout.
using Block = std::array<BYTE, kDevmodeSize>;

// Reads a value at a byte offset of the raw block, whatever field the current layout has there.
// The offset must lie within the block, because subspan does not accept a start beyond the end.
template <class Value>
Value At(const Block& block, size_t offset) {
    return RecordFrom<Value>(ByteView(block).subspan(offset));
}

// One bit for each layout, so that a rule can hold for several.
using Layouts = unsigned;
// Each bit is 1 shifted by the layout's position in kLayouts, which ColumnOf relies on. The groups
// below are masks: k241To252 is 0x1C and kUpTo252 is 0x1F.
constexpr Layouts k233 = 0x1, k240 = 0x2, k241 = 0x4, k242 = 0x8, k252 = 0x10, k260 = 0x20, k262 = 0x40;
constexpr Layouts kUpTo240 = k233 | k240;
constexpr Layouts k241To252 = k241 | k242 | k252;
constexpr Layouts kUpTo252 = kUpTo240 | k241To252;

// Offset 0 can stand for "absent" because every block begins with its header, so no text starts
// there.
constexpr size_t kAbsent = 0;

// Neighbouring layouts share a size (2.4.0 with 2.4.1, 2.4.2 with 2.5.2, 2.6.0 with 2.6.2), so the
// size alone cannot identify one. The version is not used for recognition; it is only noted in the
// converted devmode.
struct Layout {
    Layouts bit;
    int number;  // as in ZT_DEVMODE_233
    WORD version;
    WORD size;
    size_t printOrderAt;  // the texts of the printer variables follow it
    size_t fontNamesAt;
};

// clang-format off
constexpr Layout kLayouts[] = {
    {k233, 233, 0x3302, kSizeOf233,       kAbsent, kAbsent},
    {k240, 240, 0x4002, kSizeOf240And241, 264,     1448},
    {k241, 241, 0x4102, kSizeOf240And241, 264,     1448},
    {k242, 242, 0x4202, kSizeOf242And252, 304,     1488},
    {k252, 252, 0x5202, kSizeOf242And252, 304,     1488},
    {k260, 260, 0x6200, kSizeOf260And262, 308,     1492},
    {k262, 262, 0x6202, kSizeOf260And262, 308,     1492},
};
// clang-format on

// Layout 2.6.2 brought the scaling, which is never below 50 percent.
bool HasScaling(const ZT_DEVMODE& dm) {
    // The resolution is checked as well because the offset of wSkalierung, 280, holds other data
    // in older layouts. In 2.4.0 the print order starts at 264, so 280 is its ninth character, and
    // a "2" there would read as 50.
    return IsMasterUnit(dm.FixedData.wMasterUnit) && dm.wSkalierung >= 50;
}

// A converted block keeps its older version word until it is saved, and Windows may store it as a user's devmode
// before.
bool IsConverted(const ZT_DEVMODE& dm) {
    // Without this test a converted block would be converted again: the table does not fill w9999,
    // so the other test for a current block would fail, while the resolution and a scaling of 100
    // look like 2.6.2. Its sFontZoomX would then be taken from offset 1460, which now lies inside
    // szOriginalSchriftart.
    return dm.dmOEMExtra.dwSize == kDevmodeSize && dm.wDevmodeAngepasst == 1 &&
           ValidityOf(dm.szPassword) == Validity::Current;
}

// An older layout shows in where its resolution sits; a field that only the later one has tells two neighbours apart.
Layouts RecogniseLayouts(const Block& block) {
    const auto asCurrent = RecordFrom<ZT_DEVMODE>(block);
    // Devmode_Konverter has already accepted a w9999 equal to the mark, so what ends here has a
    // higher one. It counts as no older layout, and the block stays as it was read.
    if (HasScaling(asCurrent) && asCurrent.w9999 >= kLayoutMark) return 0;

    // In 2.5.2 this is wMaxPrintableWidth, which 2.4.2 does not have. It makes the tests for these
    // two layouts exclude each other.
    const bool hasPrintableWidth = At<WORD>(block, 1956) != 0;
    Layouts found = 0;
    // The resolution had a whole DWORD up to 2.4.2. Comparing all four bytes also demands that the
    // upper word is 0, which rules out more chance matches than a WORD would.
    if (IsMasterUnit(At<DWORD>(block, 1912))) found |= k233;
    // At 256, 2.4.0 has the cutter interval, while 2.4.1 has wBelegFontH1 followed by wLSsenden.
    // With 10 and 1 in those two, the DWORD reads 0x1000A, which is far above 99 and so means
    // 2.4.1.
    if (IsMasterUnit(At<DWORD>(block, 1896))) found |= At<DWORD>(block, 256) <= 99 ? k240 : k241;
    if (IsMasterUnit(At<DWORD>(block, 1936)) && !hasPrintableWidth) found |= k242;
    if (IsMasterUnit(At<WORD>(block, 1936)) && hasPrintableWidth) found |= k252;  // the passage width shares the DWORD
    // Both 2.6 layouts keep the resolution where the current one does, so only the scaling
    // separates them.
    if (IsMasterUnit(asCurrent.FixedData.wMasterUnit)) found |= HasScaling(asCurrent) ? k262 : k260;
    return found;
}

// A width may happen to read as a resolution, so that two layouts fit; the size in the block's header then decides.
const Layout* LayoutOf(const Block& block) {
    // Of the layouts that share a size, RecogniseLayouts reports at most one, so the size can
    // settle a tie.
    const Layouts found = RecogniseLayouts(block);
    const DWORD size = At<OEM_DMEXTRAHEADER>(block, 0).dwSize;
    const Layout* best = nullptr;
    for (const Layout& layout : kLayouts) {
        // The first fit is kept unless a later one has the header's size. A 2.6.0 block with a
        // dwHeadWidthByte of 203 at 1936 also passes for 2.4.2 or 2.5.2; that one is taken first
        // and then gives way to 2.6.0, whose size matches. If no size matches, the oldest fit
        // remains, and without a fit the result is null.
        if (found & layout.bit && (!best || layout.size == size)) best = &layout;
    }
    return best;
}

// Where a move goes in the current layout: a field, its first bytes, or fields that move together.
struct Place {
    size_t offset;
    size_t size;
};
// Destinations come from the current struct itself, so they follow ZT_DEVMODE. Only the source
// offsets are written by hand.
#define FIELD(name) (Place{offsetof(ZT_DEVMODE, name), sizeof std::declval<ZT_DEVMODE>().name})
// For the first part of an array or a run of fields. The size is not checked against the named
// field, so it must end where the run ends.
#define BYTES(name, size) (Place{offsetof(ZT_DEVMODE, name), size})

// The older layouts have four slots for font substitution.
constexpr size_t kOlderFontSlots = 4;
// Four slots of 2 bytes are 8 bytes, so a move with this size leaves slots 4 to 7 at 0.
constexpr size_t kOlderFontWords = kOlderFontSlots * sizeof(WORD);

// The fields that have the same place in every layout.
constexpr Place kHead[] = {
    FIELD(dwFlags),
    FIELD(ShortDevmode.dmPaperSize),
    FIELD(ShortDevmode.dmPaperLength),
    FIELD(ShortDevmode.dmPaperWidth),
    FIELD(ShortDevmode.dmOrientation),
    FIELD(dwLabelType),
    FIELD(dwGap),
    FIELD(dwMaterial),
    FIELD(iMaxMaterial),
    FIELD(sMultiColNumber),
    FIELD(dwMultiLabelWidth),
    FIELD(dwMultiGapWidth),
    FIELD(dwAusrichtung),
    BYTES(KopieProSeite, sizeof(short)),
    FIELD(wTimeStyle),
    FIELD(wDateStyle),
    FIELD(wSpecNumStyle),
    FIELD(bAux1UseDirect),
    FIELD(bAux2UseDirect),
    FIELD(lXOffset),
    FIELD(lYOffset),
    FIELD(dwContrast),
    FIELD(dwSpeed),
    FIELD(dwSpeed_Spind_c),
    FIELD(dwBarcodeEnde),
    FIELD(wBefehlFusspunkt),
    FIELD(wBefehlDrehung),
};

// Where a field comes from in one older layout: its offset there, a value that every word of the field gets, or
// nothing, so that the field stays 0.
struct Source {
    // The kind is kept apart from the number because 0 must be able to mean "nothing", while a
    // fixed value could be any WORD.
    enum Kind : BYTE { kNothing, kOffset, kValue };
    Kind kind;
    WORD number;  // the offset or the value
    BYTE width;   // the bytes taken from the offset; 0 takes as many as the field has

    // A bare number is an offset, and 0 is nothing, so that the table below reads like a map of the layouts.
    constexpr Source(int offset) : kind(offset ? kOffset : kNothing), number(offset), width(0) {}
    constexpr Source(Kind kind, WORD number, BYTE width) : kind(kind), number(number), width(width) {}
};

// The value is repeated in every 16-bit word of the destination, so Is(100) on a run of four zooms
// sets each to 100. On a DWORD field Is(1) would give 0x10001; the table uses it for 16-bit fields
// and runs of them.
constexpr Source Is(WORD value) {
    return {Source::kValue, value, 0};
}

// An older slot narrower than the field, which fills its first bytes.
constexpr Source WordAt(WORD offset) {
    // Taking the field's full width would drag in the neighbour. In 2.4.1 the dispenser mode is at
    // 252 and wBelegOffset at 254, so mode 2 with an offset of 5 would become 0x50002. The bytes
    // not taken stay 0, which is right for the high half of a little-endian DWORD.
    return {Source::kOffset, offset, sizeof(WORD)};
}
// The older cutter interval is taken as a single byte, so it arrives as 0 to 255.
constexpr Source ByteAt(WORD offset) {
    return {Source::kOffset, offset, sizeof(BYTE)};
}

// The scanner, the applicator, the print modules and the reserved bytes behind them.
constexpr size_t kModuleBytes = offsetof(ZT_DEVMODE, cx_wLabelOffset) - offsetof(ZT_DEVMODE, scanner_dwMode);

// A new layout needs a line in kLayouts and a column in each row. A row that is a column short
// does not compile, since Source has no default constructor.
struct Move {
    Place to;
    std::array<Source, std::size(kLayouts)> from;  // in the order of kLayouts
};

// clang-format off
constexpr Move kMoves[] = {
    //                                     2.3.3    2.4.0    2.4.1    2.4.2    2.5.2    2.6.0    2.6.2
    // Print job and fonts
    {FIELD(wPrioritaet),                 {244,     244,     244,     244,     244,     248,     248}},
    {FIELD(wSpeicherkarte),              {160,     160,     160,     160,     160,     164,     164}},
    {FIELD(dwAnzahlKopien),              {Is(1),   152,     152,     152,     152,     154,     154}},
    {FIELD(wFitToPage),                  {0,       0,       0,       0,       154,     156,     156}},
    {FIELD(wBitmapFontZoom),             {Is(1),   Is(1),   156,     156,     156,     158,     158}},
    {FIELD(wBitmapFontAbstand),          {Is(30),  Is(30),  158,     158,     158,     160,     160}},
    {FIELD(wBitmapFontZoomY),            {Is(1),   Is(1),   Is(1),   Is(1),   Is(1),   Is(1),   228}},
    {FIELD(wKurzbefehlKorrektur),        {0,       0,       0,       0,       0,       230,     230}},

    // Colour and quality
    {FIELD(wForceColor),                 {248,     248,     246,     246,     246,     250,     250}},
    {FIELD(wFarbband),                   {164,     164,     164,     164,     164,     168,     168}},
    {FIELD(reserved172),                 {168,     168,     168,     168,     168,     172,     172}},
    {FIELD(reserved176),                 {172,     172,     172,     172,     172,     176,     176}},
    {FIELD(wColorContrast),              {176,     176,     176,     176,     176,     180,     180}},
    {FIELD(bKeineFarboptimierung),       {240,     240,     240,     240,     240,     244,     244}},
    {FIELD(wAbreissAuswahl),             {Is(1),   180,     180,     180,     180,     184,     184}},
    {FIELD(wHorizontalCorrGap),          {Is(90),  182,     182,     182,     182,     186,     186}},
    {FIELD(dwRGBColorOwn1),              {184,     184,     184,     184,     184,     188,     188}},
    {FIELD(wAbtastAuswahl),              {0,       188,     188,     188,     188,     192,     192}},
    {FIELD(wAbtastpos),                  {Is(3),   190,     190,     190,     190,     194,     194}},
    {FIELD(wFarbsaum),                   {192,     192,     192,     192,     192,     196,     196}},
    {FIELD(wFarbkanal),                  {194,     194,     194,     194,     194,     198,     198}},
    {FIELD(wHelligkeitKontrast),         {0,       196,     196,     196,     196,     200,     200}},
    {FIELD(wEmpfindlichkeit),            {198,     198,     198,     198,     198,     202,     202}},
    {FIELD(dwWinkel),                    {200,     200,     200,     200,     200,     204,     204}},
    {FIELD(bFarbeExtra),                 {0,       0,       0,       0,       0,       240,     240}},
    {FIELD(wGrafikFilter),               {204,     204,     204,     204,     204,     208,     208}},
    {FIELD(lGammaGesamt),                {208,     208,     208,     208,     208,     212,     212}},
    {FIELD(lGammaKurve),                 {212,     212,     212,     212,     212,     216,     216}},
    {FIELD(wDruckmodus),                 {216,     216,     216,     216,     216,     220,     220}},
    {FIELD(wPhotoFilter),                {218,     218,     218,     218,     218,     222,     222}},
    {FIELD(dwColorTolerance),            {220,     220,     220,     220,     220,     224,     224}},
    {FIELD(wFarbeTauschen),              {0,       0,       0,       0,       0,       0,       226}},

    // Receipts, photocell and layout
    {FIELD(wBelegOffset),                {Is(5),   Is(5),   254,     254,     254,     258,     258}},
    {FIELD(wBelegFontH1),                {Is(10),  Is(10),  256,     256,     256,     260,     260}},
    {FIELD(wLSsenden),                   {Is(1),   Is(1),   258,     258,     258,     262,     262}},
    {FIELD(wPWMwertLS),                  {Is(18),  Is(18),  260,     260,     260,     264,     264}},
    {FIELD(reserved266),                 {Is(18),  Is(18),  262,     262,     262,     266,     266}},
    {FIELD(wWinkelKopie),                {0,       0,       0,       0,       0,       268,     268}},
    {FIELD(wAbtastPosition),             {Is(10),  Is(10),  Is(10),  Is(10),  Is(10),  276,     276}},
    {FIELD(dwLabelChange),               {0,       0,       0,       0,       0,       278,     278}},
    {FIELD(wSkalierung),                 {Is(100), Is(100), Is(100), Is(100), Is(100), Is(100), 280}},
    {FIELD(wInfinite),                   {0,       0,       0,       0,       0,       0,       282}},
    {FIELD(wDrvMultipage),               {0,       0,       0,       0,       0,       0,       284}},
    {FIELD(wDrvMultipageGap),            {0,       0,       0,       0,       0,       0,       286}},
    {FIELD(wDrvMultipageAlign),          {0,       0,       0,       0,       0,       0,       288}},
    {FIELD(wDrvMultirow),                {0,       0,       0,       0,       0,       0,       290}},
    {FIELD(wCommonPrintstart),           {0,       0,       0,       0,       0,       0,       292}},

    // Font substitution
    {BYTES(wDruckerschriftID, kOlderFontWords),
                                         {228,     228,     228,     228,     228,     232,     232}},
    {BYTES(sFontZoomX, kOlderFontWords), {Is(100), Is(100), Is(100), Is(100), Is(100), Is(100), 1460}},
    {BYTES(sFontZoomY, kOlderFontWords), {Is(100), Is(100), Is(100), Is(100), Is(100), Is(100), 1476}},
    {BYTES(wFontErsatzID, kOlderFontWords),
                                         {Is(100), Is(100), Is(100), Is(100), Is(21),  Is(21),  Is(21)}},

    // The printer's fixed data
    {FIELD(FixedData.dwHeadWidthByte),   {1908,    1892,    1892,    1932,    1932,    1936,    1936}},
    {FIELD(FixedData.wMasterUnit),       {1912,    1896,    1896,    1936,    1936,    1940,    1940}},
    {FIELD(FixedData.wDurchlassbreite),  {0,       0,       0,       0,       1938,    1942,    1942}},
    {FIELD(FixedData.lMaxSizeX),         {1916,    1900,    1900,    1940,    1940,    1944,    1944}},
    {FIELD(FixedData.lMaxSizeY),         {1920,    1904,    1904,    1944,    1944,    1948,    1948}},
    {FIELD(FixedData.bQuality),          {0,       1908,    1908,    1948,    1948,    1952,    1952}},
    {FIELD(FixedData.dwDocFeatures),     {1928,    1912,    1912,    1952,    1952,    1956,    1956}},
    {FIELD(FixedData.wMaxPrintableWidth),{0,       0,       0,       0,       1956,    1960,    1960}},
    {FIELD(FixedData.wPrintHeadWidth),   {0,       0,       0,       0,       1958,    1962,    1962}},
    {FIELD(FixedData.wMinPrintWidth),    {0,       0,       0,       0,       1960,    1964,    1964}},

    // Devices
    {FIELD(dispenser_dwMode),            {260,     260,     WordAt(252), WordAt(252), WordAt(252), 1996, 1996}},
    {FIELD(dispenser_dwPhotocellLevel),  {0,       0,       0,       0,       0,       2000,    2000}},
    {FIELD(dispenser_dwOffset),          {0,       0,       0,       0,       0,       2004,    2004}},
    {FIELD(cutter_dwMode),               {252,     252,     WordAt(248), WordAt(248), WordAt(248), 2008, 2008}},
    {FIELD(cutter_dwInterval),           {ByteAt(256), ByteAt(256), ByteAt(250), ByteAt(250), ByteAt(250), 2012, 2012}},
    {FIELD(cutter_lOffset),              {0,       0,       0,       0,       0,       2016,    2016}},
    {FIELD(cutter_dwDoubleCut),          {0,       0,       0,       0,       0,       2020,    2020}},
    {FIELD(cutter_dwCutWidth),           {0,       0,       0,       0,       0,       2024,    2024}},
    {FIELD(cutter_wControl),             {0,       0,       0,       0,       0,       2028,    2028}},
    {FIELD(cutter_dwGuillotineOffset),   {Is(340), Is(340), Is(340), Is(340), Is(340), Is(340), 1976}},
    {BYTES(scanner_dwMode, kModuleBytes),{0,       0,       0,       0,       0,       2032,    2032}},
    {FIELD(cx_wLabelOffset),             {0,       0,       0,       0,       0,       2188,    2188}},
    {FIELD(cx_wKOVrow),                  {0,       0,       0,       0,       0,       Is(1),   Is(1)}},
    {FIELD(cx_wGap),                     {0,       0,       0,       0,       0,       2192,    2192}},
    {FIELD(cx_wLanes),                   {0,       0,       0,       0,       0,       2196,    2196}},
    {FIELD(dwOptionEnable),              {0,       0,       0,       0,       0,       2200,    2200}},
};
// clang-format on

#undef BYTES
#undef FIELD

// The table's columns follow kLayouts, whose bits count up.
static_assert([] {
    for (size_t column = 0; column < std::size(kLayouts); ++column) {
        // A layout inserted in the middle, or a bit out of sequence, would make ColumnOf pick the
        // offsets of another layout; this stops the build instead.
        if (kLayouts[column].bit != 1u << column) return false;
    }
    return true;
}());

size_t ColumnOf(const Layout& layout) {
    // The number of zero bits below the layout's bit is its column: k252 is 0x10, which gives 4,
    // the fifth column. It needs exactly one bit, not a group such as kUpTo252.
    return std::countr_zero(layout.bit);
}

ZT_DEVMODE MovedFields(const Layout& layout, const Block& old) {
    // It starts as zeros, so a field that neither kHead nor kMoves names, or whose source is
    // kNothing, ends as 0.
    Block block{};
    // Reads go to the old block and writes to the new one, so ranges that overlap between the
    // layouts cannot damage each other and the order of the rows does not matter.
    const auto copy = [&](Place to, size_t from) {
        std::ranges::copy(ByteView(old).subspan(from, to.size), &block[to.offset]);
    };
    for (const Place& place : kHead) {
        // The same offset serves as source and destination here. Of KopieProSeite only the first
        // entry is taken.
        copy(place, place.offset);
    }
    for (const auto& [to, sources] : kMoves) {
        const Source& source = sources[ColumnOf(layout)];
        if (source.kind == Source::kOffset) {
            // A width narrows only the number of bytes; they still go to the start of the field.
            copy({to.offset, source.width ? source.width : to.size}, source.number);
        } else if (source.kind == Source::kValue) {
            // Steps by 2 bytes, the size of the number, so the destination's size has to be even.
            for (size_t offset = to.offset; offset < to.offset + to.size; offset += sizeof source.number) {
                std::ranges::copy(BytesOf(source.number), &block[offset]);
            }
        }
    }
    return RecordFrom<ZT_DEVMODE>(block);
}

// Six switches were bits of dwFlags before they became words, and their bits have other meanings now.
void ConvertFlags(ZT_DEVMODE& dm) {
    // The switch moved up one bit, from 0x1000000 to 0x2000000.
    constexpr DWORD kOlderLandscapeDisable = 0x1000000;
    constexpr std::pair<DWORD, WORD ZT_DEVMODE::*> kFormerBits[] = {
        {0x10, &ZT_DEVMODE::wTTFverwenden},    {0x20, &ZT_DEVMODE::wBMPverwenden},
        {0x40, &ZT_DEVMODE::wTTFinvers},       {0x80, &ZT_DEVMODE::wBMPinvers},
        {0x100, &ZT_DEVMODE::wDesegmentieren}, {0x400000, &ZT_DEVMODE::wNETKorrektur},
    };
    for (const auto& [bit, word] : kFormerBits) {
        // A set bit becomes 1 without being inverted. For wTTFverwenden and wBMPverwenden, where 0
        // means "use", a set bit therefore means that it is not used.
        dm.*word = (dm.dwFlags & bit) != 0;
        // Left in place, 0x100 would now read as FONT_SPLITKORR and 0x400000 as AUTO_COLLATE_OFF.
        dm.dwFlags &= ~bit;
    }
    // Tested before the next line clears the older bit. Altogether, flags of 0x1400110 set
    // wTTFverwenden, wDesegmentieren and wNETKorrektur to 1 and leave 0x2000000.
    if (dm.dwFlags & kOlderLandscapeDisable) dm.dwFlags |= LANDSCAPE_DISABLE;
    dm.dwFlags &= ~(kOlderLandscapeDisable | BARCODE_SPLITKORR);
}

// Takes the text up to its NUL, and none of what may linger behind it.
template <class Text>
void TakeText(Text& text, const Block& old, size_t offset) {
    // The older slot is read as the current type, so this holds only while a text has the same
    // length in both layouts.
    text.Set(At<Text>(old, offset).Get());
}

// The validity mark, the identifier sign and the device tag get fixed values here; nothing the old
// block holds for them is taken over. The mark is one of the three things IsConverted asks for.
void ConvertTexts(const Layout& layout, const Block& old, ZT_DEVMODE& dm) {
    dm.szPassword.Set(kCurrentValidityMark);
    dm.szIdentSign.Set(kDefaultIdentSign);
    dm.szDevice.Set(kDeviceTag);
    // Layout 2.3.3 has no place for these texts. It gets a print order of "1", and the variable
    // texts keep the zeros from MovedFields.
    if (layout.printOrderAt == kAbsent) {
        dm.szPrintOrder.Set(L"1");
        return;
    }
    TakeText(dm.szPrintOrder, old, layout.printOrderAt);
    // The variable texts must follow the print order without gaps, in the order that VariableTexts
    // gives. In 2.4.0 the print order takes 64 bytes from 264, so the first text is at 328 and the
    // next, 122 bytes on, at 450.
    size_t offset = layout.printOrderAt + sizeof dm.szPrintOrder;
    for (VariableText* text : dm.VariableTexts()) {
        TakeText(*text, old, offset);
        offset += sizeof *text;
    }
}

void ConvertFontNames(const Layout& layout, const Block& old, ZT_DEVMODE& dm) {
    // The check for kAbsent keeps 2.3.3 from reading its header as a font name. In the other
    // layouts the names are 66 bytes apart, so from 1448 the second is at 1514.
    for (size_t slot = 0; layout.fontNamesAt != kAbsent && slot < kOlderFontSlots; ++slot) {
        TakeText(dm.szOriginalSchriftart[slot], old, layout.fontNamesAt + slot * sizeof(FontName));
    }
}

ZT_DEVMODE ConvertDevmode(const Layout& layout, const Block& old) {
    // Must come first: it builds the whole struct anew, and the steps below change or read what it
    // moved.
    ZT_DEVMODE dm = MovedFields(layout, old);
    ConvertFlags(dm);
    ConvertTexts(layout, old, dm);
    ConvertFontNames(layout, old, dm);
    if (layout.bit & kUpTo252) {
        constexpr LONG kUsualTearOffOffset = 120;
        // The table leaves the scanner and applicator of these layouts at 0, so the defaults have
        // to follow the move.
        SetDeviceDefaults(dm);
        // 120 tenths are 12 mm. For 2.3.3 the table sets wAbreissAuswahl to 1, so its offset
        // becomes 0.
        dm.lTearOffOffset = dm.wAbreissAuswahl ? 0 : kUsualTearOffOffset;
    }
    // For these layouts the table has put 10 into wAbtastPosition; the stored position replaces it
    // only if wAbtastAuswahl is on. 2.3.3 and 2.4.0 keep the 10.
    if (layout.bit & k241To252 && dm.wAbtastAuswahl) dm.wAbtastPosition = dm.wAbtastpos;

    // The block goes into UNIDRV's devmode, which needs the header; the two words tell where it came from.
    dm.dmOEMExtra = kDevmodeHeader;
    dm.wDevmodeVersion = layout.version;
    dm.wDevmodeGroesse = layout.size;
    // Together with the header's size and the validity mark this makes IsConverted true, so the
    // block is not converted a second time.
    dm.wDevmodeAngepasst = 1;
    return dm;
}

void LogConversion(const Layout& layout, const ZT_DEVMODE& dm) {
    const FIXED_DATA& fixed = dm.FixedData;
    // The braces pass copies of the two DWORDs, because FIXED_DATA is packed to 2 bytes and its
    // fields need not have DWORD alignment.
    kLog(L"ConvertDevmode_%d() wMasterUnit: %d, dwHeadWidthByte: %d, dwDocFeatures: 0x%x ", layout.number,
         fixed.wMasterUnit, DWORD{fixed.dwHeadWidthByte}, DWORD{fixed.dwDocFeatures});
    if (layout.bit == k240) {
        // Logged before ReplaceRetiredModes runs, so a cutter mode of 7 or 8 still shows here as
        // it was moved.
        kLog(L"ConvertDevmode_240() cutter_dwInterval: %d, cutter_dwMode: %d ", dm.cutter_dwInterval, dm.cutter_dwMode);
    }
    kLog(L"Devmode_Konverter() nach ConvertDevmode_%d()  dwMasterUnit: %d ", layout.number, fixed.wMasterUnit);
}

// Earlier drivers offered modes that the lists no longer have.
void ReplaceRetiredModes(ZT_DEVMODE& dm) {
    // The number 7 means different things for each device: for the cutter it is a retired mode
    // that becomes 6, for the dispenser it is "not set" and becomes 0. For the cutter "not set" is
    // 8.
    if (dm.cutter_dwMode == kRetiredCutterMode) dm.cutter_dwMode = kRetiredCutterModeSuccessor;
    if (dm.cutter_dwMode == kCutterModeNotSet) dm.cutter_dwMode = 0;
    if (dm.dispenser_dwMode == kDispenserModeNotSet) dm.dispenser_dwMode = 0;
}

}  // namespace

ZT_DEVMODE Devmode_Konverter(ByteView stored) {
    // The same bytes are read twice: as a raw block for the older offsets, and as the current
    // struct, which is the result unless an older layout is found.
    const auto block = RecordFrom<Block>(stored);
    auto dm = RecordFrom<ZT_DEVMODE>(stored);

    // A converted block is accepted first, as it may lack the layout mark. The other test wants
    // w9999 to equal the mark exactly, together with a plausible resolution and scaling.
    const bool current = IsConverted(dm) || (HasScaling(dm) && dm.w9999 == kLayoutMark);
    if (const Layout* layout = current ? nullptr : LayoutOf(block)) {
        dm = ConvertDevmode(*layout, block);
        LogConversion(*layout, dm);
    } else if (!current) {
        // With no layout found, as for a block of zeros, the bytes are returned as read: no
        // header, validity mark or default is written.
        kLog(L"Devmode_Konverter() keine Version gefunden. wMasterUnit: %d, wSkalierung: %d, w9999: %d ",
             dm.FixedData.wMasterUnit, dm.wSkalierung, dm.w9999);
    }
    // Runs on every path, since a block of the current layout can hold a retired mode too.
    ReplaceRetiredModes(dm);
    return dm;
}

}  // namespace zt
