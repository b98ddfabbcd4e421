// Times the preview's conversion of a picture with every filter, for preview_bench.py.
// Usage: preview_bench FILE WIDTH HEIGHT RUNS, the file holding 32-bit pixels. Prints "filter<tab>ms" for each run.
#include <cstdio>
#include <string>

#include "imaging/dithering.h"
#include "imaging/filters.h"
#include "imaging/printer_colours.h"
#include "platform/file.h"
#include "support/text.h"
#include "timing.h"

namespace {

using namespace zt;

// One row of the table: a filter's printed name, the mode it belongs to and its number within that
// mode.
struct Filter {
    const char* name;
    PrintMode mode;
    WORD number;
};

constexpr Filter kFilters[] = {
    {"Floyd-Steinberg", kModePhoto, kFilterFloydSteinberg},
    {"Sierra", kModePhoto, kFilterSierra},
    {"Burkes", kModePhoto, kFilterBurkes},
    {"Jarvis-Judice-Ninke", kModePhoto, kFilterJarvisJudiceNinke},
    {"Sierra Modified", kModePhoto, kFilterSierraModified},
    {"Stucki", kModePhoto, kFilterStucki},
    {"Black White", kModeGraphic, kFilterBlackWhite},
    {"Threshold", kModeGraphic, kFilterThreshold},
    {"Clustered Dither 4x4", kModeGraphic, kFilterClustered4},
    {"Clustered Dither 8x8", kModeGraphic, kFilterClustered8},
    {"Clustered Dither 16x16", kModeGraphic, kFilterClustered16},
    {"Beyer Dither 4x4", kModeGraphic, kFilterBayer4},
    {"Beyer Dither 8x8", kModeGraphic, kFilterBayer8},
};

// Takes the picture by value, so each measurement works on an object of its own.
double TimeConversion(Bitmap picture, const Filter& filter) {
    ZT_DEVMODE dm{};
    SetDevmodeDefaults(dm, 0);
    // The mode decides which of the two fields takes the number: Sierra lands in wPhotoFilter,
    // Threshold in wGrafikFilter.
    dm.wDruckmodus = filter.mode;
    (filter.mode == kModePhoto ? dm.wPhotoFilter : dm.wGrafikFilter) = filter.number;
    return bench::MillisecondsOf([&] {
        ConvertToXBit(picture, Channel::Black, dm);
        if (IsDithered(dm)) Dithering(picture, dm);
    });
}

}  // namespace

int main(int argc, char** argv) {
    // Four arguments and the program's name make five. A wrong count ends with 2, a file that
    // can't be read with 1.
    if (argc != 5) return 2;
    const auto pixels = ReadWholeFile(Widen(argv[1]));
    if (!pixels) return 1;
    // The runs are the outer loop, so the rows of a filter are spread out: with RUNS 2 the 13
    // filters are printed in order, then all 13 again.
    for (int run = 0; run < std::stoi(argv[4]); ++run) {
        for (const Filter& filter : kFilters) {
            // Built anew from the file's bytes for each filter, and before the stopwatch starts.
            Bitmap picture(std::stoi(argv[2]), std::stoi(argv[3]), 32, BytesOfText(*pixels));
            std::printf("%s\t%f\n", filter.name, TimeConversion(std::move(picture), filter));
        }
    }
    return 0;
}
