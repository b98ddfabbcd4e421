// Every tab of every sample model, with each entry of its lists chosen and each of its fields focused in turn.
#include <set>

#include "host/task_window.h"
#include "imaging/filters.h"
#include "records/devmode.h"
#include "resources/control_ids.h"
#include "resources/dialogs/service_page.h"
#include "support/text.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"
#include "tests/looks/inspection.h"

namespace zt {
namespace {

struct Screen {
    const char* name;
    DWORD dwSprache;
    int dpi;
};
constexpr Screen kScreens[] = {
    {"de96", kLanguageGerman, 96},    {"en96", kLanguageEnglish, 96},   {"es96", kLanguageSpanish, 96},
    {"fr96", kLanguageFrench, 96},    {"de120", kLanguageGerman, 120},  {"de144", kLanguageGerman, 144},
    {"de168", kLanguageGerman, 168},  {"de192", kLanguageGerman, 192},  {"en120", kLanguageEnglish, 120},
    {"en144", kLanguageEnglish, 144}, {"en168", kLanguageEnglish, 168}, {"en192", kLanguageEnglish, 192},
};

constexpr wchar_t kFullestModel[] = L"TRELL210";
// The pages on which other models have rows that this one lacks.
constexpr int kPagesByModel[] = {IDD_PRINT,        IDD_MATERIAL, IDD_DEVICE_OPTIONS,
                                 IDD_PRINT_MODULE, IDD_CORVEX,   IDD_DEVICE_SETTINGS};
constexpr int kLongestListOfModes = 10;
constexpr std::tuple kOwnFramingEntry{IDD_TRANSMISSION, 1, IDC_COMBO_DATEN_3, 2};  // page, tab, list, entry

enum class Depth { AsOpened, Worked };

// A label's second line that only English needs, the unit of a count, and the files' preview row, which stands a
// little lower than the grid to keep its label clear of the next.
bool IsIntended(int page, int tab, const std::wstring& defect) {
    const auto blank = [&](int id) { return defect == Format(L"control %d is blank", id); };
    const bool previewRow = page == IDD_TRANSMISSION && tab == 3 &&
                            defect.starts_with(Format(L"the row of label %d ", IDC_LABEL_7)) &&
                            Contains(defect, Format(L" below that of label %d,", IDC_LABEL_6));
    return (page == IDD_SERVICE && blank(IDC_LABEL_2)) || (page == IDD_CORVEX && blank(IDC_UNIT_4)) || previewRow;
}

// Paints the page's own pictures but not its controls, which would take most of the time.
class HastyDriver : public DialogDriver {
public:
    using DialogDriver::DialogDriver;

    void Run(const std::function<void()>& action) const override {
        action();
        RedrawWindow(window(), nullptr, nullptr, RDW_UPDATENOW | RDW_NOCHILDREN);
    }
};

class Looks : public testing::TestWithParam<std::tuple<std::wstring, Screen>> {
protected:
    Looks() {
        fixture.ChooseLanguage(std::get<Screen>(GetParam()).dwSprache);
        fixture.UseDpi(std::get<Screen>(GetParam()).dpi);
    }

    // Shows each tab of a page, and works its inputs if asked to.
    void Visit(SheetDriver& sheet, int page, Depth depth) {
        page_ = page;
        pictures_.clear();
        sheet.GoToPage(page);
        sheet.Run([&] {
            HastyDriver driver(sheet.window());
            const std::vector<int> tabs = sheet.Tabs();
            if (tabs.empty()) LookAtTab(driver, 0, depth);
            for (const int tab : tabs) {
                pictures_.clear();
                driver.Click(host::kTabButtons.at(tab - 1));
                LookAtTab(driver, tab, depth);
            }
        });
    }

    void ExpectModalDialog() {
        fixture.user.WorkDialog([this](DialogDriver& dialog) { Report(DefectsOf(dialog)); });
    }

