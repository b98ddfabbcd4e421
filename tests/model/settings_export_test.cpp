/*
 * Exports a sample printer's stored settings to an XML file and checks the text down to its bytes,
 * mixed line ends included. The fixture first puts a file with other content at the target, so a
 * success has to replace it and a failure has to leave it alone. The tests change or remove stored
 * records, run the export and then search the file.
 */
#include "tests/fixtures/settings_file.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using testing::HasSubstr;
using testing::Not;

class SettingsExport : public testing::Test {
protected:
    std::string Exported(const host::SamplePrinter& printer) const {
        EXPECT_TRUE(ExportSettings(printer, path));
        return FileContent(path);
    }

    ScratchFolder folder;
    // Made from folder, which therefore has to be declared first.
    std::wstring path = folder.Write(L"settings.xml", "older");
};

TEST_F(SettingsExport, WritesTheLayoutByteForByte) {
    const SheetFixture fixture(L"SPIND2-2Ink");
    Bytes dm = PrinterData(fixture.printer, L"PrivateDevmode");
    // Raw words show how numbers are read: 0xFFFB as a signed word is -5, while 0xFFFF as an
    // unsigned one is 65535.
    PutWord(dm, 20, 0xFFFB);
    PutWord(dm, 280, 0xFFFF);
    // ISO-8859-1 has a byte for ä, 0xE4, but none for €, which is written as a question mark.
    PutText(dm, 860, L"ä€");
    PutPrinterData(fixture.printer, L"PrivateDevmode", dm);
    const std::string file = Exported(fixture.printer);

    EXPECT_THAT(file, testing::StartsWith(
                          "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\r\n"
                          "<XSDTRVConfig xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\r\n"
                          "\t<Printer>\r\n\t\t<DeviceName>SPIND2-2Ink</DeviceName>\r\n\t\t<Version>2.6.3</Version>\r\n"
                          "\t\t\t<HeadWidthByte>160</HeadWidthByte>\r\n"));
    EXPECT_THAT(file, testing::EndsWith(
                          "<Max>20</Max>\r\n\t\t</SupportedTTF>\r\n\t</Fonts>\r\r\n\r\n\r\r\n</XSDTRVConfig>\r\n"));
    size_t position = 0;
    for (const char* part : {
             "<ForceColor>0</ForceColor>\r\n\t</Printer>\r\r\n\r\n\t<!--  Geraeteeigenschaften, soweit vorhanden  "
             "-->\r\n",
             "\t<Features>\r\n\t\t<Interface>\t\t\t<!-- 0x000001ff -->\r\n\t\t\t<Compression>1</Compression>\r\n",
             "\t\t</Print>\r\r\n",
             "\t\t</Shiftoptim>\r\r\n\t</Features>\r\r\n\t<!-- Dialog: Geraeteausstattung -->\r\n",
             "\t\t<iType>\r\n\t\t\t<Mode>2</Mode>\r\n",
             "\t\t<Spindra>\r\n\t\t\t<Type>0</Type>\r\n\t\t</Spindra>\r\r\n\t</"
             "DeviceOptions>\r\r\n\r\n\t<MountedOptions>",
             "<RCorrection>-1</RCorrection>",
             "\t\t</Shiftopt>\r\n",
             "<Scaling>65535</Scaling>",
             "</DrvMultirow>\r\n\t\t</Layout>\r\r\n",
             "<PaperLength>-5</PaperLength>",
             "<Masking>-1</Masking>",
             "\t<Printjob>\r\n\t\t<Mode>0</Mode>\r\n",
             "\t\t</Print>\r\n\t</PrintParameter>\r\r\n\r\n\t<!-- Dialog: Farbdruck -->\r\n",
             "</Installed_Name_7>\r\n\r\n\t\t</Unicode>\r\r\n",
             "<UserString>\xE4?</UserString>",
             "<Ident_Sign>\xA7</Ident_Sign>",
             "\t\t</FontDlg>\r\n\r\n\t\t<SupportedTTF>\r\n",
         }) {
        // The search goes on from the last hit, so the parts must occur in this order. A miss ends
        // the test, as later searches would start from npos and fail too.
        position = file.find(part, position);
        ASSERT_NE(position, std::string::npos) << part;
    }
}

TEST_F(SettingsExport, LeavesOutWhatIsNotStored) {
    const SheetFixture fixture(L"NIHIL");
    // Both places are cleared, since a user's copy left behind would still count as stored.
    for (const wchar_t* name : {L"Model", L"EQStudio", L"BarCodes1D", L"BarCodes2D"}) {
        RemovePrinterData(fixture.printer, name);
        RemoveUserValue(fixture.printer, name);
    }
    const std::string file = Exported(fixture.printer);
    // The enclosing element stays although it is empty, and the file as a whole still passes as a
    // settings file.
    EXPECT_THAT(file, HasSubstr("\t<Features>\r\n\t</Features>"));
    for (const char* name :
         {"DeviceName", "PrinterID", "Code39", "Barcode_2D", "ColorPrint", "PrintQuality", "Corvex"}) {
        EXPECT_THAT(file, Not(HasSubstr(name)));
    }
    EXPECT_TRUE(IsUsableSettingsFile(XmlFile(file)));
}

TEST_F(SettingsExport, AFailureLeavesTheFileAsItWas) {
    const SheetFixture fixture;
    EXPECT_FALSE(ExportSettings(fixture.printer, folder.PathOf(L"missing\\settings.xml")));
    {
        // This redirection ends with the braces, so the last failure below comes from the missing
        // devmode and not from a full disk.
        const auto full = REDIRECT_IMPORT(WriteFile, [](auto...) {
            SetLastError(ERROR_DISK_FULL);
            return FALSE;
        });
        EXPECT_FALSE(ExportSettings(fixture.printer, path));
    }
    RemovePrinterData(fixture.printer, L"PrivateDevmode");
    EXPECT_FALSE(ExportSettings(fixture.printer, path));
    EXPECT_EQ(FileContent(path), "older");
}

}  // namespace
}  // namespace zt
