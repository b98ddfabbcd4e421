#include "records/older_devmodes.h"

#include <gmock/gmock.h>

#include "model/devmode_store.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

enum Column { k262, k260, k252, k242, k241, k240, k233 };

struct OlderLayout {
    Column column;
    WORD version;
    WORD size;
    size_t unitAt;
    size_t printOrderAt;
    size_t fontNamesAt;
};

constexpr OlderLayout kLayouts[] = {{k262, 0x6202, 2216, 1940, 308, 1492}, {k260, 0x6200, 2216, 1940, 308, 1492},
                                    {k252, 0x5202, 2008, 1936, 304, 1488}, {k242, 0x4202, 2008, 1936, 304, 1488},
                                    {k241, 0x4102, 1952, 1896, 264, 1448}, {k240, 0x4002, 1952, 1896, 264, 1448},
                                    {k233, 0x3302, 1936, 1912, 0, 0}};

// Every word tells its own offset, but for those by which the layout is recognised.
Bytes OlderBlock(const OlderLayout& layout) {
    Bytes block(layout.size);
    for (size_t offset = 0; offset < block.size(); offset += 2) {
        PutWord(block, offset, 0x4000 + offset);
    }
    PutDword(block, 12, 0x4009);
    PutWord(block, 50, layout.version);
    PutText(block, 112, kEarlierValidityMark);
    PutWord(block, layout.unitAt, 305);
    if (layout.column >= k242) PutWord(block, layout.unitAt + 2, 0);
    if (layout.column == k260) PutWord(block, 280, 49);
    if (layout.column == k242) PutWord(block, 1956, 0);
    if (layout.column == k240) PutDword(block, 256, 99);
    if (layout.printOrderAt) PutText(block, layout.printOrderAt, L"2,1");
    return block;
}

// A cell is the offset in the older block, a value for each word, or 0 for a field that stays empty.
constexpr int Is(int value) {
    return -value;
}

struct Row {
    size_t offset;
    size_t size;
    std::array<int, 7> from;
};

// clang-format off
constexpr Row kRows[] = {
    //            2.6.2  2.6.0    2.5.2    2.4.2    2.4.1    2.4.0    2.3.3
    {46,   2,   {248,    248,     244,     244,     244,     244,     244}},
    {110,  2,   {164,    164,     160,     160,     160,     160,     160}},
    {154,  2,   {154,    154,     152,     152,     152,     152,     Is(1)}},
    {156,  2,   {156,    156,     154,     0,       0,       0,       0}},
    {158,  2,   {158,    158,     156,     156,     156,     Is(1),   Is(1)}},
    {160,  2,   {160,    160,     158,     158,     158,     Is(30),  Is(30)}},
    {162,  2,   {228,    Is(1),   Is(1),   Is(1),   Is(1),   Is(1),   Is(1)}},
    {164,  2,   {230,    230,     0,       0,       0,       0,       0}},
    {166,  2,   {250,    250,     246,     246,     246,     248,     248}},
    {168,  2,   {168,    168,     164,     164,     164,     164,     164}},
    {172,  10,  {172,    172,     168,     168,     168,     168,     168}},
    {182,  2,   {244,    244,     240,     240,     240,     240,     240}},
    {184,  2,   {184,    184,     180,     180,     180,     180,     Is(1)}},
    {186,  2,   {186,    186,     182,     182,     182,     182,     Is(90)}},
    {188,  4,   {188,    188,     184,     184,     184,     184,     184}},
    {192,  2,   {192,    192,     188,     188,     188,     188,     0}},
    {194,  2,   {194,    194,     190,     190,     190,     190,     Is(3)}},
    {196,  4,   {196,    196,     192,     192,     192,     192,     192}},
    {200,  2,   {200,    200,     196,     196,     196,     196,     0}},
    {202,  4,   {202,    202,     198,     198,     198,     198,     198}},
    {206,  2,   {240,    240,     0,       0,       0,       0,       0}},
    {208,  2,   {208,    208,     204,     204,     204,     204,     204}},
    {212,  14,  {212,    212,     208,     208,     208,     208,     208}},
    {226,  2,   {226,    0,       0,       0,       0,       0,       0}},
    {258,  2,   {258,    258,     254,     254,     254,     Is(5),   Is(5)}},
    {260,  2,   {260,    260,     256,     256,     256,     Is(10),  Is(10)}},
    {262,  2,   {262,    262,     258,     258,     258,     Is(1),   Is(1)}},
    {264,  4,   {264,    264,     260,     260,     260,     Is(18),  Is(18)}},
    {268,  2,   {268,    268,     0,       0,       0,       0,       0}},
    {276,  2,   {276,    276,     190,     190,     190,     Is(10),  Is(10)}},
    {278,  2,   {278,    278,     0,       0,       0,       0,       0}},
    {280,  2,   {280,    Is(100), Is(100), Is(100), Is(100), Is(100), Is(100)}},
    {282,  12,  {282,    0,       0,       0,       0,       0,       0}},
    {1352, 8,   {232,    232,     228,     228,     228,     228,     228}},
    {1368, 8,   {1460,   Is(100), Is(100), Is(100), Is(100), Is(100), Is(100)}},
    {1384, 8,   {1476,   Is(100), Is(100), Is(100), Is(100), Is(100), Is(100)}},
    {1936, 6,   {1936,   1936,    1932,    1932,    1892,    1892,    1908}},
    {1942, 2,   {1942,   1942,    1938,    0,       0,       0,       0}},
    {1944, 8,   {1944,   1944,    1940,    1940,    1900,    1900,    1916}},
    {1952, 4,   {1952,   1952,    1948,    1948,    1908,    1908,    0}},
    {1956, 4,   {1956,   1956,    1952,    1952,    1912,    1912,    1928}},
    {1960, 6,   {1960,   1960,    1956,    0,       0,       0,       0}},
    {1996, 34,  {1996,   1996,    0,       0,       0,       0,       0}},
    {1996, 2,   {0,      0,       252,     252,     252,     0,       0}},
    {1996, 4,   {0,      0,       0,       0,       0,       260,     260}},
    {2008, 2,   {0,      0,       248,     248,     248,     0,       0}},
    {2008, 4,   {0,      0,       0,       0,       0,       252,     252}},
    {2012, 1,   {0,      0,       250,     250,     250,     256,     256}},
    {2030, 2,   {1976,   Is(340), Is(340), Is(340), Is(340), Is(340), Is(340)}},
    {2032, 158, {2032,   2032,    0,       0,       0,       0,       0}},
    {2190, 2,   {Is(1),  Is(1),   0,       0,       0,       0,       0}},
    {2192, 2,   {2192,   2192,    0,       0,       0,       0,       0}},
    {2196, 2,   {2196,   2196,    0,       0,       0,       0,       0}},
    {2200, 4,   {2200,   2200,    0,       0,       0,       0,       0}},
    {2216, 8,   {Is(21), Is(21),  Is(21),  Is(100), Is(100), Is(100), Is(100)}},
};
// clang-format on