    SheetFixture fixture{std::get<std::wstring>(GetParam())};

private:
    void LookAtTab(DialogDriver& dialog, int tab, Depth depth) {
        tab_ = tab;
        tried_.clear();
        Inspect(dialog);
        if (depth == Depth::Worked) WorkInputs(dialog);
    }

    void Inspect(const DialogDriver& dialog) { Report(DefectsOf(dialog, pictures_)); }

    void Report(const std::vector<std::wstring>& defects) {
        for (const std::wstring& defect : defects) {
            if (IsIntended(page_, tab_, defect)) continue;
            const std::wstring line = Format(L"page %d, tab %d: %s", page_, tab_, defect);
            if (reported_.insert(line).second) ADD_FAILURE() << Narrow(line, CP_UTF8);
        }
    }

    // Works each input once, as soon as some state of the tab lets the user reach it.
    void WorkInputs(DialogDriver& dialog) {
        for (const int id : dialog.TabOrder()) {
            if (!dialog.Visible(id) || !dialog.Enabled(id)) continue;
            const std::wstring windowClass = host::ClassName(dialog.Control(id));
            if (windowClass == WC_COMBOBOXW) TryEntries(dialog, id);
            if (windowClass == WC_EDITW) TryField(dialog, id);
            if (id == IDC_CHECK_ENABLE && !dialog.Checked(id)) {
                dialog.Click(id);
                return WorkInputs(dialog);
            }
        }
    }

    void TryEntries(DialogDriver& dialog, int list) {
        const std::vector<std::wstring> entries = dialog.Items(list);
        if (!tried_.emplace(list, entries).second) return;
        const int before = dialog.Selection(list);
        const int count = static_cast<int>(entries.size());
        // One font or form is like the next, but each barcode has rows of its own.
        const bool alike = count > kLongestListOfModes && page_ != IDD_BARCODES;
        for (int entry = alike ? count - 1 : 0; entry < count; ++entry) {
            if (entry == before) continue;
            if (std::tuple(page_, tab_, list, entry) == kOwnFramingEntry) ExpectModalDialog();
            dialog.Choose(list, entry);
            Inspect(dialog);
            WorkInputs(dialog);
        }
        if (before >= 0) dialog.Choose(list, before);
    }

    // The limit line shows the range of the focused field.
    void TryField(DialogDriver& dialog, int edit) {
        if (!IsWindowVisible(GetDlgItem(dialog.window(), IDC_LIMIT_LINE))) return;
        if (!tried_.emplace(edit, std::vector{dialog.Text(edit)}).second) return;
        dialog.Focus(edit);
        Inspect(dialog);
    }

    void NotePicture(HDC dc, const RECT& area) {
        const auto same = [&](const RECT& known) { return EqualRect(&known, &area); };
        if (WindowFromDC(dc) && std::ranges::none_of(pictures_, same)) pictures_.push_back(area);
    }

    int page_ = 0;
    int tab_ = 0;
    std::set<std::pair<int, std::vector<std::wstring>>> tried_;
    std::set<std::wstring> reported_;

