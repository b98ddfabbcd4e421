/*
 * Offers the code pages of a model from one table and binds the choice to two devmode members.
 * CodepageList picks the long or the short list by feature bits, and an entry without a name for
 * that list is left out. CodepageChoice uses the same kCodepageNotSent as the list's first entry,
 * so the two must agree.
 */
#include "fontpages/fonts/code_pages.h"

#include <optional>

#include "records/features.h"
#include "records/model_flags.h"

namespace zt {
namespace {

// The newer printer generation has a shorter list, and other names for some code pages.
struct Codepage {
    LONG wCodepage;
    std::optional<Text> onLongList;
    std::optional<Text> onShortList;
};

// Must stay in ascending order, because CodepageList stops at the first extended code page.
constexpr Codepage kCodepages[] = {
    {0, Text::CodepageAnsi, Text::Codepage1252},
    {1, Text::Codepage437, Text::Codepage437English},
    {2, Text::Codepage850, Text::Codepage850WestEuropean},
    {3, Text::CodepageGemGerman, {}},
    {4, Text::CodepageGemEnglish, {}},
    {5, Text::CodepageGemFrench, {}},
    {6, Text::CodepageGemSwedish, {}},
    {7, Text::CodepageGemDanish, {}},
    {8, Text::Codepage437Greek, {}},
    {9, Text::Codepage852EastEuropean, Text::Codepage852Slavic},
    {10, Text::Codepage857, Text::Codepage857Turkish},
    {11, Text::Codepage1250, Text::Codepage1250},
    {12, Text::Codepage1251, Text::Codepage1251},
    {13, Text::Codepage1253, Text::Codepage1253},
    {14, Text::Codepage1254, Text::Codepage1254},
    {15, Text::Codepage1257, Text::Codepage1257},
    {kCodepageUnicode, {}, Text::CodepageUnicode},
};

// The long list ends before this one unless the model has the extended code pages.
constexpr LONG kFirstExtendedCodepage = 8;

}  // namespace

std::vector<Choice> CodepageList(DWORD dwDocFeatures, DWORD interfaceFeatures) {
    const bool shortList = dwDocFeatures & DOC_FEATURE_EXTENDED;
    // The short list is never cut off. A long list without the interface flag ends after code page
    // 7, which makes nine entries with the leading "do not send".
    const bool complete = shortList || (interfaceFeatures & INTERFACEFLAG_EXTENDED_CODEPAGE);

    std::vector<Choice> list{{Text::CodepageDoNotSend, kCodepageNotSent}};
    for (const Codepage& codepage : kCodepages) {
        if (!complete && codepage.wCodepage >= kFirstExtendedCodepage) break;
        if (const auto name = shortList ? codepage.onShortList : codepage.onLongList) {
            list.emplace_back(*name, codepage.wCodepage);
        }
    }
    return list;
}

Field CodepageChoice(ZT_DEVMODE& dm) {
    return {[&dm] { return dm.bSendCodepage ? dm.wCodepage : kCodepageNotSent; },
            [&dm](LONG choice) {
                dm.bSendCodepage = choice != kCodepageNotSent;
                // Relies on the flag set just before. "Not sent" leaves 0 here, which is also the
                // ANSI entry, so only bSendCodepage tells them apart.
                dm.wCodepage = dm.bSendCodepage ? choice : 0;
            }};
}

}  // namespace zt
