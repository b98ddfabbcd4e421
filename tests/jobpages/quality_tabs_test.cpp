/*
 * Checks the quality and colour tabs of the print page and the preview and zoom window that appear
 * on both. Settings are judged by stored words, by strings of enabled states and by control
 * positions; pictures are judged by comparing screenshots of fixed areas or counting their
 * colours. Choosing a tab shows the picture as loaded, and the convert button or a changed value
 * replaces it with the converted one, so tests take the loaded screenshot before they touch a
 * value. Words set with StoreWord go in before OpenOnTab opens the sheet, and StoredWords is read
 * after Apply or Ok.
 */
#include <set>

#include "jobpages/print/wheel_steps.h"
#include "support/language.h"
#include "tests/fixtures/debug_log.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using host::Screenshot;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr wchar_t kColourModel[] = L"SPIND2-2Ink";
constexpr int kQualityTab = 2;
constexpr int kColourTab = 3;
constexpr int kLimitLine = 6265;
constexpr int kConvert = 6311;
constexpr int kOwnPicture = 6312;
constexpr int kSwatch = 6484;

// Pixels at 96 dpi, right and bottom edges excluded: the preview is 152 by 207 and the zoom window
// 300 by 120. Tests at other resolutions need their own frames.
constexpr RECT kPreviewArea{341, 154, 493, 361};
constexpr RECT kZoomArea{25, 242, 325, 362};
constexpr POINT kInPreview{400, 250};
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFrame = RGB(110, 110, 110);

// The page has to be showing before one of its tabs can be clicked. The driver is returned open,
// so the caller ends it with Ok or Cancel or goes on with Apply.
SheetDriver OpenOnTab(const SheetFixture& fixture, int tab) {
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(5117);
    sheet.ClickTab(tab);
    return sheet;
}

void StoreWord(const SheetFixture& fixture, size_t offset, WORD value) {
    ChangeStored(fixture.printer, L"PrivateDevmode", [&](Bytes& dm) { PutWord(dm, offset, value); });
}

// The list is taken by value and each offset is overwritten by the word found there, so the
// results stand in the order in which the caller named the offsets.
std::vector<int> StoredWords(const SheetFixture& fixture, std::vector<int> offsets) {
    const Bytes dm = PrinterData(fixture.printer, L"PrivateDevmode");
    std::ranges::transform(offsets, offsets.begin(), [&](int offset) { return WordAt(dm, offset); });
    return offsets;
}

// "+" for each control that is enabled, "-" for the others.
std::string EnabledOf(const SheetDriver& sheet, std::initializer_list<int> controls) {
    std::string states;
    for (const int control : controls) {
        states += sheet.Enabled(control) ? '+' : '-';
    }
    return states;
}

// Takes a new screenshot on each call; to compare two states, keep the first result before
// changing the sheet.
Screenshot PreviewOf(const SheetDriver& sheet) {
    return sheet.TakeScreenshot().Part(kPreviewArea);
}

Screenshot ZoomOf(const SheetDriver& sheet) {
    return sheet.TakeScreenshot().Part(kZoomArea);
}

// Reads the middle pixel, away from any border of the control.
COLORREF SwatchOf(const SheetDriver& sheet) {
    const POINT centre = sheet.Centre(kSwatch);
    return sheet.TakeScreenshot().At(centre.x, centre.y);
}

// A 24-bit file of one grey level.
std::string GreyBmp(LONG width, LONG height, char level) {
    // The pixels start at 54, right behind the 14 bytes of this header and the 40 of the next.
    const BITMAPFILEHEADER file{.bfType = 0x4D42, .bfOffBits = 54};
    const BITMAPINFOHEADER info{.biSize = 40, .biWidth = width, .biHeight = height, .biPlanes = 1, .biBitCount = 24};
    std::string content(BytesOf(file).begin(), BytesOf(file).end());
    content.append(BytesOf(info).begin(), BytesOf(info).end());
    // Rows are padded to a multiple of four bytes: 40 pixels need 120 as they are, 41 would need
    // 123 and take 124. A negative height marks a file stored from the top down, so its absolute
    // value gives the number of rows.
    return content.append(static_cast<size_t>((width * 3 + 3) / 4 * 4) * std::abs(height), level);
}

