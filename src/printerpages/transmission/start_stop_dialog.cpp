/*
 * Shows the modal dialog for a start and a stop character and turns the typed hexadecimal digits
 * into a Framing. AskForFraming fills the fields from the stored settings; on a button press
 * ReadFraming has FramingCharacterOf check both fields, and reports the first one that will not
 * do. Nothing is written back to the settings here: the pair goes to the caller.
 */
#include "printerpages/transmission/start_stop_dialog.h"

#include "pagekit/modal_dialog.h"
#include "resources/dialogs/transmission_page.h"
#include "support/language.h"
#include "support/text.h"

namespace zt {
namespace {

// Zero means that no character of the user's own is stored, so the standard one is shown. With own
// 0 and standard '^' the field reads "5E".
std::wstring DigitsOf(DWORD own, char standard) {
    return Format(L"%02X", static_cast<BYTE>(own ? own : standard));
}

std::optional<Framing> ReadFraming(const Dialog& dialog, SprachOffset language) {
    const auto start = FramingCharacterOf(dialog.GetText(IDC_EDIT_START));
    const auto stop = FramingCharacterOf(dialog.GetText(IDC_EDIT_STOP));
    if (start && stop && start != stop) return Framing{*start, *stop};

    // Two valid but equal characters also end here: with 5E in both fields start is set, so the
    // stop field gets the focus and the blame.
    dialog.FocusAndSelect(start ? IDC_EDIT_STOP : IDC_EDIT_START);
    MessageBoxW(dialog.Window(),
                GetResourceString(start ? Text::WrongStopSign : Text::WrongStartSign, language).c_str(),
                GetResourceString(Text::Error, language).c_str(), MB_ICONERROR);
    return std::nullopt;
}

}  // namespace

std::optional<char> FramingCharacterOf(std::wstring_view digits) {
    constexpr BYTE kLastAscii = 0x7F;
    // Digits that cannot be read become 0 and are refused together with a typed 00. "5E" passes as
    // '^', "41" fails as the letter A, and "80" lies above ASCII.
    const BYTE code = int_aus_hexstring(digits).value_or(0);
    if (code == 0 || code > kLastAscii || IsCharAlphaNumericW(code)) return std::nullopt;
    return static_cast<char>(code);
}

std::optional<Framing> AskForFraming(HWND owner, const PRN_INTERFACE& settings) {
    const SprachOffset language = ChosenLanguage(settings.dwSprachModus, settings.dwSprache);
    const auto fill = [&](const Dialog& dialog) {
        const Framing standard = settings.dwSohEtb == kFramingSohEtb ? kSohEtb : kCaretUnderscore;
        dialog.SetText(IDC_EDIT_START, DigitsOf(settings.cOwnSoh, standard.start));
        dialog.SetText(IDC_EDIT_STOP, DigitsOf(settings.cOwnEtb, standard.stop));
        dialog.SetText(IDOK, GetResourceString(Text::Use, language));
        dialog.SetText(IDCANCEL, GetResourceString(Text::Cancel, language));
    };
    // Only onButton fills this, so leaving the dialog without an accepted pair returns nothing.
    std::optional<Framing> answer;
    const auto onButton = [&](const Dialog& dialog, int button) {
        // Reset does not read the fields, so a wrong entry cannot block it.
        answer = button == IDC_RESET ? kSohEtb : ReadFraming(dialog, language);
        return answer.has_value();
    };
    RunModalDialog(owner, {IDD_START_STOP, GetResourceString(Text::CaptionStartStopSigns, language), fill, onButton});
    return answer;
}

}  // namespace zt
