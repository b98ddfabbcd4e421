/*
 * Tests of the transmission page with its four tabs: protocol, parameters, files and backup. The
 * page edits one binary record, PrinterInterface, and most tests prepare fields of it by offset,
 * open a tab, work the controls and compare the stored fields. Sheets check the record when a tab
 * opens, so values are stored before that, and a second click on a tab makes it look again. Start
 * and stop characters are also copied to a second record, EQStudio, for the label software.
 * Answers to dialogs are queued before the control that opens them is used.
 */
#include "model/driver_paths.h"
#include "platform/file.h"
#include "printerpages/transmission/start_stop_dialog.h"
#include "printerpages/transmission/stored_paths.h"
#include "support/language.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kProtocol = 1;
constexpr int kParameters = 2;
constexpr int kFiles = 3;
constexpr int kBackup = 4;

// Offsets of the four paths within the PrinterInterface record.
constexpr size_t kLogFolder = 80;
constexpr size_t kPrefixPath = 600;
constexpr size_t kExternalPath = 1120;
constexpr size_t kBackupFolder = 1664;

// Opens the page on a chosen tab and gives access to the stored record by offset. Store has one
// form for numbers and one for paths, and the type of the second argument picks between them.
class Transmission : public SheetFixture {
public:
    explicit Transmission(const std::wstring& sample = L"LUMEN104") : SheetFixture(sample) {}

    SheetDriver Open(int tab, DWORD flags = 0) const {
        // The flags go to the sheet itself, which is how a test takes away the permission.
        SheetDriver sheet = OpenPrinterSheet(flags);
        sheet.GoToPage(5111);
        sheet.ClickTab(tab);
        return sheet;
    }

    Bytes Stored() const { return PrinterData(printer, L"PrinterInterface"); }
    void Store(size_t offset, DWORD value) const {
        ChangeStored(printer, L"PrinterInterface", [&](Bytes& record) { PutDword(record, offset, value); });
    }
    void Store(size_t offset, const std::wstring& path) const {
        ChangeStored(printer, L"PrinterInterface", [&](Bytes& record) { PutText(record, offset, path); });
    }

    // The mode and the two own characters; and the start and stop character that the label software is told.
    std::vector<DWORD> Framing() const {
        // The record is read afresh in each call, so the result shows what has been applied and
        // not what the open sheet displays.
        const Bytes stored = Stored();
        const Bytes mirror = PrinterData(printer, L"EQStudio");
        return {DwordAt(stored, 20), DwordAt(stored, 56), DwordAt(stored, 60), DwordAt(mirror, 16),
                DwordAt(mirror, 20)};
    }

    ScratchFolder folder;
};

// Keeps the order of the given ids, so the result can be compared element by element.
std::vector<int> EnabledAmong(const SheetDriver& sheet, std::vector<int> ids) {
    std::erase_if(ids, [&](int id) { return !sheet.Enabled(id); });
    return ids;
}

TEST(TransmissionPage, TheListsOfAllTabsLandAtTheirOffsets) {
    // One row for each list: the entry to choose on which tab, and the offset and value that have
    // to change in the record. All values differ from 0, which is what the fields are set to
    // first, so each choice is a real change.
    const struct {
        int tab, list;
        const wchar_t* entry;
        size_t offset;
        DWORD value;
    } choices[] = {
        {kProtocol, 6220, L"Löschen", 16, 1},
        {kProtocol, 6222, L"SOH 0x5E / ETB 0x5F", 20, 1},
        {kProtocol, 6223, L"Senden", 64, 1},
        {kProtocol, 6224, L"Senden", 2204, 1},
        {kProtocol, 6225, L"Senden (Name Anfang)", 1644, 1},
        {kProtocol, 6226, L"Nicht senden", 1648, 1},
        {kProtocol, 6227, L"Ja", 0, 1},
        {kProtocol, 6228, L"Ja", 4, 1},
        {kParameters, 6227, L"Nicht senden", 52, 1},
        {kFiles, 6220, L"Ohne Kommentare erstellen", 28, 2},
        {kFiles, 6221, L"Erstellen", 32, 1},
        {kFiles, 6222, L"Nur beim Ausdrucken erstellen", 36, 2},
        {kFiles, 6223, L"Mit Zeitstempel", 44, 1},
        {kBackup, 6220, L"Ja", 1652, 1},
        {kBackup, 6221, L"Erstellen", 1656, 1},
        {kBackup, 6222, L"Jahr-Monat-Tag (2016-01-31)", 1660, 4},
        {kBackup, 6223, L"Druckername Datum", 2184, 2},
        {kBackup, 6224, L"Nein", 2188, 1},
    };
    const Transmission fixture;
    fixture.ChooseLanguage(kLanguageGerman);
    for (const auto& choice : choices)
        fixture.Store(choice.offset, 0);
    // Both folders exist, so opening the tabs does not put a default path in their place and
    // disturb the comparison.
    fixture.Store(kLogFolder, fixture.folder.path());
    fixture.Store(kBackupFolder, fixture.folder.path());
    ChangeStored(fixture.printer, L"EQStudio", [](Bytes& record) { PutDword(record, 48, 0); });
    // Copied after all preparations. The loop then makes the same change in this copy as the page
    // should make in the record.
    Bytes expected = fixture.Stored();

    SheetDriver sheet = fixture.Open(kProtocol);
    for (const auto& [tab, list, entry, offset, value] : choices) {
        sheet.ClickTab(tab);
        sheet.Choose(list, entry);
        PutDword(expected, offset, value);
        // One change at a time, so that two lists cannot trade their fields unnoticed.
        sheet.Apply();
        // The number of the open tab is stored along with the settings.
        PutDword(expected, 2220, tab);
        // The whole record is compared, so a write to a wrong offset is found too.
        ASSERT_EQ(fixture.Stored(), expected) << "list " << list << " of tab " << tab;
    }
    // The field was set to 0 above, so one of the choices has been passed on to the label
    // software's record.
    EXPECT_EQ(DwordAt(PrinterData(fixture.printer, L"EQStudio"), 48), 1);
}

