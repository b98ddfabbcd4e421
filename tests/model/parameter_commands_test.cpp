/*
 * Pins down the exact command strings built from printer settings, framing characters and trailing
 * comments included. The fixture starts from zeroed settings; a test sets the feature words,
 * option bits, equipment bits and values for its commands and compares the block from
 * FillPrinterParam, mostly as a whole, so that order and omissions count too. LabelParameters
 * works on the devmode from Label(), and FillLabelParam_ServicePage on the same devmode after it
 * was stored for a sample printer. An empty string means nothing to send, an empty optional means
 * that no block could be made.
 */
#include "model/parameter_commands.h"

#include <gmock/gmock.h>

#include <clocale>

#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr Framing kBrackets{'<', '>'};

class DeviceParameters : public testing::Test {
protected:
    // value() throws on an empty optional, so tests that expect no result call FillPrinterParam
    // themselves.
    std::string Block() const { return FillPrinterParam(param, options, kBrackets, &dm).value(); }

    std::string Commented() {
        param.prnInterface.dwPrnFileComment = 1;
        std::string block = Block();
        param.prnInterface.dwPrnFileComment = 0;
        return block;
    }

    // The values of a block of DWORDs in the devmode.
    void Store(size_t offset, std::initializer_list<DWORD> values) {
        // The offset counts bytes from the start of ZT_DEVMODE and nothing checks the bounds.
        // These calls also pin the layout: the nine DWORDs at 1996 end at 2032, where the
        // scanner's begin.
        std::memcpy(reinterpret_cast<BYTE*>(&dm) + offset, values.begin(), values.size() * sizeof(DWORD));
    }

    PrinterParam param{};
    DEVICE_OPTIONS options{};
    ZT_DEVMODE dm{};
    FeatureWords& features = param.SuppFeatures;
    DWORD& equipment = options.printerOptions.dwAusstattung;
};

TEST_F(DeviceParameters, Photocell) {
    EXPECT_EQ(Block(), "");
    features[2] = 0x23;
    param.photocell = {.dwPhotocellType = 4, .dwRibbonControl = 2};
    // The digit sent is not simply the stored type: under 0x23 type 4 goes out as 5, under 0x71
    // type 5 goes out as 4 and type 3 stays 3. Ribbon control becomes two digits, 2 giving 11, 1
    // giving 10 and 0 giving 00.
    EXPECT_EQ(Commented(),
              "<FCDE--r5------->\t// Photocell Type 4 \n"
              "<FCDB--r11------>\t// Ribbon-Control OnOff:1 - WeakStrong:1 \n");
    features[2] = 0x71;
    param.photocell = {.dwPhotocellType = 5, .dwRibbonControl = 1};
    EXPECT_EQ(Block(), "<FCDE--r4-------><FCDB--r10------>");
    param.photocell = {.dwPhotocellType = 3};
    // The s suffix keeps the full length of the literal, which would otherwise end at its first
    // zero byte. A null devmode is accepted here because these commands do not need it.
    EXPECT_EQ(FillPrinterParam(param, options, {'\0', '%'}, nullptr), "\0FCDE--r3-------%\0FCDB--r00------%"s);
}

TEST_F(DeviceParameters, ShiftOptimisationWhateverTheApplicationsLocale) {
    features[10] = 1;
    param.shiftOptim = {.lRCorrection = -25, .lXShift = -12, .lYShift = 5, .dwLanes = 3};
    // A German LC_NUMERIC makes printf write a decimal comma, but an X shift of -12 must still
    // read -1.2. Without the locale the test would prove nothing, so it stops.
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "German"));
    EXPECT_EQ(Commented(),
              "<FCDRFCr-0025--->\t// R correction -25 \n"
              "<FCDRSXr-00012-->\t// X Shift -1.2 \n"
              "<FCDRSYr+00005-->\t// Y Shift 0.5 \n"
              "<FCDRSRr000003-->\t// lanes 3 \n"
              "<FCDRSZr+00000-->\t// R Shift 0.0 \n");
    std::setlocale(LC_NUMERIC, "C");
    param.shiftOptim.lRCorrection = 25;
    EXPECT_THAT(Block(), HasSubstr("<FCDRFCr00025--->"));
}

