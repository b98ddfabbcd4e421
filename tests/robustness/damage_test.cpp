// Whatever input is damaged, the plug-in does not crash, hang or throw. A case follows from its number alone:
// "./dev fuzz 1 NUMBER" runs it again.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "support/text.h"
#include "tests/fixtures/documents_folder.h"
#include "tests/fixtures/settings_file.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/robustness/careless_user.h"

namespace zt {
namespace {

// The first three are pages for GoToPage, the others controls on them: export and import on the
// service page, the font list button on the fonts page, the rest on the print page.
constexpr int kServicePage = 5103;
constexpr int kFontsPage = 5107;
constexpr int kPrintPage = 5117;
constexpr int kExport = 5142;
constexpr int kImport = 5143;
constexpr int kPrintMode = 6220;
constexpr int kConvert = 6311;
constexpr int kOwnPicture = 6312;
constexpr int kReadFontList = 6315;

// Notes every exception, also one that a guard swallows, and ends a case that does not end by itself.
class Watch {
public:
    // The count starts afresh for each watch, but raised_ is static, so only one watch may exist
    // at a time. The timer is started last, when the members that LookForHang reads are already
    // set.
    Watch() {
        raised_ = 0;
        CreateTimerQueueTimer(&timer_, nullptr, LookForHang, this, kPatienceInMs, kPatienceInMs,
                              WT_EXECUTEINTIMERTHREAD);
    }
    Watch(const Watch&) = delete;
    ~Watch() {
        // INVALID_HANDLE_VALUE waits for a running callback to finish, so none can touch a watch
        // that is gone.
        DeleteTimerQueueTimer(nullptr, timer_, INVALID_HANDLE_VALUE);
        RemoveVectoredExceptionHandler(handler_);
        // Only the code of the latest exception is kept.
        EXPECT_EQ(raised_, 0u) << Format("exception 0x%x was raised", raised_.load());
    }

private:
    static constexpr DWORD kPatienceInMs = 60'000;
    static constexpr DWORD kIdleInMs = 100;  // what a waiting process may use between two looks

    // Registered at the head of the vectored handlers, it sees an exception before any __except or
    // catch does. That is how swallowed ones are noticed too.
    static LONG CALLBACK OnException(EXCEPTION_POINTERS* exception) {
        const DWORD code = exception->ExceptionRecord->ExceptionCode;
        // These two codes only carry the text of OutputDebugString to a debugger.
        if (code != DBG_PRINTEXCEPTION_C && code != DBG_PRINTEXCEPTION_WIDE_C) raised_ = code;
        // Leaves the exception to the handlers that would have met it anyway.
        return EXCEPTION_CONTINUE_SEARCH;
    }

    static ULONGLONG ProcessorMs() {
        std::array<FILETIME, 4> times{};
        GetProcessTimes(GetCurrentProcess(), &times[0], &times[1], &times[2], &times[3]);
        // Kernel and user time together. FILETIME counts in units of 100 ns, so 10,000 of them
        // make a millisecond.
        return (std::bit_cast<ULONGLONG>(times[2]) + std::bit_cast<ULONGLONG>(times[3])) / 10'000;
    }

    // Goes by processor time, as a sound case can take minutes on a busy machine: a hang uses none of it, or no end.
    static void CALLBACK LookForHang(void* self, BOOLEAN) {
        auto& watch = *static_cast<Watch*>(self);
        const ULONGLONG used = ProcessorMs() - watch.start_;
        const ULONGLONG lately = used - std::exchange(watch.usedAtLastLook_, used);
        // The case goes on only if it worked since the last look and is still under its limit.
        // With 45,000 ms used at the first look it continues; at the second, 45,050 ms means it
        // stands still and 61,000 ms that it finds no end.
        if (lately > kIdleInMs && used < kPatienceInMs) return;
        puts("HANG");
        // TerminateProcess does not flush the C streams, so the word would be lost without this.
        fflush(stdout);
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    }