TEST(QualityTab, ValuesLandAtTheirOffsetsAndEachModeKeepsItsFilter) {
    const SheetFixture fixture;
    SheetDriver sheet = OpenOnTab(fixture, kQualityTab);
    EXPECT_FALSE(sheet.Visible(kSwatch));
    sheet.Choose(6220, L"Photo");
    sheet.Choose(6221, L"Jarvis-Judice-Ninke");
    // Standard has no filter but Off. Going through it between Photo and Graphic checks that it
    // does not wipe the filter chosen for Photo.
    sheet.Choose(6220, L"Standard");
    EXPECT_THAT(sheet.Items(6221), ElementsAre(L"Off"));
    sheet.Choose(6220, L"Graphic");
    sheet.Choose(6221, L"Beyer Dither 4x4");
    sheet.Type(6113, L"-20");
    sheet.Type(6114, L"99");
    EXPECT_EQ(sheet.Text(6114), L"99") << "the field being typed in is read as it stands";
    EXPECT_EQ(sheet.Text(kLimitLine), L"-50 ... 0 ... 50 ");
    // Typing into another field ends the edit of 6114, and just then is its 99 lowered to 50.
    sheet.Type(6115, L"7");
    EXPECT_EQ(sheet.Text(6114), L"50");
    sheet.Type(6112, L"200");
    sheet.Ok();

    // The filters of Photo and Graphic have separate words, 208 and 222, so both choices are
    // stored although the sheet is closed in Graphic.
    EXPECT_THAT(StoredWords(fixture, {220, 208, 222, 202, 200}), ElementsAre(1, 5, 3, 200, 7));
    const Bytes dm = PrinterData(fixture.printer, L"PrivateDevmode");
    EXPECT_EQ(LongAt(dm, 212), -20);
    EXPECT_EQ(LongAt(dm, 216), 50);
}

// The mode and the filter stand in the template's first rows, two units below the limit frame's top; the levels are
// placed in 96-dpi pixels, 29 apart from the third row's.
TEST(QualityTab, TheLevelsArePlacedBelowTheModeAndTheFilter) {
    for (const DWORD language : {kLanguageGerman, kLanguageEnglish}) {
        const SheetFixture fixture(kColourModel);
        fixture.ChooseLanguage(language);
        SheetDriver sheet = OpenOnTab(fixture, kQualityTab);
        EXPECT_EQ(sheet.Rect(6220).top, sheet.InPixels({0, 44, 0, 0}).top);
        EXPECT_EQ(sheet.Rect(6261).top, sheet.InPixels({0, 42, 0, 0}).top);
        EXPECT_EQ(sheet.Rect(6221).top, sheet.InPixels({0, 62, 0, 0}).top);
        // Each label sits three pixels below the top of its field: for level 3 the field is at 129
        // + 87 = 216 and the label at 219.
        for (const int level : {0, 1, 2, 3}) {
            EXPECT_EQ(sheet.Rect(6112 + level).top, 129 + 29 * level) << level;
            EXPECT_EQ(sheet.Rect(6152 + level).top, 132 + 29 * level) << level;
        }
    }
}

TEST(QualityTab, OnlyWhatTheModeAndFilterUseIsEnabled) {
    // The signs follow the order of the controls in the EnabledOf call below: filter, threshold
    // 6112, 6113, 6114, 6115, own picture, convert. With Black White the threshold is locked on
    // TRELL210 but open on the colour model. A null filter leaves the filter row as the mode sets
    // it.
    const struct {
        const wchar_t* model;
        std::vector<std::tuple<const wchar_t*, const wchar_t*, std::string>> settings;
    } cases[] = {
        {L"TRELL210",
         {{L"Standard", nullptr, "-------"},
          {L"Graphic", L"Black White", "+----++"},
          {L"Graphic", L"Threshold", "++--+++"},
          {L"Graphic", L"Clustered Dither 4x4", "+-+++++"},
          {L"Photo", L"Sierra", "+-+++++"}}},
        {kColourModel, {{L"Speed", nullptr, "-+--+++"}, {L"Graphic", L"Black White", "++---++"}}},
    };
    for (const auto& [model, settings] : cases) {
        const SheetFixture fixture(model);
        SheetDriver sheet = OpenOnTab(fixture, kQualityTab);
        for (const auto& [mode, filter, enabled] : settings) {
            sheet.Choose(6220, mode);
            if (filter) sheet.Choose(6221, filter);
            EXPECT_EQ(EnabledOf(sheet, {6221, 6112, 6113, 6114, 6115, kOwnPicture, kConvert}), enabled)
                << mode << filter;
        }
        // A value in 6115 opens the threshold as well, even under a Photo filter that locks it
        // otherwise.
        sheet.Choose(6220, L"Photo");
        sheet.Type(6115, L"5");
        EXPECT_TRUE(sheet.Enabled(6112));
    }
}

