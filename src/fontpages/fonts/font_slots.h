// The sixteen font substitutions of the devmode, which stores them as two sets of parallel arrays.
#pragma once

#include "records/devmode.h"

namespace zt {

inline constexpr size_t kFontSlotCount = 2 * kFontSlotsPerSet;
inline constexpr size_t kLongestSlotName = LF_FACESIZE - 1;
inline constexpr short kUnzoomed = 100;

// The `wDruckerschriftID` of a font that was loaded into the printer; the lower ones are resident.
inline constexpr WORD kInstalledFont = 8;

struct FontSlot {
    FontName& szOriginalSchriftart;  // the PC font that is replaced
    WORD& wDruckerschriftID;
    short& sFontZoomX;
    short& sFontZoomY;
    FontName& szInstallierte_Schriftart;  // these two tell which installed font
    WORD& wFontErsatzID;
};

inline FontSlot FontSlotOf(ZT_DEVMODE& dm, size_t slot) {
    const auto of = [slot](auto& firstSet, auto& secondSet) -> auto& {
        return (slot < kFontSlotsPerSet ? firstSet : secondSet)[slot % kFontSlotsPerSet];
    };
    return {of(dm.szOriginalSchriftart, dm.szOriginalSchriftart_2),
            of(dm.wDruckerschriftID, dm.wDruckerschriftID_2),
            of(dm.sFontZoomX, dm.sFontZoomX_2),
            of(dm.sFontZoomY, dm.sFontZoomY_2),
            of(dm.szInstallierte_Schriftart, dm.szInstallierte_Schriftart_2),
            of(dm.wFontErsatzID, dm.wFontErsatzID_2)};
}

// The second set counts only after a font package has needed it.
inline size_t FontSlotsInUse(const ZT_DEVMODE& dm) {
    return dm.wAnzahlFonts > kFontSlotsPerSet ? kFontSlotCount : kFontSlotsPerSet;
}

}  // namespace zt
