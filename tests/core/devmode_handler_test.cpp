/*
 * Drives the private devmode handler through its size, default, convert and merge requests. A test
 * puts choices and a private block into the printer's data, sends a public and a private devmode
 * pair through the handler, and reads from the output which source won. Distinct print speeds
 * identify the sources. The later tests cover the cache of stored settings: what fills it, what
 * must not, and what empties it. They rely on stored values being changed behind the cache's back.
 */
#include <gmock/gmock.h>

#include "core/devmode_handler.h"
#include "host/plugin.h"
#include "model/devmode_cache.h"
#include "model/devmode_store.h"
#include "model/settings_store.h"
#include "platform/spooler.h"
#include "tests/fixtures/devmode_blocks.h"

namespace zt {
namespace {

// A merged speed of 60 means that the job's own block was left as it was, 150 that the printer's
// stored block replaced it.
constexpr WORD kJobsSpeed = 60;
constexpr WORD kStoredSpeed = 150;
constexpr short kA4 = 9;  // 210 x 297 mm, the ninth of the spooler's forms

struct Paper {
    short form, width, length;
    short orientation = 1;
    DWORD fields = 0;

    auto Tied() const { return std::tuple(form, width, length, orientation, fields); }
};

DEVMODEW PublicDevmode(const Paper& paper) {
    DEVMODEW dm{.dmSize = sizeof dm, .dmFields = paper.fields};
    dm.dmPaperSize = paper.form;
    dm.dmPaperWidth = paper.width;
    dm.dmPaperLength = paper.length;
    dm.dmOrientation = paper.orientation;
    return dm;
}

Paper PaperOf(const DEVMODEW& dm) {
    return {dm.dmPaperSize, dm.dmPaperWidth, dm.dmPaperLength, dm.dmOrientation, dm.dmFields};
}

// The words of "DevmodeFtkn", as far as a merge reads them.
struct Choices {
    // These fields are stored as raw bytes, so their order and widths are the format: four words
    // fill bytes 0 to 7, then features is at 8 and form at 12, without padding.
    WORD sizeManagement, printMode, ribbon, forceColour;
    DWORD features;
    DWORD form = 0;
};

// Writes straight to the printer's data and tells no cache about it. The cache tests depend on
// that.
void Store(const host::SamplePrinter& printer, const Choices& choices,
           const Bytes& block = PrivateBlock(kStoredSpeed)) {
    PutPrinterData(printer, L"DevmodeFtkn", BytesOf(choices));
    PutPrinterData(printer, L"PrivateDevmode", block);
}

class DevmodeHandler : public testing::Test {
protected:
    // The pointers are set anew for each request, because tests reassign the vectors and may move
    // their storage. An empty vector is passed as a null pointer, which is how a test leaves a
    // part out.
    HRESULT Ask(DWORD mode) {
        param.pOEMDMIn = privateIn.empty() ? nullptr : privateIn.data();
        param.pOEMDMOut = privateOut.empty() ? nullptr : privateOut.data();
        return plugin->DevMode(mode, &param);
    }

    // Resets the private output to the job's speed first, so an earlier merge cannot pass for this
    // one. The public output is not reset.
    WORD MergedSpeed() {
        privateOut = PrivateBlock(kJobsSpeed);
        EXPECT_EQ(Ask(OEMDM_MERGE), S_OK);
        return WordAt(privateOut, 104);
    }