TEST_F(DeviceParameters, DispenserAndCutter) {
    // The values stand in the order of the expected lines. Cut width is sent in a unit ten times
    // larger, with halves rounded away from zero: 125 gives 13 and -125 gives -13.
    Store(1996, {2, 25, 110, 4, 12, 200, 30, 125, 1});
    equipment = 0x1111;
    features[3] = 0x21;
    features[4] = 0x1F;
    EXPECT_EQ(Commented(),
              "<FCDC--r2------->\t// Dispenser Mode 2 \n"
              "<FCCF--r+25----->\t// Dispenser PhotocellLevel 25 \n"
              "<FCSDA-r+110---->\t// Dispenser extra Offset 110 \n"
              "<FCDD--r4------->\t// Cuttermode 4 \n"
              "<FBBD--r0012---->\t// Cutter Intervall 12 \n"
              "<FCSCA-r+200---->\t// Cutteroffset 200 \n"
              "<FCSCB-r+030---->\t// Doublecut 30 \n"
              "<FCSCC-r013----->\t// Cutwidth 13 \n"
              "<FCSCD-r1------->\t// Cutter Control-Flag 1 \n");
    dm.cutter_dwCutWidth = -125;
    EXPECT_THAT(Block(), HasSubstr("<FCSCC-r-13----->"));

    // The shared offset goes out once.
    features[3] = 0x81;
    features[4] = 0x1;
    dm.cutter_dwMode = 7;
    // While both devices are on, FCCC carries the dispenser's 110. Once 0x10 is gone from the
    // equipment, the dispenser is sent as 0 and FCCC follows the cutter with the cutter's own 200.
    EXPECT_EQ(Block(), "<FCDC--r2-------><FCCC--r+110----><FCDD--r6------->");
    equipment = 0x1101;
    EXPECT_EQ(Block(), "<FCDC--r0-------><FCDD--r6-------><FCCC--r+200---->");
}

TEST_F(DeviceParameters, Scanner) {
    Store(2032, {4, 1, 3, 1, 15, 200, 1, 30, 990});
    equipment = 0x110000;
    options.dwOptions = 0x8;
    EXPECT_EQ(Commented(),
              "<FCDM--r1120---->\t// Scanner \r\n"
              "<FCDMA-r0015---->\t// Scan offset 1.5 mm \n"
              "<FCDMB-r0200---->\t// Scan lenght 20.0 mm \n"
              "<FCDMC-r1------->\t// Scan mode \n"
              "<FCDMD-r0030---->\t// Scan delay 30 ms \n"
              "<FCDME-r0990---->\t// Scan timeout 990 ms \n");
    // This overwrites the first four values alone; 15, 200 and the rest stay in the devmode, yet
    // their commands disappear.
    Store(2032, {0, 0, 0, 0});
    EXPECT_EQ(Block(), "<FCDM--r0000---->");
}

TEST_F(DeviceParameters, Applicator) {
    Store(2072, {3, 1, 10, 20, 2, 30, 4, 40, 50, 60, 5, 70, 80});
    equipment = 0x11000000;
    options.dwOptions = 0x100;
    EXPECT_EQ(Commented(),
              "<FCPA--r3------->\t// Applicator working mode 3 \n"
              "<FCPB--r1------->\t// Applicator application mode 1 \n"
              "<FCPC--r0010---->\t// Applicator delay air on 10 [ms] \n"
              "<FCPD--r0020---->\t// Applicator delay air off 20 [ms] \n"
              "<FCPE--r2------->\t// Applicator vacuum control \n"
              "<FCPF--r0030---->\t// Applicator blowtime 30 [ms] \n"
              "<FCPG--r4------->\t// Applicator waitposition \n"
              "<FCPH--r0040---->\t// Applicator enrolltime 40 [ms] \n"
              "<FCPK--r0050---->\t// Applicator cleaningtime 50 [ms] \n"
              "<FCPL--r0060---->\t// Applicator Timeout Hub 60 [ms] \n"
              "<FCPM--r5------->\t// Applicator pressure control \n"
              "<FCPN--r0070---->\t// Applicator pressure time 70 [ms] \n"
              "<FCPO--r0080---->\t// Applicator vacuum delay 80 [ms] \n");
}

