/*
 * Feeds small GPD texts and an XML description to the reader and checks the values and the fixed
 * printer data derived from them. One group looks up single entries in a text, the others go
 * through files in a scratch folder or of a simulated printer. NumbersOf flattens the record so
 * that a whole result compares in one step.
 */
#include "model/gpd_reader.h"

#include <gmock/gmock.h>

#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using testing::ElementsAre;

// Head bytes, dpi, largest width and length, head width, passage width, least width, printable width.
std::array<LONG, 8> NumbersOf(const FIXED_DATA& fixed) {
    return {static_cast<LONG>(fixed.dwHeadWidthByte),
            fixed.wMasterUnit,
            fixed.lMaxSizeX,
            fixed.lMaxSizeY,
            fixed.wPrintHeadWidth,
            fixed.wDurchlassbreite,
            fixed.wMinPrintWidth,
            fixed.wMaxPrintableWidth};
}

TEST(GpdReader, AValueFollowsTheFirstBlankOnItsLine) {
    // The value ends at the line break or before a *% remark, but a carriage return stays. The
    // first of two equal keywords wins, case matters, and *Alone: has no blank on its line, so the
    // search must not run on into the next.
    constexpr char kGpd[] = "*Alone:\n*MaxSize: PAIR(1, 2) *% note\r\n*Width: 1248\r\n*Width: 5\n*Last: x";
    EXPECT_EQ(GetAnyGPDValue(kGpd, "*MaxSize"), L"PAIR(1, 2)");
    EXPECT_EQ(GetAnyGPDValue(kGpd, "*Width:"), L"1248\r");
    EXPECT_EQ(GetAnyGPDValue(kGpd, "*Last:"), L"x");
    EXPECT_EQ(GetAnyGPDValue(kGpd, "*Alone:"), std::nullopt);
    EXPECT_EQ(GetAnyGPDValue(kGpd, "*width:"), std::nullopt);
}

TEST(GpdReader, DerivesTheFixedData) {
    // Head and passage widths are in tenths of a millimetre: 104 bytes are 832 dots, and 832 * 254
    // / 203 gives 1041. Missing or zero entries take defaults such as 1370 and 300. The resolution
    // is kept in 16 bits, so 65536 becomes 0 and both widths must then be 0 instead of dividing by
    // it.
    const std::pair<const char*, std::array<LONG, 8>> cases[] = {
        {"", {160, 300, 1370, 14173, 1084, 1160, 50, 0}},
        {"*OEMCustomData: \"104;203\"\n*MaxSize: PAIR(1248,30000)\n*MaxPrintableWidth: 832\r\n",
         {104, 203, 1248, 30000, 1041, 1562, 69, 832}},
        {"*OEMCustomData: \"320 600\"\n*MinSize: PAIR(94, 10)\n*MaxSize: PAIR(0, 1234567)\n",
         {320, 600, 1370, 123456, 1084, 580, 50, 0}},
        {"*OEMCustomData: \"80\"\r\n*MaxSize: 5, 6\n", {80, 300, 1370, 14173, 542, 1160, 50, 0}},
        {"*OEMCustomData: \"1 65536\"\n*MaxSize: PAIR(", {1, 0, 1370, 14173, 0, 0, 47, 0}},
    };
    const ScratchFolder folder;
    for (const auto& [gpd, numbers] : cases) {
        FIXED_DATA fixed{};
        // A bit set beforehand must survive, as the reader only adds features.
        DWORD features = 0x2;
        EXPECT_TRUE(GetFixedPrinterSettingsFromGPD(fixed, features, folder.Write(L"M.GPD", gpd)));
        EXPECT_EQ(NumbersOf(fixed), numbers) << gpd;
        EXPECT_EQ(features, 0x2u);
    }
}

TEST(GpdReader, PlanesMeanQualityAndAMissingFileChangesNothing) {
    const ScratchFolder folder;
    FIXED_DATA fixed{};
    DWORD features = 0x2;
    // A missing file must not even fill in the defaults, unlike an empty one.
    EXPECT_FALSE(GetFixedPrinterSettingsFromGPD(fixed, features, folder.PathOf(L"M.GPD")));
    EXPECT_THAT(NumbersOf(fixed), testing::Each(0));
    EXPECT_TRUE(GetFixedPrinterSettingsFromGPD(fixed, features, folder.Write(L"M.GPD", "*DevNumOfPlanes: 1")));
    EXPECT_EQ(features, 0x1002u);
}

TEST(GpdReader, TheDescriptionCanStandInForTheGpd) {
    FIXED_DATA fixed{};
    EXPECT_FALSE(GetFixedPrinterSettingsFromXML({}, fixed));
    // The default resolution is set even though the call reports failure.
    EXPECT_EQ(NumbersOf(fixed)[1], 300);

    const XmlFile xml(
        "<Printer>\n<HeadWidthByte>104</HeadWidthByte>\n<MasterUnit>203</MasterUnit>\n<MaxSizeX>1248</MaxSizeX>\n"
        "<MaxSizeY>105536</MaxSizeY>\n</Printer>\n");
    EXPECT_TRUE(GetFixedPrinterSettingsFromXML(xml, fixed));
    // The length is kept in 16 bits, so 105536 comes out as 40000. The printable width is worked
    // out here as 104 * 8 = 832.
    EXPECT_THAT(NumbersOf(fixed), ElementsAre(104, 203, 1248, 40000, 1041, 1562, 0, 832));
}

TEST(GpdReader, ReadsTheFileOfAnInstalledPrinter) {
    const host::SamplePrinter printer(L"TRELL210");
    EXPECT_EQ(GetModelNameFromGPD(printer.handle()), L"TRELL210");
    EXPECT_THAT(GetGPDContentOEMCustomData(printer.gpdPath()), testing::FieldsAre(160, 300));

    // The quoted name runs over a line break, and a value cannot extend past its line.
    PutFile(printer.gpdPath(), "*ModelName: \"TRELL\n210\"");
    EXPECT_EQ(GetModelNameFromGPD(printer.handle()), std::nullopt);
}

}  // namespace
}  // namespace zt
