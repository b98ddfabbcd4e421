/*
 * Assigns fonts of the printer to fonts of the computer, one numbered slot at a time. Describe
 * adds the rows, whose callbacks look up slot_ when they run, so the same rows serve whichever
 * slot is chosen. Choosing a slot leads to ShowSlot, which sets slot_ and then shows that slot's
 * values. The slot list repeats the font names held in the slots, so it is filled again after a PC
 * font is taken or a font package is imported. The Unicode switch works on the code page in dm
 * instead of on a slot.
 */
#include "fontpages/fonts/substitution_tab.h"

#include <commdlg.h>

#include <algorithm>
#include <array>

#include "fontpages/fonts/code_pages.h"
#include "fontpages/fonts/font_package.h"
#include "fontpages/fonts/pc_fonts.h"
#include "model/driver_paths.h"
#include "model/installed_fonts.h"
#include "pagekit/shell.h"
#include "platform/file.h"
#include "resources/dialogs/fonts_page.h"

namespace zt {
namespace {

constexpr int kSlotList = IDC_COMBO_DATEN_1;
constexpr int kPcFontList = IDC_COMBO_DATEN_22;
constexpr int kPrinterFontList = IDC_COMBO_DATEN_3;
constexpr int kUnicodeList = IDC_COMBO_DATEN_5;
constexpr int kZoomXEdit = IDC_EDIT_OPTIONEN_4;
constexpr int kZoomYEdit = IDC_EDIT_ZOOM_Y;
constexpr int kInstalledNameEdit = IDC_EDIT_OPTIONEN_6;
constexpr int kInstalledNumberEdit = IDC_EDIT_OPTIONEN_52;

constexpr LONG kNoFont = 0;  // in the list of PC fonts, whose fonts are numbered from 1
// Zooms are stored in hundredths, so 50 to 150 stands for a factor of 0.5 to 1.5.
constexpr Limits kZoom{.min = 50, .max = 150};
constexpr Limits kInstalledNumbers{.min = 1, .max = 100};

// A slot that was given up holds the list's "not yet defined", in the language that the page had then.
bool NamesAFont(const FontName& name) {
    constexpr std::array kLanguages{SprachOffset::German, SprachOffset::English, SprachOffset::Spanish,
                                    SprachOffset::French};
    // The texts are compared in four languages because the page may since have been opened in
    // another one than the slot was given up in.
    return !name.Empty() && std::ranges::none_of(kLanguages, [&](SprachOffset language) {
        return Contains(name.Get(), GetResourceString(Text::FontNotYetDefined, language));
    });
}

// Just the first three fonts have a Unicode variant. Both variants keep the same nine entries in
// the same order, so a refill after the switch leaves each font at its place.
std::vector<Choice> PrinterFontList(bool unicode) {
    return {unicode ? FixedText::FontHelveticaRomanUnicode : FixedText::FontHelveticaRoman,
            unicode ? FixedText::FontHelveticaBoldUnicode : FixedText::FontHelveticaBold,
            unicode ? FixedText::FontMonospaceUnicode : FixedText::FontMonospace,
            FixedText::FontSwissLight,
            FixedText::FontBaskerville,
            FixedText::FontBrushScript,
            FixedText::FontOcrA,
            FixedText::FontOcrB,
            Text::InstalledFont};
}

// The first entry means off and the second on, in both states, which matches the 0 or 1 that the
// row reads from UsesUnicode.
std::vector<Choice> UnicodeList(bool unicode) {
    if (unicode) return {Text::UnicodeSwitchOff, Text::UnicodeIsActive};
    return {Text::No, Text::UnicodeActivate};
}

// A number of whichever slot is showing. It never leaves its limits, as the next slot may be chosen mid-typing.
template <std::invocable Locator>
Field SlotNumber(Locator number, const Limits& limits) {
    // The locator is called at each access instead of keeping its pointer, since slot_ may have
    // changed in between. With the zoom limits, a typed 7 is stored as 50 and 200 as 150; reading
    // does not clamp.
    return {[number] { return *number(); },
            [number, limits](LONG value) { *number() = std::clamp(value, limits.min, limits.max); }};
}

}  // namespace

void SubstitutionTab::Describe() {
    slot_ = 0;
    hasVectorFonts_ = HasVectorFonts(ui.Printer());
    offersImport_ = true;

    // The rows fill themselves from Slot(), so slot_ has to be back at the first slot before they
    // are described.
    DescribeSlotList();
    DescribePcFont();
    DescribePrinterFont();
    DescribeZoom();
    DescribeUnicode();
    DescribeInstalledFont();
    Add(ButtonRow{.label = {IDC_LABEL_7, L"ID.lst einlesen"},
                  .button = {.id = IDC_DATEN_BUTTON7},
                  .enabled = [this] { return offersImport_; },
                  .onClick = [this] { ImportFontPackage(); }});
}

void SubstitutionTab::DescribeSlotList() {
    // When the tab is built, the first eight slots name whatever they hold, the given-up ones too; once a slot was
    // changed, a given-up slot shows its number alone.
    refilledSlotList_ = false;
    // The text counts from 1 while the entry's value is the index from 0: slot 2 holding Arial
    // reads "3 - Arial" and yields 2 when chosen.
    const auto fill = [this] {
        dialog.ClearList(kSlotList);
        for (size_t slot = 0; slot < FontSlotsInUse(dm); ++slot) {
            const FontName& name = FontSlotOf(dm, slot).szOriginalSchriftart;
            const bool named = (refilledSlotList_ || slot >= kFontSlotsPerSet) ? NamesAFont(name) : !name.Empty();
            const std::wstring number = std::to_wstring(slot + 1);
            dialog.AddEntry(kSlotList, named ? number + L" - " + name.Get() : number, slot);
        }
        // Clearing the list lost its selection, so the current slot is chosen again.
        dialog.Choose(kSlotList, slot_);
    };
    // An open list moves its selection without confirming it, and the rows must never show another slot than it does.
    const auto notify = [this](WORD code) {
        const auto slot = Chosen(kSlotList);
        if (slot && (code == CBN_SELENDOK || code == CBN_SELCHANGE)) ShowSlot(*slot);
    };
    Add(Row{.label = {IDC_LABEL_1, Text::SubstitutionNumber}, .input = kSlotList, .fill = fill, .notify = notify});
}

void SubstitutionTab::DescribePcFont() {
    const auto fill = [this] {
        dialog.ClearList(kPcFontList);
        dialog.AddEntry(kPcFontList, Say(Text::FontNotYetDefined), kNoFont);
        // The increment comes before the use, so the first font gets 1 and 0 stays with the entry
        // for no font. TakePcFont goes by an entry's text, not by this number.
        for (LONG number = kNoFont; const std::wstring& name : ReplaceableFonts(ListPcFonts())) {
            dialog.AddEntry(kPcFontList, name, ++number);
        }
        ShowPcFont(CB_FINDSTRING);
    };
    // Unlike the slot list, this one reacts to a confirmed choice alone: moving through the open
    // list must not overwrite the slot's font.
    const auto notify = [this](WORD code) {
        if (code == CBN_SELENDOK && Chosen(kPcFontList)) TakePcFont();
    };
    Add(Row{.label = {IDC_LABEL_2, Text::PcFont}, .input = kPcFontList, .fill = fill, .notify = notify});
}

void SubstitutionTab::DescribePrinterFont() {
    // This reads the slot rather than its argument, so it relies on the choice having been written
    // to the slot first. A resident font withdraws the import button, an installed font offers it
    // again.
    const auto onChoice = [this](LONG) {
        offersImport_ = UsesInstalledFont();
        if (UsesInstalledFont()) ShowInstalledFont();
    };
    Add(ChoiceRow{
        .label = {IDC_LABEL_3, Text::PrinterFont},
        .list = kPrinterFontList,
        .value = {[this] { return Slot().wDruckerschriftID; }, [this](LONG font) { Slot().wDruckerschriftID = font; }},
        .choices = [this] { return PrinterFontList(UsesUnicode(dm)); },
        .enabled = [this] { return HasPcFont(); },
        .collected = false,
        .writing = Writing::AtOnce,
        .onChoice = onChoice});
}

void SubstitutionTab::DescribeZoom() {
    const auto add = [this](Caption label, int edit, Field zoom, std::vector<int> checks) {
        Add(NumberRow{.label = std::move(label),
                      .edit = edit,
                      .value = std::move(zoom),
                      .format = NumberFormat::Hundredths,
                      .limits = kZoom,
                      .enabled = [this] { return HasPcFont(); },
                      .writing = Writing::AtOnce,
                      .checks = std::move(checks)});
    };
    add({IDC_LABEL_4, Text::FontZoom}, kZoomXEdit, SlotNumber([this] { return &Slot().sFontZoomX; }, kZoom),
        {kZoomYEdit, kInstalledNumberEdit});
    // The second zoom has no label of its own and shares the one of the row above.
    add({}, kZoomYEdit, SlotNumber([this] { return &Slot().sFontZoomY; }, kZoom), {kZoomXEdit});
}

// The switch is no part of a slot: it is a short cut to the code page.
void SubstitutionTab::DescribeUnicode() {
    const auto switchUnicode = [this](LONG on) {
        // Confirming "No" must not cost the code page that is chosen.
        if (!on && !UsesUnicode(dm)) return;
        // The code page is set before the refills, because the choices of both lists depend on
        // UsesUnicode(dm). Switching off selects kCodepageNotSent; it does not bring back a code
        // page chosen before Unicode was switched on.
        CodepageChoice(dm).Set(on ? kCodepageUnicode : kCodepageNotSent);
        page.MarkChanged();
        Refill(kPrinterFontList);
        Refill(kUnicodeList);
    };
    Add(ChoiceRow{.label = {IDC_LABEL_5, Text::Unicode},
                  .list = kUnicodeList,
                  .value = {[this] { return UsesUnicode(dm); }, switchUnicode},
                  .choices = [this] { return UnicodeList(UsesUnicode(dm)); },
                  .enabled = [this] { return HasPcFont() && ui.HasFeature(DOC_FEATURE_EXTENDED); },
                  .collected = false,
                  .writing = Writing::AtOnce});
}

void SubstitutionTab::DescribeInstalledFont() {
    const auto used = [this] { return UsesInstalledFont(); };
    // ShowInstalledFont empties this edit for a resident font. Without the test in the setter,
    // that could be taken for typing and wipe the name stored in the slot.
    const TextField name{[this] { return Slot().szInstallierte_Schriftart.Get(); },
                         [this](const std::wstring& typed) {
                             if (UsesInstalledFont()) Slot().szInstallierte_Schriftart.Set(typed);
                         }};
    Add(TextRow{.label = {IDC_LABEL_6, Text::InstalledFontAndId},
                .edit = kInstalledNameEdit,
                .value = name,
                .longest = kLongestSlotName,
                .enabled = used,
                .writing = Writing::AtOnce});
    Add(NumberRow{.edit = kInstalledNumberEdit,
                  .value = SlotNumber([this] { return &Slot().wFontErsatzID; }, kInstalledNumbers),
                  .limits = kInstalledNumbers,
                  .enabled = used,
                  .writing = Writing::AtOnce,
                  .checks = std::vector<int>{}});
    // The rows read the stored name and number whatever font the slot uses, so this call empties
    // both edits if the first slot has no installed font.
    ShowInstalledFont();
}

void SubstitutionTab::ShowSlot(size_t slot) {
    // This must come first, as everything below reads the slot through slot_. The Unicode list is
    // left out because its value is the same for all slots.
    slot_ = slot;
    ShowPcFont(CB_FINDSTRINGEXACT);
    for (const int input : {kPrinterFontList, kZoomXEdit, kZoomYEdit}) {
        Refill(input);
    }
    ShowInstalledFont();
}

// Selects the slot's font in the list. CB_FINDSTRING accepts an entry that merely begins with the
// name, so "Arial" may find "Arial Black" if that comes first; CB_FINDSTRINGEXACT wants the whole
// name. Both ignore case, and the start at -1 searches the list from its top.
void SubstitutionTab::ShowPcFont(UINT search) const {
    const auto find = [this](UINT how, const std::wstring& text) {
        return dialog.Send(kPcFontList, how, -1, reinterpret_cast<LPARAM>(text.c_str()));
    };
    const std::wstring name = HasPcFont() ? Slot().szOriginalSchriftart.Get() : Say(Text::FontNotYetDefined);
    // A name that fills its slot may be only the beginning of the font's.
    LRESULT entry = find(name.size() >= kLongestSlotName ? CB_FINDSTRING : search, name);
    // The font is not on this computer. An entry saying so is added at the first such slot and
    // found again for later ones, until the list is next filled.
    if (entry == CB_ERR) {
        const std::wstring missing = Say(Text::FontNotPresent);
        if (find(CB_FINDSTRINGEXACT, missing) == CB_ERR) dialog.AddEntry(kPcFontList, missing, kNoFont);
        entry = find(CB_FINDSTRINGEXACT, missing);
    }
    // CB_SETCURSEL sends no selection notification, so showing a slot's font does not run
    // TakePcFont.
    dialog.Send(kPcFontList, CB_SETCURSEL, entry);
}

void SubstitutionTab::ShowInstalledFont() {
    for (const int edit : {kInstalledNameEdit, kInstalledNumberEdit}) {
        if (UsesInstalledFont()) {
            Refill(edit);
        } else {
            dialog.SetText(edit, {});
        }
    }
}

void SubstitutionTab::TakePcFont() {
    // The name is cut before it is compared, since the slot holds no more than that. Otherwise
    // confirming a long name again would count as a change.
    const std::wstring name = Cut(dialog.GetText(kPcFontList), kLongestSlotName);
    // This entry only stands for a font that the computer lacks, whose name it must not replace.
    if (name == Say(Text::FontNotPresent)) return ShowPcFont(CB_FINDSTRINGEXACT);
    if (name == Slot().szOriginalSchriftart.Get()) return;

    // The entry "not yet defined" is stored like a name too. That is how a slot is given up, and
    // NamesAFont recognises the text later.
    Slot().szOriginalSchriftart.Set(name);
    page.MarkChanged();
    RefillSlotList();
}

void SubstitutionTab::RefillSlotList() {
    // The flag is set before the refill because the fill callback reads it to decide how the first
    // eight slots are named.
    refilledSlotList_ = true;
    Refill(kSlotList);
}

void SubstitutionTab::ImportFontPackage() {
    const std::wstring proposal = GetMyDocDriverDirectory(ui.Printer(), DocumentsFolder::Driver) + L"\\ID.lst";
    const auto path = ChooseFileToOpen(dialog.Window(), {.filterName = L"Font Paket  (*.lst)",
                                                         .extension = L"lst",
                                                         .proposal = proposal,
                                                         .folder = proposal,
                                                         .flags = OFN_READONLY});
    // A cancelled dialog and a path without a backslash or ".lst" end the import without a
    // message.
    if (!path || !Contains(*path, L"\\") || !Contains(*path, L".lst")) return;

    const auto list = ReadWholeFile(*path);
    // An unreadable file is parsed as empty text, so both failures arrive at the same test;
    // whether list holds a value then picks the message. Nothing in dm has changed up to there.
    const std::vector<PackageFont> fonts = ReadFontPackage(Widen(list.value_or("")));
    if (fonts.empty()) {
        page.ShowMessage(list ? Text::FontPackageEmpty : Text::FontPackageUnreadable, Text::Error, MB_ICONERROR);
        return;
    }
    SubstituteFontPackage(dm, fonts);
    page.MarkChanged();
    // The first slot is shown before the list is refilled, because the fill selects slot_. In the
    // other order the list would select the old slot while the rows show the first.
    ShowSlot(0);
    RefillSlotList();
}

bool SubstitutionTab::HasPcFont() const {
    // A given-up slot counts as having no font, which disables its printer font, its zooms and the
    // Unicode switch.
    return NamesAFont(Slot().szOriginalSchriftart);
}

}  // namespace zt
