/*
 * Exports a sample printer's settings to an XML file, changes the file or the stored records,
 * imports, and compares what is stored afterwards at fixed byte offsets. The SettingsImport
 * fixture has the file written before a test body starts, so a test that edits it with
 * ReplaceInFile works on the sample's untouched state, while one that uses ChangeStored has to
 * export again. An import also acts on the user's own devmode and PrinterInterface, which a
 * finished import removes and a failed one leaves in place. Failures come from FailingWrite or
 * from redirecting a Windows call for as long as the returned object lives.
 */
#include "platform/spooler.h"
#include "support/text.h"
#include "tests/fixtures/failing_write.h"
#include "tests/fixtures/settings_file.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using namespace std::string_literals;
using testing::IsEmpty;

class SettingsImport : public testing::Test, public SheetFixture {
protected:
    // The base class SheetFixture and the members below are built before this body runs, so
    // printer and path are ready here. path takes its place from folder, which must stay declared
    // ahead of it.
    SettingsImport() { EXPECT_TRUE(ExportSettings(printer, path)); }

    void GiveUserOwnSettings() const {
        PutUserValue(printer, L"PrinterInterface", own);
        PutPerUserDevmode(printer, own);
    }

    ScratchFolder folder;
    std::wstring path = folder.PathOf(L"settings.xml");
    // Five bytes, where a stored PrinterInterface takes 2232, so a comparison tells the user's
    // untouched copy from a record that an import writes.
    Bytes own{1, 2, 3, 4, 5};
};

TEST_F(SettingsImport, OnlyAWholeFileWithAKnownGroupIsUsable) {
    const std::pair<const char*, bool> cases[] = {
        {"<Fonts>\n</Fonts>", true},
        {"<Fonts>\n<UserString><Printer></UserString>\n</Fonts>\n<Barcode></Barcode>", true},
        {"", false},
        {"<html>\n</html>", false},
        {"<Fonts><FontDlg></FontDlg></Fonts>", false},
        {"<Fonts>\n</Fonts>\n<Barcode>\n", false},
    };
    for (const auto& [content, usable] : cases) {
        EXPECT_EQ(IsUsableSettingsFile(XmlFile(content)), usable) << content;
    }
    const std::string whole = FileContent(path);
    // Each cut ends before the last '>', so even the longest prefix lacks the end of the closing
    // tag. The first one, of length 0, is an empty file.
    for (size_t length = 0; length < whole.rfind('>'); length += 97) {
        EXPECT_FALSE(IsUsableSettingsFile(XmlFile(whole.substr(0, length)))) << length;
    }

    GiveUserOwnSettings();
    const Bytes before = PrinterData(printer, L"PrivateDevmode");
    // A file that cannot be read must stop the import before it touches either the printer's
    // devmode or the user's copy.
    EXPECT_FALSE(ImportSettings(printer, folder.PathOf(L"missing.xml")));
    EXPECT_EQ(PrinterData(printer, L"PrivateDevmode"), before);
    EXPECT_EQ(PerUserDevmode(printer), own);
}

