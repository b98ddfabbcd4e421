#include "support/text.h"

#include <gmock/gmock.h>

namespace zt {
namespace {

TEST(Text, FormatTakesStringsOfItsOwnWidth) {
    EXPECT_EQ(Format(L"%s|%s|%03d", L"Größe", std::wstring(L"ab"), 7), L"Größe|ab|007");
    EXPECT_EQ(Format("%c%s%%", 1, std::string("FF")), "\1FF%");
}

TEST(Text, ReplacesTheFirstOccurrenceOrGivesNothing) {
    EXPECT_EQ(ReplaceStringWithString_New(L"a-b-c", L"-", L"-EN-"), L"a-EN-b-c");
    EXPECT_EQ(ReplaceStringWithString_New(L"abc", L"-", L"+"), L"");
}

TEST(Text, ReadsHexadecimalBytes) {
    EXPECT_EQ(int_aus_hexstring(L"1"), 1);
    EXPECT_EQ(int_aus_hexstring(L"5e"), 94);
    EXPECT_EQ(int_aus_hexstring(L"7F"), 127);
    EXPECT_EQ(int_aus_hexstring(L"1G"), 16);
    EXPECT_EQ(int_aus_hexstring(L"G1"), std::nullopt);
    EXPECT_EQ(int_aus_hexstring(L""), std::nullopt);
}

TEST(Text, CutsAtTheFirstCharacterBeyondPrintableAscii) {
    EXPECT_EQ(StringASCII(L"C:\\ä.txt"), L"C:\\");
    EXPECT_EQ(StringASCII(L"1;2\t3"), L"1;2");
}

}  // namespace
}  // namespace zt
