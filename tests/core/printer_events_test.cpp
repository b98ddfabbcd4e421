/*
 * Checks what the plug-in's printer events leave behind in the printer's data and in the user's
 * key. One table holds the expected installation of the sample models, and further tests edit the
 * XML description, let writes fail, or use connections, temporary printers and driver upgrades.
 * The records are read back as raw bytes at fixed offsets, so the tests also pin the stored
 * layout. Messages go to a scripted user, which lets a test count what would have been shown.
 */
#include "support/text.h"
#include "tests/fixtures/failing_write.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Gathers the values at scattered offsets, in the order given, so that one comparison covers a
// whole record.
std::vector<DWORD> Dwords(const Bytes& bytes, std::initializer_list<size_t> offsets) {
    std::vector<DWORD> values;
    for (const size_t offset : offsets) {
        values.push_back(DwordAt(bytes, offset));
    }
    return values;
}

// What one model's installation has to store. The vectors are compared element by element with the
// offsets listed in the two Expect functions, so their order must match those lists.
struct Installation {
    std::wstring model;
    std::array<DWORD, 12> features;
    DWORD docFeatures;
    std::vector<DWORD> equipment;  // dwAusstattung, dwAusstattungKRM
    std::vector<DWORD> head;       // bytes, width, dpi, and the option bits of "EQStudio"
    std::wstring printerId;
    DWORD labelType;
    std::vector<DWORD> devices;  // dispenser offset, cut width, no-reads, blow time, i-type mode, c-type mode, enable
};

// One row per sample model. Features that a row leaves out are 0, and a 0 in the first, third or
// eleventh place means that the record belonging to it must not be stored.
const Installation kInstallations[] = {
    {L"CRXNLP", {0x3FF, 0x5F}, 0x40001401, {0, 0}, {160, 10840, 300, 0}, L"CRXNLP", 1, {0, 0, 0, 0, 0, 0, 17}},
    {L"FZ2104",
     {0x1FF, 0x5F, 0x8F, 0x3F, 0x1F, 1},
     0x1A110E,
     {0x11101, 0},
     {104, 10410, 203, 0x7},
     L"FZ2104",
     0,
     {110, 1200, 1, 0, 0, 0, 0}},
    {L"KRM4",
     {0x1FF, 0x5F, 0x103, 0, 0, 0, 0x3F9},
     0x2115E,
     {0, 0x1100},
     {320, 10840, 600, 0x80},
     L"KRM4-600",
     1,
     {0, 0, 0, 0, 2, 0, 0}},
    {L"LUMEN104",
     {0x1FF, 0x7F, 0x1FF, 0x3F, 0x3F, 3},
     0x115E,
     {0x111111, 0},
     {104, 10410, 203, 0x7},
     L"L104-203",
     0,
     {110, 1200, 1, 0, 0, 0, 0}},
    {L"NIHIL", {}, 0x100, {0, 0}, {160, 10840, 300, 0}, L"", 0, {0, 0, 0, 0, 0, 0, 0}},
    {L"SPIND2-2Ink",
     {0x1FF, 0x5F, 0x103, 0, 0, 0, 0x3F9, 0, 0x1F, 0, 0x3F},
     0x6195F,
     {0, 0x111},
     {160, 10840, 300, 0x3A0},
     L"S2-2INK",
     1,
     {0, 0, 0, 0, 2, 5, 0}},
    {L"TRELL210",
     {0x1FF, 0x5F, 0x8F, 0x3F, 0x1F, 0, 0, 0, 0, 1},
     0x2115E,
     {0x11001111, 0},
     {160, 10840, 300, 0xD},
     L"T210-300",
     0,
     {110, 1200, 0, 100, 0, 0, 0}},
};

