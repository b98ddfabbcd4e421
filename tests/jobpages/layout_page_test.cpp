/*
 * Drives the layout page and its size tab through a job sheet and then reads what was stored. Most
 * tests preset values, open the sheet, choose or type, and press Ok or Apply. The results are read
 * from the printer's data and from the user's devmode, whose public head and private tail are
 * looked at separately. Many tests then open a second sheet, because a setting counts as kept only
 * if it is shown again. Presets must be in place before the sheet opens.
 */
#include "support/language.h"
#include "support/text.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Paper = std::array<WORD, 3>;  // id, width, length

constexpr int kLayoutPage = 5115;
constexpr int kPrintPage = 5117;
constexpr int kFormats = 6230;
constexpr int kWidth = 6119;
constexpr int kLength = 6132;
constexpr int kFormId = 6335;
constexpr int kNote = 6533;

// The private part is the last 3892 bytes of the user's devmode, so offsets into it equal those
// into PrivateDevmode. A shorter or empty value is returned whole instead of reaching before its
// beginning.
Bytes StoredDevmode(const SheetFixture& fixture) {
    const Bytes whole = PerUserDevmode(fixture.printer);
    return {whole.end() - std::min<size_t>(whole.size(), 3892), whole.end()};
}

// Length lies before width in the record, so the offsets are swapped here to give id, width,
// length.
Paper StoredPaper(const SheetFixture& fixture) {
    const Bytes dm = StoredDevmode(fixture);
    return {WordAt(dm, 16), WordAt(dm, 22), WordAt(dm, 20)};
}

// These are the offsets of dmPaperSize, dmPaperWidth and dmPaperLength in the Unicode DEVMODE,
// where length also comes first. Sizes are in tenths of a millimetre.
Paper PublicPaper(const SheetFixture& fixture) {
    const Bytes dm = PerUserDevmode(fixture.printer);
    return {WordAt(dm, 78), WordAt(dm, 82), WordAt(dm, 80)};
}

// For a printer whose settings have not been applied yet.
void Preset(const SheetFixture& fixture, std::initializer_list<std::pair<size_t, WORD>> words) {
    ChangeStored(fixture.printer, L"PrivateDevmode", [&](Bytes& dm) {
        for (const auto& [offset, value] : words) {
            PutWord(dm, offset, value);
        }
    });
}

// Joins the format, width, length and id as shown, so one comparison covers all four. The controls
// belong to the size tab, which has to be open.
std::wstring ShownFormat(const SheetDriver& sheet) {
    return sheet.Text(kFormats) + L"|" + sheet.Text(kWidth) + L"|" + sheet.Text(kLength) + L"|" + sheet.Text(kFormId);
}

// Opens a new sheet and also checks that merely looking at the size tab leaves nothing to apply.
std::wstring FormatOnReopening(const SheetFixture& fixture) {
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.ClickTab(2);
    EXPECT_FALSE(sheet.CanApply());
    return ShownFormat(sheet);
}

// Leaves the size tab once for the other tab and once for another page, and ends on it again. A
// choice not yet applied has to survive both.
void WanderOffAndReturn(SheetDriver& sheet) {
    sheet.ClickTab(1);
    sheet.ClickTab(2);
    sheet.GoToPage(kPrintPage);
    sheet.GoToPage(kLayoutPage);
}

