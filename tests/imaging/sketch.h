// Small 8-bit pictures written as text, and the settings that the imaging tests start from.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "imaging/bitmap.h"
#include "records/devmode.h"
#include "records/model_flags.h"

namespace zt::sketch {

// From the top down.
using Rows = std::vector<std::string>;

// Which letter stands for which index.
struct Legend {
    std::string letters;
    Bytes indices;
};

inline const Legend kDots{"#.", {0, 255}};

// Black, white, near white, the red ribbon, and a dark, a middle and a light grey.
inline const Legend kInks{"#.,Rdgl", {1, 255, 0, 2, 70, 220, 221}};

inline Bitmap Draw(const Rows& rows, const Legend& legend) {
    Bitmap picture(rows.front().size(), rows.size(), 8);
    for (int y = 0; y < picture.Height(); ++y) {
        std::ranges::transform(rows[y], picture.Row(y).begin(),
                               [&](char letter) { return legend.indices.at(legend.letters.find(letter)); });
    }
    return picture;
}

inline Rows Read(Bitmap& picture, const Legend& legend) {
    Rows rows(picture.Height());
    for (int y = 0; y < picture.Height(); ++y) {
        for (const BYTE index : picture.Row(y)) {
            const auto found = std::ranges::find(legend.indices, index);
            rows[y] += found == legend.indices.end() ? '?' : legend.letters[found - legend.indices.begin()];
        }
    }
    return rows;
}

inline Bitmap Flat(int width, int height, BYTE value, int bpp = 8) {
    Bitmap picture(width, height, bpp);
    std::ranges::fill(picture.Data(), value);
    return picture;
}

// A 32-bit picture of one row.
inline Bitmap RowOf(const std::vector<COLORREF>& colours) {
    Bytes bytes;
    for (const COLORREF colour : colours) {
        bytes.insert(bytes.end(), {GetBValue(colour), GetGValue(colour), GetRValue(colour), 0});
    }
    return Bitmap(colours.size(), 1, 32, bytes);
}

// A model that can print in colour, with a threshold of 128 and everything else at 0.
inline ZT_DEVMODE Settings(WORD mode, WORD filter = 0, WORD ribbon = kRibbonOff) {
    ZT_DEVMODE dm{};
    dm.FixedData.dwDocFeatures = DOC_FEATURE_COLORPRINT;
    dm.wEmpfindlichkeit = 128;
    dm.wDruckmodus = mode;
    (mode == kModePhoto ? dm.wPhotoFilter : dm.wGrafikFilter) = filter;
    dm.wFarbband = ribbon;
    return dm;
}

}  // namespace zt::sketch
