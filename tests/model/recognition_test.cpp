/*
 * Checks how a model name turns into two flag words, one for document features and one for device
 * options. The table tests the plain lookups by name. The later tests go through a printer handle,
 * where a name given by the caller comes first, then the stored DriverName, then the printer's
 * data files. The GPD file can add a feature bit to what the name gives.
 */
#include "model/recognition.h"

#include <gmock/gmock.h>

#include "model/model_tables.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

// The two words come from separate lookups that do not know the same names: RAPT and TAL31 have
// options but no features.
struct Model {
    const wchar_t* name;
    DWORD features;
    DWORD options;
};

// Every code once, with the two words as they are stored.
constexpr Model kModels[] = {
    {L"CRXTP", 0x40021401, 0x28000},
    {L"CRX", 0x40001401, 0x28000},
    {L"TRELL2162T", 0x29156, 0x10106},
    {L"TRELL2103", 0x29156, 0x10106},
    {L"TRELL2108", 0x29156, 0x10106},
    {L"TRELL2", 0x2115E, 0x10106},
    {L"TRELL", 0x201156, 0x106},
    {L"KRM3", 0x20115E, 0x0},
    {L"KRM4", 0x2115E, 0x10410},
    {L"KRFI", 0x115F, 0x411},
    {L"KRFC", 0x115F, 0x21},
    {L"KRFX", 0x115F, 0x411},
    {L"KRF", 0x2115F, 0x10410},
    {L"KRM21", 0x4001, 0x11},
    {L"ZELLOR2", 0x2115F, 0x104B0},
    {L"ZELLOR", 0x115F, 0xB1},
    {L"SPIND2 2Ink", 0x6195F, 0x104B0},
    {L"SPIND2", 0x2115E, 0x104B0},
    {L"SPIND 2Ink", 0x6195F, 0x104B1},
    {L"SPIND", 0x2115E, 0x104B1},
    {L"QUELM", 0x2115E, 0x104B0},
    {L"PETIT", 0x115F, 0x90},
    {L"NUOMS", 0x156, 0x102},
    {L"OMX 2Ink", 0x61956, 0x10102},
    {L"OMX", 0x2115E, 0x10102},
    {L"OMS 2Ink", 0x241956, 0x102},
    {L"OMS", 0x201156, 0x102},
    {L"WOM", 0x1156, 0x102},
    {L"ZEP", 0x1156, 0x106},
    {L"NOVIK", 0x3010B6, 0x6},
    {L"NURUNA104", 0x136, 0x2},
    {L"NURUNA2104", 0x136, 0x2},
    {L"NURUNA2103", 0x136, 0x2},
    {L"RUNA2103T", 0x129116, 0x10006},
    {L"RUNA104", 0x301136, 0x6},
    {L"RUNA2104", 0x301136, 0x10006},
    {L"RUNA2103", 0x301136, 0x10006},
    {L"NURUNA108", 0x116, 0x2},
    {L"NURUNA2106", 0x116, 0x2},
    {L"NURUNA2108", 0x116, 0x2},
    {L"RUNA2108T", 0x129116, 0x10006},
    {L"RUNA2106", 0x121116, 0x10006},
    {L"RUNA2108", 0x121116, 0x10006},
    {L"RUNA108", 0x301116, 0x6},
    {L"MALVE2", 0x14026, 0x6},
    {L"MALVE", 0x14020, 0x6},
    {L"KR100", 0x1405E, 0x0},
    {L"GX2", 0x1405E, 0x7},
    {L"ARDEN", 0x14026, 0x6},
    {L"RUNA", 0x14020, 0x6},
    {L"UNUM", 0x14020, 0x6},
    {L"WQS", 0x2115E, 0x10410},
    {L"WQCI", 0x2115E, 0x104B0},
    {L"BIS", 0x2191E, 0x10402},
    {L"QC", 0x2191E, 0x0},
    {L"HY", 0x2191E, 0x0},
    {L"LUMEN2103T", 0x2915E, 0x1040E},
    {L"LUMEN2108T", 0x2915E, 0x1040E},
    {L"LUMEN2", 0x2115E, 0x1040E},
    {L"LUMEN", 0x115E, 0x40E},
    {L"LUM2", 0x2115E, 0x1040A},
    {L"LUM", 0x115E, 0x40B},
    {L"KVZ2162 2Ink", 0x61956, 0x10102},
    {L"KVZ2162", 0x21156, 0x10102},
    {L"KVZ2 2Ink", 0x6195E, 0x10102},
    {L"KVZ2", 0x2115E, 0x10102},
    {L"KVZ 162", 0x201156, 0x103},
    {L"KVZ", 0x20115E, 0x103},
    {L"TALON10", 0x10026, 0x6},
    {L"TAL210", 0x20115E, 0xE},
    {L"TAL3103T", 0x2915E, 0x1000E},
    {L"TAL3108T", 0x2915E, 0x1000E},
    {L"TAL310", 0x2115E, 0x1000E},
    {L"MIRA2108", 0x129156, 0x1000E},
    {L"MIRA2103", 0x129156, 0x1000E},
    {L"MIRA2", 0x12115E, 0x1000E},
    {L"NUMIRA", 0x15E, 0x6},
    {L"MIRA", 0x30115E, 0x6},
    {L"QRS", 0x115F, 0xB1},
    {L"NOVIK FZ", 0x103010B6, 0x6},
    {L"RUNA FZ", 0x1A111E, 0x6},
    {L"FZ2 YB", 0x1A9106, 0x1000E},
    {L"FZ2", 0x1A110E, 0x1000E},
    {L"FZ3", 0x200A110E, 0x50106},
    {L"Pondrix", 0x2195E, 0x10002},
    {L"NIHIL", 0x100, 0x0},
    {L"QVB", 0x42110E, 0x10002},
    {L"CRXTP3", 0x40021401, 0x18090},
    {L"CRXNLP", 0x40001401, 0x8000},
    {L"KRM3C", 0x20115E, 0x21},
    {L"KRM3I", 0x20115E, 0x411},
    {L"KRM3X", 0x20115E, 0x411},
    {L"MIQ", 0x0, 0x10102},
    {L"NURUNA", 0x14020, 0x2},
    {L"RUNA2", 0x14020, 0x10006},
    {L"RAPT", 0x0, 0x40B},
    {L"TAL31", 0x0, 0x1000E},
    {L"QRSWQPXS", 0x115F, 0x90},
    {L"QRSWQPML", 0x115F, 0x11},
    {L"RUNA2106 FZ", 0x1A111E, 0x10006},
    {L"spind2", 0x0, 0x0},
    {L"KRFC300", 0x115F, 0x21},
    {L"", 0x0, 0x0},
};