TEST(LayoutPage, TheLayoutIsStoredWhicheverTabShows) {
    const SheetFixture fixture(L"TRELL210", {.model = L"KVZ1"});
    {
        // The block closes this sheet before the next one is opened, so the second can only show
        // what was stored.
        SheetDriver sheet = fixture.OpenJobSheet();
        EXPECT_EQ(sheet.PageTitles().front(), L"Layout - Size");
        EXPECT_FALSE(sheet.Visible(6532) || sheet.Visible(5244) || sheet.Visible(kNote) || sheet.Enabled(6144));
        sheet.Choose(6220, L"Yes");
        sheet.Choose(6221, L"Yes");
        sheet.Choose(6222, L"Right");
        sheet.Choose(6223, L"White on black");
        sheet.Choose(6249, 2);
        sheet.Type(6144, L"400");
        // The layout tab is hidden when Ok is pressed, and its choices must be stored
        // nevertheless.
        sheet.ClickTab(2);
        sheet.Ok();
    }
    const Bytes dm = PrinterData(fixture.printer, L"PrivateDevmode");
    // The mask covers 0x140000, the two bits of the rotation list: its third entry sets both,
    // "Yes" only 0x40000 and "No" neither, as the end of this test shows.
    EXPECT_EQ(DwordAt(dm, 12) & 0x160003, 0x160003U);
    EXPECT_EQ(WordAt(dm, 52), 2);
    // The 400 typed as the angle was cut to 360, and the same number is kept at two offsets.
    EXPECT_EQ(WordAt(dm, 204), 360);
    EXPECT_EQ(WordAt(dm, 268), 360);
    EXPECT_EQ(DwordAt(PrinterData(fixture.printer, L"EQStudio"), 60), 2U);
    EXPECT_EQ(PrinterData(fixture.printer, L"Variant"), Bytes(4));
    // The size tab was opened but no format was chosen, so no form name may be written.
    EXPECT_THAT(UserValue(fixture.printer, L"FormName"), IsEmpty());

    SheetDriver sheet = fixture.OpenJobSheet();
    EXPECT_THAT((std::array{sheet.Selection(6220), sheet.Selection(6221), sheet.Selection(6222), sheet.Selection(6223),
                            sheet.Selection(6249)}),
                ElementsAre(1, 1, 2, 1, 2));
    EXPECT_EQ(sheet.Text(6144), L"360");
    sheet.Choose(6249, L"Yes");
    sheet.Apply();
    EXPECT_EQ(DwordAt(StoredDevmode(fixture), 12) & 0x140000, 0x40000U);
    sheet.Choose(6249, L"No");
    sheet.Apply();
    EXPECT_EQ(DwordAt(StoredDevmode(fixture), 12) & 0x140000, 0U);
}

// In 96-dpi pixels, in the fifth row: the rotation at the value column, wide enough for "Oui, sans format", and the
// angle five beside it.
TEST(LayoutPage, TheRotationAndItsAngleShareTheFifthRow) {
    using testing::FieldsAre;
    for (const DWORD language : {kLanguageGerman, kLanguageEnglish}) {
        const SheetFixture fixture;
        fixture.ChooseLanguage(language);
        SheetDriver sheet = fixture.OpenJobSheet();
        EXPECT_THAT(sheet.Rect(6249), FieldsAre(168, 185, 168 + 105, testing::_));
        EXPECT_THAT(sheet.Rect(6144), FieldsAre(278, 185, 278 + 40, 205));
        // The angle ends at 278 + 40 = 318, and its unit follows two pixels later.
        EXPECT_EQ(sheet.Rect(6194).left, 320);
        sheet.ClickTab(2);
        sheet.ClickTab(1);
        EXPECT_EQ(sheet.Rect(6144).left, 278);
    }
}

TEST(LayoutPage, AModelWithoutAlignmentStoresLeftAndTellsTheLabelSoftwareCentre) {
    const SheetFixture fixture(L"TRELL210", {.model = L"NOVIK"});
    // The stored 2 stands for "Right". This model offers no alignment, so Ok replaces it with 0 in
    // the devmode, while EQStudio gets 1.
    Preset(fixture, {{52, 2}});
    SheetDriver sheet = fixture.OpenJobSheet();
    EXPECT_EQ(sheet.Text(6222), L"not adjustable");
    EXPECT_FALSE(sheet.Enabled(6222));
    sheet.Choose(6221, L"Yes");
    sheet.Ok();
    EXPECT_EQ(WordAt(StoredDevmode(fixture), 52), 0);
    EXPECT_EQ(DwordAt(PrinterData(fixture.printer, L"EQStudio"), 60), 1U);
}

