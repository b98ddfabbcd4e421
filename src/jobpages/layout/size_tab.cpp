/*
 * Lets the user choose a label format, or type a size of their own, and set orientation, size
 * management and copies. Describe() lists the formats, finds the one in use and ties the rows to
 * their values. A chosen format goes to PaperSettings at once, whereas a typed size first lands in
 * size_ and is passed on by Collect(). selected_ is a position in entries_, or kNoEntry, and the
 * format list is filled in the same order. The entries must therefore not be reordered while the
 * list is shown.
 */
#include "jobpages/layout/size_tab.h"

#include "jobpages/layout/forms_list.h"
#include "platform/owner.h"
#include "resources/dialogs/layout_page.h"
#include "resources/picture_ids.h"
#include "support/log_modules.h"
#include "support/number.h"

namespace zt {
namespace {

using Kind = FormEntry::Kind;

constexpr const Log& kLog = kLayoutPageLog;

constexpr int kFormatList = IDC_COMBO_DATEN_11;
constexpr int kWidthEdit = IDC_EDIT_OPTIONEN_10;
constexpr int kLengthEdit = IDC_EDIT_OPTIONEN_23;
constexpr int kOrientationList = IDC_COMBO_DATEN_4;
constexpr int kSizeManagementList = IDC_COMBO_DATEN_5;
constexpr int kCopiesList = IDC_COMBO_DATEN_71;

// In tenths of a millimetre: widths from 1.0 to 999.0 mm, lengths from 1.0 to 6000.0 mm. The
// longest still fits a WORD, but not a signed short.
constexpr Limits kWidthLimits{.min = 10, .max = 9990};
constexpr Limits kLengthLimits{.min = 10, .max = 60000};
constexpr Limits kCopiesLimits{.min = 1, .max = 65535};

enum UnlimitedPrinting { kLimited, kUnlimited };
constexpr DWORD kDispenserModeLimited = 5;
constexpr DWORD kDispenserModeUnlimited = 6;

// Size management by the application, or no choice at all, gives an empty note.
Wording NoteOn(std::optional<LONG> sizeManagement) {
    if (sizeManagement == kSizeByDriver) return Text::NoteSizeByDriver;
    if (sizeManagement == kSizeOnlyByDriver) return Text::NoteSizeOnlyInternal;
    if (sizeManagement == kSizeOnlyByApplication) return Text::NoteSizeOnlyExternal;
    return {};
}

// Opens the print server's properties. By its full path, so that no program of that name is found elsewhere first.
void EditForms() {
    std::array<wchar_t, MAX_PATH> system{};
    GetSystemDirectoryW(system.data(), system.size());
    const std::wstring program = std::wstring(system.data()) + L"\\rundll32.exe";
    // CreateProcessW may write to the command line, so it needs a buffer that can be changed.
    std::wstring commandLine = LR"(rundll32.exe printui.dll,PrintUIEntry /s /t "0")";

    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_DEFAULT_ERROR_MODE,
                        nullptr, nullptr, &startup, &started)) {
        return kLog.Error(L"LayoutProc() CreateProcess ERROR %d ", GetLastError());
    }
    // Nothing waits for the program. The handles are held only to be released on return, while it
    // runs on.
    const KernelHandle process(started.hProcess);
    const KernelHandle thread(started.hThread);
}

}  // namespace

void SizeTab::Describe() {
    // This has to come first: it may take over the size of an edited form, which size_ then picks
    // up.
    ListFormats();
    size_ = paper_.Size();
    // A change of orientation that is still pending when the tab is described locks the size
    // fields, until a format or a kind of size management is chosen.
    sizeLocked_ = paper_.bOrientChanged;
    DescribeFormat();
    DescribeSizeHandling();
    DescribeCopies();
}

void SizeTab::ListFormats() {
    const Form current = paper_.Current();
    entries_ = ListUnidrvForms(ui, current.name);
    const auto found = FindEntry(entries_, current, paper_.PublicFormName());
    selected_ = found ? static_cast<LONG>(*found) : kNoEntry;

    // The label follows its form when that has been edited.
    if (!IsSelected(Kind::SpoolerForm) || !page.MayChange()) return;
    const Form& form = entries_[selected_].form;
    if (!IsSameSize(form.size, current.size) && paper_.Take(form)) page.MarkChanged();
}

