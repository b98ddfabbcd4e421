// The code pages that a model offers, and how the choice among them is kept in the devmode.
#pragma once

#include <vector>

#include "pagekit/rows.h"
#include "records/devmode.h"

namespace zt {

// The values of CodepageChoice: a `wCodepage` that is sent, or none.
inline constexpr LONG kCodepageUnicode = 16;
inline constexpr LONG kCodepageNotSent = 0x10000;

std::vector<Choice> CodepageList(DWORD dwDocFeatures, DWORD interfaceFeatures);

// `wCodepage` and `bSendCodepage` as one value.
Field CodepageChoice(ZT_DEVMODE& dm);

inline bool UsesUnicode(const ZT_DEVMODE& dm) {
    return dm.wCodepage >= kCodepageUnicode;
}

}  // namespace zt