TEST(QualityTab, TheMinimumTypedIntoAnEmptiedFieldIsStored) {
    const SheetFixture fixture;
    StoreWord(fixture, 220, 2);
    // Starting from 20 makes the 0 a real change. If the emptied field already counted as the
    // minimum and the typed 0 as no change, the old 20 could remain stored.
    StoreWord(fixture, 200, 20);
    SheetDriver sheet = OpenOnTab(fixture, kQualityTab);
    sheet.Type(6115, L"");
    sheet.Type(6115, L"0");
    sheet.Ok();
    EXPECT_THAT(StoredWords(fixture, {200}), ElementsAre(0));
}

TEST(QualityTab, ThePublicColourFollowsTheModeWhicheverTabIsShowing) {
    const SheetFixture fixture;
    SheetDriver sheet = OpenOnTab(fixture, kQualityTab);
    sheet.Choose(6220, L"Standard");
    sheet.Apply();
    // Offset 92 of the public devmode is dmColor, where 1 is monochrome and 2 is colour. The
    // option item counts from 0, so its selection is one less.
    EXPECT_EQ(WordAt(PerUserDevmode(fixture.printer), 92), 1);
    EXPECT_EQ(sheet.items().Find(DMPUB_COLOR).Sel, 0);

    sheet.Choose(6220, L"Graphic");
    // Leaving the quality tab before Apply checks that the public colour comes from the mode
    // itself and not from the controls on display.
    sheet.ClickTab(1);
    sheet.Apply();
    EXPECT_EQ(WordAt(PerUserDevmode(fixture.printer), 92), 2);
    EXPECT_EQ(sheet.items().Find(DMPUB_COLOR).Sel, 1);
    EXPECT_TRUE(sheet.items().Find(DMPUB_COLOR).Flags & OPTIF_CHANGED);
}

TEST(QualityTab, TheFastModeDropsTheOptimisationButNotAForcedColour) {
    const SheetFixture fixture(kColourModel);
    // With this word set, the fast mode leaves dmColor at 2, whereas the test above sees its first
    // mode turn it to 1.
    StoreWord(fixture, 166, 1);
    SheetDriver sheet = OpenOnTab(fixture, kQualityTab);
    sheet.devmode().publicPart().dmColor = 2;
    sheet.Choose(6220, L"Speed");
    sheet.Apply();
    EXPECT_EQ(sheet.devmode().publicPart().dmColor, 2);
    // 1 at offset 182 means that the optimisation is off, the same value that choosing No stores
    // on the colour tab. Photo brings it back to 0 below.
    EXPECT_THAT(StoredWords(fixture, {220, 182}), ElementsAre(0, 1));

    sheet.ClickTab(kColourTab);
    EXPECT_EQ(EnabledOf(sheet, {6111, 6223, 6234, 6235, 6135}), "+----");
    sheet.ClickTab(kQualityTab);
    sheet.Choose(6220, L"Photo");
    sheet.Ok();
    EXPECT_THAT(StoredWords(fixture, {220, 182}), ElementsAre(2, 0));
}