TEST(LayoutPage, ColumnsAndAColourRibbonLockTheirRowsAndTheNotesStay) {
    const SheetFixture fixture(L"SPIND2-2Ink");
    Preset(fixture, {{12, 0x8}, {168, 1}, {46, 3}, {112, L'?'}});
    SheetDriver sheet = fixture.OpenJobSheet();
    EXPECT_FALSE(sheet.Enabled(6220) || sheet.Enabled(6221) || sheet.Enabled(6223));
    EXPECT_TRUE(sheet.Enabled(6222) && sheet.Visible(kNote) && sheet.Visible(5244) && sheet.Visible(6532));
    EXPECT_EQ(sheet.Text(kNote), L"Note: Individual options are not available due to the Column Printing option.");
    EXPECT_EQ(sheet.Text(6532), L"Attention: The devmode is invalid. It is recommended to load the default values.");

    sheet.ClickTab(2);
    EXPECT_TRUE(sheet.Visible(kNote) && !sheet.Visible(6532));
    // Both tabs share one note control, so its text has to change with the tab. On this one it
    // depends on 6224, whose value is preset at offset 46, and choosing entry 0 hides it.
    EXPECT_EQ(sheet.Text(kNote), L"Note: The driver sends its own label size to the printer.");
    sheet.Choose(6224, 0);
    EXPECT_FALSE(sheet.Visible(kNote));
}

TEST(LayoutPage, TheLabelSoftwareGetsTheLayoutTabAlone) {
    const SheetFixture fixture;
    PutPrinterDword(fixture.printer, L"EQStudioFlag", 1);
    const SheetDriver sheet = fixture.OpenJobSheet();
    EXPECT_EQ(sheet.PageTitles().front(), L"Layout");
    // The list holds no tab buttons: 6070 and 6075, present in the next test, are missing here.
    EXPECT_THAT(sheet.TabOrder(), ElementsAre(6220, 6221, 6222, 6249));
}

TEST(LayoutPage, WithoutRightsNothingCanBeChangedAndAnEditedFormIsNotFollowed) {
    const SheetFixture fixture;
    // 1003 is far enough from the form's 1000 to be corrected on a normal printer. With everything
    // disabled the stored width must be shown as it is.
    Preset(fixture, {{22, 1003}});
    PutPrinterDword(fixture.printer, L"DisableAll", 1);
    SheetDriver sheet = fixture.OpenJobSheet();
    EXPECT_THAT(sheet.TabOrder(), ElementsAre(6070, 6075));
    sheet.ClickTab(2);
    EXPECT_THAT(sheet.TabOrder(), ElementsAre(6070, 6075));
    EXPECT_EQ(sheet.Text(kWidth), L"100.3");
}

