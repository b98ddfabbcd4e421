// Times the plug-in's share of opening the job sheet against showing an empty sheet, and the merge of a job's devmode.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "host/sheet.h"
#include "platform/spooler.h"
#include "records/devmode.h"
#include "records/value_names.h"
#include "timing.h"

namespace {

// An odd count gives the sorted times a true middle: index 20, with 20 times on either side.
constexpr int kRuns = 41;

// `run` returns the milliseconds of what it measured.
template <class Run>
double MedianOf(Run run) {
    std::vector<double> times(kRuns);
    std::ranges::generate(times, run);
    std::ranges::sort(times);
    return times[kRuns / 2];
}

// A page of the usual size without a single control.
struct alignas(DWORD) EmptyTemplate {
    // The dialog manager reads the members as one block, so their order and the DWORD alignment
    // matter. The zero words mean no menu, the standard dialog class and no title; the point size
    // and the face must follow because of DS_SETFONT.
    DLGTEMPLATE dialog{.style = WS_CHILD | WS_DISABLED | WS_CAPTION | DS_SETFONT, .cx = 340, .cy = 235};
    WORD menu = 0;
    WORD windowClass = 0;
    WORD title = 0;
    WORD pointSize = 8;
    // Twelve characters and the terminator.
    wchar_t font[13] = L"MS Shell Dlg";
};

double TimeEmptySheet(size_t pageCount) {
    const EmptyTemplate empty;
    const std::vector pages(pageCount, PROPSHEETPAGEW{.dwSize = sizeof(PROPSHEETPAGEW),
                                                      .dwFlags = PSP_DLGINDIRECT | PSP_USETITLE,
                                                      .pResource = &empty.dialog,
                                                      .pszTitle = L"Page"});
    // PSH_MODELESS makes PropertySheetW return the sheet's window at once instead of staying until
    // the user closes it.
    const PROPSHEETHEADERW header{.dwSize = sizeof header,
                                  .dwFlags = PSH_PROPSHEETPAGE | PSH_MODELESS,
                                  .pszCaption = L"Empty",
                                  .nPages = static_cast<UINT>(pageCount),
                                  .ppsp = pages.data()};
    HWND sheet = nullptr;
    const double time = bench::MillisecondsOf([&] {
        sheet = reinterpret_cast<HWND>(PropertySheetW(&header));
        // Paints what is pending now, so that drawing counts as part of the opening.
        RedrawWindow(sheet, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    });
    // Outside the stopwatch, as closing isn't measured.
    DestroyWindow(sheet);
    return time;
}

void TimeOpening(const host::Plugin& plugin, const host::SamplePrinter& printer) {
    size_t pageCount = 0;
    // Must run before TimeEmptySheet, which needs the page count found here. Each run builds a new
    // sheet, but only CommonUIProp and Init are timed.
    const double ours = MedianOf([&] {
        host::Sheet sheet(plugin, printer, host::SheetKind::Job);
        const double time = bench::MillisecondsOf([&] {
            sheet.CommonUIProp();
            sheet.Init();
        });
        pageCount = sheet.pages().size();
        return time;
    });
    const double empty = MedianOf([&] { return TimeEmptySheet(pageCount); });
    std::printf("Empty sheet of %zu pages %.1f ms\n", pageCount, empty);
    // The factor relates our median to the empty sheet's: 30 ms against 20 ms prints 1.50x.
    std::printf("Opening the job sheet, our share %.1f ms %.2fx\n", ours, ours / empty);
}

// With the driver managing the label size, so that the stored devmode takes the place of the job's.
void TimeMerge(const host::Plugin& plugin, const host::SamplePrinter& printer) {
    // The record must exist already, since value() throws otherwise; main installs the printer
    // first.
    auto ftkn =
        zt::RecordFrom<zt::DevmodeFtkn>(zt::ReadPrinterData(printer.handle(), zt::REG_KEY_DEVMODE_FTKN).value());
    ftkn.wPrioritaet = zt::kSizeByDriver;
    // Written before the job's devmode is made, so that making it and merging it both come after
    // the change.
    zt::WritePrinterData(printer.handle(), zt::REG_KEY_DEVMODE_FTKN, REG_BINARY, zt::BytesOf(ftkn));

    const host::JobDevmode job(plugin, printer);
    // Copied once, outside the stopwatch; all runs merge the same unchanged job into this one
    // object.
    host::JobDevmode merged = job;
    std::printf("Merge %.2f ms\n", MedianOf([&] { return bench::MillisecondsOf([&] { merged.Merge(job); }); }));
}

}  // namespace

int main() {
    const host::SamplePrinter printer(L"TRELL210");
    const host::Plugin plugin;
    if (FAILED(plugin.Install(printer))) return 1;
    // Comes before TimeMerge, which changes the printer's stored record and would have the sheet
    // open with other settings.
    TimeOpening(plugin, printer);
    TimeMerge(plugin, printer);
    return 0;
}