TEST_F(DeviceParameters, DevicesAreSwitchedOffOrLeftOutButNeverCut) {
    features.fill(0xFF);
    options.dwOptions = 0x108;
    equipment = 0x11111111;
    dm.dispenser_dwMode = dm.cutter_dwMode = dm.scanner_dwMode = dm.applicator_dwMode = 1;
    EXPECT_GT(Commented().size(), 1000U);
    EXPECT_THAT(Commented(), EndsWith("<FCADI-r0>\t\t// KRMc Cycle 0 \n"));

    features = {0, 0, 0, 1, 1};
    // A device has one byte of the equipment word: dispenser lowest, then cutter, scanner and
    // applicator. 0x11 sends its mode, 0x01 sends zero to switch it off, and 0x10 sends nothing.
    equipment = 0x01010101;
    EXPECT_EQ(Block(), "<FCDC--r0-------><FCDD--r0-------><FCDM--r0000----><FCPA--r0------->");
    EXPECT_EQ(FillPrinterParam(param, options, kBrackets, nullptr), "");
    equipment = 0x10101010;
    EXPECT_EQ(Block(), "");

    equipment = 0x11111111;
    // A mode out of range drops the command instead of being clamped. 8, 5 and 4 are one above
    // modes that other tests here do send for cutter, scanner and applicator.
    dm = {.dispenser_dwMode = 7, .cutter_dwMode = 8, .scanner_dwMode = 5, .applicator_dwMode = 4};
    EXPECT_EQ(Block(), "");
    // Read as a signed number this is -1, which would pass a check of the upper limit alone.
    dm.dispenser_dwMode = dm.cutter_dwMode = 0xFFFFFFFF;
    EXPECT_EQ(Block(), "");
}

TEST_F(DeviceParameters, PrintModules) {
    Store(2124, {12, 0, 0, 400, 2, 3, 45, 90, 678, 1, 250, 1, 4});
    features[6] = 0x3D9;
    features[8] = 0x18;
    const std::string iType =
        "<FCADD-r120>\t// KRM Service Point Distance 120 \n"
        "<FCADG-r400>\t// KRM BackSpeed 400 \n"
        "<FCADH-r2>\t// KRM Mode 2 \n"
        "<FCADI-r3>\t// KRM Cycle 3 \n"
        "<FCADK-r00678>\t// KRM Printposition 678 \n"
        "<FCADL-r0045>\t// KRM Offset 45 \n"
        "<FCADM-r090>\t// KRM RibbonSpeed 90 \n";
    const std::string cType =
        "<FCDC--r1------->\t// KRMc Mode 1 \n"
        "<FCADLAr00250--1>\t// KRMc Offset 250 1 \n"
        "<FCADI-r4>\t\t// KRMc Cycle 4 \n";
    EXPECT_EQ(Commented(), iType + cType);
    // The print modules need the devmode, so without one the whole block fails, unlike the
    // devices, which are just left out.
    EXPECT_FALSE(FillPrinterParam(param, options, kBrackets, nullptr));

    // With 0x80 set, OptionSpindra chooses between the two modules: 0 gives the KRMc lines, 1 the
    // KRM lines, and 2 fits neither and yields no block.
    options.dwOptions = 0x80;
    EXPECT_EQ(Commented(), cType);
    options.printerOptions.OptionSpindra = 1;
    EXPECT_EQ(Commented(), iType);
    options.printerOptions.OptionSpindra = 2;
    EXPECT_FALSE(FillPrinterParam(param, options, kBrackets, &dm));
}

