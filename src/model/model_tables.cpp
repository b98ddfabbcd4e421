/*
 * Turns a model string into a flag word by searching an ordered table for codes that occur
 * anywhere in the string. Both public functions hand their own table to the same search, where the
 * first matching row supplies the whole word; flags of later rows are not merged in. The order of
 * the rows is therefore part of the data: moving a row, or adding a code in the wrong place, can
 * change what other models get. The tables are constants, so the search needs no set-up and keeps
 * no state.
 */
#include "model/model_tables.h"

#include <algorithm>
#include <array>
#include <span>

#include "records/model_flags.h"
#include "support/text.h"

namespace zt {
namespace {

// A further code that the model string must hold, or must lack.
struct Condition {
    // Left empty when a row has no condition. Matches then relies on the empty code being found in
    // every string, which agrees with the default of present.
    std::wstring_view code;
    bool present = true;
};

constexpr Condition With(std::wstring_view code) {
    return {code, true};
}

constexpr Condition Without(std::wstring_view code) {
    return {code, false};
}

struct ModelRow {
    // Unused places stay empty. The row for KRM3I, KRFI, KRM3X and KRFX fills all four, so a fifth
    // alternative needs a longer array or a second row.
    std::array<std::wstring_view, 4> codes;  // any one of them
    DWORD flags;
    Condition condition = {};

