/*
 * Drives the font substitution tab as a user would and compares the bytes that it leaves in the
 * printer's stored devmode. A slot pairs a PC font with a printer font, two zooms and the name and
 * number of an installed font. Sixteen slots lie in two sets of eight, which StoredSlot joins into
 * one numbering from 0. Fonts and stored bytes that a test needs are put in place before the tab
 * is opened, and the devmode is read back after Apply or OK. Import fills the slots from a list
 * that it writes itself and hands over through the file dialog.
 */
#include "support/text.h"
#include "tests/fontpages/fonts_fixture.h"

namespace zt {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;

// Ids are shared between tabs: 6220 is the slot list here but the code page list on tab 1, so they
// mean what they say only while tab 4 is open.
constexpr int kSlots = 6220;
constexpr int kPcFont = 6238;
constexpr int kPrinterFont = 6222;
constexpr int kZoomX = 6113;
constexpr int kZoomY = 6143;
constexpr int kUnicode = 6224;
constexpr int kName = 6115;
constexpr int kNumber = 6145;
constexpr int kImport = 6315;
// The count lies directly behind the PC font names of the first set: 1400 + 8 * 66 = 1928.
constexpr size_t kFontCountOffset = 1928;

// PC font, printer font, zoom X and Y, name and number of the installed font.
using Slot = std::tuple<std::wstring, int, int, int, std::wstring, int>;

Slot StoredSlot(const Bytes& dm, size_t slot) {
    // Slots 0 to 7 count from the first offset, 8 to 15 from the second. Slot 9 therefore has its
    // PC font at 2808 + 1 * 66 = 2874 and its printer font at 2760 + 1 * 2 = 2762.
    const auto at = [slot](size_t firstSet, size_t secondSet, size_t size) {
        return slot < 8 ? firstSet + slot * size : secondSet + (slot - 8) * size;
    };
    return {TextAt(dm, at(1400, 2808, 66)), WordAt(dm, at(1352, 2760, 2)),  WordAt(dm, at(1368, 2776, 2)),
            WordAt(dm, at(1384, 2792, 2)),  TextAt(dm, at(2232, 3352, 66)), WordAt(dm, at(2216, 3336, 2))};
}

std::wstring FontNamed(int number) {
    return L"Font " + std::wstring(1, L'A' + number);
}

// Lists "Font A" as number 11, "Font B" as 12, and so on.
void Import(FontsFixture& fixture, SheetDriver& sheet, int fontCount) {
    std::string list;
    for (int font = 0; font < fontCount; ++font) {
        list += Format("%04d - %s\r\n", font + 11, Narrow(FontNamed(font)));
    }
    const ScratchFolder folder;
    // The answer has to be waiting before the click, which opens the dialog, and the click has to
    // come while the scratch folder is still in scope.
    fixture.user.AnswerFileDialog(folder.Write(L"ID.lst", list));
    sheet.Click(kImport);
}

TEST(FontSubstitution, EachOfTheSixteenSlotsKeepsItsOwnValues) {
    const FontsFixture fixture;
    // A count of 9, one more than the first set holds, makes the tab offer all sixteen slots.
    fixture.ChangeDevmode([](Bytes& dm) { PutWord(dm, kFontCountOffset, 9); });
    for (int slot = 0; slot < 16; ++slot) {
        fixture.printer.computer().fonts.push_back(FontNamed(slot));
    }
    SheetDriver sheet = fixture.OpenTab(4);
    for (int slot = 0; slot < 16; ++slot) {
        sheet.Choose(kSlots, slot);
        sheet.Choose(kPcFont, FontNamed(slot));
        // Entry 8 is "Installed font", the choice under which the name and number fields can be
        // worked; it must come before they are filled.
        sheet.Choose(kPrinterFont, 8);
        sheet.Paste(kName, L"Loaded " + FontNamed(slot));
        sheet.Type(kNumber, std::to_wstring(slot + 20));
        sheet.Type(kZoomX, Format(L"0.%d", slot + 60));
        // The decimal comma is accepted as well as the point: slot 8 gets "1,18", which is stored
        // as 118 and shown as "1.18".
        sheet.Type(kZoomY, Format(L"1,%d", slot + 10));
        // The final choice often is a resident font again. The name and number typed above must
        // still be stored with the slot.
        sheet.Choose(kPrinterFont, slot % 9);
    }
    sheet.Choose(kSlots, L"9 - Font I");
    EXPECT_THAT((std::vector{sheet.Text(kPcFont), sheet.Text(kPrinterFont), sheet.Text(kZoomX), sheet.Text(kZoomY),
                             sheet.Text(kName), sheet.Text(kNumber)}),
                ElementsAre(L"Font I", L"Installed font", L"0.68", L"1.18", L"Loaded Font I", L"28"));
    sheet.Ok();

    const Bytes dm = fixture.Devmode();
    for (int slot = 0; slot < 16; ++slot) {
        EXPECT_EQ(StoredSlot(dm, slot),
                  Slot(FontNamed(slot), slot % 9, slot + 60, slot + 110, L"Loaded " + FontNamed(slot), slot + 20));
    }
}

// Zooms are held to 0.50 to 1.50 and the number to at most 100. Slot 0 is left with its bad values
// still typed in, while slot 1 is on show at Apply, so both ways of storing a slot have to correct
// it.
TEST(FontSubstitution, NumbersStayInRangeWhicheverSlotIsShownOnApply) {
    FontsFixture fixture;
    SheetDriver sheet = fixture.OpenTab(4);
    Import(fixture, sheet, 3);
    sheet.Type(kZoomX, L"9");
    sheet.Type(kZoomY, L"-1");
    sheet.Type(kNumber, L"500");
    sheet.Choose(kSlots, 1);
    sheet.Paste(kName, std::wstring(40, L'n'));
    sheet.Type(kZoomY, L"0.1");
    sheet.Apply();

    EXPECT_EQ(sheet.Text(kZoomY), L"0.50");
    const Bytes dm = fixture.Devmode();
    EXPECT_EQ(StoredSlot(dm, 0), Slot(L"Font A", 8, 150, 50, L"Font A", 100));
    EXPECT_EQ(StoredSlot(dm, 1), Slot(L"Font B", 8, 100, 50, std::wstring(31, L'n'), 12));
    EXPECT_EQ(StoredSlot(dm, 2), Slot(L"Font C", 8, 100, 100, L"Font C", 13));
}

// Typing in zoom X corrects zoom Y and the number, typing in zoom Y corrects only zoom X, and
// typing in the number leaves both zooms as they are, even at 3.00.
TEST(FontSubstitution, AFieldCorrectsOnlyTheFieldsThatItChecks) {
    const struct {
        int pending;
        const wchar_t* text;
        int typed;
        const wchar_t* shown;  // by the pending field afterwards
    } cases[] = {
        {kZoomY, L"3.00", kZoomX, L"1.50"}, {kNumber, L"150", kZoomX, L"100"},   {kZoomX, L"3.00", kZoomY, L"1.50"},
        {kNumber, L"150", kZoomY, L"150"},  {kZoomX, L"3.00", kNumber, L"3.00"}, {kZoomY, L"3.00", kNumber, L"3.00"},
    };
    FontsFixture fixture;
    SheetDriver sheet = fixture.OpenTab(4);
    Import(fixture, sheet, 1);
    for (const auto& [pending, text, typed, shown] : cases) {
        sheet.Type(pending, text);
        sheet.Type(typed, typed == kNumber ? L"50" : L"1.00");
        EXPECT_EQ(sheet.Text(pending), shown) << pending << " after " << typed;
    }
}

TEST(FontSubstitution, LookingAtSlotsChangesNothing) {
    FontsFixture fixture;
    fixture.PutCodepage(11);
    SheetDriver sheet = fixture.OpenTab(4);
    Import(fixture, sheet, 10);
    sheet.Apply();
    const Bytes before = fixture.Devmode();

    EXPECT_EQ(sheet.Text(kPcFont), L"_ Not available");
    // Choosing the entry that is already shown must not count as a change, here and for the
    // Unicode switch below.
    sheet.Choose(kPcFont, L"_ Not available");
    sheet.Choose(kUnicode, L"No");
    for (int slot = 15; slot >= 0; --slot) {
        sheet.Choose(kSlots, slot);
        for (const int input : UsableInputs(sheet)) {
            sheet.Focus(input);
        }
    }
    EXPECT_FALSE(sheet.CanApply());

    // The countdown ended on slot 0, whose imported zoom is already 100. Typing 1.00 is thus an
    // edit without effect, and the devmode must come back byte for byte.
    sheet.Type(kZoomX, L"1.00");
    sheet.Ok();
    EXPECT_EQ(fixture.Devmode(), before);
    EXPECT_THAT(fixture.Codepage(), FieldsAre(11, 1, 1250));
}

TEST(FontSubstitution, TheRowsFollowTheFontsOfTheSlot) {
    const FontsFixture fixture(L"LUMEN104");
    const std::wstring longName = L"A font with a name of forty characters !";
    fixture.printer.computer().fonts.push_back(longName);
    // This is the installed font name of slot 0. It must outlast an Apply made while a resident
    // font is chosen and the name field is blank.
    fixture.ChangeDevmode([](Bytes& dm) { PutText(dm, 2232, L"Kept"); });
    SheetDriver sheet = fixture.OpenTab(4);
    EXPECT_THAT(sheet.Items(kSlots), ElementsAre(L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"));
    EXPECT_THAT(UsableInputs(sheet), ElementsAre(kSlots, kPcFont, kImport));

    sheet.Choose(kPcFont, longName);
    sheet.Choose(kSlots, 1);
    EXPECT_EQ(sheet.Text(kPcFont), L"_ Not yet defined");
    // The slot list cuts the name to 31 characters, but the PC font list still finds the whole
    // one.
    sheet.Choose(kSlots, L"1 - A font with a name of forty cha");
    EXPECT_EQ(sheet.Text(kPcFont), longName);

    sheet.Choose(kPrinterFont, L"Monospace");
    EXPECT_THAT(UsableInputs(sheet), ElementsAre(kSlots, kPcFont, kPrinterFont, kZoomX, kZoomY));
    EXPECT_EQ(sheet.Text(kName) + sheet.Text(kNumber), L"");
    sheet.Apply();
    sheet.Choose(kPrinterFont, L"Installed font");
    EXPECT_THAT(UsableInputs(sheet),
                ElementsAre(kSlots, kPcFont, kPrinterFont, kZoomX, kZoomY, kName, kNumber, kImport));
    EXPECT_EQ(sheet.Text(kName), L"Kept");

    sheet.Choose(kPcFont, L"_ Not yet defined");
    EXPECT_EQ(sheet.Text(kSlots), L"1");
    EXPECT_FALSE(sheet.Enabled(kPrinterFont));
}

TEST(FontSubstitution, AGivenUpSlotOfTheFirstSetIsNamedUntilASlotChanges) {
    const FontsFixture fixture;
    fixture.printer.computer().fonts.push_back(L"Font A");
    // Slot 0 and slot 8 both hold a placeholder instead of a font. Only the one in slot 0 is
    // listed with its text; slot 8 appears as a bare "9".
    fixture.ChangeDevmode([](Bytes& dm) {
        PutWord(dm, kFontCountOffset, 9);
        PutText(dm, 1400, L"_ Noch nicht definiert");
        PutText(dm, 2808, L"_ Not yet defined");
    });
    SheetDriver sheet = fixture.OpenTab(4);
    std::vector<std::wstring> expected;
    for (int slot = 1; slot <= 16; ++slot) {
        expected.push_back(std::to_wstring(slot));
    }
    expected[0] = L"1 - _ Noch nicht definiert";
    EXPECT_EQ(sheet.Items(kSlots), expected);

    // The change is made to slot 1, yet it also clears the text behind the untouched slot 0.
    sheet.Choose(kSlots, 1);
    sheet.Choose(kPcFont, L"Font A");
    expected[0] = L"1";
    expected[1] = L"2 - Font A";
    EXPECT_EQ(sheet.Items(kSlots), expected);
}

TEST(FontSubstitution, TheUnicodeSwitchSetsTheCodePageAndRenamesFonts) {
    const FontsFixture fixture;
    SheetDriver sheet = fixture.OpenTab(4);
    sheet.Choose(kPcFont, L"Tahoma");
    sheet.Choose(kPrinterFont, L"Helvetica Bold");
    sheet.Choose(kUnicode, L"Activate");
    EXPECT_EQ(sheet.Text(kUnicode), L"Is active");
    EXPECT_EQ(sheet.Text(kPrinterFont), L"Helvetica Bold (Unicode)");
    sheet.Apply();
    EXPECT_THAT(fixture.Codepage(), FieldsAre(16, 1, 9999));

    // The entries change with the state, so switching off goes by another text than "Activate". It
    // ends at code page 0 with nothing sent.
    sheet.Choose(kUnicode, L"No, switch off");
    EXPECT_EQ(sheet.Text(kPrinterFont), L"Helvetica Bold");
    sheet.Ok();
    EXPECT_THAT(fixture.Codepage(), FieldsAre(0, 0, 1252));
}

TEST(FontSubstitution, AnImportReplacesAllSlots) {
    FontsFixture fixture;
    fixture.printer.computer().fonts.push_back(L"Font I");
    SheetDriver sheet = fixture.OpenTab(4);
    Import(fixture, sheet, 20);
    EXPECT_THAT(fixture.user.fileDialogs.at(0),
                FieldsAre(false, ElementsAre(L"Font Paket  (*.lst)", L"*.lst", L"All (*.*)", L"*.*"),
                          EndsWith(L"\\QVB\\Driver\\ID.lst"), EndsWith(L"\\ID.lst"), L"lst", L"", OFN_READONLY));
    // The list names twenty fonts, Font A to Font T; the four beyond the sixteenth slot are
    // dropped.
    EXPECT_EQ(sheet.Items(kSlots).back(), L"16 - Font P");
    EXPECT_EQ(sheet.Text(kPcFont), L"_ Not available");
    sheet.Apply();
    EXPECT_EQ(WordAt(fixture.Devmode(), kFontCountOffset), 16);
    for (int slot = 0; slot < 16; ++slot) {
        EXPECT_EQ(StoredSlot(fixture.Devmode(), slot), Slot(FontNamed(slot), 8, 100, 100, FontNamed(slot), slot + 11));
    }

    sheet.Choose(kSlots, 11);
    sheet.Type(kZoomX, L"1.3");
    Import(fixture, sheet, 8);
    EXPECT_EQ(sheet.Items(kSlots).size(), 8U);
    EXPECT_EQ(sheet.Text(kSlots), L"1 - Font A");
    sheet.Ok();
    const Bytes dm = fixture.Devmode();
    EXPECT_EQ(WordAt(dm, kFontCountOffset), 8);
    EXPECT_EQ(StoredSlot(dm, 0), Slot(L"Font A", 8, 100, 100, L"Font A", 11));
    // The shorter import empties the names, printer font and number of slot 11 but leaves its
    // zoom, including the 1.3 typed just before.
    EXPECT_EQ(StoredSlot(dm, 11), Slot(L"", 0, 130, 100, L"", 0));
}

TEST(FontSubstitution, AFailedImportIsReportedAndLosesNothing) {
    FontsFixture fixture;
    SheetDriver sheet = fixture.OpenTab(4);
    Import(fixture, sheet, 10);
    sheet.Apply();
    const Bytes before = fixture.Devmode();

    const ScratchFolder folder;
    sheet.Click(kImport);  // cancelled
    // One file has a good line but another extension, one does not exist and one names only an
    // italic font. Together with the cancelled dialog that makes four clicks but just two
    // messages, and none of them may alter a slot.
    for (const std::wstring& path : {folder.Write(L"ID.txt", "1 - Arial\n"), folder.PathOf(L"missing.lst"),
                                     folder.Write(L"ID.lst", "1 - Arial kursiv\n")}) {
        fixture.user.AnswerFileDialog(path);
        sheet.Click(kImport);
    }
    EXPECT_THAT(fixture.user.messages,
                ElementsAre(FieldsAre(testing::HasSubstr(L"could not be read"), L"Error", MB_ICONERROR),
                            FieldsAre(testing::HasSubstr(L"names no font"), L"Error", MB_ICONERROR)));
    EXPECT_FALSE(sheet.CanApply());

    sheet.Type(kZoomX, L"1.00");
    sheet.Ok();
    EXPECT_EQ(fixture.Devmode(), before);
}

}  // namespace
}  // namespace zt
