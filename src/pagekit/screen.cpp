#include "pagekit/screen.h"

#include "platform/owner.h"

namespace zt {
namespace {

constexpr ScreenLayout kJobSheetLayouts[] = {
    {96, 24, 168, 310, 138, 158},  {120, 23, 157, 289, 127, 147}, {144, 24, 168, 310, 136, 157},
    {168, 23, 160, 294, 130, 150}, {192, 24, 168, 310, 137, 158},
};

constexpr ScreenLayout kPrinterSheetLayouts[] = {
    {96, 24, 195, 310, 138, 210},  {120, 23, 208, 289, 128, 224}, {144, 24, 195, 290, 136, 210},
    {168, 23, 204, 294, 130, 220}, {192, 24, 195, 310, 139, 210},
};

ScreenLayout At(ScreenLayout layout, int dpi) {
    layout.dpi = dpi;
    return layout;
}

}  // namespace

int ScreenDpi() {
    return GetDeviceCaps(ScreenDC(GetDC(nullptr)).get(), LOGPIXELSX);
}

ScreenLayout JobSheetLayout(int dpi) {
    return At(RowForDpi(kJobSheetLayouts, dpi), dpi);
}

ScreenLayout PrinterSheetLayout(int dpi) {
    return At(RowForDpi(kPrinterSheetLayouts, dpi), dpi);
}

}  // namespace zt
