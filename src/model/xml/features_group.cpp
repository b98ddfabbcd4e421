#include "model/xml/features_group.h"

namespace zt {
namespace {

struct FeatureBit {
    const wchar_t* name;
    DWORD bit;
    std::optional<LONG> whenAbsent = std::nullopt;  // taken for an absent element, which else changes nothing
};

constexpr FeatureBit kInterfaceBits[] = {
    {L"Compression", INTERFACEFLAG_COMPRESSION},
    {L"Extended_Prot", INTERFACEFLAG_EXTENDED_PROT},
    {L"Queue_Job", INTERFACEFLAG_QUEUE_JOB},
    {L"Jobname", INTERFACEFLAG_JOBNAME},
    {L"Codepage", INTERFACEFLAG_CODEPAGE},
    {L"Clear_Print_Mem", INTERFACEFLAG_CLEAR_PRINT_MEM},
    {L"ContLabel", INTERFACEFLAG_CONT_LABEL},
    {L"Userdef_SOHETB", INTERFACEFLAG_USERDEF_SOHETB},
    {L"Extended_Codepage", INTERFACEFLAG_EXTENDED_CODEPAGE, 1},
    {L"CX_Jobname", INTERFACEFLAG_CX_JOBNAME},
};
constexpr FeatureBit kPrintBits[] = {
    {L"Y_Offset", PRINTFLAG_Y_OFFSET},
    {L"X_Offset", PRINTFLAG_X_OFFSET},
    {L"Tearoff_Offset", PRINTFLAG_TEAROFF_OFFSET},
    {L"Contrast", PRINTFLAG_CONTRAST},
    {L"Speed", PRINTFLAG_SPEED},
    {L"Speed_10_Step", PRINTFLAG_SPEED_STEPS10},
    {L"Labelchange", PRINTFLAG_LABELCHANGE},
};
constexpr FeatureBit kPhotocellBits[] = {
    {L"Type", PHOTOCELLFLAG_TYPE},
    {L"Ribbon_Control", PHOTOCELLFLAG_RIBBON_CONTROL},
    {L"Sensibility", PHOTOCELLFLAG_SENSIBILITY},
    {L"Scanposition", PHOTOCELLFLAG_SCANPOSITION},
    {L"Ribbon_Cont_2", PHOTOCELLFLAG_RIBBON_CONT_2},
    {L"Normal_2", PHOTOCELLFLAG_NORMAL_2},
    {L"Ultrasonic", PHOTOCELLFLAG_ULTRASONIC},
    {L"Reflexion", PHOTOCELLFLAG_REFLEXION},
    {L"Ribbon_Save", PHOTOCELLFLAG_RIBBON_SAVE},
};
constexpr FeatureBit kDispenserBits[] = {
    {L"On", DISPENSERFLAG_ON},
    {L"IO_Static", DISPENSERFLAG_IO_STATIC},
    {L"IO_Dynamic", DISPENSERFLAG_IO_DYNAMIC},
    {L"Photocell", DISPENSERFLAG_PHOTOCELL},
    {L"Continous", DISPENSERFLAG_CONTINUOUS},
    {L"Separate_Offset", DISPENSERFLAG_SEPARATE_OFFSET},
    {L"No_Offset", DISPENSERFLAG_NO_OFFSET},
    {L"No_Level", DISPENSERFLAG_NO_LEVEL},
};
constexpr FeatureBit kCutterBits[] = {
    {L"Mode", CUTTERFLAG_MODE},           {L"Double_Cut", CUTTERFLAG_DOUBLE_CUT},
    {L"Cut_Width", CUTTERFLAG_CUT_WIDTH}, {L"Separate_Offset", CUTTERFLAG_SEPARATE_OFFSET},
    {L"Control", CUTTERFLAG_CONTROL},     {L"Guillotine", CUTTERFLAG_GUILLOTINE},
};
constexpr FeatureBit kScannerBits[] = {
    {L"Mode", SCANNERFLAG_MODE},
    {L"Ports_2", SCANNERFLAG_PORTS_2},
};
constexpr FeatureBit kKRMBits[] = {
    {L"ServicePnt", KRMFLAG_SERVICE_POINT},
    {L"Backspeed", KRMFLAG_BACKSPEED},
    {L"Mode", KRMFLAG_MODE},
    {L"Condition", KRMFLAG_CONDITION},
    {L"Cycle", KRMFLAG_CYCLE},
    {L"Offset", KRMFLAG_OFFSET},
    {L"Ribbonspeed", KRMFLAG_RIBBONSPEED},
    {L"Printposition", KRMFLAG_PRINTPOSITION},
};
constexpr FeatureBit kKRMCBits[] = {
    {L"IO_Static", KRMCFLAG_IO_STATIC}, {L"IO_Dynamic", KRMCFLAG_IO_DYNAMIC}, {L"Continous", KRMCFLAG_CONTINUOUS},
    {L"Offset", KRMCFLAG_OFFSET},       {L"Cycle", KRMCFLAG_CYCLE},
};
constexpr FeatureBit kApplicatorBits[] = {
    {L"Mode", APPLICATORFLAG_MODE},
};
constexpr FeatureBit kShiftoptimBits[] = {
    {L"Mode", SHIFTFLAG_MODE},      {L"RCorrection", SHIFTFLAG_R_CORRECTION},
    {L"XShift", SHIFTFLAG_X_SHIFT}, {L"YShift", SHIFTFLAG_Y_SHIFT},
    {L"Lanes", SHIFTFLAG_LANES},    {L"RShift", SHIFTFLAG_R_SHIFT},
};

struct FeatureItem {
    FeatureWord word;
    const wchar_t* name;
    std::span<const FeatureBit> bits;
};

constexpr FeatureItem kFeatures[] = {
    {FEATURE_INTERFACE, L"Interface", kInterfaceBits},
    {FEATURE_PRINT, L"Print", kPrintBits},
    {FEATURE_PHOTOCELL, L"Photocell", kPhotocellBits},
    {FEATURE_DISPENSER, L"Dispenser", kDispenserBits},
    {FEATURE_CUTTER, L"Cutter", kCutterBits},
    {FEATURE_SCANNER, L"Scanner", kScannerBits},
    {FEATURE_KRM, L"KRM", kKRMBits},
    {FEATURE_KRMC, L"KRMC", kKRMCBits},
    {FEATURE_APPLICATOR, L"Applicator", kApplicatorBits},
    {FEATURE_SHIFTOPTIM, L"Shiftoptim", kShiftoptimBits},
};

Item ItemOf(const FeatureItem& feature, FeatureWords& words) {
    Item item{feature.name, {}, WithoutFirst::Skip};
    for (const FeatureBit& row : feature.bits) {
        item.elements.emplace_back(row.name, Bit(words[feature.word], row.bit), row.whenAbsent);
    }
    return item;
}

}  // namespace

FeatureWords GetFeaturesFromXML_new(const XmlFile& xml) {
    FeatureWords words{};
    for (const FeatureItem& feature : kFeatures) {
        ReadItem(xml, kFeaturesGroup, ItemOf(feature, words));
    }
    return words;
}

void WriteFeatures(SettingsWriter& writer, FeatureWords words) {
    writer.Comment(L" Geraeteeigenschaften, soweit vorhanden ");
    writer.OpenGroup(kFeaturesGroup);
    for (const FeatureItem& feature : kFeatures) {
        if (const DWORD word = words[feature.word]) writer.Write(ItemOf(feature, words), Format(L"0x%08x", word));
    }
    writer.CloseGroup();
}

}  // namespace zt
