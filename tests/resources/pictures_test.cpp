/*
 * Checks against the module's own resources that the bitmaps in three id ranges load at 114 by 145
 * pixels and that two icons load.
 */
#include <gmock/gmock.h>

#include "platform/module.h"
#include "resources/picture_ids.h"

namespace zt {
namespace {

// The pages repaint a rectangle that is sized for these pictures.
TEST(Pictures, EveryIllustrationLoadsInItsSize) {
    for (const auto& [first, last] : {std::pair{2100, 2112}, {2119, 2122}, {2127, 2133}}) {
        for (int id = first; id <= last; ++id) {
            const HANDLE picture = LoadImageW(ghModule, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, 0);
            BITMAP info{};
            // A picture that fails to load leaves info zeroed, so it is reported as 0 by 0.
            GetObjectW(picture, sizeof info, &info);
            DeleteObject(picture);
            EXPECT_THAT(std::pair(info.bmWidth, info.bmHeight), testing::Pair(114, 145)) << id;
        }
    }
    for (const int id : {IDI_NOTE, IDI_WARNING_SIGN})
        EXPECT_NE(LoadIconW(ghModule, MAKEINTRESOURCEW(id)), nullptr);
}

}  // namespace
}  // namespace zt
