// Opening, using and closing the sheets again and again leaves nothing behind.
#include <cstdlib>
#include <map>

#include "support/number.h"
#include "support/text.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

// Wine does not keep the counts that GetGuiResources reports, so the handles are tried one by one.
template <class Handle, class IsLive>
int CountHandles(uintptr_t step, IsLive isLive) {
    constexpr uintptr_t kHighestHandle = 0x4000;
    int count = 0;
    for (uintptr_t value = step; value < kHighestHandle; value += step) {
        count += isLive(reinterpret_cast<Handle>(value)) ? 1 : 0;
    }
    return count;
}

bool IsOwnUserObject(HANDLE handle) {
    DWORD process = 0;
    GetWindowThreadProcessId(static_cast<HWND>(handle), &process);
    return process == GetCurrentProcessId() || IsMenu(static_cast<HMENU>(handle));
}

bool IsKernelHandle(HANDLE handle) {
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags);
}

// Enough to show every page twice. LEAK_ROUNDS=200 asks for the long run, which takes minutes.
size_t Rounds() {
    const char* asked = std::getenv("LEAK_ROUNDS");
    return asked ? std::stoul(asked) : 16;
}

class Leaks : public testing::Test {
protected:
    // Shows one page with all its tabs, works its first field and applies. Over the rounds every page has its turn.
    void Use(SheetKind kind, size_t round) {
        SheetDriver sheet(fixture_.plugin, fixture_.printer, kind);
        const std::vector<int> pages = sheet.Pages();
        sheet.GoToPage(pages[round % pages.size()]);
        for (const int tab : sheet.Tabs()) {
            sheet.ClickTab(tab);
        }
        if (sheet.CurrentPage() == kPrintPage) {
            sheet.ClickTab(1);
            sheet.Paste(kXOffsetEdit, std::to_wstring(round % 50));
        }
        sheet.Ok();
    }

    void UseBothSheets(size_t rounds) {
        for (size_t round = 0; round < rounds; ++round) {
            Use(SheetKind::Job, round);
            Use(SheetKind::Printer, round);
        }
    }

    std::map<std::string, int> Counts() {
        const std::wstring log = LogOfOneOpening();
        const auto lastLogged = [&](const std::wstring& name) {
            return LeadingNumber(log.substr(log.rfind(name + L": ")).substr(name.size() + 1));
        };
        return {{"GDI objects", CountHandles<HGDIOBJ>(1, [](HGDIOBJ object) { return GetObjectType(object) != 0; })},
                {"USER objects", CountHandles<HANDLE>(2, IsOwnUserObject)},
                {"kernel handles", CountHandles<HANDLE>(4, IsKernelHandle)},
                {"printer handles", openPrinters_},
                {"blocks from new", lastLogged(L"iNewZaehler")},
                {"blocks on the heap", lastLogged(L"iHAllocZaehler")}};
    }

    SheetFixture fixture_{L"SPIND2-2Ink"};

private:
    static constexpr int kPrintPage = 5117;
    static constexpr int kXOffsetEdit = 6112;

    // The plug-in logs its counts of live blocks when a sheet ends.
    std::wstring LogOfOneOpening() {
        const auto askForLog = [&](DWORD dwDebugFile) {
            ChangeStored(fixture_.printer, L"PrinterInterface", [&](Bytes& settings) {
                PutDword(settings, 36, dwDebugFile);
                PutDword(settings, 44, 0);
                PutText(settings, 80, logFolder_.path());
            });
        };
        askForLog(1);
        fixture_.OpenJobSheet().Cancel();
        askForLog(0);
        return Widen(FileContent(logFolder_.PathOf(fixture_.printer.name() + L"-dialog-dbg.txt")));
    }

    ScratchFolder logFolder_;
    int openPrinters_ = 0;
    host::Redirection opening_ = REDIRECT_IMPORT(OpenPrinterW, [this](auto previous, auto... arguments) {
        const BOOL opened = previous(arguments...);
        openPrinters_ += opened ? 1 : 0;
        return opened;
    });
    host::Redirection closing_ = REDIRECT_IMPORT(ClosePrinter, [this](auto previous, HANDLE printer) {
        --openPrinters_;
        return previous(printer);
    });
};

TEST_F(Leaks, CountsStayFlat) {
    // Windows keeps fonts, brushes and themes once they have been used.
    UseBothSheets(8);
    const auto before = Counts();
    EXPECT_GT(before.at("GDI objects"), 0);
    EXPECT_GT(before.at("kernel handles"), 0);
    EXPECT_EQ(before.at("blocks on the heap"), 0);

    UseBothSheets(Rounds());
    EXPECT_EQ(Counts(), before);
}

TEST(Unloading, NothingHoldsTheModuleOnceItsSheetsAreClosed) {
    {
        const host::PluginModule module;
        {
            const SheetFixture fixture;
            fixture.OpenJobSheet().Ok();
            fixture.OpenPrinterSheet().Ok();
            EXPECT_EQ(module.CanUnloadNow(), S_FALSE);
        }
        EXPECT_EQ(module.CanUnloadNow(), S_OK);
    }
    EXPECT_EQ(GetModuleHandleW(host::kPluginFile), nullptr);
}

}  // namespace
}  // namespace zt