// In 96-dpi pixels: the labels from x 24, the lists in the column of those that keep their places in the template.
TEST(TransmissionPage, TheMiddleRowsOfEachTabStandAtTheirPlaces) {
    struct Place {
        int label, labelY, listY;  // no list: 0
        // The usual size of a label. Only rows that differ give their own.
        int width = 160, height = 20;
    };
    const struct {
        int tab;
        std::vector<Place> places;
    } tabs[] = {
        {kProtocol, {{6152, 102, 99}, {6153, 131, 128}, {6154, 160, 157}, {6155, 189, 186}, {6156, 218, 216}}},
        {kParameters, {{6152, 132, 0}, {6154, 192, 187}, {6155, 221, 0, 130}}},
        {kFiles, {{6152, 132, 129}, {6153, 161, 158}, {6154, 192, 0}, {6155, 221, 0, 130}, {6156, 252, 249, 160, 16}}},
        {kBackup, {{6152, 132, 129}, {6153, 161, 158}, {6154, 192, 187}, {6155, 221, 0, 130}}},
    };
    const Transmission fixture;
    for (const auto& [tab, places] : tabs) {
        SheetDriver sheet = fixture.Open(tab);
        // On the parameters tab the first list has another id than on the others.
        const RECT column = sheet.Rect(tab == kParameters ? 6221 : 6220);
        EXPECT_EQ(column.left, 195);
        for (const auto& [label, labelY, listY, width, height] : places) {
            EXPECT_TRUE(sheet.Visible(label));
            // The fields of a RECT are left, top, right and bottom. The first label of the
            // protocol tab thus covers 24, 102, 184 and 122.
            EXPECT_THAT(sheet.Rect(label), testing::FieldsAre(24, labelY, 24 + width, labelY + height)) << label;
            if (!listY) continue;
            // A list has the id of its label plus 70, so 6152 goes with 6222.
            const RECT list = sheet.Rect(label + 70);
            // The lower edge of a list is left open.
            EXPECT_THAT(list, testing::FieldsAre(column.left, listY, column.right, testing::_)) << label + 70;
        }
    }

    Transmission larger;
    larger.UseDpi(120);
    SheetDriver sheet = larger.Open(kProtocol);
    // 122 pixels are 61 dialog units there. Scaling 99 pixels by 120/96 would give about 124, so
    // the test also shows that places are worked out in dialog units.
    EXPECT_EQ(sheet.Rect(6222).top, 122);  // 99 pixels at 96 dpi, in 16 pixels to 8 dialog units
    EXPECT_EQ(sheet.Rect(6222).left, sheet.Rect(6220).left);
}

