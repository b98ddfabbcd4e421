// The two flag words that say what a printer model can do.
#pragma once

#include "platform/win32.h"

namespace zt {

// dwDocFeatures
inline constexpr DWORD DOC_FEATURE_ONLY_CONTINUOUS = 0x1;
// These bits are stored in FIXED_DATA::dwDocFeatures, and the conversion of older devmodes copies
// that word unchanged, so a bit has to keep its meaning for as long as saved settings hold it.
// 0x20 and 0x8000 are gaps without a name.
inline constexpr DWORD DOC_FEATURE_ROTATE180 = 0x2;
inline constexpr DWORD DOC_FEATURE_MIRROR = 0x4;
inline constexpr DWORD DOC_FEATURE_MATERIAL = 0x8;
inline constexpr DWORD DOC_FEATURE_MULTICOL = 0x10;
inline constexpr DWORD DOC_FEATURE_PRINTJOB = 0x40;
inline constexpr DWORD DOC_FEATURE_CALIBRATE = 0x80;
inline constexpr DWORD DOC_FEATURE_ALIGNMENT = 0x100;
inline constexpr DWORD DOC_FEATURE_ROTATE90 = 0x200;
inline constexpr DWORD DOC_FEATURE_MEMORYCARD = 0x400;
inline constexpr DWORD DOC_FEATURE_COLORPRINT = 0x800;
inline constexpr DWORD DOC_FEATURE_QUALITY = 0x1000;
inline constexpr DWORD DOC_FEATURE_COPIES = 0x2000;
inline constexpr DWORD DOC_FEATURE_NO_EXT_1D = 0x4000;
inline constexpr DWORD DOC_FEATURE_NO_ZTPL = 0x10000;
inline constexpr DWORD DOC_FEATURE_EXTENDED = 0x20000;  // the newer printer generation
inline constexpr DWORD DOC_FEATURE_TWO_PRINTERS = 0x40000;
inline constexpr DWORD DOC_FEATURE_PHOTOCELL_PWM = 0x80000;
inline constexpr DWORD DOC_FEATURE_RECEIPT = 0x100000;
inline constexpr DWORD DOC_FEATURE_NO_GS1DM_AZTEC = 0x200000;
inline constexpr DWORD DOC_FEATURE_NO_LABELTYPE = 0x400000;
inline constexpr DWORD DOC_FEATURE_ZTPL_TAB = 0x40000000;
// The highest bit of the DWORD: read as a signed LONG, a word that has it is negative.
inline constexpr DWORD DOC_FEATURE_EQSTUDIO = 0x80000000;  // no model's: the label software asks for fewer controls

// dwDeviceOptionsFlags
inline constexpr DWORD DEVICE_OPTION_VARIANT = 0x1;
inline constexpr DWORD DEVICE_OPTION_DISPENSER = 0x2;
inline constexpr DWORD DEVICE_OPTION_CUTTER = 0x4;
inline constexpr DWORD DEVICE_OPTION_SCANNER = 0x8;
inline constexpr DWORD DEVICE_OPTION_KRM_I = 0x10;
inline constexpr DWORD DEVICE_OPTION_KRM_C = 0x20;
inline constexpr DWORD DEVICE_OPTION_SPINDRA = 0x80;
inline constexpr DWORD DEVICE_OPTION_APPLICATOR = 0x100;
inline constexpr DWORD DEVICE_OPTION_RIBBONSAVE = 0x400;
inline constexpr DWORD DEVICE_OPTION_CORVEX = 0x8000;
inline constexpr DWORD DEVICE_OPTION_PROTOCOL_FIXED = 0x10000;

// 0x2, 0x4, 0x8 and 0x100 make 0x10E. A word with only the cutter gives 0x4 under this mask, so
// test for nonzero to find any of the four, not for equality.
inline constexpr DWORD kExitDevices =
    DEVICE_OPTION_DISPENSER | DEVICE_OPTION_CUTTER | DEVICE_OPTION_SCANNER | DEVICE_OPTION_APPLICATOR;
// 0x10, 0x20 and 0x80 make 0xB0. It shares no bit with kExitDevices, so one option word can match
// both masks.
inline constexpr DWORD kPrintModules = DEVICE_OPTION_KRM_I | DEVICE_OPTION_KRM_C | DEVICE_OPTION_SPINDRA;

}  // namespace zt
