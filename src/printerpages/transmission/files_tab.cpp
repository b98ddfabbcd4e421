/*
 * Sets which files the driver writes, where they go, how they are named and how large the preview
 * image is. Building the tab reads the printer's stored device mode, which decides whether the
 * image, the preview and JPG are offered. It also corrects settings that do not fit, namely an
 * unusable folder and a JPG preview at standard quality. The name, count and folder rows open
 * while at least one kind of file is switched on.
 */
#include "printerpages/transmission/files_tab.h"

#include "model/driver_paths.h"
#include "model/settings_store.h"
#include "printerpages/transmission/stored_paths.h"

namespace zt {
namespace {

constexpr DWORD kPrintDataWithImage = 3;
enum PreviewFile : WORD { kNoPreview, kPreviewBmp, kPreviewJpg };
// The ratio list has a third entry, variable, with value 2. It equals neither of these, so both
// size fields are open then.
enum PreviewRatio : WORD { kFixedWidth, kFixedHeight };

constexpr Limits kFileCount{.min = 10, .max = 9999};
constexpr Limits kPreviewPixels{.min = 10, .max = 2600};

// The lowest bit tells: a quality value of 3 has the modes, 2 has not.
bool HasQualityModes(const ZT_DEVMODE& job) {
    return job.FixedData.bQuality & 1;
}

}  // namespace

void FilesTab::Describe() {
    const auto stored = ReadStoredRecord<ZT_DEVMODE>(ui.PrinterName(), REG_KEY_PRIVATE_DEVMODE, ui.Printer());
    // Without a stored record the job is all zeros, so its quality bit reads as not set.
    const ZT_DEVMODE job = stored.value_or(ZT_DEVMODE{});
    pickedDocumentsFolder_ = false;

    DescribeFileLists(job);
    DescribeFolder();
    // Having no record is not taken as lacking quality modes: the preview is shown then, and
    // hidden just for a record that denies them.
    DescribePreview(!stored || HasQualityModes(job), job.wDruckmodus == kModeStandard);
    PlaceRows(kFilesRowPlaces);
}

void FilesTab::DescribeFileLists(const ZT_DEVMODE& job) {
    // A setting that already asks for the image keeps its entry on offer, so the list can still
    // show the stored value when the job has no quality modes.
    const bool offersImage = HasQualityModes(job) || settings.dwPrnFileComment == kPrintDataWithImage;
    Add(ChoiceRow{.label = {IDC_LABEL_1, Text::PrintDataFile},
                  .list = IDC_COMBO_DATEN_1,
                  .value = settings.dwPrnFileComment,
                  .choices = {Text::CreateNoFile,
                              Text::CreateWithComments,
                              Text::CreateWithoutComments,
                              {Text::CreateWithCommentsAndImage, kPrintDataWithImage, offersImage}},
                  .enabled = job.bFarbeExtra != TRUE,
                  .writing = Writing::AtOnce});
    Add(ChoiceRow{.label = {IDC_LABEL_2, Text::PrintSettingsFile},
                  .list = IDC_COMBO_DATEN_2,
                  .value = settings.dwLogFileEnable,
                  .choices = {Text::CreateNoFile, Text::Create},
                  .writing = Writing::AtOnce});
    // Closed once the picked folder shows as the documents folder, until another is picked or the
    // tab is built again.
    Add(ChoiceRow{
        .label = {IDC_LABEL_3, Text::DebugFile},
        .list = IDC_COMBO_DATEN_3,
        .value = settings.dwDebugFile,
        .choices = {Text::CreateNoFile, Text::DebugDialogs, Text::DebugPrinting, Text::DebugDialogsAndPrinting},
        .enabled = [this] { return !pickedDocumentsFolder_; },
        .writing = Writing::AtOnce});
}

void FilesTab::DescribeFolder() {
    StoredPath& folder = settings.szLogFilePath;
    // Done before the rows are added, so that they start from the corrected folder. Unlike the
    // backup tab, which keeps a missing folder, this one replaces a path that leads nowhere as
    // soon as the tab is built.
    if (PathIn(folder).empty() || LeadsNowhere(PathIn(folder))) {
        folder.Set(GetMyDocDriverDirectory(ui.Printer(), DocumentsFolder::LogFiles));
    }

    Add(ChoiceRow{.label = {IDC_LABEL_4, Text::FileName},
                  .list = IDC_COMBO_DATEN_4,
                  .value = settings.dwLogFileTimeStamp,
                  .choices = {Text::WithoutTimeStamp, Text::WithTimeStamp},
                  .enabled = [this, &folder] { return WritesAFile() && !IsProfileFolder(folder.Get()); },
                  .writing = Writing::AtOnce});
    // The limit on the number of files needs names with a time stamp, so the field is closed
    // without one. It takes 10 to 9999.
    Add(NumberRow{
        .label = {IDC_LABEL_5, Text::MaxFileCount},
        .edit = IDC_EDIT_OPTIONEN_5,
        .value = settings.dwLogFilesCount,
        .format = NumberFormat::Tens,
        .limits = kFileCount,
        .enabled = [this] { return WritesAFile() && settings.dwLogFileTimeStamp && !pickedDocumentsFolder_; }});
    Add(PathRow{.label = {IDC_LABEL_6, Text::StoragePath},
                .path = [&folder] { return PathIn(folder); },
                .enabled = [this] { return WritesAFile(); },
                .choose =
                    [this, &folder] {
                        // The flag changes just when a folder was really picked; cancelling keeps
                        // the old state.
                        if (VerzeichnisSuchen(folder)) pickedDocumentsFolder_ = ShowsAsDocumentsFolder(folder.Get());
                    }});
}

void FilesTab::DescribePreview(bool shown, bool standardQuality) {
    // Must come before the list is added, which would otherwise start on JPG, an entry not offered
    // at standard quality. JPG (2) becomes BMP (1), while "no file" (0) stays. It applies even if
    // the preview rows are hidden.
    if (standardQuality && settings.wPreviewFile > kPreviewBmp) settings.wPreviewFile = kPreviewBmp;
    const auto written = [this] { return settings.wPreviewFile != kNoPreview; };

    Add(ChoiceRow{.label = {IDC_LABEL_7, Text::PreviewImage},
                  .list = IDC_COMBO_DATEN_7,
                  .value = settings.wPreviewFile,
                  .choices = {Text::CreateNoFile, Text::CreateBmp, {Text::CreateJpg, kPreviewJpg, !standardQuality}},
                  .shown = shown,
                  .writing = Writing::AtOnce});
    // A caption with no field of its own, so its condition asks for the right to change the page
    // explicitly, which the other conditions in this tab do not.
    Add(StaticRow{.captions = {{IDC_LABEL_8, Text::PreviewSize}}, .shown = shown, .enabled = [this, written] {
                      return written() && page.MayChange();
                  }});
    // The ratio decides which size is open: 0 opens the width, 1 the height and 2 both. Without a
    // preview file both are closed.
    Add(NumberRow{.label = {IDC_LABEL_PREVIEW_WIDTH, Text::PreviewWidth},
                  .edit = IDC_EDIT_PREVIEW_WIDTH,
                  .value = settings.wPreviewWidth,
                  .limits = kPreviewPixels,
                  .shown = shown,
                  .enabled = [this, written] { return written() && settings.wPreviewRatio != kFixedHeight; }});
    Add(NumberRow{.label = {IDC_LABEL_PREVIEW_HEIGHT, Text::PreviewHeight},
                  .edit = IDC_EDIT_PREVIEW_HEIGHT,
                  .value = settings.wPreviewHeight,
                  .limits = kPreviewPixels,
                  .shown = shown,
                  .enabled = [this, written] { return written() && settings.wPreviewRatio != kFixedWidth; }});
    Add(ChoiceRow{.label = {IDC_LABEL_9, Text::PreviewRatio},
                  .list = IDC_COMBO_DATEN_9,
                  .value = settings.wPreviewRatio,
                  .choices = {Text::RatioFixedWidth, Text::RatioFixedHeight, Text::RatioVariable},
                  .shown = shown,
                  .enabled = written,
                  .writing = Writing::AtOnce});
    Add(StaticRow{.captions = {{IDC_NOTE_2, Text::NoteStandardQuality}}, .shown = standardQuality});
}

// Each setting uses 0 for "no file", so one value other than 0 is enough. The preview counts even
// while its rows are hidden.
bool FilesTab::WritesAFile() const {
    return settings.dwPrnFileComment || settings.dwLogFileEnable || settings.dwDebugFile || settings.wPreviewFile;
}

}  // namespace zt
