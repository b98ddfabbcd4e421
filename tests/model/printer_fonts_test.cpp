/*
 * Checks which fonts a printer is said to have. Bitmap fonts come from a list in the GPD file and
 * are read into a bit mask. Vector fonts are a range that setup takes from the XML description,
 * bounds and stores as printer data, from where GetVectorFontLimits reads it and bounds it again.
 */
#include "model/printer_fonts.h"

#include <gmock/gmock.h>

#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using testing::FieldsAre;

XmlFile Describing(const std::string& range) {
    return XmlFile("<Fonts>\n<SupportedTTF>\n" + range + "\n</SupportedTTF>\n</Fonts>\n");
}

TEST(PrinterFonts, BitmapFontIdsAreWholeNumbers) {
    const host::SamplePrinter printer(L"NIHIL");
    EXPECT_EQ(GetSupportedBitmapFonts(printer.handle()), std::nullopt);

    // The last list leaves bits 0 and 1 clear, so 12 and 21 are not taken for 1 and 2. The bit is
    // no plain shift of the id: 2 sets bit 1, 6 sets bit 6 and 10 sets bit 11.
    const std::pair<std::string, DWORD> cases[] = {
        {"LIST(2,3,6)", 0x46}, {"LIST(10)", 0x800}, {"LIST(2,1)", 0x3}, {"LIST(7, 12, 0, 13, -1, 21)", 0x2100}};
    for (const auto& [list, mask] : cases) {
        PutFile(printer.gpdPath(), "*DeviceFonts: " + list + "\r\n");
        EXPECT_EQ(GetSupportedBitmapFonts(printer.handle()), mask) << list;
    }
}

TEST(PrinterFonts, SetupKeepsTheVectorFontRangeWithinTheMakersFonts) {
    const host::SamplePrinter printer(L"NIHIL");
    // A minimum of 0 or 30 becomes 1, a maximum of -5 becomes 0 and one of 30 becomes 23. Without
    // a range the result is 1 to 12.
    const std::tuple<std::string, DWORD, DWORD> cases[] = {{"<Min>3</Min>\n<Max>9</Max>", 3, 9},
                                                           {"<Min>0</Min>\n<Max>-5</Max>", 1, 0},
                                                           {"<Min>30</Min>\n<Max>30</Max>", 1, 23},
                                                           {"", 1, 12}};
    for (const auto& [range, min, max] : cases) {
        EXPECT_TRUE(SetupVectorFonts(printer.handle(), Describing(range)));
        EXPECT_EQ(DwordAt(PrinterData(printer, L"VectorFontMin"), 0), min) << range;
        EXPECT_EQ(DwordAt(PrinterData(printer, L"VectorFontMax"), 0), max) << range;
    }

    PutPrinterText(printer, L"DriverName", L"KRM4");
    EXPECT_TRUE(SetupVectorFonts(printer.handle(), Describing("<Max>9</Max>")));
    EXPECT_THAT(GetVectorFontLimits(printer.handle()), FieldsAre(1, 20, true));

    printer.access().plainUser = true;
    EXPECT_FALSE(SetupVectorFonts(printer.handle(), {}));
}

TEST(PrinterFonts, TheStoredRangeEndsAtTheLastFont) {
    const host::SamplePrinter printer(L"NIHIL");
    PutPrinterDword(printer, L"VectorFontMin", 4);
    EXPECT_THAT(GetVectorFontLimits(printer.handle()), FieldsAre(4, 23, false));
    // The low word of 0x10001 is 1, so a cut to 16 bits would show up as a maximum of 1.
    PutPrinterDword(printer, L"VectorFontMax", 0x10001);
    EXPECT_THAT(GetVectorFontLimits(printer.handle()), FieldsAre(4, 23, true));
}

}  // namespace
}  // namespace zt