TEST(QualityTab, TheWheelStepsTheEnabledFieldUnderTheCursor) {
    const SheetFixture fixture(kColourModel);
    SheetDriver sheet = OpenOnTab(fixture, kQualityTab);
    sheet.TurnWheel(sheet.Centre(6112), 1);
    EXPECT_FALSE(sheet.CanApply()) << "the threshold is disabled";
    // This turn has to come first: raising 6115 above its start is what enables the threshold for
    // the next one.
    sheet.TurnWheel(sheet.Centre(6115), 11);
    sheet.TurnWheel(sheet.Centre(6112), 30);
    EXPECT_EQ(sheet.Text(6112), L"253");

    sheet.ClickTab(kColourTab);
    // 6135 is locked under the correction that comes with the Red ribbon, so a horizontal one is
    // chosen before the wheel is turned over it.
    sheet.Choose(6234, L"Horizontal correction");
    sheet.TurnWheel(sheet.Centre(6111), 3);
    sheet.TurnWheel(sheet.Centre(6135), -20);
    sheet.Ok();
    // The 93 is three single steps up from 90, and 5 is the floor of 6135, reached well before
    // twenty steps down.
    EXPECT_THAT(StoredWords(fixture, {200, 202, 224, 186}), ElementsAre(50, 253, 93, 5));
}

TEST(WheelSteps, StopAtTheirLimits) {
    // The members are the step, the lowest and the highest value. With the last one true, 5 - 5 =
    // 0 is raised to 1, but 4 - 5 = -1 is not taken and the 4 stays. Without it, -48 - 5 = -53
    // stops at -50.
    constexpr WheelSteps kThreshold{5, 1, 255, true};
    constexpr WheelSteps kBrightness{5, -50, 50};
    EXPECT_EQ(kThreshold.Turn(250, true), 255);
    EXPECT_EQ(kThreshold.Turn(5, false), 1);
    EXPECT_EQ(kThreshold.Turn(4, false), 4);
    EXPECT_EQ(kBrightness.Turn(-48, false), -50);
    // Adding a step to LONG_MAX would overflow; the value has to come back unchanged.
    EXPECT_EQ(kBrightness.Turn(LONG_MAX, true), LONG_MAX);
}

TEST(ColourTab, TheSwatchStandsBesideTheRibbonAndOnTheQualityTabBesideTheMode) {
    for (const DWORD language : {kLanguageGerman, kLanguageEnglish}) {
        const SheetFixture fixture(kColourModel);
        fixture.ChooseLanguage(language);
        SheetDriver sheet = OpenOnTab(fixture, kColourTab);
        // One swatch control serves both tabs, so changing the tab has to move it to the other
        // row.
        EXPECT_EQ(sheet.Rect(kSwatch).top, sheet.Rect(6222).top);
        sheet.ClickTab(kQualityTab);
        EXPECT_EQ(sheet.Rect(kSwatch).top, sheet.Rect(6220).top);
    }
}

TEST(ColourTab, ValuesLandAtTheirOffsets) {
    const SheetFixture fixture(kColourModel);
    // 10000 is out of range, and the sheet shows 100 in its place.
    StoreWord(fixture, 224, 10000);
    SheetDriver sheet = OpenOnTab(fixture, kColourTab);
    EXPECT_EQ(sheet.Text(6111), L"100");
    EXPECT_EQ(sheet.Text(6155), L"Color optimization:");
    sheet.Type(6110, L"134");
    EXPECT_EQ(sheet.Text(kLimitLine), L"10 ... 100 ... 200 %");
    sheet.Type(6111, L"110");
    sheet.Choose(6222, L"Green");
    sheet.Choose(6223, L"Remove only gray");
    sheet.Choose(6234, L"Horizontal corr. (ext.)");
    sheet.Type(6135, L"2");
    // No comes after the corrections because it locks their rows. Their values are stored all the
    // same: 1, 4 and 5 at 196, 198 and 186.
    sheet.Choose(6235, L"No");
    EXPECT_EQ(EnabledOf(sheet, {6223, 6234, 6135}), "---");
    sheet.Choose(6226, L"Yes, color ribbon in front");
    sheet.Ok();
    // Typed numbers are adjusted on the way: 134 is rounded to 130, and the 2 in 6135 is raised to
    // 5.
    EXPECT_THAT(StoredWords(fixture, {180, 224, 168, 196, 198, 186, 182, 226, 206}),
                ElementsAre(130, 110, 3, 1, 4, 5, 1, 1, 0));
}