// At 96 dpi a dialog unit is a pixel and a half across.
TEST(TransmissionPage, ListsAndPathsMakeOneColumnAndTheStopSignKeepsClearOfItsEdit) {
    // The texts have different lengths in the two languages, but the column has to keep the same
    // width.
    for (const DWORD language : {kLanguageGerman, kLanguageEnglish}) {
        Transmission fixture;
        fixture.ChooseLanguage(language);
        SheetDriver sheet = fixture.Open(kParameters);
        const RECT column = sheet.Rect(6221);
        EXPECT_EQ(column.right - column.left, 213);  // for the longest entry, that of 6227
        for (const int inColumn : {6224, 6227, 6330, 6331}) {
            // The ids are those of further lists and of the path fields. Their right edges have to
            // meet that of the first list.
            EXPECT_EQ(sheet.Rect(inColumn).right, column.right) << inColumn;
        }

        sheet.ClickTab(kProtocol);
        fixture.user.WorkDialog([](DialogDriver& dialog) {
            // Each label has to end before the edit field beside it begins.
            EXPECT_LT(dialog.Rect(6151).right, dialog.Rect(5146).left);
            EXPECT_LT(dialog.Rect(6150).right, dialog.Rect(5145).left);
            dialog.Click(IDCANCEL);
        });
        // The last entry opens the dialog that was prepared above.
        sheet.Choose(6222, 2);
    }
}

TEST(TransmissionPage, EachTabHasItsHelpAndNeedsTheRightToManageThePrinter) {
    const Transmission fixture;
    // With the log file and the backup switched on, more controls would be open to somebody with
    // permission. This makes sure that the missing right is what closes them.
    fixture.Store(32, 1);
    fixture.Store(1652, 1);
    SheetDriver sheet = fixture.Open(kProtocol, DPS_NOPERMISSION);
    // The help contexts do not follow the order of the tabs.
    for (const auto& [tab, context] : {std::pair{1, 22}, {2, 24}, {3, 23}, {4, 21}}) {
        sheet.ClickTab(tab);
        EXPECT_THAT(sheet.TabOrder(), ElementsAre(6070, 6075, 6080, 6085));
        sheet.PressF1();
        EXPECT_EQ(fixture.user.helpCalls.back().context, context);
    }
}

TEST(TransmissionPage, AFixedProtocolIsHiddenAndSwitchedOn) {
    const Transmission fixture(L"TRELL210");
    // Both fields are stored as switched off, so the 1 at the end must have been written by the
    // page.
    fixture.Store(0, 0);
    fixture.Store(4, 0);
    SheetDriver sheet = fixture.Open(kProtocol);
    EXPECT_FALSE(sheet.Visible(6227) || sheet.Visible(6228));
    // OK is enough. The hidden lists have their fixed value stored although nobody has touched
    // anything.
    sheet.Ok();
    EXPECT_EQ(DwordAt(fixture.Stored(), 0), 1);
    EXPECT_EQ(DwordAt(fixture.Stored(), 4), 1);
}

TEST(TransmissionPage, ABareModelStoresItsRecordOnceSomethingIsChanged) {
    const Transmission fixture(L"NIHIL");
    // This model starts without a record, so the page has to create one.
    EXPECT_THAT(fixture.Stored(), IsEmpty());
    SheetDriver sheet = fixture.Open(kProtocol);
    sheet.Choose(6222, 1);
    sheet.Ok();
    // Mode 1 with no characters of the user's own. The second record gets ^ and _, that is 0x5E
    // and 0x5F.
    EXPECT_THAT(fixture.Framing(), ElementsAre(1, 0, 0, 0x5E, 0x5F));
    EXPECT_EQ(fixture.Open(kProtocol).Selection(6222), 1);
}

TEST(TransmissionPage, ABareModelKeepsWhatItCannotShowAndHasNoBackup) {
    const Transmission fixture(L"NIHIL");
    PutPrinterData(fixture.printer, L"PrinterInterface", Bytes(2232));
    // Mode 2 stands for the user's own characters, which this model does not offer.
    fixture.Store(20, 2);
    SheetDriver sheet = fixture.Open(kProtocol);
    EXPECT_EQ(sheet.Items(6222).size(), 2);
    // No entry is selected. Showing the first one instead would store another mode with the next
    // OK.
    EXPECT_EQ(sheet.Selection(6222), -1);
    EXPECT_FALSE(sheet.Visible(6223) || sheet.Enabled(6220));
    sheet.ClickTab(kParameters);
    EXPECT_FALSE(sheet.Enabled(6227));
    sheet.ClickTab(kBackup);
    sheet.Ok();
    // The mode stays at 2 and the own characters at 0, while the label software is told the
    // standard pair 0x01 and 0x17.
    EXPECT_THAT(fixture.Framing(), ElementsAre(2, 0, 0, 0x01, 0x17));
    // The record held only zeros here, so the 2 was put in by the page.
    EXPECT_EQ(DwordAt(fixture.Stored(), 1644), 2);
    // The click on the backup tab has no effect for this model, and the parameters tab stays the
    // remembered one.
    EXPECT_EQ(DwordAt(fixture.Stored(), 2220), kParameters);
}