    static inline std::atomic<DWORD> raised_;
    void* handler_ = AddVectoredExceptionHandler(TRUE, OnException);
    HANDLE timer_ = nullptr;
    ULONGLONG start_ = ProcessorMs();
    ULONGLONG usedAtLastLook_ = 0;
};

// The order matters: IsText takes everything from Description on, except Picture, for text. A new
// binary place belongs before Description.
enum class Place { PrinterData, UserKey, OlderDevmode, UserDevmode, Description, Gpd, SettingsFile, FontList, Picture };

// The name is a registry value for PrinterData and UserKey, a per-user key for UserDevmode, and a
// file in the scratch folder for SettingsFile, FontList and Picture. For the other places it only
// labels the case in the output.
struct Input {
    Place place;
    const wchar_t* name;
};

// Each of these is damaged once in the printer's data and once in the user's key. GiveUserCopies
// uses the same list.
constexpr const wchar_t* kValuesOfBoth[] = {
    L"PrivateDevmode",     L"PrinterInterface", L"BarCodes1D",     L"BarCodes2D",  L"DevmodeFtkn", L"PhotocellParam",
    L"ShiftOptimParam",    L"PrinterOptions",   L"EnableUserForm", L"ChooseColor", L"EQStudio",    L"EQStudioFlag",
    L"PrintfileDirectory", L"DriverVersion",    L"DriverDate",     L"FormName"};
constexpr const wchar_t* kValuesOfPrinter[] = {L"SuppFeatures",   L"MaterialName",  L"TrayFormTable", L"Model",
                                               L"DriverName",     L"VectorFontMin", L"VectorFontMax", L"ShowHelpButton",
                                               L"DisableNothing", L"DisableAll",    L"DisableServer"};
// These come first in Inputs, so cases 0 to 7 take them in this order.
constexpr Input kOtherInputs[] = {
    {Place::OlderDevmode, L"older PrivateDevmode"},
    {Place::UserDevmode, kDevModes2List},
    {Place::UserDevmode, kDevModePerUserList},
    {Place::Description, L"the model's XML"},
    {Place::Gpd, L"the model's GPD"},
    {Place::SettingsFile, L"settings.xml"},
    {Place::FontList, L"ID.lst"},
    {Place::Picture, L"own.bmp"},
};
// PrivateDevmode is listed twice to get a double share of the extra rounds.
constexpr Input kLargeRecords[] = {
    {Place::PrinterData, L"PrivateDevmode"}, {Place::PrinterData, L"PrivateDevmode"},
    {Place::PrinterData, L"SuppFeatures"},   {Place::UserKey, L"PrinterInterface"},
    {Place::UserKey, L"BarCodes1D"},         {Place::UserKey, L"BarCodes2D"},
};

// The cases take these in turn: every input once, then more of those that hold the most.
std::vector<Input> Inputs() {
    // The list has 8 + 2 * 16 + 11 + 5 * (8 + 6) = 121 entries, and RunCase picks one by the case
    // number modulo that size. Case 8 damages PrivateDevmode in the printer's data, case 9 in the
    // user's key, and case 121 returns to the first input with another seed. An added entry moves
    // the inputs behind it to other case numbers.
    std::vector<Input> inputs(std::begin(kOtherInputs), std::end(kOtherInputs));
    for (const wchar_t* name : kValuesOfBoth) {
        inputs.insert(inputs.end(), {{Place::PrinterData, name}, {Place::UserKey, name}});
    }
    for (const wchar_t* name : kValuesOfPrinter) {
        inputs.push_back({Place::PrinterData, name});
    }
    for (int round = 0; round < 5; ++round) {
        inputs.insert(inputs.end(), std::begin(kOtherInputs), std::end(kOtherInputs));
        inputs.insert(inputs.end(), std::begin(kLargeRecords), std::end(kLargeRecords));
    }
    return inputs;
}

Bytes Copy(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

// So small that most damage hits the headers.
Bytes SmallBmp(Dice& dice) {
    const WORD depth = dice.AnyOf(std::array<WORD, 6>{1, 4, 8, 16, 24, 32});
    // Depths up to 8 bits need a palette; two entries keep it short.
    const DWORD colours = depth <= 8 ? 2 : 0;
    const auto width = static_cast<LONG>(dice.Amount(9));
    const auto height = static_cast<LONG>(dice.Amount(9));
    // The pixels start behind the headers of 14 and 40 bytes and four bytes per colour, so at 62
    // with a palette and at 54 without.
    const BITMAPFILEHEADER file{.bfType = 0x4D42, .bfOffBits = 54 + 4 * colours};
    const BITMAPINFOHEADER info{40, width, height, 1, depth, BI_RGB, 0, 0, 0, colours, 0};
    Bytes content = Copy(BytesOf(file));
    std::ranges::copy(BytesOf(info), std::back_inserter(content));
    // Each row is padded to whole DWORDs: 9 pixels of 24 bits are 216 bits, which take 28 bytes.
    // Palette and pixels are filled with the byte 1.
    content.resize(file.bfOffBits + (width * depth + 31) / 32 * 4 * height, 1);
    return content;
}

// One case from installation to upgrade. The sound input is read and damaged once; PutDamaged then
// stores the same damaged bytes again before the later steps. The plug-in and the dice are held by
// reference and must outlive the trial.
class Trial {
public:
    Trial(const host::Plugin& plugin, const std::wstring& sample, Input input, Damage damage, Dice& dice)
        : plugin_(plugin), printer_(sample), input_(input), damage_(damage), dice_(dice) {}

    void Run() {
        plugin_.Install(printer_);
        // Comes before GiveUserCopies and SoundInput, since both read what is stored for the
        // printer.
        if (dice_.OneIn(8)) ChangeStored(printer_, L"PrinterInterface", AskForLog);
        if (input_.place == Place::UserKey) GiveUserCopies();
        damaged_ = SoundInput();
        (IsText() ? damage_.toText : damage_.toRecord)(damaged_, dice_);

        // Each step may store sound values, so the damage is done anew before the next.
        PutDamaged();
        const bool describesModel = input_.place == Place::Description || input_.place == Place::Gpd;
        // Three times in four the printer is installed again over the damaged description;
        // otherwise the earlier installation has to cope with the changed file.
        if (describesModel && !dice_.OneIn(4)) plugin_.Install(printer_);
        // The settings file has an effect only through the import, so it is imported before the
        // first merge.
        if (input_.place == Place::SettingsFile) Import();
        Merge();
        UseJobSheet();
        PutDamaged();
        UsePrinterSheet();
        PutDamaged();
        Upgrade();
        Merge();
    }

private:
    static void AskForLog(Bytes& settings) { PutDword(settings, 36, 1); }

    bool IsText() const { return input_.place >= Place::Description && input_.place != Place::Picture; }
    std::wstring Path() const {
        if (input_.place == Place::Description) return printer_.xmlPath();
        return input_.place == Place::Gpd ? printer_.gpdPath() : documents_.scratch.PathOf(input_.name);
    }

    // Gives the user a copy of every value that the printer has, so that the damaged one stands
    // among sound ones. Values that the installation did not store are skipped.
    void GiveUserCopies() const {
        for (const wchar_t* name : kValuesOfBoth) {
            if (const Bytes value = PrinterData(printer_, name); !value.empty()) PutUserValue(printer_, name, value);
        }
        // Has to follow the loop, which may have copied the printer's DriverVersion under the same
        // name.
        PutUserText(printer_, L"DriverVersion", host::kDriverVersion);
    }

    Bytes SoundValue() const {
        Bytes value = UserValue(printer_, input_.name);
        if (value.empty()) value = PrinterData(printer_, input_.name);
        // An installation does not store them all.
        return value.empty() ? Copy(BytesOfTextAndNul(L"C:\\scratch")) : value;
    }

    Bytes OlderDevmode() const {
        Bytes dm = PrinterData(printer_, L"PrivateDevmode");
        // The layouts are told apart by where the resolution stands.
        for (const size_t offset : {50, 270, 1940})
            PutWord(dm, offset, 0);
        // Written after the zeros, because 1940 is one of the cleared offsets and may also be the
        // one that gets the 300.
        PutDword(dm, dice_.AnyOf(std::array{1896, 1912, 1936, 1940}), 300);
        // Even the shortest length, 1952, holds the field at 1940, which ends at 1944. Length and
        // offset are drawn independently, so any pairing can occur.
        dm.resize(dice_.AnyOf(std::array{1952, 2008, 2216, 3892}));
        return dm;
    }

    Bytes WholeDevmode() const {
        host::JobDevmode devmode(plugin_, printer_);
        // The private part must be at least as long as the stored value, as the copy checks no
        // bounds.
        std::ranges::copy(PrinterData(printer_, L"PrivateDevmode"), devmode.privatePart().begin());
        return devmode.bytes();
    }

    Bytes SoundInput() const {
        switch (input_.place) {
            case Place::PrinterData:
            case Place::UserKey:
                return SoundValue();
            case Place::OlderDevmode:
                return OlderDevmode();
            case Place::UserDevmode:
                return WholeDevmode();
            case Place::FontList:
                return Copy(
                    BytesOfText("0012 - Arial Bold\r\n0013 - Arial kursiv\r\n0100 - Tahoma\r\n9 - Courier\r\n"));
            case Place::Picture:
                return SmallBmp(dice_);
            case Place::SettingsFile:
                // No settings file exists yet, so one is exported first and then read back like
                // the XML and the GPD.
                EXPECT_TRUE(ExportSettings(printer_, Path()));
                [[fallthrough]];
            default:
                return Copy(BytesOfText(FileContent(Path())));
        }
    }

    void PutDamaged() const {
        switch (input_.place) {
            case Place::OlderDevmode:
            case Place::PrinterData: {
                const wchar_t* name = input_.place == Place::OlderDevmode ? L"PrivateDevmode" : input_.name;
                RemoveWhatIsReadFirst(name);
                return PutPrinterData(printer_, name, damaged_);
            }
            case Place::UserKey:
                return PutUserValue(printer_, input_.name, damaged_);
            case Place::UserDevmode:
                // The removal comes before the storing, as it clears this printer's entries under
                // the per-user keys and could take the new one with it.
                RemoveWhatIsReadFirst(L"PrivateDevmode");
                return PutPerUserDevmode(printer_, damaged_, input_.name);
            default:
                // Built from both iterators, so NUL bytes in the damaged content are kept.
                return PutFile(Path(), std::string(damaged_.begin(), damaged_.end()));
        }
    }

    // A sound value of the user would otherwise be found before the damaged one. Results are
    // ignored, since there is often no entry to delete.
    void RemoveWhatIsReadFirst(const wchar_t* name) const {
        RemoveUserValue(printer_, name);
        for (const wchar_t* list : host::kPerUserDevmodeKeys) {
            RegDeleteKeyValueW(HKEY_CURRENT_USER, list, printer_.name().c_str());
        }
    }

    void Merge() const {
        host::JobDevmode devmode(plugin_, printer_);
        devmode.MergeUserDefault();
        // Merges the devmode with itself; whatever is stored, the plug-in must still report
        // success.
        EXPECT_EQ(devmode.Merge(devmode), S_OK);
    }

    void Upgrade() const {
        // The structure takes pointers to writable text, so the name is copied; the copy must last
        // until the call returns.
        std::wstring name = printer_.name();
        DRIVER_UPGRADE_INFO_2 info{.pPrinterName = name.data(), .pName = name.data()};
        EXPECT_EQ(plugin_->UpgradePrinter(2, reinterpret_cast<BYTE*>(&info)), S_OK);
    }

    void ChooseFile(const std::wstring& path, const std::function<void()>& click) {
        user_.fileDialogs.clear();
        user_.AnswerFileDialog(path);
        click();
        // Exactly one dialog shows that the click reached the file choice. Without this check a
        // disabled path would leave the damaged file unread and the case would pass for nothing.
        EXPECT_EQ(user_.fileDialogs.size(), 1u);
    }

    void Import() {
        SheetDriver sheet(plugin_, printer_, SheetKind::Printer);
        // Answers every message box with Yes while the import runs, so none waits for a user.
        const auto agree = REDIRECT_IMPORT(MessageBoxW, [](auto...) { return IDYES; });
        ChooseFile(Path(), [&] { Press(sheet, kServicePage, kImport); });
    }

    void UseJobSheet() {
        SheetDriver sheet(plugin_, printer_, SheetKind::Job);
        // The file is read before WorkEveryTab, which ends by sending OK to the sheet.
        if (input_.place == Place::FontList) {
            sheet.GoToPage(kFontsPage);
            sheet.ClickTab(sheet.Tabs().back());
            ChooseFile(Path(), [&] { sheet.Click(kReadFontList); });
        } else if (input_.place == Place::Picture) {
            sheet.GoToPage(kPrintPage);
            sheet.ClickTab(2);
            sheet.Choose(kPrintMode, 1);
            ChooseFile(Path(), [&] { sheet.Click(kOwnPicture); });
            sheet.Click(kConvert);
            sheet.MoveMouse({420, 250});
        }
        WorkEveryTab(sheet, dice_);
    }

    void UsePrinterSheet() {
        SheetDriver sheet(plugin_, printer_, SheetKind::Printer);
        // Exports while the damaged input is in place, under a name of its own, so that a damaged
        // settings.xml is not overwritten.
        ChooseFile(documents_.scratch.PathOf(L"export.xml"), [&] { Press(sheet, kServicePage, kExport); });
        WorkEveryTab(sheet, dice_);
    }

    const host::Plugin& plugin_;
    host::ScriptedUser user_;
    // Holds for the whole trial: a modal dialog would wait for input that nobody gives, so each is
    // cancelled at once.
    host::Redirection cancelDialogs_ = REDIRECT_IMPORT(DialogBoxParamW, [](auto...) -> INT_PTR { return IDCANCEL; });
    FakeDocuments documents_;
    host::SamplePrinter printer_;
    Input input_;
    Damage damage_;
    Dice& dice_;
    Bytes damaged_;
};

void RunCase(const host::Plugin& plugin, unsigned number) {
    // The number is the seed and also picks the input. Sample, damage and trial draw from the same
    // dice in turn, so a draw added here gives every case number another course.
    Dice dice(number);
    const std::vector<Input> inputs = Inputs();
    const Input input = inputs[number % inputs.size()];
    // Not every model has the tabs that take these files.
    const bool chosenOnTab = input.place == Place::FontList || input.place == Place::Picture;
    const std::wstring sample =
        chosenOnTab ? dice.AnyOf(std::array{L"TRELL210", L"SPIND2-2Ink"}) : dice.AnyOf(host::SampleModels());
    const Damage damage = AnyDamage(dice);

    // Before the case runs, since a crash ends the process.
    printf("case %u: %ls, %s%ls, %s\n", number, sample.c_str(), input.place == Place::UserKey ? "the user's " : "",
           input.name, damage.name);
    fflush(stdout);
    // Outlives the trial, so exceptions raised while the trial is torn down count as well.
    const Watch watch;
    Trial(plugin, sample, input, damage, dice).Run();
}

struct Cases {
    unsigned first;
    unsigned count;
};

// The files and the large records once each, in shares that run side by side, unless DAMAGE_CASES gives the first and
// the count.
std::vector<Cases> Shares() {
    constexpr unsigned kShortRun = 16;
    constexpr unsigned kShare = 2;
    if (const char* asked = std::getenv("DAMAGE_CASES")) {
        // "40 3" runs cases 40, 41 and 42. Text that cannot be read leaves the count at 0 and runs
        // none.
        Cases cases{};
        std::istringstream(asked) >> cases.first >> cases.count;
        return {cases};
    }
    std::vector<Cases> shares;
    for (unsigned first = 0; first < kShortRun; first += kShare) {
        // Gives {0, 2}, {2, 2} and so on up to {14, 2}, each a test of its own that can run in a
        // separate process.
        shares.push_back({first, kShare});
    }
    return shares;
}

class DamagedInput : public testing::TestWithParam<Cases> {};

TEST_P(DamagedInput, IsSurvived) {
    const host::Plugin plugin;
    // Stops after the first case that fails, so the last case printed is the one to repeat. The
    // cases of a share use the same plug-in object.
    for (unsigned done = 0; done < GetParam().count && !HasFailure(); ++done) {
        RunCase(plugin, GetParam().first + done);
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedInput, testing::ValuesIn(Shares()));

}  // namespace
}  // namespace zt
