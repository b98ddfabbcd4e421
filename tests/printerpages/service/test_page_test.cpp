/*
 * Tests of the function that builds the test page, called directly with its facts and a framing
 * and without a printer. The first test covers how many commands fit on a label of a given length.
 * The second covers how text from outside is kept from ending its command early.
 */
#include "printerpages/service/test_page.h"

#include <gmock/gmock.h>

namespace zt {
namespace {

TEST(TestPage, GrowsWithTheLabel) {
    // Each length is the last one of its step: ten units more have to give a longer page.
    const struct {
        DWORD length;
        size_t commands;
        const char* beforeTheEnd;
    } cases[] = {
        {2050, 4, "AM[2]200;9500;0;11;0;9000;10;2;7"},
        {2200, 6, "BM[3]QVB "},
        {2550, 8, "FBAA--r3"},
        {2850, 10, "FBAA--r4"},
        {3150, 12, "FBAA--r5"},
        {3300, 14, "FBAA--r6"},
        {3450, 16, "FBAA--r7"},
        {3700, 18, "FBAA--r8"},
        {4700, 19, "FBAA--r9"},
        {5200, 20, "FBAA--r10"},
        {5800, 22, "FBAA--r11"},
    };
    const auto page = [](DWORD length) {
        return TestPage({.labelLength = length, .pluginVersion = L"v", .driverName = L"d", .system = L"s"}, kSohEtb);
    };
    for (const auto& [length, commands, beforeTheEnd] : cases) {
        ASSERT_EQ(page(length).size(), commands) << length;
        // The entry before the last one is checked. From 2550 on this is the FBAA command, whose
        // number grows with the page.
        EXPECT_EQ(page(length)[commands - 2], beforeTheEnd);
        EXPECT_GT(page(length + 10).size(), commands) << length;
    }
}

TEST(TestPage, NoTextEndsItsCommandEarly) {
    // The low byte of U+015F is the stop character.
    const TestPageFacts facts{6000, L"2^6", L"100%s \u015F", L"Win_7", true, L"^PC", L"a_b"};
    EXPECT_THAT(TestPage(facts, kCaretUnderscore),
                testing::IsSupersetOf({"BM[5]Printer driver version: 2 6", "BM[6]Printer name: 100%s  ", "BM[7]Win 7",
                                       "BM[9]Server  PC, User: a b"}));
    // With nothing but the length given there is no driver version, and its line is left out even
    // though the label has room for it.
    EXPECT_THAT(TestPage({.labelLength = 6000}, kSohEtb),
                testing::Not(testing::Contains(testing::StartsWith("BM[5]"))));
}

}  // namespace
}  // namespace zt