TEST(TransmissionFraming, OnlySignsAndControlCharactersWillDo) {
    // The digits are hexadecimal, and 0 in the second column means that no character is accepted.
    // One digit counts by itself, so 1 gives 0x01, and of a longer text the first two count, so
    // 5e41 gives 0x5E. Letters such as 41, the digit 30, zero and anything above 7F are refused.
    const std::pair<const wchar_t*, char> cases[] = {{L"1", 1},  {L"2G", 0x20}, {L"5e41", 0x5E}, {L"7F", 0x7F},
                                                     {L"41", 0}, {L"7a", 0},    {L"30", 0},      {L"0", 0},
                                                     {L"G1", 0}, {L"80", 0},    {L"", 0}};
    for (const auto& [digits, character] : cases) {
        EXPECT_EQ(FramingCharacterOf(digits), character ? std::optional(character) : std::nullopt) << digits;
    }
}

TEST(TransmissionFraming, OwnCharactersAreCheckedStoredAndMirroredFromAnyTab) {
    Transmission fixture;
    SheetDriver sheet = fixture.Open(kProtocol);
    fixture.user.WorkDialog([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Title(), L"User defined Start/Stop Sign");
        // The dialog starts with the standard pair, written as two hexadecimal digits each.
        EXPECT_EQ(dialog.Text(5145) + dialog.Text(5146), L"0117");
        // 41 is the letter A. OK gives a message, leaves the dialog open and puts the focus back
        // on the start sign.
        dialog.Type(5145, L"41");
        dialog.Click(IDOK);
        EXPECT_EQ(dialog.Focused(), 5145);
        // 17 would do as a start sign but is still the stop sign too, so this time the stop sign
        // is refused.
        dialog.Type(5145, L"17");
        dialog.Click(IDOK);
        EXPECT_EQ(dialog.Focused(), 5146);
        // A single digit is accepted and is shown as 0x03 afterwards.
        dialog.Type(5146, L"3");
        dialog.Click(IDOK);
    });
    sheet.Choose(6222, L"Customized");
    ASSERT_EQ(fixture.user.messages.size(), 2);
    EXPECT_TRUE(fixture.user.messages[0].text.starts_with(L"Please use another start sign."));
    EXPECT_TRUE(fixture.user.messages[1].text.starts_with(L"Please use another stop sign."));
    EXPECT_EQ(sheet.Text(6222), L"SOH 0x17 / ETB 0x03 - Customized");
    // Applied from another tab, to show that a change is kept when its own tab is no longer open.
    sheet.ClickTab(kFiles);
    sheet.Apply();
    EXPECT_THAT(fixture.Framing(), ElementsAre(2, 0x17, 3, 0x17, 3));
}

TEST(TransmissionFraming, StandardPairsBecomeTheirModesAndCancelChangesNothing) {
    Transmission fixture;
    fixture.Store(20, 2);
    fixture.Store(56, 2);
    fixture.Store(60, 3);
    SheetDriver sheet = fixture.Open(kProtocol);
    const auto chooseOwn = [&](const std::function<void(DialogDriver&)>& work) {
        // The work is queued first, since choosing the entry opens the dialog at once.
        fixture.user.WorkDialog(work);
        sheet.Choose(6222, 2);
    };

    chooseOwn([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(5145) + dialog.Text(5146), L"0203");
        dialog.Type(5145, L"5E");
        dialog.Type(5146, L"5f");
        dialog.Click(IDOK);
    });
    sheet.Apply();
    // The typed characters are those of the second standard pair, in small or capital letters.
    // They are stored as mode 1, and the own characters go back to 0.
    EXPECT_THAT(fixture.Framing(), ElementsAre(1, 0, 0, 0x5E, 0x5F));

    chooseOwn([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(5145) + dialog.Text(5146), L"5E5F");
        dialog.Type(5145, L"02");
        dialog.Click(IDCANCEL);
    });
    // After a cancel the list has to leave the entry that opened the dialog and return to the
    // former one.
    EXPECT_EQ(sheet.Selection(6222), 1);
    EXPECT_FALSE(sheet.CanApply());

    // This button closes the dialog by itself, and the framing becomes the first standard pair,
    // which is mode 0.
    chooseOwn([](DialogDriver& dialog) { dialog.Click(5147); });
    sheet.Apply();
    EXPECT_THAT(fixture.Framing(), ElementsAre(0, 0, 0, 0x01, 0x17));
}

