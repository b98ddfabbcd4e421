/*
 * Offers a prefix and suffix file, an external print file and the sending of label parameters.
 * Both files follow the same pattern: a list says whether the file is used, and a path row opens
 * while that use is on and the file will do. Choosing an entry asks for a file, stores its path,
 * tests it and refills the list from the settings. The file tests are kept in the two FileUse
 * members, so the row conditions need not touch the disk.
 */
#include "printerpages/transmission/external_parameters_tab.h"

#include <commdlg.h>

#include "model/driver_paths.h"
#include "pagekit/shell.h"
#include "platform/file.h"
#include "printerpages/transmission/prefix_file.h"
#include "printerpages/transmission/stored_paths.h"

namespace zt {
namespace {

constexpr int kPrefixList = IDC_COMBO_DATEN_2;
constexpr int kExternalList = IDC_COMBO_DATEN_5;
constexpr int kLabelParametersList = IDC_COMBO_DATEN_8;

// The entries of both file lists. Editing is an action, after which the file is in use again.
enum FileEntry : DWORD { kFileOff, kFileUsed, kEditPrefixFile };

// Matches the third entry of the job name list on the protocol tab, counted from 0.
constexpr DWORD kSendNoJobName = 2;

// A prefix file may be named before it exists, because a template is then written for it. An
// external file has no template and must be there already.
constexpr FileKind kPrefixFile{.filterName = L"Text (ASCII)  (*.txt)", .extension = L"txt", .mustExist = false};
constexpr FileKind kExternalFile{.filterName = L"Print file  (*.prn)", .extension = L"prn", .mustExist = true};

}  // namespace

// Comparing with "off" rather than with "used" lets the external list's third entry, value 2, open
// its row too.
bool FileUse::RowOpen() const {
    return use != kFileOff && fileWillDo;
}

// An unreadable file turns the use off whatever the caller says. A readable one that the caller
// found wanting leaves the list on but the row closed.
void FileUse::Settle(bool willDoIfRead) {
    const bool read = CanBeRead(PathIn(path));
    if (!read) use = kFileOff;
    fileWillDo = read && willDoIfRead;
}

// Both FileUse members hold references into the settings, so setting their use or path changes the
// settings directly. The base class is constructed before them, which is why they can bind to its
// settings here.
ExternalParametersTab::ExternalParametersTab(PrinterPage& page)
    : TransmissionTab(page),
      prefix_{settings.dwPrePostFix, settings.szPrePostFilePath},
      external_{settings.dwExternalFile, settings.szExternalFilePath} {}

void ExternalParametersTab::Describe() {
    // Without device option flags the job name is switched off as soon as the tab is built, not on
    // a user's choice. The label parameter list below is then disabled as well.
    if (!ui.dwDeviceOptionsFlags) settings.dwSendJobName = kSendNoJobName;

    DescribePrefixFile();
    DescribeExternalFile();
    Add(ChoiceRow{.label = {IDC_LABEL_8, Text::LabelParameters},
                  .list = kLabelParametersList,
                  .value = settings.dwTransmitEtiParameter,
                  .choices = {Text::SendAllParameters, Text::DoNotSend},
                  .enabled = ui.dwDeviceOptionsFlags != 0});
    Add(StaticRow{.captions = {{.id = IDC_NOTE_ICON}}, .shown = [this] { return SendsNoParameters(); }});
    PlaceRows(kParameterRowPlaces);
}

void ExternalParametersTab::DescribePrefixFile() {
    // Must be known before the path row is added, whose condition reads it through RowOpen.
    prefix_.fileWillDo = CanBeRead(CompleteFilePath(prefix_.path, kPrefixFile.extension, ui.Printer()));
    // A function instead of a fixed list, because the edit entry depends on whether the file is in
    // use, and that changes while the tab is open.
    const auto choices = [this] {
        return std::vector<Choice>{
            Text::Off, Text::UseFile, {Text::EditFile, kEditPrefixFile, settings.dwPrePostFix != kFileOff}};
    };
    Add(StaticRow{.captions = {{IDC_PREFIX_GROUP, Text::GroupPrefixSuffix}}});
    Add(ChoiceRow{.label = {IDC_LABEL_2, Text::ExternalParameters},
                  .list = kPrefixList,
                  .value = settings.dwPrePostFix,
                  .choices = choices,
                  .writing = Writing::AtOnce,
                  .onChoice = [this](LONG choice) { OnPrefixChoice(choice); }});
    Add(PathRow{.label = {IDC_LABEL_3, Text::FileName},
                .display = IDC_PREFIX_PATH,
                .frame = IDC_PREFIX_FRAME,
                .button = IDC_DATEN_BUTTON3,
                .path = [this] { return PathIn(settings.szPrePostFilePath); },
                .enabled = [this] { return prefix_.RowOpen(); },
                .choose =
                    [this] {
                        // A cancelled dialog returns no verdict, and the earlier one then stays.
                        if (const auto willDo = ChoosePrefixFile()) prefix_.fileWillDo = *willDo;
                    }});
}

void ExternalParametersTab::OnPrefixChoice(LONG choice) {
    // After a cancelled dialog the stored file stays in question, so readability alone decides. If
    // it cannot be read, the list falls back to "Off".
    if (choice == kFileUsed) prefix_.Settle(ChoosePrefixFile().value_or(true));
    if (choice == kEditPrefixFile) {
        // Replaces the stored 2 of the edit entry by 1 before the editor opens. The file will do
        // if the editor could be started, whatever the user then writes.
        settings.dwPrePostFix = kFileUsed;
        prefix_.fileWillDo = EditPrefixFile(page, PathIn(prefix_.path));
    }
    Refill(kPrefixList);
}

// Whether the file named will do; none when the user named none. A new file gets the template for the user to fill
// in, and is no use unless the editor opens it.
std::optional<bool> ExternalParametersTab::ChoosePrefixFile() {
    const auto path = AskForFile(kPrefixFile, DefaultFile(L".TXT"));
    if (!path) return std::nullopt;
    settings.szPrePostFilePath.Set(*path);
    page.MarkChanged();

    // Has to be asked before the template is written, since afterwards the file would exist and no
    // longer count as new.
    const bool isNew = !PathExists(*path);
    if (isNew) CreatePrefixTemplate(*path);
    const bool editorFailed = IsSafeToEdit(*path) && !EditPrefixFile(page, *path);
    // An existing file stays usable even if its editor fails: isNew is false, so the result is
    // true. A new file with a failed editor gives false, as it holds no commands yet.
    return !(isNew && editorFailed);
}

void ExternalParametersTab::DescribeExternalFile() {
    external_.fileWillDo = CanBeRead(CompleteFilePath(external_.path, kExternalFile.extension, ui.Printer()));
    Add(StaticRow{.captions = {{IDC_EXTERNAL_GROUP, Text::GroupTemplateFile}}});
    Add(ChoiceRow{.label = {IDC_LABEL_5, Text::ExternalPrintFile},
                  .list = kExternalList,
                  .value = settings.dwExternalFile,
                  .choices = {Text::Off, Text::UseFile, Text::UsePrinterFontsOnly},
                  .writing = Writing::AtOnce,
                  .onChoice = [this](LONG choice) { OnExternalChoice(choice); }});
    Add(PathRow{.label = {IDC_LABEL_6, Text::FileName},
                .path = [this] { return PathIn(settings.szExternalFilePath); },
                .enabled = [this] { return external_.RowOpen(); },
                .choose = [this] { ChooseExternalFile(); }});
}

void ExternalParametersTab::OnExternalChoice(LONG choice) {
    // Switching off keeps the stored path, so it can be proposed again later.
    if (choice == kFileOff) return;
    ChooseExternalFile();
    // Runs after a cancelled dialog too: the old path is tested again, and one that cannot be read
    // sets the list to "Off", which the refill then shows.
    external_.Settle(true);
    Refill(kExternalList);
}

void ExternalParametersTab::ChooseExternalFile() {
    const std::wstring before = settings.szExternalFilePath.Get();
    const auto path = AskForFile(kExternalFile, before.empty() ? DefaultFile(L".prn") : before);
    // Choosing the same file again does not mark the page as changed.
    if (!path || *path == before) return;
    settings.szExternalFilePath.Set(*path);
    page.MarkChanged();
}

std::optional<std::wstring> ExternalParametersTab::AskForFile(const FileKind& kind,
                                                              const std::wstring& proposal) const {
    auto path = ChooseFileToOpen(dialog.Window(), {.filterName = kind.filterName,
                                                   .extension = kind.extension,
                                                   .proposal = proposal,
                                                   .folder = proposal,
                                                   .flags = OFN_OVERWRITEPROMPT});
    // A name without a backslash, such as "label.prn", is dropped without a message, just like a
    // cancelled dialog. A wrong extension or a missing file that must exist is reported below.
    if (!path || !Contains(*path, L"\\")) return std::nullopt;
    if (IsFileNameFor(*path, kind.extension) && (!kind.mustExist || PathExists(*path))) return path;
    page.ShowMessage(*path, Text::WrongFileName, MB_ICONERROR);
    return std::nullopt;
}

// The suffix goes straight behind the folder path, without a separator: a path ending in "\Model"
// would propose "Model.TXT" beside that folder.
std::wstring ExternalParametersTab::DefaultFile(const wchar_t* suffix) const {
    return GetMyDocDriverDirectory(ui.Printer(), DocumentsFolder::Model) + suffix;
}

// Neither label nor device parameters reach the printer.
bool ExternalParametersTab::SendsNoParameters() const {
    // With a convertible print module, 0 and 1 both send: the parameters of its one or its other type.
    constexpr DWORD kNotSent = 1;
    constexpr DWORD kNeitherTypeSent = 2;
    const bool noDeviceParameters = settings.dwTransmitParameter == kNeitherTypeSent ||
                                    (settings.dwTransmitParameter == kNotSent && !ui.HasOption(DEVICE_OPTION_SPINDRA));
    // Asks the list itself, because it is not set to write at once and the setting may lag behind
    // what is chosen.
    return noDeviceParameters && Chosen(kLabelParametersList) == kSendNoLabelParameters;
}

}  // namespace zt
