// Whichever write fails, every record is afterwards the old one or the new one, and a change that is reported as done
// is there.
#include <map>

#include "platform/registry.h"
#include "support/text.h"
#include "tests/fixtures/failing_write.h"
#include "tests/fixtures/settings_file.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

// Everything that is stored for a printer at one moment.
class Snapshot {
public:
    explicit Snapshot(const host::SamplePrinter& printer) : printer_(&printer) {
        const std::wstring printerKey =
            LR"(SYSTEM\CurrentControlSet\Control\Print\Printers\)" + AfterLast(printer.name(), L'\\');
        AddAllOf(HKEY_LOCAL_MACHINE, printerKey + L"\\PrinterDriverData");
        AddAllOf(HKEY_CURRENT_USER, printer.userKey());
        for (const wchar_t* list : host::kPerUserDevmodeKeys) {
            Add({HKEY_CURRENT_USER, list, printer.name()});
        }
    }

    void Restore() const {
        for (const auto& [place, value] : Snapshot(*printer_).values_) {
            RegDeleteKeyValueW(place.root, place.key.c_str(), place.name.c_str());
        }
        for (const auto& [place, value] : values_) {
            WriteRegistryValue(place.root, place.key, place.name, REG_BINARY, value);
        }
    }

    void ExpectEachRecordFrom(const Snapshot& before, const Snapshot& after) const {
        for (const Snapshot* any : {this, &before, &after}) {
            for (const auto& [place, value] : any->values_) {
                EXPECT_TRUE(At(place) == before.At(place) || At(place) == after.At(place)) << Narrow(place.name);
            }
        }
    }

    void ExpectToReadAs(const Snapshot& other) const {
        for (const auto& [place, value] : other.values_) {
            ExpectToReadAs(other, place.name);
        }
    }

    void ExpectToReadAs(const Snapshot& other, const std::wstring& name) const {
        EXPECT_TRUE(Read(name) == other.Read(name)) << Narrow(name);
    }

private:
    struct Place {
        HKEY root;
        std::wstring key, name;
        auto operator<=>(const Place&) const = default;
    };

    void Add(const Place& place) {
        if (const auto value = ReadRegistryValue(place.root, place.key, place.name)) values_[place] = *value;
    }

    void AddAllOf(HKEY root, const std::wstring& key) {
        KeyHandle opened;
        if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, opened.put())) return;
        for (DWORD index = 0;; ++index) {
            std::array<wchar_t, MAX_PATH> name{};
            DWORD length = name.size();
            if (RegEnumValueW(opened.get(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr)) return;
            Add({root, key, name.data()});
        }
    }

    Bytes At(const Place& place) const { return values_.contains(place) ? values_.at(place) : Bytes{}; }

    // The user's copy wins.
    Bytes Read(const std::wstring& name) const {
        Bytes found;
        for (const auto& [place, value] : values_) {
            if (place.name == name && (found.empty() || place.root == HKEY_CURRENT_USER)) found = value;
        }
        return found;
    }

    const host::SamplePrinter* printer_;
    std::map<Place, Bytes> values_;
};

// Runs the action with its first write failing, then its second, and so on, each time from the same state. Returns the
// states in which it reported success all the same. A mirror is a record that another program reads: it changes only
// with a success.
std::vector<Snapshot> FailEachWrite(const host::SamplePrinter& printer, const std::function<bool()>& action,
                                    const wchar_t* mirror = nullptr) {
    const Snapshot before(printer);
    EXPECT_TRUE(action());
    const Snapshot after(printer);

    std::vector<Snapshot> reportedAsDone;
    for (int number = 1;; ++number) {
        SCOPED_TRACE(Format("write %d fails", number));
        before.Restore();
        const FailingWrite failure(number);
        const bool done = action();
        if (!failure.happened()) {
            EXPECT_TRUE(done && number > 1);
            return reportedAsDone;
        }
        const Snapshot now(printer);
        now.ExpectEachRecordFrom(before, after);
        if (!done && mirror) now.ExpectToReadAs(before, mirror);
        if (!done) continue;
        now.ExpectToReadAs(after);
        reportedAsDone.push_back(now);
    }
}

struct Change {
    const char* name;
    const wchar_t* sample;
    SheetKind kind;
    int page;
    int tab;
    int list;
    // Else the printer is local, and the user has copies from an earlier Apply.
    bool newConnection = false;
    // The change goes from one of these entries to the other.
    int firstEntry = 0;
    const wchar_t* mirror = nullptr;
};

