#include "records/barcode_tables.h"

#include <gmock/gmock.h>

#include "platform/bytes.h"

namespace zt {
namespace {

using Words = std::vector<WORD>;

template <class Table>
Words WordsOf(const Table& table) {
    const auto words = RecordFrom<std::array<WORD, sizeof table / 2>>(BytesOf(table));
    return {words.begin(), words.end()};
}

// Each entry is given as its id and its words from +10 on.
Words TableOf(std::initializer_list<Words> entries, std::wstring_view tag) {
    Words table;
    for (const Words& entry : entries) {
        table.insert(table.end(), {entry[0], 0, 1, 0, 0});
        table.insert(table.end(), entry.begin() + 1, entry.end());
    }
    table.insert(table.end(), tag.begin(), tag.end());
    table.push_back(0);
    return table;
}

Words Expected1D(WORD extended) {
    return TableOf({{30, 950, 2, 1, 0, 1, 7, 1, 1, 10},
                    {301, 950, 3, 1, 0, 1, 7, 1, 1, 10},
                    {302, 950, 5, 2, 0, 1, 7, 1, 1, 10},
                    {46, 950, 2, 1, 0, 1, 7, 1, extended, 10},
                    {461, 950, 3, 1, 0, 1, 7, 1, extended, 10},
                    {462, 950, 5, 2, 0, 1, 7, 1, extended, 10},
                    {31, 850, 2, 1, 0, 1, 7, 1, 1, 12},
                    {311, 850, 3, 1, 0, 1, 7, 1, 1, 12},
                    {312, 850, 5, 2, 0, 1, 7, 1, 1, 12},
                    {41, 850, 2, 1, 0, 1, 7, 1, 1, 12},
                    {411, 850, 3, 1, 0, 1, 7, 1, 1, 12},
                    {412, 850, 5, 2, 0, 1, 7, 1, 1, 12},
                    {36, 850, 5, 2, 0, 1, 7, 1, 1, 12},
                    {60, 850, 2, 1, 0, 1, 7, 1, 1, 12},
                    {601, 850, 3, 1, 0, 1, 7, 1, 1, 12},
                    {602, 850, 5, 2, 0, 1, 7, 1, 1, 12},
                    {32, 850, 1, 0, 1, 7, 1, 11},
                    {33, 850, 1, 0, 1, 7, 1, 11},
                    {34, 850, 2, 0, 1, 7, 1, 11},
                    {35, 850, 2, 0, 1, 7, 1, 11},
                    {38, 850, 1, 0, 1, 7, 1, 11},
                    {39, 950, 3, 0, 1, 7, 1, 12},
                    {37, 950, 0, 1, 7, 1, 12, 0},
                    {40, 950, 0, 1, 7, 1, 13, 0},
                    {43, 850, 0, 1, 7, extended, 12, 0},
                    {44, 850, 0, 1, 7, extended, 12, 0},
                    {47, 950, 0, 1, 7, 1, 12, 0},
                    {48, 950, 0, 1, 7, 1, 12, 0},
                    {49, 850, 0, 1, 7, 1, 10, 0},
                    {62, 850, 0, 1, 7, 1, 12, 3},
                    {63, 850, 0, 1, 7, 1, 12, 3}},
                   L"1DCodes");
}

Words Expected2D(WORD supported) {
    return TableOf({{56, 1500, 1, 1, 1, 7, 2, 100, 400, supported},
                    {58, 1500, 1, 1, 1, 7, 2, 100, 400, supported},
                    {55, 1500, 1, 1, 1, 7, 2, 100, 400, supported},
                    {50, 11, 0, 0, 0, 7, 0, 0, 20, supported},
                    {51, 1, 1, 2, 7, supported},
                    {52, 100, 0, 5, 6, 7, supported, 0},
                    {53, 150, 0, 0, 1, 4, 7, supported},
                    {54, 4, 3, 1, 1, 0, 7, supported},
                    {57, 2, 2, 0, 0xFFFF, 0xFFFF, 50, 3, 7, supported},
                    {59, 100, 0, 5, 6, 7, supported, 0},
                    {61, 100, 0, 0, 0, 0, 0, 7, supported, 0}},
                   L"2DCodes");
}

BarcodeTables Garbage() {
    return RecordFrom<BarcodeTables>(Bytes(sizeof(BarcodeTables), 0x55));
}

TEST(BarcodeDefaults, ReplaceEveryWordOfAnUntaggedTable) {
    for (const DWORD features : {0, 0x4000, 0x10000}) {
        SCOPED_TRACE(features);
        BarcodeTables tables = Garbage();
        Init1DBarcodes(tables.codes1D, features);
        Init2DBarcodes(tables.codes2D, features);
        EXPECT_EQ(WordsOf(tables.codes1D), Expected1D(features != 0x4000));
        EXPECT_EQ(WordsOf(tables.codes2D), Expected2D(features != 0x10000));
    }
}

TEST(BarcodeDefaults, LeaveATaggedTableAlone) {
    BarcodeTables tables = Garbage();
    tables.codes1D.szTag.Set(L"1DCodes");
    tables.codes2D.szTag.Set(L"2DCodes");
    const Words before = WordsOf(tables);
    Init1DBarcodes(tables.codes1D, 0);
    Init2DBarcodes(tables.codes2D, 0);
    EXPECT_EQ(WordsOf(tables), before);
}

}  // namespace
}  // namespace zt
