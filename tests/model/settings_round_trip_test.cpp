// Every setting that a file carries gets a value of its own, by its offset. The export must show it under the right
// name, and the import must bring it back after a reset.
#include <sstream>

#include "support/text.h"
#include "tests/fixtures/settings_file.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

constexpr wchar_t kDm[] = L"PrivateDevmode";
constexpr wchar_t kInterface[] = L"PrinterInterface";

// Elements as "Name:offset", with a letter behind it unless it is a word: d double word, t text, p path, n negated
// switch, and b followed by the position of a bit.
struct Carried {
    // value names the printer data value that holds the bytes, group and item the XML elements
    // that enclose the settings. An empty item means that the settings stand directly in the
    // group.
    std::wstring value, group, item;
    std::wstring elements;
    // Added to each offset in elements, so records of one layout can share a list. Aztec, at base
    // 256, has its Format:12 at byte 268.
    size_t base = 0;
};
using CarriedList = std::vector<Carried>;

// Check puts these behind the list of each test, so they are tried on every sample used here. One
// double word may serve several groups: byte 12 holds bits of Layout, Size, Multicol,
// BarcodeCorrection, Printjob and FontDlg. The numbered font elements each pick one slot of an
// array and so check the step between slots too: Installed_Name_7 is at 2232 + 7 * 66 = 2694.
const CarriedList kCommon = {
    {kInterface, L"DataTransmission", L"Backup",
     L"EnableBackup:1652 EnableCSV:1656 BackupFormat:1660 BackupPathCombine:2184 BackupCSVKopf:2188 "
     L"BackupFilePath:1664p"},
    {kInterface, L"DataTransmission", L"Protocol",
     L"ClearPrintMemory:16 SohEtb:20 OwnSoh:56 OwnEtb:60 EtbSohAutomatik:64 DataMemory:72 QueueJob:40 "
     L"PrinterTime:2204"},
    {kInterface, L"DataTransmission", L"Files",
     L"PrnFileComment:28 LogFileEnable:32 LogFileTimeStamp:44 LogFilesCount:48 DebugFile:36 LogFilePath:80p "
     L"PreviewFile:2212 PreviewWidth:2214 PreviewHeight:2216 PreviewRatio:2218"},
    {kInterface, L"DataTransmission", L"Parameter",
     L"TransmitParameter:8 TransmitLabelParameter:52 PrefixSuffix:68 PreSufFilePath:600p UseExternalFile:76 "
     L"ExternalFilePath:1120p SendJobName:1644 SendPrintStart:1648 Lang_Mode:2196 Language:2192"},
    {L"PrinterOptions", L"MountedOptions", L"Device",
     L"OptionKRM:4 OptionEnable:8 OptionDispenser:12 OptionCutter:14 OptionScanner:16 OptionApplicator:18 "
     L"OptionSpindra:20 OptionVariant:22 OptionCX:24"},
    {kDm, L"LayoutSize", L"Layout",
     L"Rotate:12b0 Mirror:12b1 Alignment:52 Orientation:24 RotateAny:12b18 RotateValue:204 Inverse:12b17 Scaling:280 "
     L"FitToPage:156 DrvMultipage:284 DrvMultipageGap:286 DrvMultipageAlign:288 DrvMultirow:290"},
    {kDm, L"LayoutSize", L"Size",
     L"PaperLength:20 PaperWidth:22 Correction:46 W2010:12b25 AutoCollate:12b22 CopiesMode:12b16 NumCopies:154 "
     L"CommonPrintstart:292 Infinite:282"},
    {kDm, L"MaterialMulticol", L"MatDlg", L"Gap:32 MatSelect:36 MaxMaterial:38 DocumentOffset:258 DocumentFontH1:260"},
    {kDm, L"MaterialMulticol", L"Multicol", L"Mode:12b3 MultiLabelWidth:44 MultiGapWidth:48 MultiColNumber:40"},
    {kDm, L"Barcode", L"ZTPL_Barcodes", L"Fusspunkt:128 Drehung:132 Ende_CRLF:124b0 Ende_FNC1:124b2 Endekennung:124b1"},
    {kDm, L"Barcode", L"BarcodeCorrection",
     L"Format:12b11 Desegment:12b10 EndAttach:12b12 EndChar_CRLF:12b23 SplitKorr:12b9"},
    {kDm, L"Printjob", L"", L"Mode:12b14 Collate:12b15 PrintOrder:308t"},
    {kDm, L"Printjob", L"KopieProSeite", L"S1:56 S2:58 S3:60 S4:62 S5:64 S6:66 S7:68 S8:70 S9:72 S10:74"},
    {kDm, L"PrintParameter", L"Print",
     L"Contrast:100 Speed:104 YOffset:96 XOffset:92 dwSpeed_Spind_c:108 MemCard:110 TearOffOffset:272 ScanPosition:276 "
     L"LabelChange:278"},
    {kDm, L"Fonts", L"Unicode",
     L"Original_FontName_0:1400t PrinterFont_1:1354 ZoomX_2:1372 ZoomY_3:1390 FontID_4:2224 Installed_Name_7:2694t "
     L"AnzahlFonts:1928 Original_FontName_1_2:2874t PrinterFont_1_2:2762 ZoomX_1_2:2778 ZoomY_1_2:2794 FontID_1_2:3338 "
     L"Installed_Name_1_2:3418t"},
    {kDm, L"Fonts", L"Variables",
     L"TimeStyle:76 DateStyle:78 SpecNumStyle:80 Aux1UseDirect:84 Aux2UseDirect:88 TimeString:372t DateString:494t "
     L"NumString:616t ExtNumString:738t UserString:860t LinkString:982t Aux1String:1104t Aux2String:1226t"},
    {kDm, L"Fonts", L"FontDlg",
     L"Codepage:138 TTF_invers:146 TTF_use:142n TTF_desegm:150 BMP_invers:148 BMP_use:144n TAVENOR_active:152 "
     L"BitmapFontZoom:158 BitmapFontZoomY:162 BitmapFontDistance:160 ShortCommandCorr:164 FontSplitCorr:12b8"},
};