TEST(TransmissionPrefixFile, ANewNameGetsTheTemplateWhichIsNeverWrittenOverAFile) {
    Transmission fixture;
    // The umlaut shows that the path survives the way through the dialog, the record and the
    // shell.
    const std::wstring path = fixture.folder.PathOf(L"Müller.txt");
    SheetDriver sheet = fixture.Open(kParameters);
    fixture.user.AnswerFileDialog(path);
    // No path is stored yet, so this choice opens the file dialog. The picked name does not exist,
    // so the file is created from the template and opened in the shell.
    sheet.Choose(6221, L"Use");
    EXPECT_EQ(FileContent(path).size(), 306);
    EXPECT_THAT(FileContent(path),
                testing::EndsWith("empty.\r\n\r\n[POST_DEVICE]\r\n\r\n[POST_DOCUMENT]\r\n\r\n[POST_DATA]\r\n\r\n"
                                  "[PRE_PRINTSTART]\r\n\r\n[POST_PRINTSTART]\r\n\r\n"));
    EXPECT_TRUE(fixture.user.fileDialogs.at(0).file.ends_with(LR"(\QVB\Driver\LUMEN104.TXT)"));
    EXPECT_EQ(fixture.user.shellCalls.at(0).file, path);

    // The same name is picked again, now with content of the user's own that must not be lost.
    PutFile(path, "mine");
    fixture.user.AnswerFileDialog(path);
    sheet.Click(6311);
    EXPECT_EQ(FileContent(path), "mine");

    sheet.Choose(6221, L"Edit file");
    // One call each for the new file, for the one picked again and for the edit.
    EXPECT_EQ(fixture.user.shellCalls.size(), 3);
    sheet.ClickTab(kParameters);
    sheet.Apply();
    // Editing is an action and not a state. The list had Edit file chosen last, but the record
    // holds the value for Use.
    EXPECT_EQ(DwordAt(fixture.Stored(), 68), 1);
    EXPECT_EQ(TextAt(fixture.Stored(), kPrefixPath), path);

    sheet.Choose(6221, L"Off");
    // Without a file in use there is nothing to edit, so that entry is gone.
    EXPECT_THAT(sheet.Items(6221), ElementsAre(L"Off", L"Use"));
    EXPECT_FALSE(sheet.Enabled(6311));
    EXPECT_THAT(fixture.user.messages, IsEmpty());
}

TEST(TransmissionPrefixFile, OnlyATextFileReachesTheShellAndItsErrorsAreShown) {
    Transmission fixture;
    const struct {
        std::wstring path;
        // What the faked shell returns. ShellExecute reports success with values above 32, so 33
        // is a success while 5 and 31 are errors.
        INT_PTR shellResult;
        size_t shellCalls;
        std::wstring message;
    } cases[] = {
        {fixture.folder.Write(L"a.txt.exe", "MZ"), 33, 0, fixture.folder.PathOf(L"a.txt.exe")},
        {LR"(http://host/\a.txt)", 33, 0, L"ERROR FILE_NOT_FOUND"},
        {fixture.folder.Write(L"b.Txt", ""), 5, 1, L"ERROR ACCESS_DENIED"},
        {fixture.folder.Write(L"c.txt", ""), 31, 1, L"ERROR 31"},
    };
    fixture.Store(68, 1);
    for (const auto& [path, shellResult, shellCalls, message] : cases) {
        fixture.Store(kPrefixPath, path);
        fixture.user.shellResult = shellResult;
        SheetDriver sheet = fixture.Open(kParameters);
        sheet.Choose(6221, L"Edit file");
        // Calls and messages are taken out in each pass, so the counts belong to one case.
        EXPECT_EQ(std::exchange(fixture.user.shellCalls, {}).size(), shellCalls) << path;
        EXPECT_EQ(std::exchange(fixture.user.messages, {}).at(0).text, message);
        // The list has gone back from Edit file to the state that is stored.
        EXPECT_EQ(sheet.Text(6221), L"Use");
        EXPECT_FALSE(sheet.Enabled(6311));
    }
}