    bool Matches(std::wstring_view model) const {
        // An empty code would be found in every model, so without this test a row with an unused
        // place would match them all.
        const auto occurs = [&](std::wstring_view code) { return !code.empty() && Contains(model, code); };
        // One code is enough, but the condition has to hold as well. For the row RUNA with
        // Without(FZ), a string holding both finds the code, yet true == false rejects the row.
        return std::ranges::any_of(codes, occurs) && Contains(model, condition.code) == condition.present;
    }
};

// The first row that matches decides, so a code stands above the shorter codes that it contains.
DWORD FlagsOf(std::span<const ModelRow> rows, std::wstring_view model) {
    // A row whose condition fails is passed over like one whose code is missing, so a plain row
    // further down can serve as the fallback.
    const auto row = std::ranges::find_if(rows, [&](const ModelRow& each) { return each.Matches(model); });
    // An unknown model gets no flags, and so none of those named for a lack, such as kNoZtpl,
    // either.
    return row == rows.end() ? 0 : row->flags;
}

constexpr DWORD kContinuous = DOC_FEATURE_ONLY_CONTINUOUS;
constexpr DWORD kMaterial = DOC_FEATURE_MATERIAL;
constexpr DWORD kLanes = DOC_FEATURE_MULTICOL;
constexpr DWORD kPrintJob = DOC_FEATURE_PRINTJOB;
constexpr DWORD kCalibrate = DOC_FEATURE_CALIBRATE;
constexpr DWORD kAlignment = DOC_FEATURE_ALIGNMENT;
constexpr DWORD kMemoryCard = DOC_FEATURE_MEMORYCARD;
constexpr DWORD kColour = DOC_FEATURE_COLORPRINT;
constexpr DWORD kQuality = DOC_FEATURE_QUALITY;
constexpr DWORD kNoExtended1D = DOC_FEATURE_NO_EXT_1D;
constexpr DWORD kNoZtpl = DOC_FEATURE_NO_ZTPL;
constexpr DWORD kExtended = DOC_FEATURE_EXTENDED;
constexpr DWORD kPhotocellPwm = DOC_FEATURE_PHOTOCELL_PWM;
constexpr DWORD kReceipt = DOC_FEATURE_RECEIPT;
constexpr DWORD kNoGs1DmAztec = DOC_FEATURE_NO_GS1DM_AZTEC;
constexpr DWORD kNoLabelType = DOC_FEATURE_NO_LABELTYPE;
constexpr DWORD kZtplTab = DOC_FEATURE_ZTPL_TAB;

// Features that come together.
constexpr DWORD kTurns = DOC_FEATURE_ROTATE180 | DOC_FEATURE_MIRROR;
// Leaves out kMaterial and kQuality so that a row can add either alone: NUMIRA adds the first, WOM
// the second. A bit added here also reaches the rows built on kLabelPrinter.
constexpr DWORD kPlainLabelPrinter = kTurns | kLanes | kPrintJob | kAlignment;
constexpr DWORD kLabelPrinter = kPlainLabelPrinter | kMaterial | kQuality;
constexpr DWORD kTwoInks = kColour | DOC_FEATURE_TWO_PRINTERS;
constexpr DWORD kFirstGeneration = kNoExtended1D | kNoZtpl;

// Bits that nothing here tests. They belong to the stored word all the same.
constexpr DWORD kBit5 = 1 << 5;
constexpr DWORD kBit15 = 1 << 15;
// This bit and kBit18 occur in the device option rows, the other numbered bits in the document
// feature rows. The two words are separate, so the bits are not interchangeable between them.
constexpr DWORD kBit17 = 1 << 17;
constexpr DWORD kBit18 = 1 << 18;
constexpr DWORD kBit28 = 1 << 28;
constexpr DWORD kBit29 = 1 << 29;

// NURUNA2104 has to stand above RUNA2104, which it contains, or it would gain kQuality, kReceipt
// and kNoGs1DmAztec. A condition usually splits a code over two rows: SPIND2 with 2Ink takes the
// first, any other SPIND2 the one below. The FZ rows lie far apart: RUNA2108FZ fails both RUNA
// rows marked Without(FZ) and reaches RUNA with FZ near the end. That row stands above FZ2, so a
// RUNA string with FZ2 stays with it. Short codes such as HY also match inside longer names, so
// compare a new code with the rows above it.
constexpr ModelRow kDocFeatureRows[] = {
    {{L"CRXTP"}, kContinuous | kMemoryCard | kQuality | kExtended | kZtplTab},
    {{L"CRX"}, kContinuous | kMemoryCard | kQuality | kZtplTab},
    {{L"TRELL2162T", L"TRELL2103", L"TRELL2108"}, kPlainLabelPrinter | kQuality | kExtended | kBit15},
    {{L"TRELL2"}, kLabelPrinter | kExtended},
    {{L"TRELL"}, kPlainLabelPrinter | kQuality | kNoGs1DmAztec},
    {{L"KRM3"}, kLabelPrinter | kNoGs1DmAztec},
    {{L"KRM4"}, kLabelPrinter | kExtended},
    {{L"KRFI", L"KRFC", L"KRFX"}, kLabelPrinter | kContinuous},
    {{L"KRF"}, kLabelPrinter | kContinuous | kExtended},
    {{L"KRM21"}, kContinuous | kNoExtended1D},
    {{L"ZELLOR2"}, kLabelPrinter | kContinuous | kExtended},
    {{L"ZELLOR"}, kLabelPrinter | kContinuous},
    {{L"SPIND2"}, kLabelPrinter | kTwoInks | kContinuous | kExtended, With(L"2Ink")},
    {{L"SPIND2"}, kLabelPrinter | kExtended},
    {{L"SPIND"}, kLabelPrinter | kTwoInks | kContinuous | kExtended, With(L"2Ink")},
    {{L"SPIND"}, kLabelPrinter | kExtended},
    {{L"QUELM"}, kLabelPrinter | kExtended},
    {{L"PETIT"}, kLabelPrinter | kContinuous},
    {{L"NUOMS"}, kPlainLabelPrinter},
    {{L"OMX"}, kPlainLabelPrinter | kTwoInks | kQuality | kExtended, With(L"2Ink")},
    {{L"OMX"}, kLabelPrinter | kExtended},
    {{L"OMS"}, kPlainLabelPrinter | kTwoInks | kQuality | kNoGs1DmAztec, With(L"2Ink")},
    {{L"OMS"}, kPlainLabelPrinter | kQuality | kNoGs1DmAztec},
    {{L"WOM", L"ZEP"}, kPlainLabelPrinter | kQuality},
    {{L"NOVIK"}, kTurns | kLanes | kCalibrate | kQuality | kReceipt | kNoGs1DmAztec | kBit5, Without(L"FZ")},
    {{L"NURUNA104", L"NURUNA2104", L"NURUNA2103"}, kTurns | kLanes | kAlignment | kBit5},
    {{L"RUNA2103T"}, kTurns | kLanes | kAlignment | kQuality | kExtended | kReceipt | kBit15},
    {{L"RUNA104", L"RUNA2104", L"RUNA2103"},
     kTurns | kLanes | kAlignment | kQuality | kReceipt | kNoGs1DmAztec | kBit5},
    {{L"NURUNA108", L"NURUNA2106", L"NURUNA2108"}, kTurns | kLanes | kAlignment},
    {{L"RUNA2108T"}, kTurns | kLanes | kAlignment | kQuality | kExtended | kReceipt | kBit15},
    {{L"RUNA2106", L"RUNA2108"}, kTurns | kLanes | kAlignment | kQuality | kExtended | kReceipt, Without(L"FZ")},
    {{L"RUNA108"}, kTurns | kLanes | kAlignment | kQuality | kReceipt | kNoGs1DmAztec},
    {{L"MALVE2"}, kTurns | kFirstGeneration | kBit5},
    {{L"MALVE"}, kFirstGeneration | kBit5},
    {{L"KR100", L"GX2"}, kTurns | kFirstGeneration | kMaterial | kLanes | kPrintJob},
    {{L"ARDEN"}, kTurns | kFirstGeneration | kBit5},
    {{L"RUNA"}, kFirstGeneration | kBit5, Without(L"FZ")},
    {{L"UNUM"}, kFirstGeneration | kBit5},
    {{L"WQS", L"WQCI"}, kLabelPrinter | kExtended},
    {{L"BIS", L"QC", L"HY"}, kTurns | kMaterial | kLanes | kAlignment | kColour | kQuality | kExtended},
    {{L"LUMEN2103T", L"LUMEN2108T"}, kLabelPrinter | kExtended | kBit15},
    {{L"LUMEN2"}, kLabelPrinter | kExtended},
    {{L"LUMEN"}, kLabelPrinter},
    {{L"LUM2"}, kLabelPrinter | kExtended},
    {{L"LUM"}, kLabelPrinter},
    {{L"KVZ2162"}, kPlainLabelPrinter | kTwoInks | kQuality | kExtended, With(L"2Ink")},
    {{L"KVZ2162"}, kPlainLabelPrinter | kQuality | kExtended},
    {{L"KVZ2"}, kLabelPrinter | kTwoInks | kExtended, With(L"2Ink")},
    {{L"KVZ2"}, kLabelPrinter | kExtended},
    {{L"KVZ"}, kPlainLabelPrinter | kQuality | kNoGs1DmAztec, With(L"162")},
    {{L"KVZ"}, kLabelPrinter | kNoGs1DmAztec},
    {{L"TALON10"}, kTurns | kNoZtpl | kBit5},
    {{L"TAL210"}, kLabelPrinter | kNoGs1DmAztec},
    {{L"TAL3103T", L"TAL3108T"}, kLabelPrinter | kExtended | kBit15},
    {{L"TAL310"}, kLabelPrinter | kExtended},
    {{L"MIRA2108", L"MIRA2103"}, kPlainLabelPrinter | kQuality | kExtended | kReceipt | kBit15},
    {{L"MIRA2"}, kLabelPrinter | kExtended | kReceipt},
    {{L"NUMIRA"}, kPlainLabelPrinter | kMaterial},
    {{L"MIRA"}, kLabelPrinter | kReceipt | kNoGs1DmAztec},
    {{L"QRS"}, kLabelPrinter | kContinuous},
    {{L"NOVIK"}, kTurns | kLanes | kCalibrate | kQuality | kReceipt | kNoGs1DmAztec | kBit5 | kBit28, With(L"FZ")},
    {{L"RUNA"},
     kTurns | kMaterial | kLanes | kAlignment | kQuality | kExtended | kPhotocellPwm | kReceipt,
     With(L"FZ")},
    {{L"FZ2"}, kTurns | kAlignment | kQuality | kExtended | kPhotocellPwm | kReceipt | kBit15, With(L"YB")},
    {{L"FZ2"}, kTurns | kMaterial | kAlignment | kQuality | kExtended | kPhotocellPwm | kReceipt},
    {{L"FZ3"}, kTurns | kMaterial | kAlignment | kQuality | kExtended | kPhotocellPwm | kBit29},
    {{L"Pondrix"}, kLabelPrinter | kColour | kExtended},
    {{L"NIHIL"}, kAlignment},
    {{L"QVB"}, kTurns | kMaterial | kAlignment | kQuality | kExtended | kNoLabelType},
};

constexpr DWORD kVariant = DEVICE_OPTION_VARIANT;
constexpr DWORD kDispenser = DEVICE_OPTION_DISPENSER;
constexpr DWORD kCutter = DEVICE_OPTION_CUTTER;
constexpr DWORD kScanner = DEVICE_OPTION_SCANNER;
constexpr DWORD kApplicator = DEVICE_OPTION_APPLICATOR;
constexpr DWORD kKrmI = DEVICE_OPTION_KRM_I;
constexpr DWORD kKrmC = DEVICE_OPTION_KRM_C;
constexpr DWORD kSpindra = DEVICE_OPTION_SPINDRA;
constexpr DWORD kRibbonSave = DEVICE_OPTION_RIBBONSAVE;
constexpr DWORD kCorvex = DEVICE_OPTION_CORVEX;
constexpr DWORD kProtocolFixed = DEVICE_OPTION_PROTOCOL_FIXED;

// No row here has a condition, so codes and order alone separate the models. CRXTP3 has its own
// row, while CRXTP without the 3 falls to CRX and gets kCorvex and kBit17. NURUNA stands above
// RUNA2, or NURUNA2104 would gain kCutter and kProtocolFixed. The codes differ from those of the
// other table: NUOMS has no row of its own and is served by OMS, and MIQ and RAPT are listed here
// alone. A new model therefore has to be traced through both tables.
constexpr ModelRow kDeviceOptionRows[] = {
    {{L"CRXTP3"}, kKrmI | kSpindra | kCorvex | kProtocolFixed},
    {{L"CRXNLP"}, kCorvex},
    {{L"CRX"}, kCorvex | kBit17},
    {{L"TRELL2"}, kDispenser | kCutter | kApplicator | kProtocolFixed},
    {{L"TRELL", L"ZEP"}, kDispenser | kCutter | kApplicator},
    {{L"MALVE"}, kDispenser | kCutter},
    {{L"GX2"}, kVariant | kDispenser | kCutter},
    {{L"KRM3C", L"KRFC"}, kVariant | kKrmC},
    {{L"KRM3I", L"KRFI", L"KRM3X", L"KRFX"}, kVariant | kKrmI | kRibbonSave},
    {{L"KRM21"}, kVariant | kKrmI},
    {{L"KRM4", L"WQS", L"KRF"}, kKrmI | kRibbonSave | kProtocolFixed},
    {{L"BIS"}, kDispenser | kRibbonSave | kProtocolFixed},
    {{L"SPIND2", L"WQCI"}, kPrintModules | kRibbonSave | kProtocolFixed},
    {{L"SPIND"}, kPrintModules | kVariant | kRibbonSave | kProtocolFixed},
    {{L"ZELLOR2"}, kPrintModules | kRibbonSave | kProtocolFixed},
    {{L"ZELLOR"}, kPrintModules | kVariant},
    {{L"QUELM"}, kPrintModules | kRibbonSave | kProtocolFixed},
    {{L"PETIT"}, kKrmI | kSpindra},
    {{L"OMX", L"MIQ"}, kDispenser | kApplicator | kProtocolFixed},
    {{L"OMS", L"WOM"}, kDispenser | kApplicator},
    {{L"NOVIK", L"ARDEN"}, kDispenser | kCutter},
    {{L"NURUNA"}, kDispenser},
    {{L"RUNA2"}, kDispenser | kCutter | kProtocolFixed},
    {{L"RUNA", L"UNUM"}, kDispenser | kCutter},
    {{L"LUMEN2"}, kDispenser | kCutter | kScanner | kRibbonSave | kProtocolFixed},
    {{L"LUMEN"}, kDispenser | kCutter | kScanner | kRibbonSave},
    {{L"LUM2"}, kDispenser | kScanner | kRibbonSave | kProtocolFixed},
    {{L"LUM", L"RAPT"}, kVariant | kDispenser | kScanner | kRibbonSave},
    {{L"KVZ2"}, kDispenser | kApplicator | kProtocolFixed},
    {{L"KVZ"}, kVariant | kDispenser | kApplicator},
    {{L"TALON10"}, kDispenser | kCutter},
    {{L"TAL210"}, kDispenser | kCutter | kScanner},
    {{L"TAL31", L"MIRA2"}, kDispenser | kCutter | kScanner | kProtocolFixed},
    {{L"MIRA"}, kDispenser | kCutter},
    {{L"QRSWQPXS"}, kKrmI | kSpindra},
    {{L"QRSWQPML"}, kVariant | kKrmI},
    {{L"QRS"}, kPrintModules | kVariant},
    {{L"FZ2"}, kDispenser | kCutter | kScanner | kProtocolFixed},
    {{L"FZ3"}, kDispenser | kCutter | kApplicator | kProtocolFixed | kBit18},
    {{L"Pondrix", L"QVB"}, kDispenser | kProtocolFixed},
};

}  // namespace

// This table has conditions, so a further code in the string can change the result: KVZ162 lacks
// the kMaterial that a plain KVZ has.
DWORD DocFeaturesOfModel(std::wstring_view model) {
    return FlagsOf(kDocFeatureRows, model);
}

// A 0 from here does not prove the model unknown: a string with just KRM3 or NIHIL still has
// document features.
DWORD DeviceOptionsOfModel(std::wstring_view model) {
    return FlagsOf(kDeviceOptionRows, model);
}

}  // namespace zt