struct Pair {
    std::wstring name;
    size_t offset;
    // Stays 0 for a plain word, which has no letter.
    wchar_t kind = 0;
    // Counted from the lowest bit, 0 to 31, and used only with kind b.
    int bit = 0;
};

// Words are split at blanks, so a literal in the tables that continues on the next line has to end
// with one.
std::vector<Pair> Parse(const std::wstring& list) {
    std::vector<Pair> pairs;
    std::wistringstream words(list);
    for (std::wstring word; words >> word;) {
        Pair& pair = pairs.emplace_back(BeforeLast(word, L':'), 0);
        // Reads 12b17 as offset 12, kind b and bit 17. With 36 the text ends after the number, so
        // reading kind and bit fails and both keep their defaults.
        std::wistringstream(AfterLast(word, L':')) >> pair.offset >> pair.kind >> pair.bit;
    }
    return pairs;
}

// Builds one Carried for each barcode type, from its position in BarCodes1D or BarCodes2D and the
// layout that the types in one call share. The XML group Barcode also holds two items of
// PrivateDevmode in kCommon, so one group can feed two stored values.
CarriedList Barcodes() {
    CarriedList list;
    const auto add = [&list](bool is2D, const std::wstring& entries, const std::wstring& elements) {
        for (const Pair& entry : Parse(entries)) {
            // AutoModus and Drehung lie at 4 and 8 in every barcode record, and the caller's list
            // covers the rest. For EAN13 at 472, Hoehe:10 becomes byte 482 and gets the number
            // 3482.
            list.push_back({is2D ? L"BarCodes2D" : L"BarCodes1D", is2D ? L"Barcode_2D_TTF" : L"Barcode", entry.name,
                            L"AutoModus:4 Drehung:8 " + elements, entry.offset});
        }
    };
    add(false,
        L"Code39_21:0 Code39_31:28 Code39_52:56 Code39_21Ex:84 Code39_31Ex:112 Code39_52Ex:140 Code25I_21:168 "
        L"Code25I_31:196 Code25I_52:224 PZN_21:252 PZN_31:280 PZN_52:308 Codabar:336",
        L"Hoehe:10 V1Dick:12 V2Duenn:14 Pruefziffer:16 Klarschrift:18 Fusspunkt:20 Zoom:22");
    add(false, L"EAN8:448 EAN13:472 UPCA:496 UPCE:520 EAN_ADDON:544 EAN128:568",
        L"Hoehe:10 SCZahl:12 Pruefziffer:14 Klarschrift:16 Fusspunkt:18");
    add(false,
        L"Code128:592 Code93:616 Leitcode:640 Identcode:664 Code128A:688 Code128B:712 Pharmacode:736 USPS_IM:760 "
        L"USPS_Postnet:784",
        L"Hoehe:10 Pruefziffer:12 Klarschrift:14 Fusspunkt:16 Modulbreite:22");
    add(true, L"ITF21:0 ITF31:28 ITF52:56",
        L"Hoehe:10 Zoom:12 Pruefziffer:14 Klarschrift:16 Fusspunkt:18 Balken:20 BalkenBreite:22 Ruhezone:24");
    add(true, L"PDF417:84", L"Groesse:10 VBreiteHoehe:12 ECL:14 Stil:16 Fusspunkt:18 MaxHoehe:24");
    add(true, L"Maxicode:112", L"NummerSymbol:10 AnzahlSymbol:12 Mode:14 Fusspunkt:16");
    add(true, L"DataMatrix:132", L"Groesse:10 VBreiteHoehe:12 ECC:14 FormatID:16 Fusspunkt:18");
    add(true, L"CodablockF:156", L"Hoehe:10 ZeichenZeile:12 Zeilen:14 Mode:16 Modulgroesse:18 Fusspunkt:20");
    add(true, L"GS1_Databar:180",
        L"SegmenteZeile:10 Modulbreite:12 SepHoehe:14 SymbolTyp:16 Klarschrift:18 Fusspunkt:20");
    // Masking is a double word at 16, so the next element follows at 20 and not at 18.
    add(true, L"QRCode:204", L"CodeModel:10 Charset:12 Masking:16d Zeilenbreite:20 Fehlerkorr:22 Fusspunkt:24");
    add(true, L"GS1_DataMatrix:232", L"Symbolgroesse:10 VBreiteHoehe:12 ECC:14 FormatID:16 Fusspunkt:18");
    add(true, L"Aztec:256", L"Symbolgroesse:10 Format:12 ErrorC:16 Mode:20 Fusspunkt:22");
    return list;
}