// Many codes begin with or contain another, and the longer one has to win: SPIND2 gives options
// 0x104B0 where SPIND gives 0x104B1, and NURUNA104 must not be taken for RUNA104. A new code
// therefore needs checking against those it overlaps. Case counts, since spind2 gives nothing, but
// text after a code may be ignored, as KRFC300 gives the flags of KRFC.
TEST(Recognition, EveryCodeGivesItsFlags) {
    for (const Model& model : kModels) {
        // A suffix can change one word alone: RUNA2106 FZ keeps the options of RUNA2106 but has
        // the features of RUNA FZ.
        EXPECT_EQ(DocFeaturesOfModel(model.name), model.features) << model.name;
        EXPECT_EQ(DeviceOptionsOfModel(model.name), model.options) << model.name;
    }
}

TEST(Recognition, TakesTheGivenNameThenTheStoredOneThenTheDataFiles) {
    const host::SamplePrinter printer(L"TRELL210");
    // No DriverName has been stored yet, so the model has to come from the data files.
    EXPECT_EQ(GetDocFeaturesIntern(printer.handle()), 0x2115Eu);
    EXPECT_EQ(GetDeviceOptionsFlagsIntern(printer.handle()), 0x10106u);

    PutPrinterText(printer, L"DriverName", L"KRFC300");
    EXPECT_EQ(GetDocFeaturesIntern(printer.handle()), 0x115Fu);
    // X is no known code, so the stored name answers; PETIT on the next line is known and beats
    // it.
    EXPECT_EQ(GetDeviceOptionsFlagsIntern(printer.handle(), L"X"), 0x21u);
    EXPECT_EQ(GetDeviceOptionsFlagsIntern(printer.handle(), L"PETIT"), 0x90u);

    // The code lies beyond the nineteenth character, so the stored name must be read in full and
    // searched, not just compared at its start.
    PutPrinterText(printer, L"DriverName", L"A name of more than 19 characters: PETIT");
    EXPECT_EQ(GetDeviceOptionsFlagsIntern(printer.handle()), 0x90u);
    // A null handle gives no flags rather than a failure.
    EXPECT_EQ(GetDocFeaturesIntern(nullptr), 0u);
}

TEST(Recognition, TheGpdAddsQualityToAllButTheBareModel) {
    const host::SamplePrinter printer(L"NIHIL");
    PutFile(printer.gpdPath(), "*ModelName: \"NIHIL\"\n");
    EXPECT_EQ(GetDocFeaturesIntern(printer.handle(), L"NUOMS"), 0x156u);

    // This entry adds 0x1000: NUOMS goes from 0x156 to 0x1156, and a name that matches nothing
    // gets that bit alone. NIHIL stays at 0x100 in spite of it.
    PutFile(printer.gpdPath(), "*DevNumOfPlanes: 1\n");
    EXPECT_EQ(GetDocFeaturesIntern(printer.handle(), L"NUOMS"), 0x1156u);
    EXPECT_EQ(GetDocFeaturesIntern(printer.handle(), L"unknown"), 0x1000u);
    EXPECT_EQ(GetDocFeaturesIntern(printer.handle()), 0x100u);
}

}  // namespace
}  // namespace zt
