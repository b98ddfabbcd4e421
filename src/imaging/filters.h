// The filters of the graphic and the photo mode, numbered as they are stored.
#pragma once

#include "records/devmode.h"

namespace zt {

enum GraphicFilter : WORD {
    kFilterBlackWhite,
    kFilterThreshold,
    kFilterClustered4,
    kFilterClustered8,
    kFilterClustered16,
    kFilterBayer4,
    kFilterBayer8,
};

enum PhotoFilter : WORD {
    kFilterFloydSteinberg,
    kFilterSierra,
    kFilterBurkes,
    kFilterJarvisJudiceNinke,
    kFilterSierraModified,
    kFilterStucki,
};

// Whether grey is printed as a pattern of dots, rather than as black or white.
inline bool IsDithered(const ZT_DEVMODE& dm) {
    return dm.wDruckmodus == kModePhoto || (dm.wDruckmodus == kModeGraphic && dm.wGrafikFilter > kFilterThreshold);
}

}  // namespace zt
