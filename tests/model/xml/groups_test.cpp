/*
 * Feeds small XML descriptions to the group readers and checks the records they fill: feature
 * words, limit triples, devmode fields, barcode tables and font settings. Xml expands a one-line
 * outline into the lines that a reader searches, and the result is compared field by field. What
 * an outline leaves out matters as much as what it holds, because a missing element may mean a
 * default, a zero, or that its whole item is passed over. Several tests give numbers too wide for
 * their field to fix which bits remain.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "model/xml/barcode_groups.h"
#include "model/xml/device_groups.h"
#include "model/xml/features_group.h"
#include "model/xml/fonts_group.h"
#include "model/xml/label_groups.h"
#include "model/xml/print_groups.h"
#include "model/xml/printer_groups.h"
#include "support/language.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// "<A>|<B>|x=1|</B>|</A>" stands for five lines, the third being <x>1</x>.
XmlFile Xml(const std::string& outline) {
    std::string content;
    std::istringstream parts(outline);
    for (std::string line; std::getline(parts, line, '|');) {
        // Without a '=' find returns npos, so name is the whole part and the line is copied as it
        // stands. "x=" gives the empty element <x></x>, and only the first '=' splits, so a value
        // may hold more of them.
        const std::string name = line.substr(0, line.find('='));
        content += (name == line ? line : Format("<%s>%s</%s>", name, line.substr(name.size() + 1), name)) + '\n';
    }
    return XmlFile(content);
}

// Views a record as consecutive LONGs, so that one matcher covers its fields in order, including
// those a test does not name. It suits only records whose size is a multiple of sizeof(LONG).
template <class Record>
std::vector<LONG> Longs(const Record& record) {
    std::vector<LONG> values;
    for (size_t offset = 0; offset < sizeof record; offset += sizeof(LONG)) {
        values.push_back(LongAt(BytesOf(record), offset));
    }
    return values;
}

// The matcher lists all twelve words, so a bit that lands in the wrong word fails as well.
// Queue_Job=2 stands for a value that is neither 0 nor 1, and ServicePnt=0 for a flag that is
// present but off.
TEST(XmlGroups, TheFirstFlagDecidesOnAFeatureWordAndOnlyOneSetsABit) {
    const FeatureWords words = GetFeaturesFromXML_new(
        Xml("<Features>|<Interface>|Compression=1|Queue_Job=2|</Interface>|<Print>|Speed=1|</Print>|"
            "<KRM>|ServicePnt=0|Backspeed=1|Printposition=1|</KRM>|<KRMC>|IO_Static=1|Cycle=1|</KRMC>"));
    EXPECT_THAT(words, ElementsAre(0x101, 0, 0, 0, 0, 0, 0x208, 0, 0x11, 0, 0, 0));
}

// Offset=-7 belongs to the standard values alone: the minimum keeps its 0 and the maximum its 500.
// In the same way Interval=12 in Cutter_Max reaches only the maximum.
TEST(XmlGroups, LimitsTakeTheDefaultsOfTheirSelector) {
    const XmlFile xml = Xml("<DeviceOptions>|<Cutter>|Offset=-7|</Cutter>|<Cutter_Max>|Interval=12|</Cutter_Max>");
    const auto cutter = ReadLimits(xml, GetCutterParamFromXML);
    EXPECT_EQ(cutter.standard.Offset, -7);
    EXPECT_EQ(cutter.standard.GuillotineOffset, 340u);
    EXPECT_EQ(cutter.min.Cutwidth, 200u);
    EXPECT_EQ(cutter.min.Offset, 0);
    EXPECT_EQ(cutter.max.Interval, 12u);
    EXPECT_EQ(cutter.max.Offset, 500);
    // The description holds nothing but cutter items, so these are all defaults, as are those read
    // below from an empty XmlFile.
    EXPECT_THAT(Longs(GetKRMiParamFromXML_new(xml, Selector::Value)), ElementsAre(0, 0, 0, 200, 2, 1, 0, 100, 830));
    EXPECT_THAT(Longs(GetShiftOptimParamFromXML_new({}, Selector::Maximum)),
                ElementsAre(9999, 1280, 5000, 100, 500, 0, 0));
    EXPECT_EQ(GetCorvexParamFromXML({}).Contrast, 70u);
}

// LabelChange stands in both groups, and the 2 of PrintParameter wins over the 1 of
// DeviceSettings. TearOffOffset and the upper ScanPosition stand only in DeviceSettings and are
// taken from there, while the standard ScanPosition is in neither and becomes 10.
TEST(XmlGroups, PrintLimitsFallBackOnTheDeviceSettings) {
    const auto limits = ReadLimits(
        Xml("<PrintParameter>|<Print>|LabelChange=2|</Print>|<Color_Min>|Contrast=20|</Color_Min>|"
            "<Color_Max>|Tolerance=7|</Color_Max>|</PrintParameter>|<DeviceSettings>|<Print>|TearOffOffset=77|"
            "LabelChange=1|</Print>|<Photocell_Max>|ScanPosition=60|</Photocell_Max>"),
        GetDevmodePrintParamFromXML);
    EXPECT_EQ(limits.standard.TearOffOffset, 77);
    EXPECT_EQ(limits.standard.LabelChange, 2);
    EXPECT_EQ(limits.standard.ScanPosition, 10);
    EXPECT_EQ(limits.max.ScanPosition, 60);
    // Color_Min has its Contrast, so its missing elements read as 0 and not as defaults. Color_Max
    // has no Contrast, and its Tolerance=7 gives way to 125.
    const auto colour = [](const PrintParam& p) { return std::array{p.ColorContrast, p.Tolerance, p.HorizontalPixel}; };
    EXPECT_THAT(colour(limits.min), ElementsAre(20, 0, 0));
    EXPECT_THAT(colour(limits.max), ElementsAre(200, 125, 100));
}

TEST(XmlGroups, OnlyPathsThatExistAreTaken) {
    const ScratchFolder folder;
    const std::string path = Narrow(folder.path());
    // Only the path of the pre- and postfix file comes through. "gone" was never created in the
    // scratch folder, and the backup path stays empty although its folder exists.
    const PRN_INTERFACE settings = GetDataTransmissionParamFromXML_new(
        Xml("<DataTransmission>|<Backup>|EnableCSV=1|BackupFilePath=" + path +
            "|</Backup>|<Parameter>|PreSufFilePath=" + path + "|ExternalFilePath=" + path + "\\gone|</Parameter>"));
    EXPECT_EQ(settings.szPrePostFilePath.Get(), folder.path());
    EXPECT_TRUE(settings.szExternalFilePath.Empty());
    EXPECT_TRUE(settings.szBackupFilePath.Empty()) << "the item lacks its first element";
    EXPECT_EQ(settings.dwEnableCSV, 0u);
    EXPECT_EQ(settings.dwSprache, GetLanguage());
}

TEST(XmlGroups, ModesAmongThePrintParametersHoldOverTheDevices) {
    const XmlFile xml =
        Xml("<PrintParameter>|<Print>|CutterMode=3|CutterIntervall=9|</Print>|</PrintParameter>|<DeviceOptions>|"
            "<Dispenser>|Mode=2|</Dispenser>|<Cutter>|Mode=1|Interval=4|</Cutter>");
    ZT_DEVMODE dm{};
    // The order matters: both readers fill the same devmode, and the last call settles which modes
    // hold, working from dm alone without the XML. The cutter's 3 and 9 win over the device's 1
    // and 4, while the dispenser, which has no mode among the print parameters, keeps its 2.
    GetPrintParamFromXML(xml, dm);
    GetDeviceOptionsFromXML(xml, dm, 0x86);
    PreferPrintParameterModes(dm, 0x86);
    EXPECT_EQ(dm.cutter_dwMode, 3u);
    EXPECT_EQ(dm.cutter_dwInterval, 9u);
    EXPECT_EQ(dm.dispenser_dwMode, 2u);
    EXPECT_EQ(dm.krmi_dwMode, 0u);
}

TEST(XmlGroups, SizesKeepToTheirFields) {
    ZT_DEVMODE dm{};
    // 65535 is -1 in 16 bits, which widens to 0xFFFFFFFF, and 65537 is 0x10001, whose low 16 bits
    // are 1. Correction=-2 is kept as 2, without its sign.
    GetLayoutSizeFromXML(Xml("<LayoutSize>|<Size>|PaperSize=65535|Correction=-2|W2010=2|NumCopies=65537"), dm);
    EXPECT_EQ(dm.ShortDevmode.dmPaperSize, 0xFFFFFFFF);
    EXPECT_EQ(dm.ShortDevmode.dmPaperLength, 1480);
    EXPECT_EQ(dm.wPrioritaet, 2);
    EXPECT_EQ(dm.dwFlags, 0u);
    EXPECT_EQ(dm.dwAnzahlKopien, 1);
    // The smallest LONG has no positive counterpart; its low 16 bits are zero, whatever the sign.
    GetLayoutSizeFromXML(Xml("<LayoutSize>|<Size>|Correction=-2147483648"), dm);
    EXPECT_EQ(dm.wPrioritaet, 0);
}

TEST(XmlGroups, MaterialNames) {
    const auto names = [](const std::string& elements) {
        ZT_DEVMODE dm{};
        return GetMaterialMulticolFromXML(Xml("<MaterialMulticol>|<MatDlg>|" + elements), dm, 0);
    };
    // Each name ends with its own null. The s suffix keeps those nulls in the expected string,
    // which a plain literal would cut at the first one.
    EXPECT_EQ(names("Material1=Roll 1|Material2=b|Material3=c"), L"Roll 1\0b\0"s);
    EXPECT_EQ(names("MaxMaterial=2|Material1=Roll 1|Material2=b|Material3=c|Material4=d"), L"Roll 1\0b\0c\0"s);
    // MaxMaterial=2 takes three names, as the line above shows. With only two given the whole list
    // comes back empty.
    EXPECT_EQ(names("MaxMaterial=2|Material1=Roll1|Material2=Roll 2"), L"");

    std::string many = "MaxMaterial=65535";
    for (int number = 1; number < 40; ++number) {
        many += Format("|Material%d=", number) + std::string(150, 'x');
    }
    // Of the 39 names 15 are kept, each cut from 150 to 100 characters and followed by a null: 15
    // * 101 = 1515.
    EXPECT_EQ(names(many).size(), 15u * 101);

    SettingsWriter writer;
    WriteMaterialMulticol(writer, {}, L"Roll 1\0abc\0Roll 3\0"s);
    EXPECT_THAT(writer.Content(), testing::HasSubstr("<Material1>Roll 1</Material1>\r\n\t\t</MatDlg>"));
}

// The defaults go in before the XML is read, so a field that the reader passes over still shows
// its default.
BARCODES_1D Table1D(const std::string& items) {
    ZT_DEVMODE dm{};
    BARCODES_1D table{};
    Init1DBarcodes(table, 0);
    GetBarcodeSettingsFromXML(Xml("<Barcode>|" + items), dm, table);
    return table;
}

TEST(XmlGroups, TheFirstBarcodeDecidesWhetherTheOthersAreRead) {
    // The text begins with the closing tag of Code39_21, so each caller opens that item itself and
    // decides what it contains.
    const std::string others =
        "</Code39_21>|<Codabar>|Zoom=4|</Codabar>|<PZN_21>|Hoehe=5|Zoom=4|</PZN_21>|<Code128>|Hoehe=5|Modulbreite=5|"
        "</Code128>|<Code93>|AutoModus=65536|Modulbreite=6|</Code93>";
    const BARCODES_1D read = Table1D("<Code39_21>|AutoModus=0|Hoehe=700|" + others);
    EXPECT_EQ(read.barCodabar.wZoom, 1);
    EXPECT_EQ(read.barPZN_21.wZoom, 4);
    EXPECT_EQ(read.barCode128.wHoehe, 950);
    EXPECT_EQ(read.barCode128.wModulbreite, 3);
    // 65536 is 0x10000, whose low 16 bits are 0.
    EXPECT_EQ(read.barCode93.bAutoModus, 0u);
    EXPECT_EQ(read.barCode93.wModulbreite, 6);

    // The only difference is the missing Hoehe in Code39_21. The other items are the same as
    // above, yet PZN_21 and Code93 now keep their defaults.
    const BARCODES_1D skipped = Table1D("<Code39_21>|AutoModus=0|" + others);
    EXPECT_EQ(skipped.barCode39_21.bAutoModus, 0u);
    EXPECT_EQ(skipped.barPZN_21.wZoom, 1);
    EXPECT_EQ(skipped.barCode93.wModulbreite, 3);
}

TEST(XmlGroups, Defaults2DAndTheMaskPattern) {
    const auto read = [](const std::string& items) {
        BARCODES_2D table{};
        Init2DBarcodes(table, 0);
        GetBarcode2D_TTFSettingsFromXML(Xml("<Barcode_2D_TTF>|" + items), table);
        return table;
    };
    // An item that is present without its height gets another value than one that is absent: 100
    // for ITF21 against 1500 for ITF31. ErrorC=-1 keeps its low 16 bits, 65535.
    const BARCODES_2D table = read("<ITF21>|AutoModus=0|</ITF21>|<Aztec>|AutoModus=0|ErrorC=-1|</Aztec>");
    EXPECT_EQ(table.barITF21.wHoehe, 100);
    EXPECT_EQ(table.barITF31.wHoehe, 1500);
    EXPECT_EQ(table.barCodablockF.wHoehe, 50);
    EXPECT_EQ(table.barGS1_DataMatrix.wGroesse, 7);
    EXPECT_EQ(table.barQRCode.wZeilenbreite, 7);
    EXPECT_EQ(table.barAztec.dwErrorC, 65535u);
    // Both spellings have the same low 16 bits, and widening them with their sign gives 0xFFFFFFFF
    // each time.
    EXPECT_EQ(read("<QRCode>|AutoModus=0|Masking=-1").barQRCode.dwMasking, 0xFFFFFFFF);
    EXPECT_EQ(read("<QRCode>|AutoModus=0|Masking=65535").barQRCode.dwMasking, 0xFFFFFFFF);
}

TEST(XmlGroups, FontSetsAndTheEscapeCharacter) {
    const auto read = [](const std::string& items) {
        ZT_DEVMODE dm{};
        GetFontSettingsFromXML(Xml("<Fonts>|" + items), dm);
        return dm;
    };
    // "$x" is cut to its first character; the other three fall back on the section sign.
    const std::pair<std::string, std::wstring> signs[] = {{"$x", L"$"}, {"#", L"§"}, {"@x", L"§"}, {"", L"§"}};
    for (const auto& [given, taken] : signs) {
        EXPECT_EQ(read("<Variables>|Ident_Sign=" + given).szIdentSign.Get(), taken) << given;
    }
    // With AnzahlFonts=8 the zoom is not taken and the field keeps the 0 of the empty devmode.
    // With 9 the given 50 is read, and the factors not given become 100.
    EXPECT_EQ(read("<Unicode>|AnzahlFonts=8|ZoomX_0_2=50").sFontZoomX_2[0], 0);
    EXPECT_THAT(read("<Unicode>|AnzahlFonts=9|ZoomX_1_2=50").sFontZoomX_2,
                ElementsAre(100, 50, 100, 100, 100, 100, 100, 100));
    EXPECT_EQ(read("<Unicode>|Original_FontName_0=" + std::string(40, 'x')).szOriginalSchriftart[0].Get().size(), 31u);
}

}  // namespace
}  // namespace zt