TEST(LayoutPage, EachChoiceDrawsItsPicture) {
    const struct {
        WORD labelType, orientation;
        // Ten pictures for each case: one on opening, six for the choices on the layout tab, one
        // on reaching the size tab and two for the orientations. In the first case, 2106 gives way
        // to 2109 when 6220 is set to "Yes".
        std::vector<int> pictures;
    } cases[] = {
        {0, 1, {2106, 2109, 2111, 2110, 2101, 2102, 2100, 2112, 2107, 2106}},
        {0, 2, {2107, 2130, 2131, 2132, 2101, 2102, 2100, 2112, 2107, 2106}},
        {1, 1, {2108, 2127, 2129, 2128, 2104, 2105, 2103, 2112, 2107, 2106}},
    };
    for (const auto& [labelType, orientation, pictures] : cases) {
        const SheetFixture fixture;
        Preset(fixture, {{28, labelType}, {24, orientation}});
        int drawn = 0;
        // Notes the resource number of the image asked for last and passes the call on, so the
        // real picture is still loaded. It is set up before the sheet opens, so no request is
        // missed.
        const auto watch = REDIRECT_IMPORT(LoadImageW, [&](auto previous, auto module, auto name, auto... rest) {
            drawn = LOWORD(name);
            return previous(module, name, rest...);
        });
        SheetDriver sheet = fixture.OpenJobSheet();
        std::vector<int> seen;
        const auto look = [&] {
            // The screenshot must come first: the number is read only after the picture has been
            // drawn. More than one colour means that the area is not blank.
            EXPECT_GT(sheet.TakeScreenshot().Part({359, 145, 473, 290}).CountColours(), 1U);
            seen.push_back(drawn);
        };
        look();
        for (const auto& [list, index] : {std::pair{6220, 1}, {6221, 1}, {6220, 0}, {6222, 1}, {6222, 2}, {6222, 0}}) {
            sheet.Choose(list, index);
            look();
        }
        sheet.ClickTab(2);
        look();
        for (const int index : {1, 0}) {
            sheet.Choose(6223, index);
            look();
        }
        EXPECT_EQ(seen, pictures);
    }
}

TEST(SizeTab, AChosenFormSurvivesTheWayToApplyAndReachesEveryPlace) {
    const SheetFixture fixture;
    // Remembered so that the test can show that choosing a form leaves the dispenser alone.
    const DWORD dispenserMode = DwordAt(PrinterData(fixture.printer, L"PrivateDevmode"), 1996);
    const std::wstring name = L"Dispatch label 100 x 200";
    {
        SheetDriver sheet = fixture.OpenJobSheet();
        sheet.ClickTab(2);
        EXPECT_THAT(sheet.Items(kFormats),
                    ElementsAre(name, L"Label 100 x 150", L"Label 100 x 60", L"Label 50 x 30", L"User defined"));
        EXPECT_EQ(ShownFormat(sheet), L"Label 100 x 60|100.0|60.0|ID: 117");
        sheet.Choose(kFormats, name);
        WanderOffAndReturn(sheet);
        EXPECT_EQ(ShownFormat(sheet), name + L"|100.0|200.0|ID: 120");
        EXPECT_FALSE(sheet.Enabled(kWidth));
        // As in the layout test, the tab with the change is not showing when Ok is pressed.
        sheet.ClickTab(1);
        sheet.Ok();
        // The list on the page is in another order than Unidrv's option: the name stands first
        // there but is choice 3 here.
        EXPECT_EQ(sheet.items().Find(DMPUB_FORMNAME).Sel, 3);
        EXPECT_TRUE(sheet.items().Find(DMPUB_FORMNAME).Flags & OPTIF_CHANGED);
        EXPECT_FALSE(sheet.items().Find(DMPUB_ORIENTATION).Flags & OPTIF_CHANGED);
    }
    EXPECT_EQ(StoredPaper(fixture), (Paper{120, 1000, 2000}));
    EXPECT_EQ(PublicPaper(fixture), (Paper{120, 1000, 2000}));
    // The low four bits of dmFields announce orientation, paper size, length and width. They stay
    // clear for a chosen form, whereas a typed size sets all four.
    EXPECT_EQ(DwordAt(PerUserDevmode(fixture.printer), 72) & 0xF, 0U);
    EXPECT_EQ(TextAt(PerUserDevmode(fixture.printer), 102), name);
    EXPECT_EQ(TextAt(UserValue(fixture.printer, L"FormName")), name);
    EXPECT_EQ(TextAt(PrinterData(fixture.printer, L"FormName")), name);
    // Tray, form and "0" each end in a nul, and one more nul closes the table. The s suffix
    // matters, since it keeps the nuls inside the literals that would otherwise end the text.
    const std::wstring table = L"Label roll\0"s + name + L'\0' + L"0\0"s;
    EXPECT_THAT(PrinterData(fixture.printer, L"TrayFormTable"), testing::ElementsAreArray(BytesOfTextAndNul(table)));
    EXPECT_EQ(DwordAt(StoredDevmode(fixture), 1996), dispenserMode);
    EXPECT_EQ(FormatOnReopening(fixture), name + L"|100.0|200.0|ID: 120");
}

