/*
 * Lets the user switch on the backup of print files and choose its folder, path format and CSV
 * file. Building the tab first checks the stored folder, then adds rows whose conditions read the
 * settings and the result of that check. Picking a folder runs the check again, so the path and
 * the warning icon follow what is now stored.
 */
#include "printerpages/transmission/backup_tab.h"

#include "model/driver_paths.h"
#include "platform/file.h"
#include "printerpages/transmission/stored_paths.h"

namespace zt {

void BackupTab::Describe() {
    pickedDocumentsFolder_ = false;
    CheckFolder();
    const auto on = [this] { return settings.dwEnableBackup != 0; };

    Add(ChoiceRow{.label = {IDC_LABEL_1, Text::BackUpPrintFiles},
                  .list = IDC_COMBO_DATEN_1,
                  .value = settings.dwEnableBackup,
                  .choices = {Text::No, Text::Yes},
                  .writing = Writing::AtOnce});
    Add(ChoiceRow{.label = {IDC_LABEL_2, Text::CsvFile},
                  .list = IDC_COMBO_DATEN_2,
                  .value = settings.dwEnableCSV,
                  .choices = {Text::CreateNoFile, Text::Create},
                  .enabled = on,
                  .writing = Writing::AtOnce});
    // Picking a folder that shows as the documents folder closes this row until another folder is
    // picked or the tab is built again.
    Add(ChoiceRow{.label = {IDC_LABEL_3, Text::PathDateFormat},
                  .list = IDC_COMBO_DATEN_3,
                  .value = settings.dwBackupFormat,
                  .choices = ChoicesFrom(Text::PathMonth, Text::PathMonthDayYear),
                  .enabled = [this, on] { return on() && !pickedDocumentsFolder_; }});
    Add(ChoiceRow{.label = {IDC_LABEL_4, Text::PathCombination},
                  .list = IDC_COMBO_DATEN_4,
                  .value = settings.dwBackupPathCombine,
                  .choices = ChoicesFrom(Text::PathDateOnly, Text::PathPrinterThenDate),
                  .enabled = on});
    // Without the backup no CSV file is written, so its head line is greyed with the rest, also when the tab opens.
    Add(ChoiceRow{.label = {IDC_LABEL_5, Text::CsvHeadLine},
                  .list = IDC_COMBO_DATEN_5,
                  .value = settings.dwBackupCSVKopf,
                  .choices = {Text::Yes, Text::No},
                  .enabled = [this, on] { return on() && settings.dwEnableCSV; }});
    // The path is shown just for an existing folder. A file at that place or a missing path leaves
    // the display empty, and the missing path also brings up the warning icon below.
    Add(PathRow{.label = {IDC_LABEL_6, Text::StoragePath},
                .display = IDC_BACKUP_PATH,
                .path = [this] { return found_ == Found::Folder ? PathIn(settings.szBackupFilePath) : L""; },
                .enabled = on,
                .choose = [this] { PickFolder(); }});
    Add(StaticRow{.captions = {{.id = IDC_WARNING_ICON}}, .shown = [this] { return found_ == Found::Nothing; }});
    PlaceRows(kBackupRowPlaces);
}

// A folder that is missing keeps its place in the settings: its drive may only be away for the moment.
void BackupTab::CheckFolder() {
    const std::wstring path = PathIn(settings.szBackupFilePath);
    // This result also stands for the empty path, which is replaced by the default log folder
    // without a further look at the disk.
    found_ = Found::Folder;
    if (path.empty()) {
        settings.szBackupFilePath.Set(GetMyDocDriverDirectory(ui.Printer(), DocumentsFolder::LogFiles));
    } else if (!IsFolder(path)) {
        found_ = PathExists(path) ? Found::File : Found::Nothing;
    }
}

void BackupTab::PickFolder() {
    StoredPath& folder = settings.szBackupFilePath;
    // Cancelling the dialog leaves the flag as it was, but the stored folder is still checked
    // again, as its drive may have come or gone meanwhile.
    if (VerzeichnisSuchen(folder)) pickedDocumentsFolder_ = ShowsAsDocumentsFolder(folder.Get());
    CheckFolder();
}

}  // namespace zt