// Gives each listed setting of one sample printer a recognisable value and follows it through
// export, reset and import.
class RoundTrip {
public:
    explicit RoundTrip(const std::wstring& sample) : fixture_(sample) {}

    // Takes the list by value because the common settings are added to it. It has to stay void,
    // since the ASSERT macros return from the function they stand in.
    void Check(CarriedList list) {
        list.insert(list.end(), kCommon.begin(), kCommon.end());
        for (const Carried& carried : list) {
            // The record is read afresh for each entry, since several entries write to the same
            // value and must keep what the earlier ones put in.
            Bytes bytes = PrinterData(printer_, carried.value);
            for (const Pair& pair : Parse(carried.elements)) {
                Put(bytes, carried.base + pair.offset, pair);
            }
            PutPrinterData(printer_, carried.value, bytes);
        }
        // Read back from storage once all entries are written, so the expected texts are what the
        // export will find.
        const auto before = Snapshot(list);
        const Bytes features = PrinterData(printer_, L"SuppFeatures");
        const Bytes materials = PrinterData(printer_, L"MaterialName");

        ASSERT_TRUE(ExportSettings(printer_, path_));
        // Compares the file with what is stored at this moment, so it has to run before the next
        // import changes that.
        ExpectInFile(list);
        ASSERT_TRUE(ImportSettings(printer_, printer_.xmlPath()));
        // Each setting must differ from its sample value once the defaults are in. Without this
        // check, an element that the second import skips could look right merely because it had
        // never been reset.
        EXPECT_THAT(Snapshot(list), testing::Pointwise(testing::Ne(), before));
        // Removed by hand, so that finding the material names again shows that they came from the
        // file.
        RemovePrinterData(printer_, L"MaterialName");
        ASSERT_TRUE(ImportSettings(printer_, path_));
        EXPECT_THAT(Snapshot(list), testing::Pointwise(testing::Eq(), before));
        EXPECT_EQ(PrinterData(printer_, L"SuppFeatures"), features);
        EXPECT_EQ(PrinterData(printer_, L"MaterialName"), materials);
    }

private:
    void Put(Bytes& bytes, size_t offset, const Pair& pair) const {
        // Derived from the offset, so two offsets never share a number and a swapped name shows
        // up: Contrast:100 gets 3100 and Speed:104 gets 3104. The largest offset listed, 3418,
        // gives 6418, which fits a WORD.
        const WORD number = 3000 + offset;
        // The bit is added to what is there, because other settings keep theirs in the same double
        // word.
        if (pair.kind == L'b') return PutDword(bytes, offset, DwordAt(bytes, offset) | 1U << pair.bit);
        if (pair.kind == L'd') return PutDword(bytes, offset, number);
        // TimeString at 372 becomes "Größe 3372", so letters beyond ASCII have to survive the file
        // as well.
        if (pair.kind == L't') return PutText(bytes, offset, Format(L"Größe %d", number));
        // A path setting names a file written to the scratch folder, again with a letter beyond
        // ASCII in its name.
        if (pair.kind == L'p') return PutText(bytes, offset, folder_.Write(Format(L"Müller %d", number), "x"));
        // A negated switch is stored as 1, which its element in the file shows as 0.
        PutWord(bytes, offset, pair.kind == L'n' ? 1 : number);
    }