using Pairs = std::initializer_list<std::pair<size_t, WORD>>;

Bytes ExpectedBlock(const OlderLayout& layout, ByteView old) {
    Bytes block(3892);
    const auto take = [&](size_t offset, size_t size, size_t from) {
        std::ranges::copy(old.subspan(from, size), &block[offset]);
    };
    const auto put = [&](Pairs words) {
        for (const auto& [offset, value] : words) {
            PutWord(block, offset, value);
        }
    };
    for (const auto& [offset, size] : Pairs{{12, 14},
                                            {28, 14},
                                            {44, 2},
                                            {48, 2},
                                            {52, 2},
                                            {56, 2},
                                            {76, 6},
                                            {84, 18},
                                            {104, 2},
                                            {108, 2},
                                            {124, 6},
                                            {132, 2}}) {
        take(offset, size, offset);
    }
    for (const auto& [offset, size, cells] : kRows) {
        const int cell = cells[layout.column];
        if (cell > 0) take(offset, size, cell);
        for (size_t at = offset; cell < 0 && at < offset + size; at += 2) {
            PutWord(block, at, -cell);
        }
    }
    put({{0, 3892},
         {4, 0x5651},
         {6, 0x4D44},
         {8, 0x6302},
         {42, 1},
         {50, layout.version},
         {54, layout.size},
         {1348, 0xA7}});
    if (layout.column >= k252) {
        put({{2016, 200},
             {2024, 1200},
             {2040, 1},
             {2044, 1},
             {2084, 500},
             {2088, 1},
             {2092, 100},
             {2096, 1},
             {2104, 100},
             {2112, 1},
             {2116, 50}});
    }
    PutText(block, 112, kCurrentValidityMark);
    std::ranges::copy(std::string_view("Device"), &block[1986]);
    PutText(block, 308, layout.printOrderAt ? L"2,1" : L"1");

    // These texts fill their older fields without a NUL.
    for (size_t text = 0; layout.printOrderAt && text < 8; ++text) {
        take(372 + 122 * text, 120, layout.printOrderAt + 64 + 122 * text);
    }
    for (size_t slot = 0; layout.fontNamesAt && slot < 4; ++slot) {
        take(1400 + 66 * slot, 64, layout.fontNamesAt + 66 * slot);
    }
    return block;
}

void ExpectWords(const ZT_DEVMODE& actual, ByteView expected, size_t from = 0, size_t to = 3892) {
    for (size_t offset = from; offset < to; offset += 2) {
        EXPECT_EQ(WordAt(BytesOf(actual), offset), WordAt(expected, offset)) << "at " << offset;
    }
}