TEST(TransmissionChoosers, WithoutAFileThatWillDoTheListReturnsToOff) {
    Transmission fixture;
    SheetDriver sheet = fixture.Open(kParameters);
    // A wrong extension, an extension without a name, and a file to be sent that does not exist.
    for (const auto& [list, name] : {std::pair{6221, L"a.doc"}, {6221, L".txt"}, {6224, L"missing.prn"}}) {
        fixture.user.AnswerFileDialog(fixture.folder.PathOf(name));
        sheet.Choose(list, 1);
        EXPECT_EQ(std::exchange(fixture.user.messages, {}).at(0).caption, L"Wrong file name");
        // The refused choice must not stay in the list, which would then claim a file that is not
        // there.
        EXPECT_EQ(sheet.Selection(list), 0);
        sheet.Choose(list, 1);  // and cancelled
        EXPECT_EQ(sheet.Selection(list), 0);
    }
    EXPECT_THAT(EnabledAmong(sheet, {6311, 6314}), IsEmpty());

    const std::wstring path = fixture.folder.Write(L"a.prn", "x");
    fixture.user.AnswerFileDialog(path);
    sheet.Choose(6224, 2);
    // The dialog opens with the present path and is cancelled, since no answer is queued. The path
    // has to stay.
    sheet.Click(6314);
    EXPECT_EQ(fixture.user.fileDialogs.back().file, path);
    sheet.Apply();
    EXPECT_EQ(DwordAt(fixture.Stored(), 68), 0);
    EXPECT_EQ(DwordAt(fixture.Stored(), 76), 2);
    // The names refused above must have left no trace in the record.
    EXPECT_EQ(TextAt(fixture.Stored(), kPrefixPath), L"");
    EXPECT_EQ(TextAt(fixture.Stored(), kExternalPath), path);
}

TEST(TransmissionPage, ANoteShowsWhileNoParametersAreSentAtAll) {
    // The value that means not sent differs between these two models: 1 for the first and 2 for
    // the second.
    for (const auto& [model, notSent] : {std::pair{L"LUMEN104", 1}, {L"SPIND2-2Ink", 2}}) {
        const Transmission fixture(model);
        // The value just below is tried as well, so the note cannot depend on the list alone.
        for (const int deviceParameters : {notSent - 1, notSent}) {
            fixture.Store(8, deviceParameters);
            SheetDriver sheet = fixture.Open(kParameters);
            EXPECT_FALSE(sheet.Visible(5244));
            sheet.Choose(6227, 1);
            // The note needs both: the device parameters are not sent, and the list on this tab is
            // set to not sending either.
            EXPECT_EQ(sheet.Visible(5244), deviceParameters == notSent) << model;
        }
    }
}

TEST(TransmissionPaths, StoredPathsAreCheckedWhenTheirTabOpens) {
    const Transmission fixture;
    const std::wstring driver = *UserDocumentsFolder() + LR"(\QVB\Driver)";
    const std::wstring umlaut = fixture.folder.PathOf(L"Müller");
    // What is stored before the tab opens and what has to be stored after OK. A path that will do
    // is kept. For the file to be sent, a folder gets a file name added, while a folder in place
    // of the prefix file gives way to the default path. An empty folder name becomes the default
    // folder.
    const struct {
        int tab;
        size_t offset;
        std::wstring before, after;
    } cases[] = {
        {kParameters, kPrefixPath, umlaut + LR"(\a.txt)", umlaut + LR"(\a.txt)"},
        {kParameters, kPrefixPath, fixture.folder.path(), driver + LR"(\LUMEN104.txt)"},
        {kParameters, kExternalPath, umlaut, umlaut + LR"(\LUMEN104.prn)"},
        {kParameters, kExternalPath, L"a.prn", L"a.prn"},
        {kFiles, kLogFolder, L"", driver + LR"(\logfiles)"},
        {kFiles, kLogFolder, umlaut + LR"(\deeper)", driver + LR"(\logfiles)"},
        {kFiles, kLogFolder, umlaut, umlaut},
        {kBackup, kBackupFolder, L"", driver + LR"(\logfiles)"},
        {kBackup, kBackupFolder, umlaut + LR"(\deeper)", umlaut + LR"(\deeper)"},
    };
    for (const auto& [tab, offset, before, after] : cases) {
        fixture.Store(offset, before);
        // Nothing is changed by hand, so a new value comes from the check made when the tab opens.
        fixture.Open(tab).Ok();
        EXPECT_EQ(TextAt(fixture.Stored(), offset), after) << before;
    }
}