void ExpectPrinterRecords(const host::SamplePrinter& printer, const Installation& expected) {
    // The size is in bytes and includes the terminator: "KRM4" takes 2 * 4 + 2 = 10.
    EXPECT_EQ(PrinterData(printer, L"DriverName").size(), 2 * expected.model.size() + 2);
    EXPECT_EQ(TextAt(PrinterData(printer, L"DriverName")), expected.model);
    EXPECT_THAT(PrinterData(printer, L"SuppFeatures"), testing::ElementsAreArray(BytesOf(expected.features)));
    // Where the feature word is 0 the value has to be absent or empty, as for "NIHIL", which has
    // none of the three records.
    EXPECT_EQ(PrinterData(printer, L"PrinterInterface").size(), expected.features[0] ? 2232u : 0u);
    EXPECT_EQ(PrinterData(printer, L"PhotocellParam").size(), expected.features[2] ? 24u : 0u);
    EXPECT_EQ(PrinterData(printer, L"ShiftOptimParam").size(), expected.features[10] ? 28u : 0u);
    EXPECT_EQ(Dwords(PrinterData(printer, L"PrinterOptions"), {0, 4}), expected.equipment);

    const Bytes studio = PrinterData(printer, L"EQStudio");
    EXPECT_EQ(studio.size(), 96u);
    EXPECT_EQ(Dwords(studio, {4, 8, 12, 52}), expected.head);
    EXPECT_THAT(Dwords(studio, {16, 20, 24, 48}), ElementsAre(1, 23, 0, 1));
    EXPECT_EQ(TextAt(studio, 28), L"2.6.3.1");
    EXPECT_EQ(TextAt(studio, 64), expected.printerId);
    // The same 96 bytes have to be in the user's key as well.
    EXPECT_EQ(UserValue(printer, L"EQStudio"), studio);
}

void ExpectJobSettings(const host::SamplePrinter& printer, const Installation& expected) {
    const Bytes dm = PrinterData(printer, L"PrivateDevmode");
    ASSERT_EQ(dm.size(), 3892u);
    EXPECT_THAT(Dwords(dm, {0, 4, 8, 12, 16}), ElementsAre(3892, 0x4D445651, 0x6302, 0x8000000, 117));
    // The value at 1952 repeats bit 0x1000 of the document features as 0 or 1: 0x2115E gives 1,
    // and the 0x100 of "NIHIL" gives 0.
    EXPECT_THAT(
        Dwords(dm, {28, 1936, 1952, 1956}),
        ElementsAre(expected.labelType, expected.head[0], (expected.docFeatures & 0x1000) != 0, expected.docFeatures));
    EXPECT_EQ(Dwords(dm, {2004, 2024, 2040, 2092, 2140, 2160, 2200}), expected.devices);
    EXPECT_EQ(TextAt(dm, 112), L"QV263");
    EXPECT_EQ(WordAt(dm, 270), 0x9999);
    // The form 117 is stored twice, at 16 in the private block and at 12 in "DevmodeFtkn", and
    // both have to agree.
    EXPECT_EQ(WordAt(PrinterData(printer, L"DevmodeFtkn"), 12), 117);
    EXPECT_EQ(TextAt(PrinterData(printer, L"BarCodes1D"), 808), L"1DCodes");
    EXPECT_EQ(DwordAt(PrinterData(printer, L"BarCodes2D"), 220), 0xFFFFFFFF);
    // An installation writes the printer's defaults and must not leave a private devmode for the
    // installing user.
    EXPECT_THAT(UserValue(printer, L"PrivateDevmode"), IsEmpty());
}

TEST(PrinterEvents, InstallingSetsEachSampleModelUp) {
    // A sample model that is added without a row in the table fails here instead of going
    // untested.
    EXPECT_EQ(host::SampleModels().size(), std::size(kInstallations));
    for (const Installation& expected : kInstallations) {
        SCOPED_TRACE(Narrow(expected.model));
        const SheetFixture fixture(expected.model);
        ExpectPrinterRecords(fixture.printer, expected);
        ExpectJobSettings(fixture.printer, expected);
        EXPECT_THAT(fixture.user.messages, IsEmpty());
    }
}