TEST_F(DeviceParameters, CorvexWhileItsPageIsEnabled) {
    // The first three DWORDs hold two words each, low half first: 0x00020096 is label offset 150
    // and row 2, 0x0028001E is gap 30 and host 40, 0x00320004 is 4 lanes and offset 50.
    Store(2188, {0x0002'0096, 0x0028'001E, 0x0032'0004, 0x11});
    features[11] = 0x2070;
    options.dwOptions = 0x8000;
    EXPECT_EQ(Commented(),
              "<FCNB--r001500-->\t// First Label Offset 150 \n"
              "<FCCM--r00030--->\t// Gap 30 \n"
              "<FCNA--r04------>\t// Lanes 4 \n"
              "<FCNWMRr002----->\t// KOV row 2 \n"
              "<FCNWMDr0040---->\t// KOV host 40 \n"
              "<FCNWMOr0050---->\t// KOV offset 50 \n");
    dm.dwOptionEnable = 0x10;
    EXPECT_EQ(Block(), "");
}

ZT_DEVMODE Label() {
    // 40000 does not fit a signed short and is stored as -25536. The command must still read
    // 0400000, so the length has to be taken as unsigned before it is multiplied by ten.
    return {.dwFlags = 0x3,
            .ShortDevmode = {.dmPaperLength = static_cast<short>(40000), .dmPaperWidth = 1040},
            .dwGap = 25,
            .dwMaterial = 7,
            .sMultiColNumber = 12,
            .dwMultiLabelWidth = 60,
            .dwMultiGapWidth = 20,
            .dwAusrichtung = 2,
            .lXOffset = -15,
            .lYOffset = 8,
            .dwContrast = 90,
            .dwSpeed = 150,
            .dwSpeed_Spind_c = 60,
            .wColorContrast = 110};
}

TEST(LabelParameters, FollowTheModelAndTheLabel) {
    ZT_DEVMODE dm = Label();
    EXPECT_EQ(LabelParameters(dm, {.dwDocFeatures = 0x1}, kBrackets), "<FCCL--r0400000-><FCCO--r0010400->");
    EXPECT_EQ(LabelParameters(dm, {.dwFeaturePrint = 0x1B, .dwDocFeatures = 0x91E}, kBrackets),
              "<FCDA--r0-------><FCDNC-r0007----><FCCHA-r1-------><FCDN--r1-------><FCDO--r1------->"
              "<FCCJ--r2-------><FCCL--r0400000-><FCCM--r00250---><FCCO--r0010400-><FCCD--r+008---->"
              "<FCCE--r-015----><FCAA--r150-----><FCAB--r090-----><FCAB-2r110----->");

    // Twelve columns now go out as 9 in a field of one digit, and FCCHB is column width plus gap,
    // 60 + 20 = 80. The label gap of 25 is sent as 0.
    dm.dwFlags |= 0x8;
    dm.dwLabelType = 1;
    EXPECT_EQ(LabelParameters(dm, {.dwFeaturePrint = 0x8, .dwDocFeatures = 0x96}, kBrackets),
              "<FCDA--r1-------><FCCHA-r9-------><FCCHB-r080-----><FCDN--r0-------><FCDO--r0------->"
              "<FCCJ--r1-------><FCCL--r0400000-><FCCM--r00000---><FCCO--r0010400-><FCAB--r090----->");
}

TEST(LabelParameters, ComeFromTheStoredSettingsOrNotAtAll) {
    const host::SamplePrinter printer{L"SPIND2-2Ink"};
    const auto block = [&] { return FillLabelParam_ServicePage(0x10, printer.handle(), printer.name(), kBrackets); };
    EXPECT_FALSE(block());

    ZT_DEVMODE dm = Label();
    PrepareDevmodeForSaving(dm);
    PutPrinterData(printer, L"PrivateDevmode", BytesOf(dm));
    // The speed sent is dwSpeed_Spind_c, 60, and not dwSpeed, 150. With OptionSpindra at 1 the
    // speed command is dropped.
    EXPECT_THAT(block().value(), EndsWith("<FCCO--r0010400-><FCAA--r060----->"));
    PutPrinterData(printer, L"PrinterOptions", BytesOf(PrinterOptions{.OptionSpindra = 1}));
    EXPECT_THAT(block().value(), Not(HasSubstr("FCAA")));
}

}  // namespace
}  // namespace zt