TEST(SizeTab, ATypedSizeSurvivesTheWayAndAChangeOfLanguage) {
    const SheetFixture fixture;
    fixture.ChooseLanguage(kLanguageGerman);
    {
        SheetDriver sheet = fixture.OpenJobSheet();
        sheet.ClickTab(2);
        sheet.Choose(kFormats, L"Label 50 x 30");
        // A form is applied first, so the typed size has to replace one that is already stored.
        sheet.Apply();
        sheet.Choose(kFormats, L"Benutzerdefiniert");
        sheet.Type(kWidth, L"80,5");
        // Comma and point are both taken as the decimal sign, even in German: "80,5" is stored as
        // 805 and "4000.1" as 40001. The latter exceeds 32767 and has to be read as an unsigned
        // word.
        sheet.Type(kLength, L"4000.1");
        // Choosing the entry already selected must not reset the typed numbers.
        sheet.Choose(kFormats, L"Benutzerdefiniert");
        WanderOffAndReturn(sheet);
        EXPECT_EQ(ShownFormat(sheet), L"Benutzerdefiniert|80.5|4000.1|ID: 256");
        sheet.GoToPage(kPrintPage);
        sheet.Ok();
        EXPECT_EQ(TextAt(BytesOf(sheet.devmode().publicPart().dmFormName)), L"Benutzerdefiniert");
    }
    EXPECT_EQ(StoredPaper(fixture), (Paper{256, 805, 40001}));
    EXPECT_EQ(PublicPaper(fixture), (Paper{256, 805, 40001}));
    EXPECT_EQ(DwordAt(PerUserDevmode(fixture.printer), 72) & 0xF, 0xFU);
    EXPECT_EQ(TextAt(PrinterData(fixture.printer, L"TrayFormTable")), L"Etikettenrolle");
    EXPECT_EQ(FormatOnReopening(fixture), L"Benutzerdefiniert|80.5|4000.1|ID: 256");

    fixture.ChooseLanguage(kLanguageEnglish);
    // The stored name is still the German one, yet the entry is found in English, so the match
    // cannot rest on the name.
    EXPECT_EQ(FormatOnReopening(fixture), L"User defined|80.5|4000.1|ID: 256");
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.ClickTab(2);
    sheet.Type(kWidth, L"1200");
    sheet.Type(kLength, L"0");
    sheet.Ok();
    // Both limits in one go: 1200 is cut to 999.0 and 0 raised to 1.0, stored as 9990 and 10.
    EXPECT_EQ(StoredPaper(fixture), (Paper{256, 9990, 10}));
}

TEST(SizeTab, AConnectionWritesNoPrinterData) {
    const SheetFixture server(L"SPIND2-2Ink");
    const SheetFixture fixture(L"SPIND2-2Ink", {.connection = true});
    // A connection is given the data of a second, local printer, since it must not write any
    // itself. Its own choices are looked for in the user's values instead.
    for (const wchar_t* name : {L"PrivateDevmode", L"EQStudio", L"EnableUserForm"}) {
        PutPrinterData(fixture.printer, name, PrinterData(server.printer, name));
    }
    const auto printerData = [&] {
        std::vector<Bytes> values;
        for (const wchar_t* name : {L"FormName", L"TrayFormTable", L"Variant", L"PrivateDevmode", L"EQStudio"}) {
            values.push_back(PrinterData(fixture.printer, name));
        }
        return values;
    };
    const auto before = printerData();
    {
        SheetDriver sheet = fixture.OpenJobSheet();
        sheet.Choose(6222, L"Right");
        sheet.ClickTab(2);
        sheet.Choose(kFormats, L"Label 50 x 30");
        sheet.Ok();
    }
    EXPECT_EQ(TextAt(UserValue(fixture.printer, L"FormName")), L"Label 50 x 30");
    EXPECT_EQ(FormatOnReopening(fixture), L"Label 50 x 30|50.0|30.0|ID: 119");
    {
        SheetDriver sheet = fixture.OpenJobSheet();
        sheet.ClickTab(2);
        sheet.Choose(kFormats, L"User defined");
        sheet.Type(kLength, L"33.3");
        sheet.Ok();
    }
    EXPECT_EQ(FormatOnReopening(fixture), L"User defined|50.0|33.3|ID: 256");
    EXPECT_EQ(printerData(), before);
}

