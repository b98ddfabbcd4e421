/*
 * Checks how settings are read, written and removed in two places: the printer data reached
 * through the printer handle, and the user's values found by the printer's name. Reading prefers
 * the user's value, writing goes to each place that is open to the caller, and removal clears the
 * user's side. The tests fill and inspect both places directly, so the functions are measured
 * against the raw contents.
 */
#include "model/settings_store.h"

#include <gmock/gmock.h>

#include "records/printer_records.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using testing::IsEmpty;

const Bytes kShort{1, 2};
// Differs from kShort in length and content, so a result shows which place it came from.
const Bytes kLong{3, 4, 5, 6, 7, 8};

TEST(SettingsStore, TheUsersValueWinsOverPrinterData) {
    const host::SamplePrinter printer(L"NIHIL");
    EXPECT_EQ(GetRegistryBuffer_New(printer.name(), L"Value", printer.handle()), std::nullopt);
    PutPrinterData(printer, L"Value", kLong);
    EXPECT_EQ(GetRegistryBuffer_New(printer.name(), L"Value", printer.handle()), kLong);
    PutUserValue(printer, L"Value", kShort);
    EXPECT_EQ(GetRegistryBuffer_New(printer.name(), L"Value", printer.handle()), kShort);
    // Without a name the user's value is not found, although it is still there, and the printer
    // data answers.
    EXPECT_EQ(GetRegistryBuffer_New(L"", L"Value", printer.handle()), kLong);
}

TEST(SettingsStore, ValuesOfTheWrongSizeStillMakeASoundRecord) {
    const host::SamplePrinter printer(L"NIHIL");
    const auto read = [&](const Bytes& stored) {
        PutPrinterData(printer, L"EQStudio", stored);
        const auto record = ReadStoredRecord<ETIQUOR_PARAM>(printer.name(), L"EQStudio", printer.handle()).value();
        return Bytes(BytesOf(record).begin(), BytesOf(record).end());
    };
    Bytes extended = kLong;
    // The six stored bytes become the start of the record, and the other 90 are zero.
    extended.resize(96);
    EXPECT_EQ(read(kLong), extended);

    // No character here is zero, so a text would run on past its field unless its last character
    // is made a NUL. 9 and 14 characters are what fits in front of it.
    const Bytes cut = read(Bytes(5000, 'A'));
    EXPECT_EQ(TextAt(cut, 28).size(), 9u);
    EXPECT_EQ(TextAt(cut, 64).size(), 14u);
}

TEST(SettingsStore, ASwitchIsZeroUnlessItIsADword) {
    const host::SamplePrinter printer(L"NIHIL");
    EXPECT_EQ(GetRegistryData(printer.handle(), L"DisableAll"), 0u);
    // The bit above the low 16 shows that the whole double word is returned.
    PutPrinterDword(printer, L"DisableAll", 0x10001);
    EXPECT_EQ(GetRegistryData(printer.handle(), L"DisableAll"), 0x10001u);
    PutPrinterData(printer, L"DisableAll", kLong);
    EXPECT_EQ(GetRegistryData(printer.handle(), L"DisableAll"), 0u);
}

TEST(SettingsStore, WritesWhereverItMayAndTellsWhenThatIsNowhere) {
    const struct {
        bool connection, named, plainUser;
        bool inPrinterData, underUserKey;
    } cases[] = {
        {false, true, false, true, true},   {false, false, false, true, false}, {false, true, true, false, true},
        {false, false, true, false, false}, {true, true, false, false, true},   {true, false, false, false, false},
    };
    // A name opens the user key, and a local printer without plainUser opens the printer data. The
    // fourth and sixth cases have neither, so the call must return false.
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const host::SamplePrinter printer(L"NIHIL", {.connection = each.connection});
        printer.access().plainUser = each.plainUser;
        const std::wstring name = each.named ? printer.name() : L"";
        EXPECT_EQ(SetBufferToRegistry(name, L"Value", printer.handle(), kLong, each.connection && !each.named),
                  each.inPrinterData || each.underUserKey);
        EXPECT_EQ(PrinterData(printer, L"Value") == kLong, each.inPrinterData);
        EXPECT_EQ(UserValue(printer, L"Value") == kLong, each.underUserKey);
    }
}

TEST(SettingsStore, TheTwoVersionGatesLookInOppositeDirections) {
    const host::SamplePrinter printer(L"NIHIL");
    const auto gates = [&] {
        const auto passes = [&](VersionGate gate) {
            return PassesVersionGate(printer.handle(), printer.name(), gate, Log(L""), L"");
        };
        return std::pair{passes(VersionGate::StoredInCurrent), passes(VersionGate::CurrentInStored)};
    };
    EXPECT_EQ(gates(), std::pair(false, false));
    PutUserText(printer, L"DriverVersion", L"2.5");
    EXPECT_EQ(gates(), std::pair(false, false));
    PutUserText(printer, L"DriverVersion", L"2.6");
    EXPECT_EQ(gates(), std::pair(true, false));
    PutUserText(printer, L"DriverVersion", L"2.6.3.10");
    EXPECT_EQ(gates(), std::pair(false, true));
}

TEST(SettingsStore, RemovingAPrinterTakesItsDataAndNoOthers) {
    const host::SamplePrinter other(L"NIHIL", {.connection = true});
    PutUserValue(other, L"Value", kLong);
    // Neither an empty name nor a server without a printer may remove anything; the other
    // printer's value is checked after the loop.
    HCURegistryLoeschen(L"");
    HCURegistryLoeschen(LR"(\\srv\)");

    for (const bool connection : {false, true}) {
        const host::SamplePrinter printer(L"NIHIL", {.connection = connection});
        PutUserValue(printer, L"Value", kLong);
        PutPerUserDevmode(printer, kLong, kDevModes2List);
        PutPerUserDevmode(printer, kLong, kDevModePerUserList);
        HCURegistryLoeschen(printer.name());
        EXPECT_THAT(UserValue(printer, L"Value"), IsEmpty());
        EXPECT_THAT(PerUserDevmode(printer, kDevModes2List), IsEmpty());
        EXPECT_THAT(PerUserDevmode(printer, kDevModePerUserList), IsEmpty());
    }
    EXPECT_EQ(UserValue(other, L"Value"), kLong);

    HCURegistryLoeschen(LR"(\\CSR|srv\)" + AfterLast(other.name(), L'\\'));
    EXPECT_THAT(UserValue(other, L"Value"), IsEmpty());
}

}  // namespace
}  // namespace zt