TEST_F(SettingsImport, TakesFromTheFileWhatIsNotTheModels) {
    // The model's identity does not come from the file: Other is ignored and T210-300 stays at
    // offset 64 of EQStudio. DisableAll likewise reads 0 after the import, despite the 1 put in on
    // the next line.
    ReplaceInFile(path, "<PrinterID>T210-300", "<PrinterID>Other");
    ReplaceInFile(path, "<DisableAll>0", "<DisableAll>1");
    ReplaceInFile(path, "<TransmitParameter>0", "<TransmitParameter>1");
    ReplaceInFile(path, "<Extended_Codepage>1", "<Extended_Codepage>0");
    ReplaceInFile(path, "<Codepage>0", "<Codepage>16");
    ReplaceInFile(path, "<Ident_Sign>\xA7", "<Ident_Sign>$");
    ReplaceInFile(path, "<EnableUserForm>1", "<EnableUserForm>0");
    ReplaceInFile(path, "<PaperLength>600", "<PaperLength>613");
    GiveUserOwnSettings();
    // The bits 0xF stand for orientation, paper size, length and width. The import hands back 0x3,
    // with the length and width bits cleared, and gives the size as 256, the user-defined paper,
    // while dmPaperLength still receives the 613.
    DEVMODEW publicDm{.dmFields = 0xF};
    ZT_DEVMODE privateDm{};
    ASSERT_TRUE(ImportSettings(printer, path, {&publicDm, &privateDm}));

    EXPECT_EQ(TextAt(PrinterData(printer, L"EQStudio"), 64), L"T210-300");
    EXPECT_EQ(DwordAt(PrinterData(printer, L"DisableAll"), 0), 0u);
    EXPECT_EQ(DwordAt(PrinterData(printer, L"PrinterOptions"), 0), 0x11001111u);
    EXPECT_EQ(DwordAt(PrinterData(printer, L"SuppFeatures"), 0), 0xFFu);
    EXPECT_EQ(DwordAt(PrinterData(printer, L"EQStudio"), 24), 9999u);
    EXPECT_EQ(DwordAt(PrinterData(printer, L"EnableUserForm"), 0), 0u);
    // The literal is split because \0 followed directly by the digit 0 would be read as one octal
    // escape, and the text 0 would vanish. The s suffix keeps the embedded NULs.
    EXPECT_EQ(CharactersFrom(PrinterData(printer, L"TrayFormTable")), L"Label roll\0User defined\0"s + L"0\0\0"s);
    EXPECT_THAT(PerUserDevmode(printer), IsEmpty());
    EXPECT_THAT(UserValue(printer, L"PrinterInterface"), IsEmpty());
    EXPECT_THAT(UserValue(printer, L"EQStudio"), IsEmpty());

    // The caller's private devmode must match the stored one byte for byte, so the dollar sign
    // checked next holds for both.
    EXPECT_TRUE(std::ranges::equal(PrinterData(printer, L"PrivateDevmode"), BytesOf(privateDm)));
    EXPECT_EQ(privateDm.szIdentSign.Get(), L"$");
    EXPECT_EQ(publicDm.dmFields, 0x3u);
    EXPECT_EQ(publicDm.dmPaperSize, 256);
    EXPECT_EQ(publicDm.dmPaperLength, 613);
}

TEST_F(SettingsImport, TheDefaultsRepairAPrinterThatHasLostItsSettings) {
    // Has to be read before the removal, as it is the value that the import must rebuild.
    const Bytes transmission = PrinterData(printer, L"PrinterInterface");
    RemovePrinterData(printer, L"PrivateDevmode");
    RemovePrinterData(printer, L"PrinterInterface");
    DeleteFileW(printer.gpdPath().c_str());
    ASSERT_TRUE(ImportSettings(printer, printer.xmlPath()));
    EXPECT_EQ(PrinterData(printer, L"PrinterInterface"), transmission);
    EXPECT_EQ(WordAt(PrinterData(printer, L"PrivateDevmode"), 1962), 1084) << "the head width, from the description";
    EXPECT_EQ(UserValue(printer, L"EQStudio").size(), 96u);
}

TEST_F(SettingsImport, ATextThatHoldsTheNameOfAnElementHidesNothing) {
    ChangeStored(printer, L"PrinterInterface", [&](Bytes& record) {
        // Offsets 600 and 1120 are the PreSufFilePath and ExternalFilePath texts, 1644 and 2192
        // the SendJobName and Language numbers. The paths contain names of other elements, so a
        // search that stopped at the bare name would read a piece of a path in place of the 1 or
        // the 3.
        PutText(record, 600, folder.Write(L"Language ExternalFilePath.txt", "x"));
        PutText(record, 1120, folder.Write(L"SendJobName.prn", "x"));
        PutDword(record, 1644, 1);
        PutDword(record, 2192, 3);
    });
    const Bytes before = PrinterData(printer, L"PrinterInterface");
    ASSERT_TRUE(ExportSettings(printer, path) && ImportSettings(printer, path));
    EXPECT_EQ(PrinterData(printer, L"PrinterInterface"), before);
}

// Names of one length, each with its NUL.
std::wstring MaterialList(size_t count, size_t length) {
    std::wstring list;
    for (size_t number = 1; number <= count; ++number) {
        // The prefix, such as "Roll 01 ", takes 8 characters, so length must be at least 8 or the
        // subtraction wraps around. With its NUL, a name takes length + 1 characters: 15 names of
        // 99 make 1,500.
        list += Format(L"Roll %02zu ", number) + std::wstring(length - 8, L'x') + L'\0';
    }
    return list;
}