TEST(ColourTab, EachNumberBuildsThePreviewAnew) {
    const SheetFixture fixture(kColourModel);
    SheetDriver sheet = OpenOnTab(fixture, kColourTab);
    sheet.Choose(6234, L"Horizontal correction");
    for (const auto& [edit, typed] : {std::pair{6110, L"120"}, {6111, L"57"}, {6135, L"33"}}) {
        // Choosing the tab again brings back the picture as loaded. Without this the second and
        // third number would be compared with an already converted one.
        sheet.ClickTab(kColourTab);
        const Screenshot loaded = PreviewOf(sheet);
        sheet.Type(edit, typed);
        EXPECT_FALSE(PreviewOf(sheet) == loaded) << edit;
    }
}

TEST(ColourTab, ARibbonBringsItsColourItsCorrectionsAndItsRows) {
    // channel is the selection expected in 6234, and enabled follows the list in the EnabledOf
    // call below. Colour 0 stands for the two Off entries, which leave the preview empty. They
    // come between real ribbons, so the rows must open again after being locked.
    const struct {
        const wchar_t* ribbon;
        COLORREF colour;
        int channel;
        std::string enabled;
    } cases[] = {
        {L"Yellow", RGB(255, 242, 0), 1, "++++++++"},  {L"Off - Black on PH 2", 0, 1, "+-------"},
        {L"Red", RGB(239, 65, 54), 2, "+++++-++"},     {L"Off", 0, 2, "--------"},
        {L"Orange", RGB(247, 148, 40), 1, "++++++++"},
    };
    const SheetFixture fixture(kColourModel);
    SheetDriver sheet = OpenOnTab(fixture, kColourTab);
    for (const auto& [ribbon, colour, channel, enabled] : cases) {
        SCOPED_TRACE(testing::Message() << ribbon);
        sheet.Choose(6222, ribbon);
        EXPECT_EQ(SwatchOf(sheet), colour);
        EXPECT_EQ(sheet.Selection(6223), 2);
        EXPECT_EQ(sheet.Selection(6234), channel);
        // 6135 is open with channel 1 and locked with channel 2, which is why Red differs from
        // Yellow in that place.
        EXPECT_EQ(EnabledOf(sheet, {6110, 6111, 6223, 6234, 6235, 6135, 6226, kConvert}), enabled);
        EXPECT_EQ(PreviewOf(sheet).CountColours() > 1, colour != 0);
    }
}

TEST(ColourTab, AnOwnColourIsTakenUnlessTheChooserIsCancelled) {
    SheetFixture fixture(kColourModel);
    SheetDriver sheet = OpenOnTab(fixture, kColourTab);
    // No answer has been set for the chooser yet, which counts as cancelling: the ribbon falls
    // back to Red and there is nothing to apply.
    sheet.Choose(6222, L"Own defined color");
    EXPECT_EQ(sheet.Text(6222), L"Red");
    EXPECT_FALSE(sheet.CanApply());

    // On the second round the entry is already selected; choosing it again must still open the
    // chooser and take the new colour.
    for (const COLORREF colour : {RGB(120, 0, 200), RGB(0, 90, 90)}) {
        fixture.user.AnswerColorDialog(colour);
        sheet.Choose(6222, L"Own defined color");
        EXPECT_EQ(SwatchOf(sheet), colour);
        sheet.Apply();
        EXPECT_EQ(DwordAt(PrinterData(fixture.printer, L"PrivateDevmode"), 188), colour);
    }
    EXPECT_THAT(StoredWords(fixture, {168}), ElementsAre(6));
    // The colour chooser of Windows keeps 16 custom colours of four bytes each, 64 in all.
    EXPECT_THAT(UserValue(fixture.printer, L"ChooseColor"), SizeIs(64));
}