class FailedApply : public testing::TestWithParam<Change>, public SheetFixture {
protected:
    FailedApply() : SheetFixture(GetParam().sample, {.connection = GetParam().newConnection}) {}

    SheetDriver Open() const {
        SheetDriver sheet(plugin, printer, GetParam().kind);
        sheet.GoToPage(GetParam().page);
        if (GetParam().tab != 1) sheet.ClickTab(GetParam().tab);
        return sheet;
    }

    static int Other(int entry) { return 2 * GetParam().firstEntry + 1 - entry; }

    // By way of the other entry, so that the page has a change whichever it showed.
    bool ChooseAndApply(SheetDriver& sheet, int entry) {
        sheet.Choose(GetParam().list, Other(entry));
        sheet.Choose(GetParam().list, entry);
        user.messages.clear();
        sheet.Apply();
        EXPECT_EQ(user.messages.size(), sheet.CanApply() ? 1u : 0u) << "a failure is told once, and can be tried again";
        return user.messages.empty();
    }
};

TEST_P(FailedApply, LosesNothingUnnoticed) {
    SheetDriver sheet = Open();
    const int first = GetParam().firstEntry;
    const int entry = sheet.Selection(GetParam().list) == first ? first + 1 : first;
    if (!GetParam().newConnection) ASSERT_TRUE(ChooseAndApply(sheet, Other(entry)));
    const auto reportedAsDone = FailEachWrite(printer, [&] { return ChooseAndApply(sheet, entry); }, GetParam().mirror);
    sheet.Cancel();

    for (const Snapshot& state : reportedAsDone) {
        state.Restore();
        EXPECT_EQ(Open().Selection(GetParam().list), entry);
    }
}

constexpr Change kChanges[] = {
    {"Layout", L"TRELL210", SheetKind::Job, 5115, 1, 6220},
    {"Print", L"TRELL210", SheetKind::Job, 5117, 2, 6220},
    {"Material", L"TRELL210", SheetKind::Job, 5114, 1, 6220},
    {"Barcodes", L"TRELL210", SheetKind::Job, 5113, 1, 6238},
    {"Fonts", L"TRELL210", SheetKind::Job, 5107, 1, 6220},
    {"DeviceOptions", L"TRELL210", SheetKind::Job, 5109, 1, 6100},
    {"PrintModule", L"KRM4", SheetKind::Job, 5110, 1, 6100},
    {"DeviceSettings", L"TRELL210", SheetKind::Printer, 5112, 1, 6220},
    {"Transmission", L"TRELL210", SheetKind::Printer, 5111, 1, 6222},
    {"Service", L"TRELL210", SheetKind::Printer, 5103, 3, 6220},
    {"BarcodesOfAConnection", L"TRELL210", SheetKind::Job, 5113, 1, 6238, true},
    {"DeviceSettingsOfAConnection", L"TRELL210", SheetKind::Printer, 5112, 1, 6220, true},
    // From code page 1252 to 437, which the label software is told.
    {"FontsCodepage", L"TRELL210", SheetKind::Job, 5107, 1, 6220, false, 1, L"EQStudio"},
    // From left to centred labels, and from one scanner mode to another, which the label software is told too.
    {"LayoutAlignment", L"TRELL210", SheetKind::Job, 5115, 1, 6222, false, 0, L"EQStudio"},
    {"ScannerMode", L"LUMEN104", SheetKind::Job, 5109, 3, 6100, false, 1, L"EQStudio"},
};
INSTANTIATE_TEST_SUITE_P(, FailedApply, testing::ValuesIn(kChanges), [](const auto& each) { return each.param.name; });

TEST(FailedImport, LosesNothingUnnoticed) {
    const SheetFixture fixture;
    fixture.OpenPrinterSheet().Ok();
    const host::SamplePrinter otherModel(L"LUMEN104");
    FailEachWrite(fixture.printer, [&] { return ImportSettings(fixture.printer, otherModel.xmlPath()); });
}

TEST(FailedInstallation, LosesNothingUnnoticed) {
    SheetFixture fixture;
    const host::SamplePrinter otherModel(L"LUMEN104");
    PutFile(fixture.printer.xmlPath(), FileContent(otherModel.xmlPath()));
    FailEachWrite(fixture.printer, [&] {
        fixture.user.messages.clear();
        return fixture.plugin.Install(fixture.printer) == S_OK && fixture.user.messages.empty();
    });
}

}  // namespace
}  // namespace zt