void SizeTab::DescribeFormat() {
    std::vector<Choice> formats;
    formats.reserve(entries_.size());
    for (const FormEntry& entry : entries_) {
        formats.emplace_back(entry.text);
    }
    // OnFormatChosen reads selected_, so the choice has to be written there before it is called.
    Add(ChoiceRow{.label = {IDC_LABEL_1, Text::LabelFormats},
                  .list = kFormatList,
                  .value = selected_,
                  .choices = std::move(formats),
                  .writing = Writing::AtOnce,
                  .onChoice = [this](LONG) { OnFormatChosen(); }});
    Add(StaticRow{.captions = {{IDC_FORM_ID, [this] { return FormIdText(); }}}});

    const auto userDefined = [this] { return IsSelected(Kind::UserDefined); };
    // The number is tied to a member of size_ by reference. The conditions run long after this
    // method has returned, so they hold their own copy of userDefined.
    const auto addField = [&](Caption label, int edit, Caption unit, WORD& value, const Limits& limits) {
        Add(NumberRow{.label = std::move(label),
                      .edit = edit,
                      .unit = std::move(unit),
                      .value = value,
                      .format = NumberFormat::Tenths,
                      .limits = limits,
                      .enabled = [=, this] { return userDefined() && !(sizeLocked_ && paper_.bOrientChanged); },
                      .collected = userDefined,
                      .checks = std::vector{kWidthEdit, kLengthEdit}});
    };
    addField({IDC_LABEL_10, L"x:"}, kWidthEdit, {}, size_.width, kWidthLimits);
    addField({IDC_LABEL_LENGTH, L"y:"}, kLengthEdit, {IDC_UNIT_SIZE, L"mm"}, size_.length, kLengthLimits);

    Add(ButtonRow{.label = {IDC_LABEL_3, Text::PrintServer},
                  .button = {IDC_DATEN_BUTTON4, Text::EditForms},
                  .onClick = EditForms});
}

void SizeTab::DescribeSizeHandling() {
    Add(ChoiceRow{
        .label = {IDC_LABEL_4, Text::Orientation},
        .list = kOrientationList,
        .value = dm.ShortDevmode.dmOrientation,
        .choices = {{Text::Portrait, DMORIENT_PORTRAIT}, {Text::Landscape, DMORIENT_LANDSCAPE}},
        .onChoice = [this](LONG chosen) { paper_.bOrientChanged |= chosen != dm.ShortDevmode.dmOrientation; }});
    Add(ChoiceRow{
        .label = {IDC_LABEL_5, Text::SizeManagement},
        .list = kSizeManagementList,
        .value = dm.wPrioritaet,
        .choices = {Text::SizeByApplication, Text::SizeByDriver, Text::SizeOnlyInternal, Text::SizeOnlyExternal},
        .onChoice = [this](LONG) { sizeLocked_ = false; }});
    Add(ChoiceRow{.label = {IDC_LABEL_6, Text::LandscapeCorrection},
                  .list = IDC_COMBO_DATEN_6,
                  .value = Flag(dm.dwFlags, LANDSCAPE_DISABLE),
                  .choices = {Text::No, Text::Yes}});

    // One function gives both the note's text and whether the row is shown.
    const auto note = [this] { return NoteOn(Chosen(kSizeManagementList)); };
    Add(StaticRow{.captions = {{IDC_NOTE_2, note}}, .shown = note});
}

void SizeTab::DescribeCopies() {
    Add(ChoiceRow{.label = {IDC_LABEL_7, Text::NumberOfCopies},
                  .list = kCopiesList,
                  .value = Flag(dm.dwFlags, COPIES_MANUAL),
                  .choices = {Text::Automatic, Text::Manual}});
    // The number can be entered only while the copies are set to manual, which is choice 1.
    Add(NumberRow{.edit = IDC_EDIT_OPTIONEN_7,
                  .value = dm.dwAnzahlKopien,
                  .limits = kCopiesLimits,
                  .enabled = [this] { return Chosen(kCopiesList) == 1; },
                  .whileTyping = Correction::IntoRange,
                  .checks = std::vector<int>{}});
    Add(ChoiceRow{.label = {IDC_LABEL_8, Text::UnlimitedPrinting},
                  .list = IDC_COMBO_DATEN_8,
                  .value = {[this] { return dm.wInfinite; }, [this](LONG choice) { SetUnlimitedPrinting(choice); }},
                  .choices = {Text::No, Text::Yes, Text::DoNotSend}});
}