TEST_F(SettingsImport, EveryMaterialListThatAnImportCanStoreComesBack) {
    // MaterialList gives 1,500 characters and the last name 98; the loop and BytesOfTextAndNul add
    // one NUL each. The y put in front below makes it 1,601, and that list is no longer carried.
    const std::wstring longest = MaterialList(15, 99) + std::wstring(97, L'z') + L'\0';  // 1,600 characters stored
    const struct {
        const char* what;
        std::wstring list;
        bool carried;
    } cases[] = {
        {"twelve long names", MaterialList(12, 70), true},
        {"the longest list", longest, true},
        {"a longer one", L'y' + longest, false},
        {"names that hold later ones", L"Roll Material3\0Paper Material2\0Film roll\0Material10\0"s, true},
    };
    ChangeStored(printer, L"PrivateDevmode", [](Bytes& dm) { PutWord(dm, 38, 15); });
    const std::wstring others = L"Other roll\0"s;
    for (const auto& [what, list, carried] : cases) {
        PutPrinterData(printer, L"MaterialName", BytesOfTextAndNul(list + L'\0'), REG_MULTI_SZ);
        ASSERT_TRUE(ExportSettings(printer, path));
        // Another list takes the place of the exported one, so the import has something visible to
        // replace. When the list was too long to carry, the import still succeeds and leaves these
        // names as they are.
        PutPrinterData(printer, L"MaterialName", BytesOfTextAndNul(others + L'\0'), REG_MULTI_SZ);
        ASSERT_TRUE(ImportSettings(printer, path));
        EXPECT_EQ(CharactersFrom(PrinterData(printer, L"MaterialName")), (carried ? list : others) + L"\0\0"s) << what;
    }
}

TEST_F(SettingsImport, AFontNameThatHoldsTheNameOfAnotherSlotsElementHidesNothing) {
    constexpr size_t kOriginalName0 = 1400;
    // Names lie 66 bytes apart and the words of the slots 2 bytes apart, so this is 2364,
    // PrinterFont_5 is at 1362 and ZoomX_6 at 1380.
    constexpr size_t kInstalledName2 = 2232 + 2 * 66;
    constexpr size_t kPrinterFont5 = 1352 + 5 * 2;
    constexpr size_t kZoomX6 = 1368 + 6 * 2;
    ChangeStored(printer, L"PrivateDevmode", [](Bytes& dm) {
        PutText(dm, kOriginalName0, L"Sans PrinterFont_5");
        PutText(dm, kInstalledName2, L"ZoomX_6 Serif");
        PutWord(dm, kPrinterFont5, 7);
        PutWord(dm, kZoomX6, 150);
    });
    ASSERT_TRUE(ExportSettings(printer, path) && ImportSettings(printer, path));
    const Bytes dm = PrinterData(printer, L"PrivateDevmode");
    EXPECT_EQ(TextAt(dm, kOriginalName0), L"Sans PrinterFont_5");
    EXPECT_EQ(TextAt(dm, kInstalledName2), L"ZoomX_6 Serif");
    EXPECT_EQ(WordAt(dm, kPrinterFont5), 7);
    EXPECT_EQ(WordAt(dm, kZoomX6), 150);
}

// A cutter mode among the print parameters, as older files carry it, wins over the cutter's own.
TEST_F(SettingsImport, ACutterModeAmongThePrintParametersHoldsOverTheCuttersOwn) {
    ReplaceInFile(path, "<Print>\r\n",
                  "<Print>\r\n<CutterMode>3</CutterMode>\r\n<CutterIntervall>9</CutterIntervall>\r\n");
    ASSERT_TRUE(ImportSettings(printer, path));
    const Bytes stored = PrinterData(printer, L"PrivateDevmode");
    // In the round-trip lists, 2008 and 2012 are the Cutter item's Mode and Interval, so elements
    // put under Print end in the fields that the Cutter item fills too.
    EXPECT_EQ(DwordAt(stored, 2008), 3u);
    EXPECT_EQ(DwordAt(stored, 2012), 9u);
}