TEST(OlderDevmodes, EachLayoutArrivesFieldByField) {
    for (const OlderLayout& layout : kLayouts) {
        SCOPED_TRACE(testing::Message() << std::hex << layout.version);
        const Bytes old = OlderBlock(layout);
        ExpectWords(Devmode_Konverter(old), ExpectedBlock(layout, old));
    }
}

TEST(OlderDevmodes, EachLayoutArrivesOutOfAPerUserDevmode) {
    const host::SamplePrinter printer{L"NIHIL"};
    for (const OlderLayout& layout : kLayouts) {
        SCOPED_TRACE(testing::Message() << std::hex << layout.version);
        const Bytes old = OlderBlock(layout);
        constexpr size_t kPublicAndUnidrv = 1100;
        Bytes devmode(kPublicAndUnidrv);
        PutWord(devmode, offsetof(DEVMODEW, dmSize), 220);
        PutWord(devmode, offsetof(DEVMODEW, dmDriverExtra), kPublicAndUnidrv - 220 + old.size());
        devmode.insert(devmode.end(), old.begin(), old.end());
        PutPerUserDevmode(printer, devmode);
        PutPrinterData(printer, L"PrivateDevmode", Bytes(3892));

        const auto dm = ReadDevmodeSettings(printer.handle());
        ASSERT_TRUE(dm);
        const Bytes expected = ExpectedBlock(layout, old);
        ExpectWords(*dm, expected, 0, 1930);
        ExpectWords(*dm, expected, 1986);
        // The layouts without a print-head width get all their fixed data from the GPD.
        if (layout.column <= k252) ExpectWords(*dm, expected, 1930, 1986);
        EXPECT_NE(dm->FixedData.wPrintHeadWidth, 0);
    }
}

TEST(OlderDevmodes, FormerFlagsBecomeWords) {
    struct {
        DWORD before;
        DWORD after;
        size_t word;
    } constexpr kCases[] = {
        {0x11, 0x1, 142},  {0x220, 0, 144}, {0x40, 0, 146}, {0x480, 0x400, 148}, {0x1000100, 0x2000000, 150},
        {0x400000, 0, 152}};
    Bytes old = OlderBlock(kLayouts[k262]);
    for (const auto& [before, after, word] : kCases) {
        PutDword(old, 12, before);
        Bytes expected = ExpectedBlock(kLayouts[k262], old);
        PutDword(expected, 12, after);
        PutWord(expected, word, 1);
        ExpectWords(Devmode_Konverter(old), expected);
    }
}

TEST(OlderDevmodes, AnUnusedAlternativeListGivesTheDefault) {
    Bytes old = OlderBlock(kLayouts[k252]);
    PutWord(old, 180, 0);
    PutWord(old, 188, 0);
    const ZT_DEVMODE dm = Devmode_Konverter(old);
    EXPECT_EQ(dm.lTearOffOffset, 120);
    EXPECT_EQ(dm.wAbtastPosition, 10);
}

TEST(OlderDevmodes, AConvertedBlockIsNotConvertedAgain) {
    for (const OlderLayout& layout : kLayouts) {
        const ZT_DEVMODE once = Devmode_Konverter(OlderBlock(layout));
        ExpectWords(Devmode_Konverter(BytesOf(once)), BytesOf(once));
    }
}

TEST(OlderDevmodes, AWidthThatReadsAsAResolutionDoesNotMislead) {
    // Labels of up to 600 dots, and a print head of 300 bytes.
    for (const auto& [column, offset, width] : {std::tuple{k252, 1940, 600}, {k262, 1936, 300}}) {
        const OlderLayout& layout = kLayouts[column];
        Bytes old = OlderBlock(layout);
        PutDword(old, 0, layout.size);
        PutWord(old, 270, 0);
        PutDword(old, offset, width);
        ExpectWords(Devmode_Konverter(old), ExpectedBlock(layout, old));
    }
}

TEST(OlderDevmodes, CurrentAndUnknownBlocksOnlyLoseTheirRetiredModes) {
    struct {
        WORD unit;
        WORD mark;
        DWORD cutterBefore;
        DWORD cutterAfter;
    } constexpr kCases[] = {{203, 0x9999, 8, 0}, {600, 0x999A, 7, 6}, {301, 0, 5, 5}};
    for (const auto& [unit, mark, cutterBefore, cutterAfter] : kCases) {
        Bytes block(3892);
        PutWord(block, 248, 3);
        PutWord(block, 270, mark);
        PutWord(block, 280, 50);
        PutWord(block, 1940, unit);
        PutDword(block, 1996, 7);
        PutDword(block, 2008, cutterBefore);
        const ZT_DEVMODE dm = Devmode_Konverter(block);
        PutDword(block, 1996, 0);
        PutDword(block, 2008, cutterAfter);
        ExpectWords(dm, block);
    }
}

}  // namespace
}  // namespace zt