    // Gives a setting as the text that the file should show, so ExpectInFile can compare it
    // directly and Snapshot can reuse it.
    std::wstring Stored(const Carried& carried, const Pair& pair) const {
        const Bytes bytes = PrinterData(printer_, carried.value);
        const size_t offset = carried.base + pair.offset;
        if (pair.kind == L't' || pair.kind == L'p') return TextAt(bytes, offset);
        // The shift binds tighter than the &, so 12b17 yields bit 17 alone, as 0 or 1.
        if (pair.kind == L'b') return std::to_wstring(DwordAt(bytes, offset) >> pair.bit & 1);
        if (pair.kind == L'd') return std::to_wstring(LongAt(bytes, offset));
        return std::to_wstring(pair.kind == L'n' ? !WordAt(bytes, offset) : WordAt(bytes, offset));
    }

    // Texts follow the order of the list, so two snapshots of one list line up entry by entry.
    // Item and name are part of each text, so a mismatch tells which setting it is.
    std::vector<std::wstring> Snapshot(const CarriedList& list) const {
        std::vector<std::wstring> settings;
        for (const Carried& carried : list) {
            for (const Pair& pair : Parse(carried.elements)) {
                settings.push_back(carried.item + L"/" + pair.name + L"=" + Stored(carried, pair));
            }
        }
        return settings;
    }

    void ExpectInFile(const CarriedList& list) const {
        const XmlFile file = OpenXML(path_);
        for (const Carried& carried : list) {
            for (const Pair& pair : Parse(carried.elements)) {
                // Without an item, the setting's own name is passed in brackets. With one, the
                // item has the brackets and the name is handed over bare.
                const XmlValue value = carried.item.empty()
                                           ? file.ReadXML(carried.group, L"<" + pair.name + L">")
                                           : file.ReadXML(carried.group, L"<" + carried.item + L">", pair.name);
                EXPECT_EQ(value.text, Stored(carried, pair)) << Narrow(carried.item + L"/" + pair.name);
            }
        }
    }

    SheetFixture fixture_;
    // Refers into fixture_, just as path_ is made from folder_, so the order of these members has
    // to stay.
    const host::SamplePrinter& printer_ = fixture_.printer;
    ScratchFolder folder_;
    std::wstring path_ = folder_.PathOf(L"settings.xml");
};