TEST(TransmissionPaths, TheDisplayBeginsAtTheDocumentsFolder) {
    // The German folder name is replaced by dots together with the backslash after it, so the next
    // folder follows directly. The English names below stay visible.
    EXPECT_EQ(ShortenedPath(LR"(C:\Users\x\Eigene Dateien\QVB\Driver\logfiles)"), LR"(...QVB\Driver\logfiles)");
    EXPECT_EQ(ShortenedPath(LR"(C:\Eigene Dateien)"), L"...");
    // The first folder also begins with Documents, but the display has to start at the documents
    // folder further on.
    EXPECT_EQ(ShortenedPath(LR"(C:\Documents and Settings\x\My Documents\a)"), LR"(My Documents\a)");
    EXPECT_EQ(ShortenedPath(LR"(C:\Users\x\Documents\Labels)"), LR"(Documents\Labels)");
    // A path outside the documents folder is shown in full.
    EXPECT_EQ(ShortenedPath(LR"(D:\Logs)"), LR"(D:\Logs)");
}

TEST(TransmissionFiles, TheDebugSwitchMakesTheLogAppearAtTheNextOpening) {
    Transmission fixture;
    const std::wstring log = fixture.folder.PathOf(fixture.printer.name() + L"-dialog-dbg.txt");
    {
        SheetDriver sheet = fixture.Open(kFiles);
        // The time stamp, the number and the folder button are closed until a log is switched on.
        EXPECT_THAT(EnabledAmong(sheet, {6223, 6114, 6314}), IsEmpty());
        sheet.Choose(6222, L"Create for dialogs only");
        EXPECT_THAT(EnabledAmong(sheet, {6223, 6114, 6314}), ElementsAre(6223, 6114, 6314));
        sheet.Choose(6223, L"Without time stamp");
        // The number field belongs to the time stamp and closes without it.
        EXPECT_FALSE(sheet.Enabled(6114));
        fixture.user.AnswerFolderDialog(fixture.folder.path());
        sheet.Click(6314);
        sheet.Ok();
    }
    // The sheet in which the log was switched on writes none itself.
    EXPECT_FALSE(PathExists(log));
    // A cancelled sheet is enough, since the log is written while the sheet opens.
    fixture.Open(kFiles).Cancel();
    EXPECT_THAT(FileContent(log), HasSubstr("AddTransmissionPage()"));
}

TEST(TransmissionFiles, ThePreviewFollowsItsRatioAndNumbersAreCorrected) {
    const Transmission fixture(L"TRELL210");
    // This word holds the print quality. With 2 the JPG entry is offered, with 0 it is not.
    ChangeStored(fixture.printer, L"PrivateDevmode", [](Bytes& dm) { PutWord(dm, 220, 2); });
    SheetDriver sheet = fixture.Open(kFiles);
    EXPECT_FALSE(sheet.Visible(6533));
    EXPECT_THAT(EnabledAmong(sheet, {6137, 6138, 6228}), IsEmpty());
    sheet.Choose(6226, L"Create JPG");
    // At first one of the two size fields is open. A fixed height opens the other one instead, and
    // the variable ratio lets both be typed.
    EXPECT_THAT(EnabledAmong(sheet, {6137, 6138}), ElementsAre(6137));
    sheet.Choose(6228, L"fixed height");
    EXPECT_THAT(EnabledAmong(sheet, {6137, 6138}), ElementsAre(6138));
    sheet.Choose(6228, L"variable");
    // All three numbers are outside what is accepted: 5 is raised to 10, 3000 is lowered to 2600,
    // and 1235 is rounded to 1240.
    sheet.Type(6137, L"5");
    sheet.Type(6138, L"3000");
    sheet.Type(6114, L"1235");
    sheet.Apply();
    const Bytes stored = fixture.Stored();
    EXPECT_THAT((std::vector{WordAt(stored, 2212), WordAt(stored, 2214), WordAt(stored, 2216), WordAt(stored, 2218)}),
                ElementsAre(2, 10, 2600, 2));
    EXPECT_EQ(DwordAt(stored, 48), 1240);

    // The standard quality has no JPG.
    ChangeStored(fixture.printer, L"PrivateDevmode", [](Bytes& dm) { PutWord(dm, 220, 0); });
    // The job settings were changed behind the open sheet, and the tab takes them up when it is
    // clicked again.
    sheet.ClickTab(kFiles);
    EXPECT_THAT(sheet.Items(6226), ElementsAre(L"Do not create a file", L"Create BMP"));
    EXPECT_TRUE(sheet.Visible(6533));
    sheet.Ok();
    // JPG was stored as 2. As it is no longer offered, OK stores 1, the value for BMP.
    EXPECT_EQ(WordAt(fixture.Stored(), 2212), 1);
}

