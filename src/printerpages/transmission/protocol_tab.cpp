/*
 * Sets how a job is framed and sent: start and stop characters, compression, extended protocol,
 * time, job name and print start. The framing list is the special case, as its own entry opens a
 * dialog that writes the settings itself, after which the rows are placed anew. MirrorInto carries
 * framing and compression over into an older style of record that the caller holds.
 */
#include "printerpages/transmission/protocol_tab.h"

#include <tuple>

#include "model/etiquor_param.h"
#include "printerpages/transmission/start_stop_dialog.h"

namespace zt {
namespace {

std::wstring NameOf(Framing framing) {
    // The casts to BYTE matter where char is signed: 0x80 would otherwise be extended and print as
    // 0xFFFFFF80. The characters 2 and 3 give "SOH 0x02 / ETB 0x03".
    return Format(L"SOH 0x%02X / ETB 0x%02X", static_cast<BYTE>(framing.start), static_cast<BYTE>(framing.stop));
}

// The values of dwSohEtb, cOwnSoh and cOwnEtb. A pair that has a mode of its own is stored as that mode.
std::tuple<DWORD, DWORD, DWORD> StoredFormOf(Framing framing) {
    // The zeros clear characters of the user's own from an earlier choice.
    if (framing == kSohEtb) return {kFramingSohEtb, 0, 0};
    if (framing == kCaretUnderscore) return {kFramingCaret, 0, 0};
    return {kFramingOwn, framing.start, framing.stop};
}

}  // namespace

void ProtocolTab::Describe() {
    // With a fixed protocol both rows are hidden below, so the user could not switch these on and
    // it is done here.
    if (IsProtocolFixed()) settings.dwCompression = settings.dwExtendedProtocol = TRUE;

    Add(ChoiceRow{.label = {IDC_LABEL_1, Text::PrintMemory},
                  .list = IDC_COMBO_DATEN_1,
                  .value = settings.dwClearPrintMemory,
                  .choices = {Text::DoNotDelete, Text::Delete},
                  .enabled = Supports(INTERFACEFLAG_CLEAR_PRINT_MEM)});
    // The entries come from a function because the last one names the user's characters, which the
    // dialog can change while the tab is open.
    Add(ChoiceRow{.label = {IDC_LABEL_3, Text::StartStopSigns},
                  .list = IDC_COMBO_DATEN_3,
                  .value = settings.dwSohEtb,
                  .choices = [this] { return StartStopZeichenListe(); },
                  .writing = Writing::AtOnce,
                  .confirm =
                      [this](LONG mode) {
                          // The dialog has the last word, so the list is filled again from what it left.
                          if (mode == kFramingOwn) AskForOwnFraming();
                          return mode != kFramingOwn;
                      }});
    Add(ChoiceRow{.label = {IDC_LABEL_4, Text::SohEtbAutomatic},
                  .list = IDC_COMBO_DATEN_4,
                  .value = settings.dwEtbSohAutomatik,
                  .choices = {Text::DoNotSend, Text::Transmit},
                  .shown = Supports(INTERFACEFLAG_USERDEF_SOHETB)});
    Add(ChoiceRow{.label = {IDC_LABEL_5, Text::PcTimeToPrinter},
                  .list = IDC_COMBO_DATEN_5,
                  .value = settings.dwPrinterTime,
                  .choices = {Text::DoNotSend, Text::Transmit}});
    Add(ChoiceRow{.label = {IDC_LABEL_6, Text::JobNameAndId},
                  .list = IDC_COMBO_DATEN_6,
                  .value = settings.dwSendJobName,
                  .choices = {Text::TransmitNameEnd, Text::TransmitNameStart, Text::DoNotSend}});
    // The order is the reverse of the neighbouring lists: 0 transmits and 1 does not.
    Add(ChoiceRow{.label = {IDC_LABEL_7, Text::PrintStart},
                  .list = IDC_COMBO_DATEN_7,
                  .value = settings.dwSendPrintStart,
                  .choices = {Text::Transmit, Text::DoNotSend}});
    Add(ChoiceRow{.label = {IDC_LABEL_8, Text::DataCompression},
                  .list = IDC_COMBO_DATEN_8,
                  .value = settings.dwCompression,
                  .choices = {Text::No, Text::Yes},
                  .shown = !IsProtocolFixed()});
    Add(ChoiceRow{.label = {IDC_LABEL_9, Text::ExtendedProtocol},
                  .list = IDC_COMBO_DATEN_9,
                  .value = settings.dwExtendedProtocol,
                  .choices = {Text::No, Text::Yes},
                  .shown = !IsProtocolFixed()});
    // Places the rows in the same step that fits the width, so it follows after the last row is
    // added.
    FitFramingList();
}

// The entry that names own characters is longer than the column is wide, so the whole column widens for it.
void ProtocolTab::FitFramingList() const {
    constexpr int kExtraWidth = 30;
    // Called again after the dialog has changed the framing, so passing 0 also brings the column
    // back to its normal width.
    PlaceRows(kProtocolRowPlaces, HasOwnCharacters() ? kExtraWidth : 0);
}

std::vector<Choice> ProtocolTab::StartStopZeichenListe() const {
    std::wstring own = Say(Text::Customized);
    if (HasOwnCharacters()) {
        // The characters 2 and 3 give "SOH 0x02 / ETB 0x03 - " followed by the word for
        // customized.
        own = NameOf({static_cast<char>(settings.cOwnSoh), static_cast<char>(settings.cOwnEtb)}) + L" - " + own;
    }
    return {NameOf(kSohEtb), NameOf(kCaretUnderscore), {own, kFramingOwn, Supports(INTERFACEFLAG_USERDEF_SOHETB)}};
}

void ProtocolTab::AskForOwnFraming() {
    const auto framing = AskForFraming(dialog.Window(), settings);
    // The tuple holds references, so comparing it reads the three settings and assigning to it
    // below writes them together.
    auto stored = std::tie(settings.dwSohEtb, settings.cOwnSoh, settings.cOwnEtb);
    // A cancelled dialog or an unchanged framing leaves the page unmarked.
    if (!framing || stored == StoredFormOf(*framing)) return;
    stored = StoredFormOf(*framing);
    page.MarkChanged();
    FitFramingList();
}

void ProtocolTab::MirrorInto(ETIQUOR_PARAM& record) const {
    // Filled as a scratch record first, so that just the fields checked below are copied and the
    // rest of the caller's record stays untouched.
    ETIQUOR_PARAM mirrored{};
    MirrorProtocol(mirrored, settings);
    // The highest mode allowed depends on the printer. If own characters are stored but not
    // supported, the record keeps the start and stop it had.
    if (settings.dwSohEtb <= (Supports(INTERFACEFLAG_USERDEF_SOHETB) ? kFramingOwn : kFramingCaret)) {
        record.cStart = mirrored.cStart;
        record.cStop = mirrored.cStop;
    }
    // Values above 1 are not taken over, nor is anything when the protocol is fixed.
    if (!IsProtocolFixed() && settings.dwCompression <= TRUE) record.dwCompression = mirrored.dwCompression;
}

}  // namespace zt