// MatDlg and Protocol appear here as well as in kCommon: these entries add LabelType, Compression
// and ExtendedProtocol, which the common list leaves out.
TEST(SettingsRoundTrip, DispenserCutterScannerAndQuality) {
    RoundTrip(L"LUMEN104")
        .Check({
            {kDm, L"DeviceOptions", L"Dispenser", L"Mode:1996 Level:2000 Offset:2004"},
            {kDm, L"DeviceOptions", L"Cutter",
             L"Mode:2008 Interval:2012 Offset:2016 Doublecut:2020 Cutwidth:2024 Control:2028 GuillotineEnable:294 "
             L"GuillotineOffset:2030"},
            {kDm, L"DeviceOptions", L"Scanner",
             L"Mode:2032 Port:2036 NoReads:2040 FeedLabels:2044 Offset:2048 Lenght:2052 Scan:2056 Delay:2060 "
             L"Timeout:2064 SVNr:2068"},
            {kDm, L"MaterialMulticol", L"MatDlg", L"LabelType:28"},
            {kDm, L"PrintQuality", L"",
             L"PrintMode:220 GrafikFilter:208 PhotoFilter:222 Intensity:202 Brightness_all:212 Brightness_curve:216 "
             L"Brightness_Contrast:200"},
            {kInterface, L"DataTransmission", L"Protocol", L"Compression:0 ExtendedProtocol:4"},
            {L"PhotocellParam", L"DeviceSettings", L"Photocell", L"PhotocellType:0 RibbonControl:8 RibbonSave:20"},
        });
}

TEST(SettingsRoundTrip, ApplicatorAndBarcodes) {
    CarriedList list = Barcodes();
    // The applicator's block starts at 2072, so VacuumDelay:48 lies at 2120 and gets 5120.
    list.push_back({kDm, L"DeviceOptions", L"QMX",
                    L"Mode:0 ApplMode:4 DelayAirOn:8 DelayAirOff:12 VacuumControl:16 Blowtime:20 WaitPosition:24 "
                    L"RollTime:28 CleaningTime:32 TimeoutHub:36 PressureControl:40 PressureTime:44 VacuumDelay:48",
                    2072});
    RoundTrip(L"TRELL210").Check(list);
}

// The iType block starts at 2124 and its last word lies at 2156. cType gives its offsets in full,
// from 2160 on, and therefore needs no base.
TEST(SettingsRoundTrip, PrintModulesAndColour) {
    RoundTrip(L"SPIND2-2Ink")
        .Check({
            {kDm, L"DeviceOptions", L"iType",
             L"ServicePtDistance:0 Lift:4 Pressure:8 BackSpeed:12 Mode:16 Cycle:20 Offset:24 RibbonSpeed:28 "
             L"Printposition:32",
             2124},
            {kDm, L"DeviceOptions", L"cType", L"Mode:2160 Offset:2164 OffsetUnit:2168 Cycle:2172"},
            {kDm, L"ColorPrint", L"",
             L"ColorContrast:180 ColorRibbon:168 RGBColorOwn1:188 ColorSeam:196 ColorChannel:198 ColorTolerance:224 "
             L"NoColorOptimization:182 HorizontalCorrGap:186 ChangeColorRibbon:226"},
            {kDm, L"Printer", L"", L"ForceColor:166"},
            {L"ShiftOptimParam", L"DeviceSettings", L"Shiftopt",
             L"RCorrection:0d XShift:4 YShift:8 Lanes:12 RShift:16"},
        });
}

// Seven words in a row, 2 bytes apart, so a name that is off by one slot would show its
// neighbour's number: 5190 in place of 5188 for LabelOffset.
TEST(SettingsRoundTrip, Corvex) {
    RoundTrip(L"CRXNLP").Check({
        {kDm, L"Corvex_Dlg", L"Options",
         L"LabelOffset:2188 KOVrow:2190 Gap:2192 KOVhost:2194 Lanes:2196 KOVoffset:2198 Enable:2200"},
    });
}

}  // namespace
}  // namespace zt
