// The feature words: which parameters of each part of the printer a model supports.
#pragma once

#include <array>

#include "platform/win32.h"

namespace zt {

// Each value is an index into FeatureWords, so the numbers are positions in stored data and must
// not be renumbered. Index 7 has no name but still takes up its word, which keeps FEATURE_KRMC at
// 8 and the words behind it in place. FEATURE_CORVEX, 11, is the last index that an array of 12
// words can hold.
enum FeatureWord : size_t {
    FEATURE_INTERFACE = 0,
    FEATURE_PRINT = 1,
    FEATURE_PHOTOCELL = 2,
    FEATURE_DISPENSER = 3,
    FEATURE_CUTTER = 4,
    FEATURE_SCANNER = 5,
    FEATURE_KRM = 6,
    FEATURE_KRMC = 8,
    FEATURE_APPLICATOR = 9,
    FEATURE_SHIFTOPTIM = 10,
    FEATURE_CORVEX = 11,
};

// Stored as "SuppFeatures".
using FeatureWords = std::array<DWORD, 12>;
// Twelve words of 4 bytes give 48. A thirteenth would change the size of the stored value, and
// this check makes that show at compile time.
static_assert(sizeof(FeatureWords) == 48);

// A bit has its meaning within one feature word only: 0x1 is INTERFACEFLAG_COMPRESSION here and
// PRINTFLAG_Y_OFFSET in the next group. A test needs the flag and the word of the same part, and
// the compiler does not notice a mix-up, since all of them are plain DWORDs.
inline constexpr DWORD INTERFACEFLAG_COMPRESSION = 0x1;
inline constexpr DWORD INTERFACEFLAG_EXTENDED_PROT = 0x2;
inline constexpr DWORD INTERFACEFLAG_QUEUE_JOB = 0x4;
inline constexpr DWORD INTERFACEFLAG_JOBNAME = 0x8;
inline constexpr DWORD INTERFACEFLAG_CODEPAGE = 0x10;
inline constexpr DWORD INTERFACEFLAG_CLEAR_PRINT_MEM = 0x20;
inline constexpr DWORD INTERFACEFLAG_CONT_LABEL = 0x40;
inline constexpr DWORD INTERFACEFLAG_USERDEF_SOHETB = 0x80;
inline constexpr DWORD INTERFACEFLAG_EXTENDED_CODEPAGE = 0x100;
inline constexpr DWORD INTERFACEFLAG_CX_JOBNAME = 0x200;

inline constexpr DWORD PRINTFLAG_Y_OFFSET = 0x1;
inline constexpr DWORD PRINTFLAG_X_OFFSET = 0x2;
inline constexpr DWORD PRINTFLAG_TEAROFF_OFFSET = 0x4;
inline constexpr DWORD PRINTFLAG_CONTRAST = 0x8;
inline constexpr DWORD PRINTFLAG_SPEED = 0x10;
// A bit of its own beside PRINTFLAG_SPEED, not a value that includes it: a word with both holds
// 0x30.
inline constexpr DWORD PRINTFLAG_SPEED_STEPS10 = 0x20;
inline constexpr DWORD PRINTFLAG_LABELCHANGE = 0x40;

inline constexpr DWORD PHOTOCELLFLAG_TYPE = 0x1;
inline constexpr DWORD PHOTOCELLFLAG_RIBBON_CONTROL = 0x2;
inline constexpr DWORD PHOTOCELLFLAG_SENSIBILITY = 0x4;
inline constexpr DWORD PHOTOCELLFLAG_SCANPOSITION = 0x8;
inline constexpr DWORD PHOTOCELLFLAG_RIBBON_CONT_2 = 0x10;
inline constexpr DWORD PHOTOCELLFLAG_NORMAL_2 = 0x20;
inline constexpr DWORD PHOTOCELLFLAG_ULTRASONIC = 0x40;
inline constexpr DWORD PHOTOCELLFLAG_REFLEXION = 0x80;
inline constexpr DWORD PHOTOCELLFLAG_RIBBON_SAVE = 0x100;
// The two bits make 0x12. Masking a word with it gives nonzero as soon as one of them is set;
// comparing the result with the mask would ask for both.
inline constexpr DWORD kAnyRibbonControl = PHOTOCELLFLAG_RIBBON_CONTROL | PHOTOCELLFLAG_RIBBON_CONT_2;

inline constexpr DWORD DISPENSERFLAG_ON = 0x1;
inline constexpr DWORD DISPENSERFLAG_IO_STATIC = 0x2;
inline constexpr DWORD DISPENSERFLAG_IO_DYNAMIC = 0x4;
inline constexpr DWORD DISPENSERFLAG_PHOTOCELL = 0x8;
inline constexpr DWORD DISPENSERFLAG_CONTINUOUS = 0x10;
inline constexpr DWORD DISPENSERFLAG_SEPARATE_OFFSET = 0x20;
inline constexpr DWORD DISPENSERFLAG_NO_OFFSET = 0x40;
inline constexpr DWORD DISPENSERFLAG_NO_LEVEL = 0x80;

inline constexpr DWORD CUTTERFLAG_MODE = 0x1;
inline constexpr DWORD CUTTERFLAG_DOUBLE_CUT = 0x2;
inline constexpr DWORD CUTTERFLAG_CUT_WIDTH = 0x4;
inline constexpr DWORD CUTTERFLAG_SEPARATE_OFFSET = 0x8;
inline constexpr DWORD CUTTERFLAG_CONTROL = 0x10;
inline constexpr DWORD CUTTERFLAG_GUILLOTINE = 0x20;

inline constexpr DWORD SCANNERFLAG_MODE = 0x1;
inline constexpr DWORD SCANNERFLAG_PORTS_2 = 0x2;

inline constexpr DWORD KRMFLAG_SERVICE_POINT = 0x1;
// 0x2 and 0x4 have no name in this group, so the values do not simply count up from
// KRMFLAG_SERVICE_POINT.
inline constexpr DWORD KRMFLAG_BACKSPEED = 0x8;
inline constexpr DWORD KRMFLAG_MODE = 0x10;
inline constexpr DWORD KRMFLAG_CONDITION = 0x20;
inline constexpr DWORD KRMFLAG_CYCLE = 0x40;
inline constexpr DWORD KRMFLAG_OFFSET = 0x80;
inline constexpr DWORD KRMFLAG_RIBBONSPEED = 0x100;
inline constexpr DWORD KRMFLAG_PRINTPOSITION = 0x200;

inline constexpr DWORD KRMCFLAG_IO_STATIC = 0x1;
inline constexpr DWORD KRMCFLAG_IO_DYNAMIC = 0x2;
inline constexpr DWORD KRMCFLAG_CONTINUOUS = 0x4;
inline constexpr DWORD KRMCFLAG_OFFSET = 0x8;
inline constexpr DWORD KRMCFLAG_CYCLE = 0x10;

inline constexpr DWORD APPLICATORFLAG_MODE = 0x1;

inline constexpr DWORD SHIFTFLAG_MODE = 0x1;
inline constexpr DWORD SHIFTFLAG_R_CORRECTION = 0x2;
inline constexpr DWORD SHIFTFLAG_X_SHIFT = 0x4;
inline constexpr DWORD SHIFTFLAG_Y_SHIFT = 0x8;
inline constexpr DWORD SHIFTFLAG_LANES = 0x10;
inline constexpr DWORD SHIFTFLAG_R_SHIFT = 0x20;

inline constexpr DWORD CORVEXFLAG_LABEL_OFFSET = 0x10;
inline constexpr DWORD CORVEXFLAG_GAP = 0x20;
inline constexpr DWORD CORVEXFLAG_LANES = 0x40;
inline constexpr DWORD CORVEXFLAG_KOV = 0x2000;

}  // namespace zt
