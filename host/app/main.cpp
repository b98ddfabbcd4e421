// The host program: opens a sheet of a sample printer, or saves pictures of its pages.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <filesystem>

#include "host/app/options.h"
#include "host/crash_report.h"
#include "host/exported.h"
#include "host/language_choice.h"
#include "host/screen_dpi.h"
#include "host/scripted_user.h"
#include "host/sheet_driver.h"
#include "host/task_window.h"
#include "support/text.h"

namespace host {
namespace {

// Flushes after each line, so that the text appears at once even when the output goes into a pipe.
template <class... Arguments>
void Say(const wchar_t* format, const Arguments&... arguments) {
    puts(zt::Narrow(zt::Format(format, arguments...), CP_UTF8).c_str());
    fflush(stdout);
}

// Where a file of the Wine prefix lies for the person at the terminal.
std::wstring OutsideWine(const std::wstring& path) {
    // Looked up at run time because only Wine's kernel32 exports it; without it the path is
    // returned as it came.
    auto* convert = Exported<char*(const wchar_t*)>(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
    char* converted = convert ? convert(path.c_str()) : nullptr;
    if (!converted) return path;
    const std::wstring outside = zt::Widen(converted, CP_UTF8);
    // Wine allocates the answer on the process heap and leaves it to the caller, so it is freed
    // once the text is copied.
    HeapFree(GetProcessHeap(), 0, converted);
    // The drive is a link in the prefix: "prefix/dosdevices/c:/out" becomes "prefix/drive_c/out".
    // If the replacement comes back empty, the longer path is used.
    const std::wstring shorter = zt::ReplaceStringWithString_New(outside, L"dosdevices/c:", L"drive_c");
    return shorter.empty() ? outside : shorter;
}

// The fonts are cleared before the installation, so that the plug-in doesn't meet them there
// either. A printer kept from an earlier run is not installed again.
void SetUp(const Plugin& plugin, const SamplePrinter& printer, const Options& options) {
    if (!options.fonts) printer.computer().fonts.clear();
    if (printer.isNew() && FAILED(plugin.Install(printer))) throw std::runtime_error("the printer was not set up");
}

// The files are named sheet-position-template[-tab].png, and so sort as the pages do.
void SavePages(const Plugin& plugin, const SamplePrinter& printer, SheetKind kind, const std::wstring& folder) {
    // Made before the sheet and destroyed after it, so that it is there for message boxes during
    // the opening too.
    const ScriptedUser user;
    SheetDriver sheet(plugin, printer, kind);
    // The position counts from 1 in the order of the pages, while the page is its template's
    // number: the third page of the job sheet with template 105 becomes job-3-105.png.
    for (int position = 1; const int page : sheet.Pages()) {
        const std::wstring name =
            zt::Format(L"%s/%s-%d-%d", folder, kind == SheetKind::Job ? L"job" : L"printer", position++, page);
        sheet.GoToPage(page);
        const std::vector<int> tabs = sheet.Tabs();
        // A page with tabs gets one picture for each tab, such as job-3-105-tab2.png, and none
        // without the suffix.
        if (tabs.empty()) sheet.TakeSheetScreenshot().Save(name + L".png");
        for (const int tab : tabs) {
            sheet.ClickTab(tab);
            sheet.TakeSheetScreenshot().Save(zt::Format(L"%s-tab%d.png", name, tab));
        }
    }
    for (const auto& message : user.messages)
        Say(L"Message box \"%s\": %s", message.caption, message.text);
}

void SaveSheets(const Plugin& plugin, const SamplePrinter& printer, const std::vector<SheetKind>& kinds,
                const std::wstring& folder) {
    std::filesystem::create_directories(folder);
    // The entries are collected first, since removing files while the iterator is still walking
    // the folder could change what it finds.
    const std::vector<std::filesystem::path> earlier(std::filesystem::directory_iterator(folder), {});
    for (const auto& picture : earlier)
        std::filesystem::remove(picture);
    // The folder is emptied once for all kinds; doing that for each kind would delete the pictures
    // of the one before.
    for (const SheetKind kind : kinds)
        SavePages(plugin, printer, kind, folder);
    Say(L"Saved a picture of each page in %s/", folder);
}

void TakeShots(const Options& options) {
    // The printer sheet is always taken; --printer leaves out the job sheet.
    std::vector kinds{SheetKind::Printer};
    if (!options.printerSheet) kinds.push_back(SheetKind::Job);
    const Plugin plugin;
    for (const std::wstring& model : options.models) {
        const SamplePrinter printer(model);
        SetUp(plugin, printer, options);
        for (const Language& language : options.languages) {
            if (language.dwSprache) ChooseLanguage(printer, *language.dwSprache);
            for (const int dpi : options.dpis) {
                // Has to stay alive until the pictures are saved, so it is bound to a name rather
                // than dropped as a temporary.
                const Redirection resolution = UseScreenDpi(dpi);
                // Only what differs from the default enters the name: TRELL210 in German at 144
                // dpi goes to build/shots/TRELL210-de-144dpi, and at 96 dpi without a language to
                // build/shots/TRELL210.
                std::wstring folder = L"build/shots/" + model;
                if (language.dwSprache) folder += L'-' + language.code;
                if (dpi != USER_DEFAULT_SCREEN_DPI) folder += zt::Format(L"-%ddpi", dpi);
                SaveSheets(plugin, printer, kinds, folder);
            }
        }
    }
}

void RunSheet(const Options& options) {
    // ParseOptions lets no list be empty and allows several entries only for shots, so the first
    // entry is the only one here.
    const std::wstring& model = options.models.front();
    const SamplePrinter printer(model, {.name = model, .keep = true});
    const Plugin plugin;
    SetUp(plugin, printer, options);
    if (const auto dwSprache = options.languages.front().dwSprache) ChooseLanguage(printer, *dwSprache);
    const Redirection resolution = UseScreenDpi(options.dpis.front());
    Say(L"What is sent to the printer %s lands in %s", printer.name(), OutsideWine(printer.outputPath()));

    const SheetKind kind = options.printerSheet ? SheetKind::Printer : SheetKind::Job;
    // Takes the same printer and settings as opening would, but saves pictures of the one chosen
    // sheet and returns without showing it to the user.
    if (options.action == Action::Preview) {
        Say(L"There is no display, so the sheet opens on a virtual one.");
        return SaveSheets(plugin, printer, {kind}, L"build/shots/run");
    }
    const TaskWindow tasks;
    // A negative outcome is an error and becomes an exception, which main turns into a failing
    // exit code.
    const LONG outcome = Sheet(plugin, printer, kind).Show(tasks.handle());
    if (outcome < 0) throw std::runtime_error(zt::Format("the sheet did not open (error %d)", outcome));
}

}  // namespace
}  // namespace host

int wmain(int argc, wchar_t** argv) {
    // The terminal is not a Windows one.
    for (FILE* stream : {stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
    try {
        // The first argument is the program's own name and is skipped.
        const host::Options options = host::ParseOptions(std::span(argv, argc).subspan(1));
        if (options.action == host::Action::Shots) {
            // Only the shots end at the first fault; with the other actions a handler further up
            // still gets its turn.
            host::EndProcessOnFault();
            host::TakeShots(options);
        } else {
            host::RunSheet(options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
}