    host::SamplePrinter printer{L"SPIND2-2Ink"};
    host::Plugin plugin;
    DEVMODEW in = PublicDevmode({256, 500, 300});
    DEVMODEW out = PublicDevmode({256, 1000, 600});
    // One more than the output's speed, so that a merge which copied the input block would show as
    // 61.
    Bytes privateIn = PrivateBlock(kJobsSpeed + 1);
    Bytes privateOut = PrivateBlock(kJobsSpeed);
    OEMDMPARAM param{.cbSize = sizeof param, .hPrinter = printer.handle(), .pPublicDMIn = &in, .pPublicDMOut = &out};
};

TEST_F(DevmodeHandler, SizesAndRefusesWhatItCannotAnswer) {
    // Merging needs the private input and the defaults need the private output, whereas converting
    // and sizing succeed with neither.
    privateIn.clear();
    EXPECT_EQ(Ask(OEMDM_MERGE), E_FAIL);
    privateOut.clear();
    EXPECT_EQ(Ask(OEMDM_DEFAULT), E_FAIL);
    EXPECT_EQ(Ask(OEMDM_CONVERT), S_OK);
    EXPECT_EQ(Ask(OEMDM_SIZE), S_OK);
    EXPECT_EQ(param.cbBufSize, 3892u);

    EXPECT_EQ(Ask(5), E_FAIL);
    SetLastError(0);
    EXPECT_EQ(plugin->DevMode(OEMDM_SIZE, nullptr), E_FAIL);
    EXPECT_EQ(GetLastError(), 87u);
}

TEST_F(DevmodeHandler, TheDefaultsAreThoseOfTheModel) {
    // The filler shows which bytes the defaults do not write: the word at 46 must still be 0xEEEE
    // afterwards.
    privateOut.assign(3892, 0xEE);
    EXPECT_EQ(Ask(OEMDM_DEFAULT), S_OK);
    EXPECT_EQ(param.cbBufSize, 3892u);
    EXPECT_EQ(DwordAt(privateOut, 4), 0x4D445651u);
    EXPECT_EQ(DwordAt(privateOut, 1956), 0x6195Fu);
    EXPECT_EQ(DwordAt(privateOut, 28), 1u);
    EXPECT_EQ(WordAt(privateOut, 168), 1);
    EXPECT_EQ(WordAt(privateOut, 46), 0xEEEE);
}

TEST_F(DevmodeHandler, ConvertingOnlyStampsTheHeader) {
    Store(printer, {.sizeManagement = 1});
    // Clears the three leading values, which converting has to restore. The stored speed of 150
    // must not reach the block, so the whole of it is compared.
    std::fill_n(privateOut.begin(), 12, 0);
    EXPECT_EQ(Ask(OEMDM_CONVERT), S_OK);
    EXPECT_EQ(privateOut, PrivateBlock(kJobsSpeed));
}

TEST_F(DevmodeHandler, ThePaperFollowsTheSizeManagement) {
    // The stored paper is form 300, 2102 wide and 2968 long in tenths of a millimetre, with
    // orientation 2. It differs from A4 by 2 in both directions.
    Bytes stored = PrivateBlock(kStoredSpeed);
    PutWord(stored, 16, 300);
    PutWord(stored, 20, 2968);
    PutWord(stored, 22, 2102);
    PutWord(stored, 24, 2);

    // Mode 1 brings the stored paper, mode 2 names A4 instead, and mode 3 copies the public input.
    // In mode 0 the outcome depends on the forms: an output form of 256 takes over the input's
    // paper, and form 5 stays. For form 300 an input of 2101 x 2969 is recognised as A4, but 2102
    // x 2970 becomes 256. The field bits follow: 0xD loses its length and width bits (0xC) and
    // gains the form bit (2), which gives 0x3.
    const struct {
        WORD sizeManagement, storedForm;
        Paper in, out, merged;
    } cases[] = {
        {1, 0, {5, 1, 1}, {5, 1, 1}, {300, 2102, 2968, 2, 0x1E}},
        {2, 0, {5, 1, 1}, {5, 1, 1}, {kA4, 1, 1, 1, 0x12}},
        {3, 0, {256, 500, 300, 2}, {256, 1, 1}, {256, 500, 300, 2, 0xF}},
        {0, 0, {256, 500, 300, 2}, {256, 1, 1, 1, 0x100}, {256, 500, 300, 2, 0x10F}},
        {0, 0, {256, 500, 300, 2}, {5, 1, 1, 1, 0xC}, {5, 1, 1, 1, 0xC}},
        {0, 0, {5, 2101, 2969}, {300, 1, 1, 1, 0xD}, {kA4, 1, 1, 1, 0x3}},
        {0, 0, {5, 2102, 2970}, {300, 1, 1}, {256, 1, 1, 1, 0x2}},
        {0, 0, {5, 2100, 2970}, {300, 2100, 1}, {256, 2100, 1, 1, 0x2}},
        {0, 300, {300, 1, 1}, {300, 2100, 2970, 1, 0xC}, {kA4, 2100, 2970, 1, 0x2}},
        {0, 256, {300, 1, 1}, {300, 2100, 2970, 1, 0xC}, {256, 2100, 2970, 1, 0x2}},
        {0, 256, {300, 1, 1}, {300, 0, 2970, 1, 0xC}, {300, 0, 2970, 1, 0xC}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Store(printer, {.sizeManagement = each.sizeManagement, .form = each.storedForm}, stored);
        in = PublicDevmode(each.in);
        out = PublicDevmode(each.out);
        // In mode 0 the stored private block stays out of the merge as well, not just its paper.
        EXPECT_EQ(MergedSpeed(), each.sizeManagement ? kStoredSpeed : kJobsSpeed);
        EXPECT_EQ(PaperOf(out).Tied(), each.merged.Tied());
        EXPECT_EQ(out.dmScale, 100);
    }
}

TEST_F(DevmodeHandler, TheColourFollowsModeAndRibbon) {
    // Neither of the two values that the handler sets, so a 7 afterwards proves that it wrote
    // nothing.
    constexpr short kUnchanged = 7;
    // Forced colour gives 2 if both a ribbon and the feature bit 0x800 are there, and 1 if either
    // is missing. Print mode 2 gives 2 even without the bit. With neither forced colour nor mode
    // 2, the field is left alone.
    const std::pair<Choices, short> cases[] = {
        {{0, 0, 1, 1, 0}, 1},
        {{0, 2, 0, 0, 0}, 2},
        {{0, 0, 0, 1, 0x800}, 1},
        {{0, 0, 1, 0, 0x800}, kUnchanged},
        {{0, 1, 0, 0, 0x800}, kUnchanged},
        {{0, 0, 1, 1, 0x800}, 2},
    };
    for (const auto& each : cases) {
        Store(printer, each.first);
        out.dmColor = kUnchanged;
        MergedSpeed();
        EXPECT_EQ(out.dmColor, each.second) << &each - cases;
    }
}

TEST_F(DevmodeHandler, EitherPrivatePartSwitchesCollationOff) {
    const auto collates = [&](DWORD inFlags, DWORD outFlags) {
        PutDword(privateIn, 12, inFlags);
        PutDword(privateOut, 12, outFlags);
        // The bit is set again before each merge, since a merge that switches collation off clears
        // it in the shared output.
        out.dmFields = DM_COLLATE;
        EXPECT_EQ(Ask(OEMDM_MERGE), S_OK);
        return (out.dmFields & DM_COLLATE) != 0;
    };
    EXPECT_TRUE(collates(0, 0));
    EXPECT_FALSE(collates(0x400000, 0));
    EXPECT_FALSE(collates(0, 0x400000));
}

TEST_F(DevmodeHandler, CopesWithMissingShortAndForeignParts) {
    Bytes stored = PrivateBlock(kStoredSpeed);
    // A mark just behind the first 2216 bytes, for the short block below.
    PutWord(stored, 2216, 21);
    Store(printer, {.sizeManagement = 3}, stored);
    // Size management 3 would copy the paper from the public input. Without one, the output keeps
    // its width of 1000 while the private settings still arrive.
    param.pPublicDMIn = nullptr;
    EXPECT_EQ(MergedSpeed(), kStoredSpeed);
    EXPECT_EQ(out.dmPaperWidth, 1000);

    param.pPublicDMOut = nullptr;
    // The input now claims to be 2216 bytes long. The merge still brings the stored speed, but the
    // mark of 21 at that offset must not appear in the output.
    PutDword(privateIn, 0, 2216);
    EXPECT_EQ(MergedSpeed(), kStoredSpeed);
    EXPECT_EQ(WordAt(privateOut, 2216), 0);

    // With a foreign signature in the input the stored settings are not merged at all.
    PutDword(privateIn, 4, 0x12345678);
    EXPECT_EQ(MergedSpeed(), kJobsSpeed);
}

TEST_F(DevmodeHandler, AMergeFromTheCacheOpensNoFile) {
    // Without its head width, reading this devmode takes the GPD.
    Bytes users = PrivateBlock(kStoredSpeed);
    PutDword(users, 1936, 0);
    PutPerUserDevmode(printer, WholeDevmode(users));
    // The printer's own block gets speed 1, so the 150 expected below can come from the user's
    // devmode alone.
    Store(printer, {.sizeManagement = 1}, PrivateBlock(1));

    int opened = 0;
    const auto files = REDIRECT_IMPORT(CreateFileW, [&](auto previous, auto... arguments) {
        ++opened;
        return previous(arguments...);
    });
    EXPECT_EQ(MergedSpeed(), kStoredSpeed);
    // The first merge must have opened files, or the second opening none would prove nothing.
    // exchange resets the counter between the two.
    EXPECT_GT(std::exchange(opened, 0), 0);
    EXPECT_EQ(MergedSpeed(), kStoredSpeed);
    EXPECT_EQ(opened, 0);
}

TEST_F(DevmodeHandler, AFailedReadIsNotCached) {
    Store(printer, {.sizeManagement = 1});
    RemovePrinterData(printer, L"PrivateDevmode");
    // Nothing is stored to read, so the job's speed stays. The next merge must find the new block
    // without the cache being emptied in between.
    EXPECT_EQ(MergedSpeed(), kJobsSpeed);
    Store(printer, {.sizeManagement = 1});
    EXPECT_EQ(MergedSpeed(), kStoredSpeed);
}

TEST_F(DevmodeHandler, AReusedHandleNeverBringsAnotherPrintersSettings) {
    const host::SamplePrinter other(L"NIHIL");
    Store(printer, {.sizeManagement = 1});
    Store(other, {.sizeManagement = 1}, PrivateBlock(222));
    const auto mergeFor = [&](const host::SamplePrinter& which) {
        // The handle is closed when the lambda returns, which lets the second printer receive the
        // same handle value.
        const auto opened = OpenPrinterWith(which.name(), PRINTER_ACCESS_USE);
        param.hPrinter = opened->get();
        return std::pair{param.hPrinter, MergedSpeed()};
    };
    const auto [firstHandle, firstSpeed] = mergeFor(printer);
    const auto [secondHandle, secondSpeed] = mergeFor(other);
    // Without a reused value the test would say nothing about a cache that goes by the handle
    // alone, so it stops here.
    ASSERT_EQ(firstHandle, secondHandle);
    EXPECT_EQ(firstSpeed, kStoredSpeed);
    EXPECT_EQ(secondSpeed, 222);
}

// In this program's own copy of the handler, since the DLL offers no way to its cache but a sheet.
TEST_F(DevmodeHandler, TheCacheHoldsUntilSettingsAreSavedOrASheetOpens) {
    // Ask goes through the plug-in, so its work on the pointers is done here by hand for the
    // direct calls.
    param.pOEMDMIn = privateIn.data();
    param.pOEMDMOut = privateOut.data();
    const auto speedAfterStoring = [&](WORD speed) {
        Store(printer, {.sizeManagement = 1}, PrivateBlock(speed));
        hrOEMDevMode(OEMDM_MERGE, &param);
        return WordAt(privateOut, 104);
    };
    EXPECT_EQ(speedAfterStoring(110), 110);
    // The cached 110 still answers although 120 is stored; it takes the invalidation to bring 120
    // out.
    EXPECT_EQ(speedAfterStoring(120), 110);
    InvalidateDevmodeCache();
    EXPECT_EQ(speedAfterStoring(120), 120);

    // The steps of an Apply and of an import, each of which changes what a read would find.
    ZT_DEVMODE dm{};
    // Each merge below fills the cache again, so the following step has to empty it anew. A step
    // that did not would return the speed of the step before.
    SaveDevmodeSettings({}, printer.handle(), dm, UserForm::Leave);
    EXPECT_EQ(speedAfterStoring(130), 130);
    SaveUserDevmodeSettings(printer.handle(), in, dm);
    EXPECT_EQ(speedAfterStoring(140), 140);
    HCURegistryLoeschen(printer.name());
    EXPECT_EQ(speedAfterStoring(150), 150);
}

}  // namespace
}  // namespace zt