TEST(TransmissionFiles, TheJobSettingsDecideWhichFilesAreOffered) {
    const Transmission fixture(L"NIHIL");
    SheetDriver sheet = fixture.Open(kFiles);
    EXPECT_FALSE(sheet.Visible(6226) || sheet.Visible(6137));
    EXPECT_EQ(sheet.Items(6220).size(), 3);

    ChangeStored(fixture.printer, L"PrivateDevmode", [](Bytes& dm) { PutWord(dm, 206, 1); });
    // Clicking the open tab again makes it read the job settings that were changed above.
    sheet.ClickTab(kFiles);
    EXPECT_FALSE(sheet.Enabled(6220));

    RemovePrinterData(fixture.printer, L"PrivateDevmode");
    // The settings are removed from the printer and from the user's values, so that neither copy
    // is left to be read.
    RemoveUserValue(fixture.printer, L"PrivateDevmode");
    sheet.ClickTab(kFiles);
    // Without job settings nothing speaks against the preview, so its list appears.
    EXPECT_TRUE(sheet.Visible(6226));
}

// Whether the tab opens or the lists are worked: without the backup no CSV file is written, whatever its list says.
TEST(TransmissionBackup, TheCsvHeadLineIsOpenOnlyWhileTheBackupWritesACsvFile) {
    constexpr size_t kEnableBackup = 1652, kEnableCsv = 1656;
    const std::vector<int> headLine{6154, 6224};
    Transmission fixture;
    // The pair with both switched on comes last, and the steps below rely on the CSV setting that
    // it leaves behind.
    for (const auto& [backup, csv] : {std::pair{0U, 1U}, {1U, 0U}, {0U, 0U}, {1U, 1U}}) {
        fixture.Store(kEnableBackup, backup);
        fixture.Store(kEnableCsv, csv);
        EXPECT_EQ(EnabledAmong(fixture.Open(kBackup), headLine), backup && csv ? headLine : std::vector<int>{})
            << backup << csv;
    }

    // Only the backup is switched off here and the CSV file stays on, so the first Yes below opens
    // the head line at once.
    fixture.Store(kEnableBackup, 0);
    SheetDriver sheet = fixture.Open(kBackup);
    const struct {
        int list;
        const wchar_t* entry;
        bool open;
    } choices[] = {
        {6220, L"Yes", true},    {6221, L"Do not create a file", false},
        {6220, L"No", false},    {6220, L"Yes", false},
        {6221, L"Create", true}, {6220, L"No", false},
    };
    for (int step = 0; const auto& [list, entry, open] : choices) {
        sheet.Choose(list, entry);
        // The step number in the message tells the repeated choices apart.
        EXPECT_EQ(EnabledAmong(sheet, headLine), open ? headLine : std::vector<int>{}) << "step " << step++;
    }
}

TEST(TransmissionBackup, AMissingFolderIsFlaggedUntilAnotherIsPicked) {
    Transmission fixture;
    // A path in an existing folder that has itself not been created.
    fixture.Store(kBackupFolder, fixture.folder.PathOf(L"gone"));
    SheetDriver sheet = fixture.Open(kBackup);
    EXPECT_THAT(EnabledAmong(sheet, {6221, 6222, 6223, 6224, 6314}), IsEmpty());
    sheet.Choose(6220, L"Yes");
    sheet.Choose(6221, 0);
    // The backup is on and the CSV file is off, so all but the list for the head line are open.
    EXPECT_THAT(EnabledAmong(sheet, {6221, 6222, 6223, 6224, 6314}), ElementsAre(6221, 6222, 6223, 6314));
    // Leaves nothing waiting to be applied, so that the check after the cancelled dialog means
    // something.
    sheet.Apply();

    sheet.Click(6314);  // and cancelled
    EXPECT_TRUE(sheet.Visible(5247));
    // The missing folder is not displayed as if it were in use. The field stays empty while the
    // flag is showing.
    EXPECT_EQ(sheet.Text(6117), L"");
    EXPECT_FALSE(sheet.CanApply());

    fixture.user.AnswerFolderDialog(fixture.folder.path());
    sheet.Click(6314);
    // A folder that exists removes the flag at once, before it is applied.
    EXPECT_FALSE(sheet.Visible(5247));
    EXPECT_EQ(sheet.Text(6117), fixture.folder.path());
    sheet.Apply();
    EXPECT_EQ(TextAt(fixture.Stored(), kBackupFolder), fixture.folder.path());
}

}  // namespace
}  // namespace zt