// Needs a selected entry, as selected_ is used as an index without a test.
void SizeTab::OnFormatChosen() {
    sizeLocked_ = false;
    FormEntry& entry = entries_[selected_];
    // The forms may have been edited since the list was filled.
    const std::vector<FormEntry> fresh = ListUnidrvForms(ui, entry.text);
    if (const auto same = std::ranges::find(fresh, entry.text, &FormEntry::text); same != fresh.end()) entry = *same;
    if (paper_.Take(entry.form)) page.MarkChanged();

    // Read back instead of taken from the entry, because a user-defined entry has no size and
    // leaves the previous one in force.
    size_ = paper_.Size();
    if (entry.kind == Kind::SpoolerForm) {
        ShowSize(size_);
    } else if (entry.kind == Kind::Untied) {
        dialog.SetText(kWidthEdit, L" ");
        dialog.SetText(kLengthEdit, L" ");
    } else if (dialog.GetText(kWidthEdit).empty()) {
        ShowSize(paper_.PublicSize());
    }
}

void SizeTab::ShowSize(LabelSize size) const {
    dialog.SetText(kWidthEdit, FormatTenths(size.width));
    dialog.SetText(kLengthEdit, FormatTenths(size.length));
}

// Only a new choice reaches the dispenser, which any other change on this tab must not switch on.
void SizeTab::SetUnlimitedPrinting(LONG choice) {
    // Choosing the value already stored does nothing. A change to "no" sets mode 5 and one to
    // "yes" mode 6, while the third choice is stored but leaves the mode as it was.
    if (std::exchange(dm.wInfinite, choice) == choice) return;
    if (choice == kLimited) dm.dispenser_dwMode = kDispenserModeLimited;
    if (choice == kUnlimited) dm.dispenser_dwMode = kDispenserModeUnlimited;
}

// False without a selection, so callers may use the index once this has returned true.
bool SizeTab::IsSelected(Kind kind) const {
    return selected_ != kNoEntry && entries_[selected_].kind == kind;
}

std::wstring SizeTab::FormIdText() const {
    if (IsSelected(Kind::Untied)) return L"ID: ---";
    // Without a matching entry, the devmode's own id is shown.
    return Format(L"ID: %d", selected_ == kNoEntry ? LOWORD(dm.ShortDevmode.dmPaperSize) : entries_[selected_].form.id);
}

void SizeTab::Collect() {
    // A dropped list that loses the focus keeps its new selection without reporting a choice.
    const LONG shown = Chosen(kFormatList).value_or(selected_);
    // selected_ is updated before the call that reads it. OnFormatChosen also resets size_, so it
    // has to run before the base class collects the fields, or it would overwrite a size just
    // typed.
    if (std::exchange(selected_, shown) != shown) OnFormatChosen();
    JobTab::Collect();
    // The entry itself carries no size, so the typed one is added here.
    if (IsSelected(Kind::UserDefined)) paper_.Take({entries_[selected_].form.name, DMPAPER_USER, size_});
}

std::optional<int> SizeTab::Picture() const {
    const bool portrait = Chosen(kOrientationList) == DMORIENT_PORTRAIT;
    // Goes before the last input: portrait has to be both chosen and stored, with the turned flag
    // set in the devmode.
    if (portrait && dm.ShortDevmode.dmOrientation == DMORIENT_PORTRAIT && (dm.dwFlags & PDMFLAG_ROTATED)) {
        return IDB_PORTRAIT_ROTATED;
    }
    if (LastInput() != kOrientationList) return IDB_LABEL_SIZE;
    return portrait ? IDB_PORTRAIT : IDB_LANDSCAPE;
}

}  // namespace zt
