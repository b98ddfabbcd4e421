#include "support/number.h"

#include <gmock/gmock.h>

namespace zt {
namespace {

TEST(Number, ReadsTheNumberAtTheStartOfAText) {
    EXPECT_EQ(LeadingNumber(L" \t-12a3"), -12);
    EXPECT_EQ(LeadingNumber(L"+1248\r"), 1248);
    EXPECT_EQ(LeadingNumber(L"x1"), 0);
    EXPECT_EQ(LeadingNumber(L"4294967295"), -1);
}

TEST(Number, RoundsHalfUp) {
    EXPECT_EQ(RoundToWord(12.5), 13);
    EXPECT_EQ(RoundToWord(12.49), 12);
    EXPECT_EQ(RoundToWord(65537.0), 1);
}

TEST(Number, ShowsFractionsExactly) {
    EXPECT_EQ(FormatTenths(-5), L"-0.5");
    EXPECT_EQ(FormatTenths(9990), L"999.0");
    EXPECT_EQ(FormatTenths(LONG_MIN), L"-214748364.8");
    EXPECT_EQ(FormatHundredths(105), L"1.05");
}

}  // namespace
}  // namespace zt
