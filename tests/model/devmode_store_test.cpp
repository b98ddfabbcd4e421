/*
 * Seeds a simulated printer with stored settings, then reads or saves through the devmode store
 * and checks what comes back. Settings can live in the printer's data, under the user's registry
 * key and in the per-user devmode, and the tests fix which place wins, when a block is rejected
 * and what a save writes where. Blocks are raw bytes changed at fixed offsets, so the tests depend
 * on the record layout: the speed, for instance, is the word at 104 of the private block. Imported
 * system functions are redirected where a failure or an unusual answer is needed.
 */
#include "model/devmode_store.h"

#include <gmock/gmock.h>

#include "model/devmode_dump.h"
#include "platform/spooler.h"
#include "tests/fixtures/devmode_blocks.h"

namespace zt {
namespace {

using testing::IsEmpty;

// The two speeds differ so that the value read back tells which source was used.
constexpr WORD kPrintersSpeed = 80;
constexpr WORD kUsersSpeed = 150;

// Works on its own copy, so calls can be nested and the caller's block stays as it was.
Bytes WithWord(Bytes bytes, size_t offset, WORD value) {
    PutWord(bytes, offset, value);
    return bytes;
}

// Cuts the block short or fills it up with zeros.
Bytes Resized(Bytes bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

// Layout 2.6.2, in which the size management stands at 248.
Bytes OlderBlock(WORD speed, WORD sizeManagement) {
    // The older block ends at 2216 bytes, where the current one has 3892, so fields beyond that
    // are absent rather than zero.
    Bytes block = Resized(PrivateBlock(speed), 2216);
    PutWord(block, 50, 0);
    PutWord(block, 270, 0);
    PutWord(block, 248, sizeManagement);
    // The text at 112 is the mark by which a block is accepted; with its first word zero the block
    // is refused.
    PutText(block, 112, L"QVDRV");
    return block;
}

class DevmodeStore : public testing::Test {
protected:
    // value() throws when no usable block is stored, so a test must seed one before it calls this.
    ZT_DEVMODE Read() const { return ReadDevmodeSettings(printer.handle()).value(); }
    DevmodeFtkn ReadFtkn() const { return ReadDevmodeFtknSettings(printer.handle(), printer.name()); }

    // What a page does on Apply.
    bool Apply(WORD speed) const {
        // The word at 46 of the private block comes back as wPrioritaet, which ExpectApplied looks
        // for.
        Bytes whole = WholeDevmode(WithWord(PrivateBlock(speed), 46, 1));
        // The private block starts 820 bytes into the whole devmode. The reference points into
        // that buffer, so it must not be resized while dm is in use.
        auto& dm = *reinterpret_cast<ZT_DEVMODE*>(&whole[820]);
        BarcodeTables tables{};
        tables.codes1D = RecordFrom<BARCODES_1D>(BytesOf(speed));
        // The chain stops at the first save that fails, so later places may still hold their
        // former values when this returns false.
        return SaveDevmodeSettings(printer.name(), printer.handle(), dm, UserForm::Leave) &&
               SaveUserDevmodeSettings(printer.handle(), *reinterpret_cast<DEVMODEW*>(whole.data()), dm) &&
               SaveBarcodeSettings(printer.name(), printer.handle(), tables);
    }

    // Reads all three records back through the store, not from the raw values, so it holds
    // wherever a save has put them.
    void ExpectApplied(WORD speed) const {
        BarcodeTables tables{};
        EXPECT_EQ(Read().dwSpeed, speed);
        EXPECT_EQ(ReadFtkn().wPrioritaet, 1);
        EXPECT_TRUE(ReadBarcodeSettings(printer.handle(), printer.name(), tables));
        EXPECT_EQ(WordAt(BytesOf(tables.codes1D), 0), speed);
    }

    // The fixture is built anew for each test, so no stored value carries over.
    host::SamplePrinter printer{L"TRELL210"};
};

TEST_F(DevmodeStore, TheUsersDevmodeWinsWhenItIsSound) {
    EXPECT_FALSE(ReadDevmodeSettings(printer.handle()));
    PutPrinterData(printer, L"PrivateDevmode", PrivateBlock(kPrintersSpeed));

    const Bytes users = PrivateBlock(kUsersSpeed);
    // The first three devmodes are sound and give 150; the others must fall back to the printer's
    // 80. Offset 70 is dmDriverExtra, so 0xFFFF there announces more private bytes than the buffer
    // holds, and 3500 bytes end before 820 + 3892 = 4712.
    const std::tuple<const char*, Bytes, WORD> cases[] = {
        {"at the end", WholeDevmode(users), kUsersSpeed},
        {"another block follows", WholeDevmode(Resized(users, 4000), 900), kUsersSpeed},
        {"older layout", WholeDevmode(OlderBlock(kUsersSpeed, 0)), kUsersSpeed},
        {"no mark", WholeDevmode(WithWord(users, 112, 0)), kPrintersSpeed},
        {"no paper", WholeDevmode(WithWord(users, 16, 0)), kPrintersSpeed},
        {"no length", WholeDevmode(WithWord(users, 20, 0)), kPrintersSpeed},
        {"no width", WholeDevmode(WithWord(users, 22, 0)), kPrintersSpeed},
        {"cut short", Resized(WholeDevmode(users), 3500), kPrintersSpeed},
        {"claims too much", WithWord(WholeDevmode(users, 900), 70, 0xFFFF), kPrintersSpeed},
        {"a stump", Bytes(9, 0xFF), kPrintersSpeed},
    };
    for (const auto& [what, devmode, speed] : cases) {
        PutPerUserDevmode(printer, devmode);
        EXPECT_EQ(Read().dwSpeed, speed) << what;
    }
}

// The order matters: 70 is read first to show that kDevModePerUserList is used at all, then 90 in
// kDevModes2List must take precedence over it.
TEST_F(DevmodeStore, TheSecondListIsReadOnlyWithoutTheFirst) {
    PutPerUserDevmode(printer, WholeDevmode(PrivateBlock(70)), kDevModePerUserList);
    EXPECT_EQ(Read().dwSpeed, 70);
    PutPerUserDevmode(printer, WholeDevmode(PrivateBlock(90)), kDevModes2List);
    EXPECT_EQ(Read().dwSpeed, 90);
}

TEST_F(DevmodeStore, ARejectedDevmodeLeavesNothingBehind) {
    // The printer's block ends at 2000 bytes, so it cannot overwrite offset 3336. Were the user's
    // devmode, rejected for its zero width at 22, copied before it is checked, its 7 would remain
    // there.
    PutPrinterData(printer, L"PrivateDevmode", Resized(PrivateBlock(kPrintersSpeed), 2000));
    PutPerUserDevmode(printer, WholeDevmode(WithWord(WithWord(PrivateBlock(kUsersSpeed), 22, 0), 3336, 7)));
    EXPECT_EQ(Read().dwSpeed, kPrintersSpeed);
    EXPECT_EQ(Read().wFontErsatzID_2[0], 0);
}

// Offset 3336 lies past the 2216 bytes of the printer's block. A read that took its length from
// that block would lose the 7.
TEST_F(DevmodeStore, TheUsersDevmodeIsReadWholeThoughThePrintersIsOlder) {
    PutPrinterData(printer, L"PrivateDevmode", OlderBlock(kPrintersSpeed, 0));
    PutPerUserDevmode(printer, WholeDevmode(WithWord(PrivateBlock(kUsersSpeed), 3336, 7)));
    EXPECT_EQ(Read().wFontErsatzID_2[0], 7);
}

// The older block's word at 248 must arrive as wPrioritaet, with wDevmodeAngepasst set to mark the
// conversion.
TEST_F(DevmodeStore, BringsWhatItReadsUpToDate) {
    PutPrinterData(printer, L"PrivateDevmode", OlderBlock(kPrintersSpeed, 2));
    EXPECT_EQ(Read().wPrioritaet, 2);
    EXPECT_EQ(Read().wDevmodeAngepasst, 1);

    PutFile(printer.gpdPath(), "*OEMCustomData: \"104 203\"\n");
    // A zero at 1936 is filled with the 104 from the GPD file, and the 500 at 1976 moves to 2030,
    // leaving zero behind.
    PutPerUserDevmode(printer, WholeDevmode(WithWord(WithWord(PrivateBlock(kUsersSpeed), 1936, 0), 1976, 500)));
    const ZT_DEVMODE dm = Read();
    EXPECT_EQ(DwordAt(BytesOf(dm), 1936), 104u);
    EXPECT_EQ(WordAt(BytesOf(dm), 1976), 0);
    EXPECT_EQ(WordAt(BytesOf(dm), 2030), 500);
}

TEST_F(DevmodeStore, TheUsersKeyCountsOnlyForItsDriverVersion) {
    BarcodeTables tables{};
    // Yields the first word of the short record and of each barcode table: 1 means the printer's
    // data, 2 the user's key.
    const auto firstWords = [&] {
        EXPECT_TRUE(ReadBarcodeSettings(printer.handle(), printer.name(), tables));
        return std::array{ReadFtkn().wPrioritaet, WordAt(BytesOf(tables.codes1D), 0),
                          WordAt(BytesOf(tables.codes2D), 0)};
    };
    // The table for 2D codes alone is not enough for a successful read.
    PutPrinterData(printer, L"BarCodes2D", Bytes{1});
    EXPECT_FALSE(ReadBarcodeSettings(printer.handle(), printer.name(), tables));
    // The printer's values are a single byte and the user's are 5000 bytes, so both too little and
    // too much data must fit the records. BarCodes2D gets no user value and therefore stays at 1
    // to the end.
    for (const wchar_t* name : {L"DevmodeFtkn", L"BarCodes1D"}) {
        PutPrinterData(printer, name, Bytes{1});
        PutUserValue(printer, name, Resized({2}, 5000));
    }

    PutUserText(printer, L"DriverVersion", L"2.5");
    EXPECT_THAT(firstWords(), testing::ElementsAre(1, 1, 1));
    PutUserText(printer, L"DriverVersion", L"2.6");
    EXPECT_THAT(firstWords(), testing::ElementsAre(2, 2, 1));
}

// With nothing to derive from, the record is all zeros and must not be stored. Once a devmode
// exists, the derived record is also written under the user's key.
TEST_F(DevmodeStore, AMissingShortRecordIsDerivedAndKept) {
    EXPECT_THAT(BytesOf(ReadFtkn()), testing::Each(0));
    EXPECT_THAT(UserValue(printer, L"DevmodeFtkn"), IsEmpty());

    PutPrinterData(printer, L"PrivateDevmode", OlderBlock(kPrintersSpeed, 2));
    EXPECT_EQ(ReadFtkn().wPrioritaet, 2);
    EXPECT_EQ(UserValue(printer, L"DevmodeFtkn"),
              Resized({2, 0, 0, 0, 0, 0, 0, 0, 0x5E, 0x11, 0x02, 0x00, 0x00, 0x01}, 24));
}

TEST_F(DevmodeStore, SavingFillsBothPlacesAndStampsTheUsersKey) {
    auto dm = RecordFrom<ZT_DEVMODE>(WithWord(PrivateBlock(kUsersSpeed), 42, 1));
    dm.dwFlags = 0x8000000;
    // EnableUserForm must be checked before the next save, because UserForm::Store is what writes
    // it.
    EXPECT_TRUE(SaveDevmodeSettings(printer.name(), printer.handle(), dm, UserForm::Leave));
    EXPECT_THAT(PrinterData(printer, L"EnableUserForm"), IsEmpty());
    // With a null handle the name alone must suffice to reach the printer's data as well as the
    // user's key.
    EXPECT_TRUE(SaveDevmodeSettings(printer.name(), nullptr, dm, UserForm::Store));
    EXPECT_TRUE(SaveBarcodeSettings(printer.name(), nullptr, {}));

    const std::pair<const wchar_t*, size_t> values[] = {{L"PrivateDevmode", 3892},
                                                        {L"DevmodeFtkn", 24},
                                                        {L"EnableUserForm", 4},
                                                        {L"BarCodes1D", 824},
                                                        {L"BarCodes2D", 300}};
    for (const auto& [name, size] : values) {
        EXPECT_EQ(PrinterData(printer, name).size(), size) << name;
        EXPECT_EQ(UserValue(printer, name), PrinterData(printer, name)) << name;
    }
    EXPECT_EQ(WordAt(PrinterData(printer, L"PrivateDevmode"), 104), kUsersSpeed);
    // The word at 42 went in as 1 and must be stored as 0, so this setting does not outlive the
    // save.
    EXPECT_EQ(WordAt(PrinterData(printer, L"PrivateDevmode"), 42), 0);
    EXPECT_EQ(TextAt(UserValue(printer, L"DriverVersion")), L"2.6.3.1");
    EXPECT_EQ(TextAt(UserValue(printer, L"DriverDate")), L"15.08.2019");
}

// The name leads to the user's key, so an empty one leaves only the printer's data. When that
// cannot be written either, for a plain user or a null handle, the save has nowhere to go and must
// report failure.
TEST_F(DevmodeStore, WithoutANameOnlyPrinterDataIsWritten) {
    auto dm = RecordFrom<ZT_DEVMODE>(PrivateBlock(kPrintersSpeed));
    const auto results = [&](HANDLE hPrinter) {
        return std::pair{SaveDevmodeSettings(L"", hPrinter, dm, UserForm::Leave),
                         SaveBarcodeSettings(L"", hPrinter, {})};
    };
    EXPECT_EQ(results(printer.handle()), std::pair(true, true));
    EXPECT_EQ(Read().dwSpeed, kPrintersSpeed);
    EXPECT_THAT(UserValue(printer, L"PrivateDevmode"), IsEmpty());

    printer.access().plainUser = true;
    EXPECT_EQ(results(printer.handle()), std::pair(false, false));
    EXPECT_EQ(results(nullptr), std::pair(false, false));
}

// Refused printer data does not make the save fail as long as the user's key takes the values; the
// printer's block stays byte for byte the same.
TEST_F(DevmodeStore, APlainUserKeepsSettingsOfTheirOwn) {
    PutPrinterData(printer, L"PrivateDevmode", PrivateBlock(kPrintersSpeed));
    printer.access().plainUser = true;
    EXPECT_TRUE(Apply(kUsersSpeed));
    ExpectApplied(kUsersSpeed);
    EXPECT_EQ(WordAt(UserValue(printer, L"PrivateDevmode"), 104), kUsersSpeed);
    EXPECT_EQ(PrinterData(printer, L"PrivateDevmode"), PrivateBlock(kPrintersSpeed));
}

TEST_F(DevmodeStore, WhicheverWriteFailsSuccessMeansTheChangeIsReadBack) {
    int failing = 0;
    int writes = 0;
    // Both redirections count through the same captured variables, so failing is a position in the
    // joint sequence of registry and spooler writes.
    const auto fail = [&](auto previous, auto... arguments) {
        return ++writes == failing ? ERROR_DISK_FULL : previous(arguments...);
    };
    const auto registry = REDIRECT_IMPORT(RegSetValueExW, fail);
    const auto spooler = REDIRECT_IMPORT(SetPrinterDataW, fail);

    int refused = 0;
    for (failing = 1; failing <= 10; ++failing) {
        SCOPED_TRACE(failing);
        // Without the stamp of the round before, the user's key does not count until this round
        // has written it again.
        RemoveUserValue(printer, L"DriverVersion");
        writes = 0;
        // Each round saves its own speed, 101 to 110, so a value left from an earlier round cannot
        // pass for the new one.
        if (Apply(100 + failing)) {
            ExpectApplied(100 + failing);
        } else {
            ++refused;
        }
    }
    // Guards against a test that proves nothing: at least one failed write must have reached the
    // caller.
    EXPECT_GT(refused, 0);
}

TEST_F(DevmodeStore, TheDefaultDevmodeNamesThePaperUnlessTheApplicationChoosesAForm) {
    // The fields start as 0x13. Paper 9 with 0 or 4 clears orientation and paper size, leaving
    // 0x10; a 3, or the user-defined paper 256, sets length and width as well, giving 0x1F.
    const std::tuple<WORD, WORD, DWORD> cases[] = {{9, 0, 0x10}, {9, 4, 0x10}, {9, 3, 0x1F}, {256, 0, 0x1F}};
    for (const auto& [paper, sizeManagement, fields] : cases) {
        DEVMODEW publicDm{.dmSize = sizeof publicDm, .dmFields = 0x13};
        const ZT_DEVMODE dm{.ShortDevmode = {.dmPaperSize = paper}, .wPrioritaet = sizeManagement};
        EXPECT_TRUE(SaveUserDevmodeSettings(printer.handle(), publicDm, dm));
        EXPECT_EQ(DwordAt(PerUserDevmode(printer), 72), fields);
    }

    // Level 8 sets the default for all users and level 9 the user's own; success with the first
    // alone must not count.
    const auto onlyGlobal =
        REDIRECT_IMPORT(SetPrinterW, [](auto, HANDLE, DWORD level, auto...) -> BOOL { return level == 8; });
    DEVMODEW publicDm{};
    EXPECT_FALSE(SaveUserDevmodeSettings(printer.handle(), publicDm, {}));
}

// A connection's printer data belongs to the server, so nothing is written there and a save
// without a name fails even with a valid handle.
TEST(DevmodeStoreOfAConnection, WritesUnderTheUsersKeyOnly) {
    const host::SamplePrinter printer(L"NIHIL", {.connection = true});
    auto dm = RecordFrom<ZT_DEVMODE>(WithWord(PrivateBlock(kUsersSpeed), 46, 3));
    EXPECT_FALSE(SaveDevmodeSettings(L"", printer.handle(), dm, UserForm::Leave));
    EXPECT_TRUE(SaveDevmodeSettings(printer.name(), printer.handle(), dm, UserForm::Leave));
    EXPECT_TRUE(SaveBarcodeSettings(printer.name(), printer.handle(), {}));
    for (const wchar_t* name : {L"PrivateDevmode", L"DevmodeFtkn", L"BarCodes1D", L"BarCodes2D"}) {
        EXPECT_THAT(PrinterData(printer, name), IsEmpty()) << name;
    }

    BarcodeTables tables{};
    EXPECT_TRUE(ReadBarcodeSettings(printer.handle(), printer.name(), tables));
    EXPECT_EQ(ReadDevmodeFtknSettings(printer.handle(), printer.name()).wPrioritaet, 3);
}

TEST(DevmodeStoreOfAConnection, ARedirectedNameLeadsToTheServersPrinter) {
    const host::SamplePrinter printer(L"NIHIL");
    std::wstring name = LR"(\\CSR|srv\{1234})";
    // The replaced name points into the local string, which is declared first and so outlives the
    // redirection. Only a successful level 2 call is altered, since a call that merely asks for
    // the size has no filled structure.
    const auto renamed =
        REDIRECT_IMPORT(GetPrinterW, [&](auto previous, HANDLE handle, DWORD level, BYTE* info, auto... sizes) {
            const BOOL succeeded = previous(handle, level, info, sizes...);
            if (succeeded && level == 2) reinterpret_cast<PRINTER_INFO_2W*>(info)->pPrinterName = name.data();
            return succeeded;
        });
    // The redirected name alone is not enough. Once printerName is stored, the server after the
    // bar and that name make up the result.
    EXPECT_EQ(GetRealPrinterName(printer.handle()), L"");
    WritePrinterData(printer.handle(), L"DsSpooler", L"printerName", REG_SZ, BytesOfTextAndNul(L"Lbl"));
    EXPECT_EQ(GetRealPrinterName(printer.handle()), LR"(\\srv\Lbl)");
}

// A size of 3891 at offset 0, one less than the full 3892 bytes, is enough for refusal, as is a
// zero word at 4.
TEST(DevmodeDump, RefusesABlockThatIsNotOurs) {
    EXPECT_TRUE(Dump(RecordFrom<ZT_DEVMODE>(PrivateBlock(1))));
    EXPECT_FALSE(Dump(RecordFrom<ZT_DEVMODE>(WithWord(PrivateBlock(1), 0, 3891))));
    EXPECT_FALSE(Dump(RecordFrom<ZT_DEVMODE>(WithWord(PrivateBlock(1), 4, 0))));
}

}  // namespace
}  // namespace zt