TEST(ColourTab, TheLabelSoftwareGetsOnlyTheHeatOfTheColour) {
    // The flag is a value of the user, set before the sheet opens, and reduces the page to what
    // the label software leaves to the driver.
    const auto reduce = [](const SheetFixture& fixture) {
        PutUserValue(fixture.printer, L"EQStudioFlag", BytesOf(DWORD{1}), REG_DWORD);
    };
    {
        const SheetFixture fixture(kColourModel);
        reduce(fixture);
        SheetDriver sheet = OpenOnTab(fixture, kColourTab);
        EXPECT_THAT(sheet.VisibleControls(),
                    testing::UnorderedElementsAre(6070, 6075, 6080, 6260, 6261, 6265, 6150, 6110, 6190));
        EXPECT_EQ(EnabledOf(sheet, {6070, 6075, 6080}), "+-+");
        EXPECT_EQ(sheet.Text(6075), L"");
        EXPECT_EQ(sheet.Text(6080), L"Color Printing");
        EXPECT_EQ(PreviewOf(sheet).CountColours(), 1U);
        sheet.Type(6110, L"150");
        sheet.Ok();
        // Just the 150 comes from the sheet. The ribbon and the word at 224, whose rows are
        // hidden, keep their values.
        EXPECT_THAT(StoredWords(fixture, {180, 168, 224}), ElementsAre(150, 1, 90));
    }
    // The default model has no colour tab to keep, so all the tabs go.
    const SheetFixture fixture;
    reduce(fixture);
    SheetDriver sheet = fixture.OpenJobSheet();
    sheet.GoToPage(5117);
    EXPECT_FALSE(sheet.Visible(6070) || sheet.Visible(6075) || sheet.Visible(6080) || sheet.Visible(6085));
}

TEST(QualityPreview, ShowsThePictureAsLoadedFirstAndConvertedAfterEachChange) {
    const SheetFixture fixture;
    StoreWord(fixture, 220, 2);
    SheetDriver sheet = OpenOnTab(fixture, kQualityTab);
    const Screenshot loaded = PreviewOf(sheet);
    // These two points lie on the sample picture's own grey frame, at the left and right edge of
    // the preview area, and so show that the whole picture is in place.
    EXPECT_EQ(sheet.TakeScreenshot().At(341, 161), kFrame);
    EXPECT_EQ(sheet.TakeScreenshot().At(492, 352), kFrame);
    sheet.Run([&] { InvalidateRect(sheet.window(), nullptr, TRUE); });
    EXPECT_TRUE(PreviewOf(sheet) == loaded) << "a held picture is drawn again as it is";

    sheet.Click(kConvert);
    const Screenshot converted = PreviewOf(sheet);
    EXPECT_FALSE(converted == loaded);
    sheet.Type(6113, L"3");
    EXPECT_FALSE(PreviewOf(sheet) == converted);
    // With 0 back in the field the settings are those of the first conversion, so the picture
    // rebuilt after leaving the page must equal it dot for dot.
    sheet.Type(6113, L"0");
    sheet.GoToPage(5101);
    sheet.GoToPage(5117);
    EXPECT_TRUE(PreviewOf(sheet) == converted);

    // Clicking the tab that is already open also returns to the picture as loaded.
    sheet.ClickTab(kQualityTab);
    EXPECT_TRUE(PreviewOf(sheet) == loaded);
    sheet.Choose(6220, L"Standard");
    EXPECT_EQ(PreviewOf(sheet).CountColours(), 1U);
}

TEST(QualityPreview, IsFreedWhenItsTabIsChosenAndWhenThePageIsLeft) {
    const SheetFixture fixture;
    StoreWord(fixture, 220, 2);
    const auto freed = LogLinesWhile(
        fixture,
        [&] {
            SheetDriver sheet = OpenOnTab(fixture, 1);
            // Going back to tab 1 frees nothing. The first visit to the quality tab finds no
            // picture, the second frees the one still held from the first, and leaving the page
            // frees the last: three lines, the first with null handles.
            for (const int tab : {kQualityTab, 1, kQualityTab, 1}) {
                sheet.ClickTab(tab);
            }
            sheet.GoToPage(5101);
            sheet.Cancel();
        },
        L"FreeOriginalBitmap()");
    const std::wstring none = L"UI(RendererPreview):  FreeOriginalBitmap() hMemDC: 0x0, hDIB: 0x0, hBitmap: 0x0";
    ASSERT_THAT(freed, SizeIs(3)) << "none while the parameters are shown";
    EXPECT_EQ(freed[0], none);
    EXPECT_NE(freed[1], none);
    EXPECT_NE(freed[2], none);
}