// A stored size that differs from its form by 1, such as 1001 against 1000, is left alone. A
// difference of 3 counts as an edited form, and the form's size is taken over. Only that case
// makes Apply available.
TEST(SizeTab, LookingChangesTheSizeOnlyToFollowAnEditedForm) {
    const struct {
        Paper stored;
        const wchar_t* shown;
        Paper afterwards;
    } cases[] = {
        {{117, 1001, 600}, L"Label 100 x 60|100.1|60.0|ID: 117", {117, 1001, 600}},
        {{117, 1003, 600}, L"Label 100 x 60|100.0|60.0|ID: 117", {117, 1000, 600}},
        {{119, 500, 300}, L"Label 50 x 30|50.0|30.0|ID: 119", {119, 500, 300}},
        {{256, 700, 400}, L"User defined|70.0|40.0|ID: 256", {256, 700, 400}},
        {{11, 1480, 2100}, L"User defined|148.0|210.0|ID: 256", {11, 1480, 2100}},
    };
    for (const auto& [stored, shown, afterwards] : cases) {
        // All names that are stored say "Label 100 x 60".
        const SheetFixture fixture;
        Preset(fixture, {{16, stored[0]}, {22, stored[1]}, {20, stored[2]}});
        SheetDriver sheet = fixture.OpenJobSheet();
        sheet.ClickTab(2);
        WanderOffAndReturn(sheet);
        EXPECT_EQ(ShownFormat(sheet), shown);
        EXPECT_EQ(sheet.CanApply(), stored != afterwards) << shown;
        sheet.GoToPage(kPrintPage);
        // A change on another page is saved here, and the paper must come out just as looking left
        // it. That includes id 11, which is shown as 256 but stays 11 in the devmode.
        sheet.Type(6112, L"1");
        sheet.Ok();
        EXPECT_EQ(StoredPaper(fixture), afterwards);
    }
}

TEST(SizeTab, ATranslatedNameReachesUnidrvWithoutTouchingItsText) {
    const SheetFixture fixture;
    // The file now names two papers "Label 100 x 150". The second is the one blanked in the
    // choices below.
    ReplaceInFile(fixture.printer.driverDirectory() + L"\\LABELS300.GPD", "Label 50 x 30", "Label 100 x 150");
    SheetDriver sheet = fixture.OpenJobSheet();
    std::wstring german = L"Versand 100 x 200";
    // Stands for a name shown in another language. The option must be given a different text to
    // point to, because writing through the pointer would alter this string.
    sheet.items().Find(DMPUB_FORMNAME).pOptType->pOptParam[3].pData = german.data();
    sheet.ClickTab(2);
    sheet.Choose(kFormats, L"Dispatch label 100 x 200");
    sheet.Ok();
    // Still the old text, although the option now carries the English name.
    EXPECT_EQ(german, L"Versand 100 x 200");
    EXPECT_THAT(sheet.items().Choices(DMPUB_FORMNAME),
                ElementsAre(L"Label 100 x 60", L"Label 100 x 150", L"", L"Dispatch label 100 x 200"));
    EXPECT_EQ(sheet.items().Find(DMPUB_FORMNAME).Sel, 3);
}

