/*
 * Checks how typed text becomes a whole number in the steps of its format, so that 12.3 in Tenths
 * is 123 and 1.15 in Hundredths is 115. ReadNumber gets the text, the format, the previous value,
 * the limits and the kind of correction. It returns the new value and, only where the field must
 * show something else, a corrected text.
 */
#include "pagekit/numeric_field.h"

#include <gmock/gmock.h>

#include <clocale>

namespace zt {
namespace {

using enum NumberFormat;

// Digits past the format's last place are dropped, and whole numbers stop after nine digits, which
// still fit a LONG. Tens rounds before it limits, so 996 becomes 1000 and then 990, but leaves -14
// as it is.
TEST(NumericField, ReadsAndCorrectsWhatWasTyped) {
    const struct {
        const wchar_t* typed;
        NumberFormat format;
        LONG min, max;
        LONG value;
        const wchar_t* shown;
    } cases[] = {
        {L"12,7", Whole, 0, 100, 12, L"12"},
        {L" -7", Whole, -50, 50, -7, L" -7"},
        {L"101", Whole, 0, 100, 100, L"100"},
        {L"1234567890123", Whole, 0, LONG_MAX, 123456789, L"1234567890123"},
        {L"15", Tens, 0, 1000, 20, L"20"},
        {L"14", Tens, 0, 1000, 10, L"10"},
        {L"996", Tens, 0, 990, 990, L"990"},
        {L"-14", Tens, -50, 50, -14, L"-14"},
        {L"12,399", Tenths, 0, 9990, 123, L"12.3"},
        {L"8,2", Tenths, 0, 9990, 82, L"8,2"},
        {L".5", Tenths, 0, 9990, 5, L".5"},
        {L"7000", Tenths, 0, 9990, 9990, L"999.0"},
        {L"999999999", Tenths, 10, 60000, 60000, L"6000.0"},
        {L"-1.5", Tenths, -500, 500, -15, L"-1.5"},
        {L"-0.5", Tenths, -500, 500, -5, L"-0.5"},
        {L"-1.5", Tenths, 10, 500, 10, L"1.0"},
        {L"-51", Tenths, -500, 500, -500, L"-50.0"},
        {L"1.15", Hundredths, 50, 150, 115, L"1.15"},
        {L"0,3", Hundredths, 50, 150, 50, L"0.50"},
        {L"2", Hundredths, 50, 150, 150, L"1.50"},
        {L"-1", Hundredths, 50, 150, 50, L"0.50"},
    };
    // The application that loads us may have chosen a decimal comma for the C runtime that we share.
    ASSERT_TRUE(setlocale(LC_ALL, "German"));
    for (const auto& [typed, format, min, max, value, shown] : cases) {
        SCOPED_TRACE(testing::PrintToString(typed));
        // The previous value is 0 and no row expects 0, so each reading must count as changed.
        // Where no corrected text is returned the typed one stands, and "8,2" keeps its comma.
        const FieldReading reading = ReadNumber(typed, format, 0, {.min = min, .max = max}, Correction::IntoRange);
        EXPECT_EQ(reading.value, value);
        EXPECT_EQ(reading.correctedText.value_or(typed), shown);
        EXPECT_TRUE(reading.changed);
    }
}

TEST(NumericField, TheFieldBeingTypedInIsLeftAlone) {
    // With correction this text would be rounded, limited to 100 and rejected for its letter.
    const FieldReading reading = ReadNumber(L"5004x", Tens, 5004, {0, 0, 100}, Correction::None);
    EXPECT_EQ(reading.value, 5004);
    EXPECT_FALSE(reading.changed || reading.correctedText || reading.rejected);
}

TEST(NumericField, AnEmptyFieldIsTheMinimumButNoChange) {
    // The result is the minimum, 10, neither the previous 30 nor the standard 20.
    const FieldReading reading = ReadNumber(L"", Tenths, 30, {10, 20, 100}, Correction::IntoRange);
    EXPECT_EQ(reading.value, 10);
    EXPECT_FALSE(reading.changed || reading.correctedText);
}

TEST(NumericField, ALetterIsRejectedButTheNumberTaken) {
    // The text is left uncorrected, so the letter stays in view.
    const FieldReading reading = ReadNumber(L"12a", Whole, 0, {0, 0, 100}, Correction::IntoRange);
    EXPECT_EQ(reading.value, 12);
    EXPECT_TRUE(reading.rejected);
    EXPECT_FALSE(reading.correctedText);
}

TEST(NumericField, LimitLine) {
    EXPECT_EQ(GrenzwertAnzeige({10, 500, 2600}, Whole, L"mm"), L"10 ... 500 ... 2600 mm");
    EXPECT_EQ(GrenzwertAnzeige({-500, 0, 500}, Tenths, L"mm"), L"-50.0 ... 0.0 ... 50.0 mm");
}

}  // namespace
}  // namespace zt
