// The decisions of the fonts page that need no window.
#include <gmock/gmock.h>

#include "fontpages/fonts/font_package.h"
#include "fontpages/fonts/pc_fonts.h"
#include "fontpages/fonts/variables_tab.h"

namespace zt {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::FieldsAre;

// The cases show that a line splits at its first hyphen and that one character on either side of
// it is dropped, so "12-Arial" yields 1 and "rial". The number takes at most four characters
// (123456 becomes 1234) and the name at most 31.
TEST(FontPackage, ALineGivesNumberAndName) {
    const struct {
        std::wstring line;
        WORD number;
        std::wstring name;
    } cases[] = {
        {L"0012 - Arial Bold\r\n", 12, L"Arial Bold"},
        {L"7 - No line end", 7, L"No line end"},
        {L"31 - Semi-Bold\n", 31, L"Semi-Bold"},
        {L"12-Arial\n", 1, L"rial"},
        {L"123456 - " + std::wstring(300, L'x') + L" - rest\n", 1234, std::wstring(31, L'x')},
        {L"-", 0, L""},
    };
    for (const auto& [line, number, name] : cases) {
        EXPECT_THAT(ReadFontPackage(line), ElementsAre(FieldsAre(number, name))) << line;
    }
}

TEST(FontPackage, ItalicAndResidentFontsAndOtherLinesDoNotCount) {
    // The s suffix keeps the embedded null characters; without it the text would end at the first
    // one and the last line would never reach the reader.
    std::wstring list = L"Fonts\r\n\r\n1\0 \0-\0 \0A\0\n"s;
    for (const std::wstring name :
         {L"Arial kursiv", L"Swiss Light", L"Helvetica Roman", L"Helvetica Bold", L"Baskerville", L"Brush Script",
          L"Monospace 821", L"Triumvirate Bold", L"OCR-A", L"OCR-B"}) {
        list += L"0001 - " + name + L"\r\n";
    }
    // Only this line counts, although it has no line end: plain Helvetica passes while its Roman
    // and Bold forms do not.
    EXPECT_THAT(ReadFontPackage(list + L"0002 - Helvetica"), ElementsAre(FieldsAre(2, L"Helvetica")));
}

TEST(PcFonts, RepeatsAndSpecialFontsAreNotOffered) {
    // A lone "Black" is dropped but "Arial Black" stays, and a name of 50 characters is cut to 41.
    EXPECT_THAT(ReplaceableFonts({L"", L"Arial", L"@Arial", L"Arial", L"Arial Black", L"Black", L"ZT EAN 8",
                                  L"Signs EQS", std::wstring(50, L'x')}),
                ElementsAre(L"Arial", L"Arial Black", std::wstring(41, L'x')));
}

// Support is the default: "runa" and even an empty name get both.
TEST(PrinterVariables, OlderModelsLackClockOrPrompt) {
    const struct {
        const wchar_t* driverName;
        bool clock, userPrompt;
    } cases[] = {
        {L"NURUNA104", false, false}, {L"NOVIK", false, false},  {L"TRELL104", true, false},
        {L"MIRA104", true, false},    {L"RUNA2104", true, true}, {L"TRELL210", true, true},
        {L"MIRA2108", true, true},    {L"runa", true, true},     {L"", true, true},
    };
    for (const auto& [driverName, clock, userPrompt] : cases) {
        EXPECT_THAT(VariableSupportOf(driverName), FieldsAre(clock, userPrompt)) << driverName;
    }
}

}  // namespace
}  // namespace zt