// A paper of a standard size, which the GPD gives no dimensions, in place of one of the labels.
void ReplacePaper(const SheetFixture& fixture, const std::string& label, const std::string& paper) {
    const std::wstring gpd = fixture.printer.driverDirectory() + L"\\LABELS300.GPD";
    std::string text = FileContent(gpd);
    const size_t name = text.find("\"" + label + "\"");
    const size_t dimensionsEnd = text.find('\n', text.find("*PageDimensions", name));
    // Cuts from the quoted name to the end of its dimensions line and puts in just the new name.
    // The carriage return completes the line with the newline that is left standing. If the label
    // is not in the file, replace throws out_of_range.
    PutFile(gpd, text.replace(name, dimensionsEnd - name, "\"" + paper + "\"\r"));
}

TEST(SizeTab, EachEnvelopeTakesItsOwnFormWhicheverStandsFirst) {
    // Both orders are tried because "C6" is the start of "C65": a search that stops at the first
    // partial match would pass in only one of them.
    for (const auto& [first, second] : {std::pair{"Sobre C65", "Enveloppe C6"}, {"Enveloppe C6", "Sobre C65"}}) {
        const SheetFixture fixture;
        ReplacePaper(fixture, "Label 100 x 150", first);
        ReplacePaper(fixture, "Label 50 x 30", second);
        SheetDriver sheet = fixture.OpenJobSheet();
        sheet.ClickTab(2);
        sheet.Choose(kFormats, L"Enveloppe C6");
        EXPECT_EQ(ShownFormat(sheet), L"Enveloppe C6|114.0|162.0|ID: 31") << first;
        sheet.Choose(kFormats, L"Sobre C65");
        EXPECT_EQ(ShownFormat(sheet), L"Sobre C65|114.0|229.0|ID: 32") << first;
        sheet.Ok();
        EXPECT_EQ(StoredPaper(fixture), (Paper{32, 1140, 2290})) << first;
    }
}

TEST(SizeTab, TheLogSaysAllFormsWereFoundOnlyIfNoneIsMissing) {
    for (const bool missing : {false, true}) {
        const SheetFixture fixture;
        if (missing) ReplacePaper(fixture, "Label 50 x 30", "Sobre C7");
        // A new folder for each round, so that no message from the first can be found in the
        // second.
        const ScratchFolder logFolder;
        ChangeStored(fixture.printer, L"PrinterInterface", [&](Bytes& settings) {
            PutDword(settings, 36, 1);
            PutDword(settings, 44, 0);
            PutText(settings, 80, logFolder.path());
        });
        {
            SheetDriver sheet = fixture.OpenJobSheet();
            sheet.ClickTab(2);
            // The log is read only after the sheet has been cancelled and closed. Visiting the
            // size tab is enough to have the forms compared.
            sheet.Cancel();
        }
        const std::string log = FileContent(logFolder.PathOf(fixture.printer.name() + L"-dialog-dbg.txt"));
        EXPECT_EQ(Contains(log, "Sobre C7 gel"), missing);
        EXPECT_EQ(Contains(log, "alle Forms gefunden"), !missing);
    }
}

TEST(SizeTab, WithoutTheSpoolersFormsTheSizeStaysUntilAPaperIsChosen) {
    const SheetFixture fixture;
    // EnumForms fails for as long as this object lives, as it would if the spooler could not be
    // reached.
    const auto failure = REDIRECT_IMPORT(EnumFormsW, [](auto, auto...) {
        SetLastError(RPC_S_SERVER_UNAVAILABLE);
        return FALSE;
    });
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.ClickTab(2);
    EXPECT_THAT(sheet.Items(kFormats), Not(testing::Contains(L"User defined")));
    sheet.Choose(6225, L"Yes");
    sheet.Apply();
    // Another setting was applied, but the size that cannot be checked must not be lost.
    EXPECT_EQ(StoredPaper(fixture), (Paper{117, 1000, 600}));
    sheet.Choose(kFormats, L"Label 50 x 30");
    // There is no form to take a size from, so the numbers stay blank and the id is shown as
    // dashes.
    EXPECT_EQ(ShownFormat(sheet), L"Label 50 x 30| | |ID: ---");
    sheet.Ok();
    EXPECT_EQ(StoredPaper(fixture), (Paper{19, 984, 2254}));
}