TEST(PrinterEvents, InstallingFollowsTheDescription) {
    const host::SamplePrinter printer(L"TRELL210");
    // The description is edited before the installation, which is when it is read. Replacing the
    // help button entry also takes it away, hence the four zero bytes expected below.
    ReplaceInFile(printer.xmlPath(), "<ShowHelpButton>1</ShowHelpButton>",
                  "<DisableAll>1</DisableAll>\n<ForceColor>1</ForceColor>");
    ReplaceInFile(printer.xmlPath(), "<PaperSize>117</PaperSize>", "");
    ReplaceInFile(printer.xmlPath(), "<PaperLength>600", "<PaperLength>613");
    ReplaceInFile(
        printer.xmlPath(), "<Features>",
        "<DataTransmission>\n<Protocol>\n<Compression>0</Compression>\n<SohEtb>2</SohEtb>\n<OwnSoh>200</OwnSoh>\n"
        "<OwnEtb>33</OwnEtb>\n</Protocol>\n</DataTransmission>\n<Features>");
    // The values are read back under the plain printer name, so the server in front and the text
    // from the comma on must not count as part of it.
    EXPECT_EQ(host::Plugin().Install(L"\\\\srv\\" + printer.name() + L",winspool"), S_OK);

    EXPECT_EQ(PrinterData(printer, L"ShowHelpButton"), Bytes(4));
    EXPECT_EQ(DwordAt(PrinterData(printer, L"DisableAll"), 0), 1u);
    EXPECT_EQ(DwordAt(PrinterData(printer, L"VectorFontMax"), 0), 20u);
    EXPECT_THAT(Dwords(PrinterData(printer, L"PrinterInterface"), {0, 4, 20, 44, 48, 72, 2224}),
                ElementsAre(1, 1, 2, 1, 50, 4, 1));
    // The 200 given as OwnSoh is stored as a sign-extended byte: 0xC8 becomes 0xFFFFFFC8. The 33
    // stays as it is. An unedited description gives 1 and 23 in these two places.
    EXPECT_THAT(Dwords(PrinterData(printer, L"EQStudio"), {16, 20, 48}), ElementsAre(0xFFFFFFC8, 33, 1));
    EXPECT_EQ(WordAt(PrinterData(printer, L"PrivateDevmode"), 166), 1);
    // The s suffix keeps the embedded zeros, at which a plain literal would end.
    EXPECT_EQ(CharactersFrom(PrinterData(printer, L"MaterialName")), L"Coated paper\0Polyester film\0Cardboard\0\0\0"s);
    EXPECT_EQ(CharactersFrom(PrinterData(printer, L"FormName")), L"User defined\0"s);
    // Split in two because "\0" followed directly by the digit 0 would be read as a single octal
    // escape.
    EXPECT_EQ(CharactersFrom(PrinterData(printer, L"TrayFormTable")), L"Etikettenrolle\0User defined\0"s + L"0\0\0"s);
}

TEST(PrinterEvents, AValueThatWasStoredNowhereIsShownOnce) {
    host::ScriptedUser user;
    const host::SamplePrinter printer(L"TRELL210");
    const host::Plugin plugin;
    int unreported = 0;
    // Lets the first write fail, then the second, and so on, with a full installation each time.
    // The loop ends once the chosen number is higher than the count of writes, so it needs no
    // fixed limit.
    for (int number = 1;; ++number) {
        user.messages.clear();
        const FailingWrite failure(number);
        EXPECT_EQ(plugin.Install(printer), S_OK);
        if (!failure.happened()) break;
        EXPECT_LE(user.messages.size(), 1u) << number;
        unreported += user.messages.empty();
    }
    // Two values with two places each make four single failures that leave the other copy in
    // place, and these four show no message.
    EXPECT_EQ(unreported, 4) << "EQStudio and EnableUserForm each go to two places";

    // Now all writes of printer data fail. The user must still see just two messages, the first
    // refusal with its error 5 and the closing one, not one for each value.
    const auto denied = REDIRECT_IMPORT(SetPrinterDataW, [](auto...) -> DWORD { return ERROR_ACCESS_DENIED; });
    plugin.Install(printer);
    ASSERT_EQ(user.messages.size(), 2u);
    EXPECT_EQ(user.messages[0].text, L"Registry Access Denied - SetPrinterData(REG_KEY_FEATURES) 0x5 ");
    EXPECT_EQ(user.messages[1].text, L"Driver installation ERROR in function SetupPrinterParam()");
    EXPECT_EQ(user.messages[1].caption, L"PrinterEvent()");
}