    // Whatever the tab has painted so far, and what it keeps clear for the preview and the zoom window.
    std::vector<RECT> pictures_;
    host::Redirection drawing_ =
        REDIRECT_IMPORT(StretchBlt, [this](auto previous, HDC dc, int x, int y, int width, int height, auto... source) {
            NotePicture(dc, {x, y, x + width, y + height});
            return previous(dc, x, y, width, height, source...);
        });
    host::Redirection erasing_ =
        REDIRECT_IMPORT(FillRect, [this](auto previous, HDC dc, const RECT* area, HBRUSH brush) {
            NotePicture(dc, *area);
            return previous(dc, area, brush);
        });
};

TEST_P(Looks, OfEveryTab) {
    for (const SheetKind kind : {SheetKind::Job, SheetKind::Printer}) {
        SheetDriver sheet(fixture.plugin, fixture.printer, kind);
        for (const int page : sheet.Pages()) {
            const bool worked = fixture.printer.model() == kFullestModel || std::ranges::count(kPagesByModel, page);
            Visit(sheet, page, worked ? Depth::Worked : Depth::AsOpened);
        }
    }
}

// What no choice on the tab itself brings up.
using RareLooks = Looks;

TEST_P(RareLooks, OfTheNotes) {
    const struct {
        std::vector<int> jobPages, printerPages;
        void (*cause)(ZT_DEVMODE&);
    } cases[] = {
        {{IDD_LAYOUT, IDD_PRINT, IDD_MATERIAL, IDD_BARCODES},
         {IDD_TRANSMISSION, IDD_SERVICE},
         [](ZT_DEVMODE& dm) {
             dm.szPassword.Set(kEarlierValidityMark);
             dm.dwLabelType = kLabelContinuous;
             dm.dwFlags |= MULTICOL;
             dm.wDruckmodus = kModeStandard;
         }},
        {{IDD_LAYOUT, IDD_PRINT, IDD_MATERIAL},
         {IDD_SERVICE},
         [](ZT_DEVMODE& dm) {
             dm.szPassword.Set(L"?");
             dm.wDrvMultipage = 1;
         }},
        {{IDD_LAYOUT, IDD_MATERIAL},
         {},
         [](ZT_DEVMODE& dm) {
             dm.wDevmodeAngepasst = 1;
             dm.dwFlags |= JOBDRUCK;
         }},
    };
    const auto visit = [&](SheetDriver sheet, const std::vector<int>& pages) {
        for (const int page : pages)
            Visit(sheet, page, Depth::AsOpened);
    };
    fixture.printer.computer().fonts.clear();
    const auto installed = RecordFrom<ZT_DEVMODE>(PrinterData(fixture.printer, L"PrivateDevmode"));
    for (const auto& [jobPages, printerPages, cause] : cases) {
        ZT_DEVMODE dm = installed;
        cause(dm);
        ChangeStored(fixture.printer, L"PrivateDevmode",
                     [&](Bytes& stored) { std::ranges::copy(BytesOf(dm), stored.begin()); });
        visit(fixture.OpenJobSheet(), jobPages);
        if (!printerPages.empty()) visit(fixture.OpenPrinterSheet(), printerPages);
    }
}

// Their entry is wider than the protocol tab's column, which widens with it.
TEST_P(RareLooks, OfOwnFramingCharacters) {
    ChangeStored(fixture.printer, L"PrinterInterface", [](Bytes& settings) {
        PutDword(settings, 20, 2);     // dwSohEtb: own characters
        PutDword(settings, 56, 0x41);  // cOwnSoh
        PutDword(settings, 60, 0x42);  // cOwnEtb
    });
    SheetDriver sheet = fixture.OpenPrinterSheet();
    Visit(sheet, IDD_TRANSMISSION, Depth::AsOpened);
}

TEST_P(RareLooks, OfTheCustomCommand) {
    SheetDriver sheet = fixture.OpenPrinterSheet();
    sheet.GoToPage(IDD_SERVICE);
    sheet.ClickTab(2);
    sheet.Choose(IDC_COMMAND_LIST,
                 GetResourceString(Text::CommandCustom, OffsetOfLanguage(std::get<Screen>(GetParam()).dwSprache)));
    ExpectModalDialog();
    sheet.Click(IDC_SEND);
}

std::string NameOfCase(const testing::TestParamInfo<Looks::ParamType>& info) {
    std::string model = Narrow(std::get<std::wstring>(info.param));
    std::ranges::replace(model, '-', '_');
    return model + '_' + std::get<Screen>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Samples, Looks,
                         testing::Combine(testing::ValuesIn(host::SampleModels()), testing::ValuesIn(kScreens)),
                         NameOfCase);
INSTANTIATE_TEST_SUITE_P(Samples, RareLooks,
                         testing::Combine(testing::Values(std::wstring(kFullestModel)), testing::ValuesIn(kScreens)),
                         NameOfCase);

}  // namespace
}  // namespace zt