TEST(SizeTab, TheOtherRowsLandAtTheirOffsetsAndUnidrvLearnsTheOrientationOnly) {
    SheetFixture fixture;
    {
        SheetDriver sheet = fixture.OpenJobSheet();
        sheet.ClickTab(2);
        sheet.Choose(6223, L"Landscape");
        sheet.Choose(6224, 2);
        sheet.Choose(6225, L"Yes");
        EXPECT_FALSE(sheet.Enabled(6116));
        sheet.Choose(6251, L"Manual");
        sheet.Paste(6116, L"70000");
        // 70000 does not fit the WORD at offset 154, so the edit cuts it to 65535.
        EXPECT_EQ(sheet.Text(6116), L"65535");
        sheet.Ok();
        EXPECT_TRUE(sheet.items().Find(DMPUB_ORIENTATION).Flags & OPTIF_CHANGED);
        EXPECT_FALSE(sheet.items().Find(DMPUB_FORMNAME).Flags & OPTIF_CHANGED);
    }
    // Each also holds for an empty list, so the test has to demand at least one update as well.
    EXPECT_THAT(fixture.plugin.helper().updates,
                testing::AllOf(Not(IsEmpty()), testing::Each(host::DriverHelper::Update{DMPUB_ORIENTATION, 1, 1})));
    const Bytes dm = PrinterData(fixture.printer, L"PrivateDevmode");
    EXPECT_EQ(WordAt(dm, 24), 2);
    EXPECT_EQ(WordAt(dm, 46), 2);
    EXPECT_EQ(DwordAt(dm, 12) & 0x2010000, 0x2010000U);
    EXPECT_EQ(WordAt(dm, 154), 65535);
    EXPECT_EQ(WordAt(PerUserDevmode(fixture.printer), 76), 2);

    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.ClickTab(2);
    EXPECT_THAT(
        (std::array{sheet.Selection(6223), sheet.Selection(6224), sheet.Selection(6225), sheet.Selection(6251)}),
        ElementsAre(1, 2, 1, 1));
    EXPECT_EQ(sheet.Text(6116), L"65535");
}

TEST(SizeTab, TheDispenserFollowsANewChoiceOfUnlimitedPrinting) {
    const SheetFixture fixture;
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.ClickTab(2);
    // Entry 0 comes last on purpose of the check: the dispenser is at 6 by then, so the 5 can only
    // come from following the choice back.
    for (const auto& [choice, mode] : {std::pair{1, 6U}, {2, 6U}, {0, 5U}}) {
        sheet.Choose(6227, choice);
        sheet.Apply();
        EXPECT_EQ(WordAt(StoredDevmode(fixture), 282), choice);
        EXPECT_EQ(DwordAt(StoredDevmode(fixture), 1996), mode);
    }
}

TEST(SizeTab, TheFormsEditorIsStartedFromTheSystemDirectory) {
    const SheetFixture fixture;
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.ClickTab(2);
    sheet.Click(6312);
    // Ends the test here if nothing was started, because the lines below read the first element.
    ASSERT_EQ(fixture.user.programStarts.size(), 1U);
    // The full path is passed as the application, so Windows does not search for the program named
    // in the command line. Case is ignored because Windows paths do not depend on it.
    EXPECT_STRCASEEQ(Narrow(fixture.user.programStarts[0].application).c_str(), R"(C:\windows\system32\rundll32.exe)");
    EXPECT_EQ(fixture.user.programStarts[0].commandLine, LR"(rundll32.exe printui.dll,PrintUIEntry /s /t "0")");
}

}  // namespace
}  // namespace zt