TEST(PrinterEvents, AConnectionLeavesTheServersSettingsAlone) {
    const host::ScriptedUser user;
    const host::SamplePrinter printer(L"TRELL210", {.connection = true});
    const host::Plugin plugin;
    // The entry point takes a writable pointer, so the name needs a buffer of its own.
    std::wstring name = printer.name();
    EXPECT_EQ(plugin->PrinterEvent(name.data(), PRINTER_EVENT_ADD_CONNECTION, 0, 0), S_OK);
    // A connection gets the user's copy of the record, while the values that belong to the
    // server's printer stay unwritten.
    EXPECT_EQ(UserValue(printer, L"EQStudio").size(), 96u);
    for (const wchar_t* value : {L"EQStudio", L"PrivateDevmode", L"PrinterInterface", L"PrinterOptions", L"FormName"}) {
        EXPECT_THAT(PrinterData(printer, value), IsEmpty()) << value;
    }
    EXPECT_THAT(user.messages, IsEmpty());

    EXPECT_EQ(plugin->PrinterEvent(name.data(), PRINTER_EVENT_DELETE_CONNECTION, 0, 0), S_OK);
    // Deleting the connection removes the user's copy again.
    EXPECT_THAT(UserValue(printer, L"EQStudio"), IsEmpty());
}

TEST(PrinterEvents, RemovingAConnectionSparesALocalPrinterOfTheSameName) {
    const host::SamplePrinter printer(L"NIHIL");
    const host::Plugin plugin;
    const Bytes own{1, 2, 3};
    PutUserValue(printer, L"PrivateDevmode", own);
    PutPerUserDevmode(printer, own);
    // The last part of this name equals the local printer's. Clean-up that went by that part alone
    // would delete the local printer's two user records.
    std::wstring connection = LR"(\\elsewhere\)" + printer.name();
    EXPECT_EQ(plugin->PrinterEvent(connection.data(), PRINTER_EVENT_DELETE_CONNECTION, 0, 0), S_OK);
    EXPECT_EQ(UserValue(printer, L"PrivateDevmode"), own);
    EXPECT_EQ(PerUserDevmode(printer), own);
}

TEST(PrinterEvents, OtherEventsAndTemporaryPrintersChangeNothing) {
    // The braces around the name mark the printer as temporary. The process id keeps the names of
    // parallel runs apart.
    const host::SamplePrinter printer(L"NIHIL", {.name = Format(L"{%lu}", GetCurrentProcessId())});
    const host::Plugin plugin;
    std::wstring name = printer.name();
    for (int event = 0; event <= 7; ++event) {
        // Events 1 to 6 are accepted and 0 and 7 on either side refused. The answer is the same
        // for a null name.
        const HRESULT expected = event >= 1 && event <= 6 ? S_OK : E_FAIL;
        EXPECT_EQ(plugin->PrinterEvent(name.data(), event, 0, 0), expected) << event;
        EXPECT_EQ(plugin->PrinterEvent(nullptr, event, 0, 0), expected) << event;
    }
    EXPECT_THAT(PrinterData(printer, L"SuppFeatures"), IsEmpty());
}

TEST(PrinterEvents, AnUpgradeSetsUpPrintersThatAreNamedAfterTheDriver) {
    const host::SamplePrinter printer(L"TRELL210");
    const host::Plugin plugin;
    const auto upgrade = [&](DWORD level, std::wstring printerName, std::wstring driverName) {
        // The strings are passed by value because the structure wants writable pointers; they live
        // until the call returns.
        DRIVER_UPGRADE_INFO_2 info{.pPrinterName = printerName.data(), .pName = driverName.data()};
        return plugin->UpgradePrinter(level, reinterpret_cast<BYTE*>(&info));
    };
    // Level 1 is accepted without effect and level 3 refused. A driver name that does not occur in
    // the printer's name also succeeds without doing anything.
    EXPECT_EQ(upgrade(1, printer.name(), printer.name()), S_OK);
    EXPECT_EQ(upgrade(3, printer.name(), printer.name()), E_FAIL);
    EXPECT_EQ(upgrade(2, printer.name(), L"Another driver"), S_OK);
    // "such" does occur in this printer name, so the upgrade goes ahead and fails on a printer
    // that does not exist.
    EXPECT_EQ(upgrade(2, L"No such printer", L"such"), E_FAIL);
    // Checked before the last upgrade, to show that none of the four calls above set the printer
    // up.
    EXPECT_THAT(PrinterData(printer, L"PrivateDevmode"), IsEmpty());

    // The driver name lacks the first character of the printer's name, so it is enough that the
    // one contains the other; they need not be equal.
    EXPECT_EQ(upgrade(2, printer.name(), printer.name().substr(1)), S_OK);
    EXPECT_EQ(PrinterData(printer, L"PrivateDevmode").size(), 3892u);
}

}  // namespace
}  // namespace zt