TEST(QualityPreview, TheZoomWindowShowsTheDotsUnderTheCursor) {
    const SheetFixture fixture(kColourModel);
    SheetDriver sheet = OpenOnTab(fixture, kQualityTab);
    sheet.Click(kConvert);
    sheet.MoveMouse(kInPreview);
    const Screenshot dots = ZoomOf(sheet);
    // Black and white only: a converted picture without a ribbon has no shades between.
    EXPECT_EQ(dots.CountColours(), 2U);

    // On 525 x 664 pixels the window starts at (87, 251), and at the second level at (145, 279).
    sheet.TurnWheel(kInPreview, 1);
    // The copy serves as a buffer of the right size. Each dot of the first level fills two by two
    // pixels at the second, starting 145 - 87 = 58 columns and 279 - 251 = 28 rows further in. The
    // last pixel, column 299 of row 119, therefore comes from (207, 87).
    Screenshot doubled = dots;
    for (int at = 0; at < 300 * 120; ++at) {
        doubled.pixels[at] = dots.At(58 + at % 300 / 2, 28 + at / 300 / 2);
    }
    EXPECT_TRUE(ZoomOf(sheet) == doubled);
    // 330 is left of the preview, which begins at 341, so the zoom window empties.
    sheet.MoveMouse({330, 250});
    EXPECT_EQ(ZoomOf(sheet).CountColours(), 1U);

    sheet.ClickTab(kColourTab);
    sheet.Click(kConvert);
    sheet.TurnWheel(kInPreview, -1);
    const Screenshot ribbons = ZoomOf(sheet);
    EXPECT_THAT(std::set(ribbons.pixels.begin(), ribbons.pixels.end()),
                testing::UnorderedElementsAre(kWhite, RGB(208, 208, 208), RGB(239, 65, 54)));
}

TEST(QualityPreview, AnOwnPictureIsConvertedAndMayBeSmallerThanTheZoomWindow) {
    SheetFixture fixture(L"TRELL210", {.name = L"Dispatch desk"});
    const ScratchFolder folder;
    SheetDriver sheet = OpenOnTab(fixture, kQualityTab);
    sheet.Choose(6220, L"Graphic");
    sheet.Choose(6221, L"Threshold");
    fixture.user.AnswerFileDialog(folder.Write(L"grey.bmp", GreyBmp(40, 20, 100)));
    sheet.Click(kOwnPicture);
    EXPECT_EQ(sheet.TakeScreenshot().At(400, 250), RGB(100, 100, 100));
    EXPECT_EQ(sheet.TakeScreenshot().At(341, 161), kWhite) << "the sample's frame is gone";

    sheet.Click(kConvert);
    sheet.MoveMouse({490, 290});
    // Grey 100 is below the threshold and turns black. The zoom window shows the picture dot for
    // dot, so all 800 dots fit inside it with white around.
    EXPECT_EQ(std::ranges::count(ZoomOf(sheet).pixels, RGB(0, 0, 0)), 40 * 20);
    // Now 100 is above the threshold and the picture turns white. The zoom window follows without
    // any movement of the mouse.
    sheet.Type(6112, L"90");
    EXPECT_EQ(ZoomOf(sheet).CountColours(), 1U);

    sheet.Click(kOwnPicture);
    const auto& dialogs = fixture.user.fileDialogs;
    ASSERT_THAT(dialogs, SizeIs(2));
    // The suggested name keeps the first word of Dispatch desk. The first dialog starts in the
    // logfiles folder, the second in the folder of the picture taken before.
    EXPECT_EQ(dialogs[0].file, L"Dispatch*-OriginalImage.bmp");
    EXPECT_THAT(dialogs[0].filter, ElementsAre(L"Bitmap file  (*.bmp)", L"*.bmp", L"All (*.*)", L"*.*"));
    EXPECT_TRUE(dialogs[0].folder.ends_with(L"\\logfiles"));
    EXPECT_EQ(dialogs[1].folder, folder.PathOf(L""));
}