TEST_F(SettingsImport, TheSpoolersDefaultDevmodeFollows) {
    // The sheet is changed after the constructor has exported the file, so the file knows nothing
    // of the 70 typed here.
    SheetDriver sheet = OpenJobSheet();
    sheet.GoToPage(5117);
    sheet.Type(6110, L"70");
    sheet.Ok();
    ReplaceInFile(path, "<Contrast>100", "<Contrast>130");
    ReplaceInFile(path, "<PaperLength>600", "<PaperLength>613");
    ReplaceInFile(path, "<Orientation>1", "<Orientation>2");
    {
        // The redirection ends with this block, so the first import reports the refusal and the
        // second one runs without it.
        const auto denied = REDIRECT_IMPORT(SetPrinterW, [](auto...) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        });
        EXPECT_FALSE(ImportSettings(printer, path));
    }
    ASSERT_TRUE(ImportSettings(printer, path));

    const auto info = GetPrinterInfo8(printer.handle());
    const DEVMODEW& devmode = *(*info)->pDevMode;
    // The driver's private part follows the dmSize bytes of the public devmode and fills the last
    // 3892 bytes; its offset 100 holds the contrast. The view points into info, which must outlive
    // it.
    const ByteView whole(reinterpret_cast<const BYTE*>(&devmode), devmode.dmSize + devmode.dmDriverExtra);
    EXPECT_EQ(WordAt(whole.last(3892), 100), 130);
    // 0xE covers paper size, length and width. The spooler's devmode has all three bits set,
    // unlike the one handed back to a caller.
    EXPECT_EQ(devmode.dmFields & 0xE, 0xEu);
    EXPECT_THAT((std::array{devmode.dmPaperSize, devmode.dmPaperLength, devmode.dmOrientation}),
                testing::ElementsAre(256, 613, 2));
}

TEST(SettingsImportByModel, TheLabelSoftwareKeepsScannerModeAndAlignment) {
    const SheetFixture fixture(L"LUMEN104");
    const ScratchFolder folder;
    const std::wstring path = folder.PathOf(L"settings.xml");
    ChangeStored(fixture.printer, L"PrivateDevmode", [](Bytes& dm) {
        // Offset 52 is the alignment and 2032 the scanner mode. EQStudio must hold them at 60 and
        // 56 after the import.
        PutWord(dm, 52, 2);
        PutDword(dm, 2032, 1);
    });
    ASSERT_TRUE(ExportSettings(fixture.printer, path) && ImportSettings(fixture.printer, path));
    EXPECT_EQ(DwordAt(PrinterData(fixture.printer, L"EQStudio"), 56), 1u);
    EXPECT_EQ(DwordAt(PrinterData(fixture.printer, L"EQStudio"), 60), 2u);
}

TEST(SettingsImportByModel, ABareModelsTransmissionIsResetAndBroughtBack) {
    const SheetFixture fixture(L"NIHIL");
    const ScratchFolder folder;
    const std::wstring path = folder.PathOf(L"settings.xml");
    Bytes changed(2232);
    PutDword(changed, 20, 1);
    PutPrinterData(fixture.printer, L"PrinterInterface", changed);

    // The export must come first, since importing the printer's own XML file sets the record to
    // zeros. After that, the 1 at offset 20 can be brought back from path.
    ASSERT_TRUE(ExportSettings(fixture.printer, path) && ImportSettings(fixture.printer, fixture.printer.xmlPath()));
    EXPECT_EQ(PrinterData(fixture.printer, L"PrinterInterface"), Bytes(2232));
    ASSERT_TRUE(ImportSettings(fixture.printer, path));
    EXPECT_EQ(PrinterData(fixture.printer, L"PrinterInterface"), changed);
}

TEST_F(SettingsImport, AFailedWriteIsReportedAndSparesTheUsersSettings) {
    int reported = 0;
    // The rounds go on until one ends without a failure having happened. The user's settings are
    // put back each time, as a finished import removes them.
    for (int number = 1;; ++number) {
        GiveUserOwnSettings();
        const FailingWrite failure(number);
        const bool done = ImportSettings(printer, path);
        EXPECT_EQ(PerUserDevmode(printer), done ? Bytes() : own) << number;
        EXPECT_EQ(UserValue(printer, L"PrinterInterface"), done ? Bytes() : own) << number;
        if (!failure.happened()) break;
        // A failure that leaves the import successful is not counted here.
        reported += !done;
    }
    EXPECT_EQ(reported, 12) << "every value but EnableUserForm, which is stored already";

    GiveUserOwnSettings();
    const auto kept = REDIRECT_IMPORT(RegDeleteValueW, [](auto...) -> LSTATUS { return ERROR_ACCESS_DENIED; });
    EXPECT_FALSE(ImportSettings(printer, path)) << "the user's devmode would still win";
}

}  // namespace
}  // namespace zt