TEST(QualityPreview, APictureStoredFromTheTopDownIsShownUpright) {
    SheetFixture fixture;
    const ScratchFolder folder;
    SheetDriver sheet = OpenOnTab(fixture, kQualityTab);
    sheet.Choose(6220, L"Graphic");
    std::string content = GreyBmp(40, -20, 100);
    // Fills the first ten of the twenty rows, 120 bytes each without padding. In a file stored
    // from the top down these are the upper half, so the darker grey has to appear above the
    // lighter one.
    std::fill_n(content.begin() + 54, 10 * 40 * 3, 30);
    fixture.user.AnswerFileDialog(folder.Write(L"top-down.bmp", content));
    sheet.Click(kOwnPicture);
    const Screenshot shown = sheet.TakeScreenshot();
    EXPECT_EQ(shown.At(400, 230), RGB(30, 30, 30));
    EXPECT_EQ(shown.At(400, 285), RGB(100, 100, 100));
}

TEST(QualityPreview, AnUnusableFileGivesOneMessageAndThePreviousPictureStays) {
    SheetFixture fixture(kColourModel);
    const ScratchFolder folder;
    SheetDriver sheet = OpenOnTab(fixture, kQualityTab);
    fixture.user.AnswerFileDialog(folder.Write(L"good.bmp", GreyBmp(40, 20, 100)));
    sheet.Click(kOwnPicture);
    const Screenshot previous = PreviewOf(sheet);
    std::string pixelsInHeader = GreyBmp(40, 20, 0);
    // Puts 1 in place of the 54, so that the pixels would begin inside the headers.
    pixelsInHeader[offsetof(BITMAPFILEHEADER, bfOffBits)] = 1;

    // The wide file is complete and is refused for its 65536 columns. The cut one needs 54 + 1200
    // * 400 = 480054 bytes and has 5000.
    for (const std::wstring& path :
         {folder.Write(L"offset.bmp", pixelsInHeader), folder.Write(L"text.bmp", "no picture"),
          folder.Write(L"wide.bmp", GreyBmp(65536, 1, 0)),
          folder.Write(L"cut.bmp", GreyBmp(400, 400, 0).substr(0, 5000)), folder.PathOf(L"missing.bmp")}) {
        fixture.user.AnswerFileDialog(path);
        sheet.Click(kOwnPicture);
        // Choosing the tab loads the picture again. This must neither repeat the message nor lose
        // the previous picture.
        sheet.ClickTab(kQualityTab);
        // The exchange empties the list, so that each path is judged by its own message alone.
        EXPECT_THAT(std::exchange(fixture.user.messages, {}), SizeIs(1)) << path;
        EXPECT_TRUE(PreviewOf(sheet) == previous) << path;
    }
}

// Gives the visible controls that overlap the area; sharing an edge does not count. 6260 is
// exempt. IntersectRect writes the common part over the control's rectangle, which is why a copy
// is used.
std::vector<int> ControlsWithin(const SheetDriver& sheet, const RECT& area) {
    std::vector<int> controls = sheet.VisibleControls();
    std::erase_if(controls, [&](int id) {
        RECT common = sheet.Rect(id);
        return id == 6260 || !IntersectRect(&common, &common, &area);
    });
    return controls;
}

TEST(QualityPreview, NoControlLiesInItsWayAtAnyResolution) {
    // The frames do not grow evenly with the resolution, 152 pixels wide at 96 dpi but 232 at both
    // 144 and 168, so they are listed and not calculated. The zoom window is checked at 96 dpi
    // alone.
    const std::pair<int, RECT> frames[] = {{96, kPreviewArea},          {96, kZoomArea},
                                           {120, {399, 194, 576, 446}}, {144, {509, 229, 741, 531}},
                                           {168, {579, 269, 811, 621}}, {192, {712, 304, 954, 656}}};
    SheetFixture fixture(kColourModel);
    for (const auto& [dpi, frame] : frames) {
        fixture.UseDpi(dpi);
        SheetDriver sheet = OpenOnTab(fixture, kQualityTab);
        EXPECT_THAT(ControlsWithin(sheet, frame), IsEmpty()) << dpi;
        sheet.ClickTab(kColourTab);
        EXPECT_THAT(ControlsWithin(sheet, frame), IsEmpty()) << dpi;
    }
}

}  // namespace
}  // namespace zt
