/*
 * Builds the test page as a list of printer commands, top to bottom, cut off where the label ends.
 * The facts are first turned into narrow text free of framing characters, then set into strips
 * ordered by their lower edge. The page takes strips until one no longer fits, then closes with
 * the print commands.
 */
#include "printerpages/service/test_page.h"

#include <algorithm>

namespace zt {
namespace {

constexpr size_t kLongestPrintedDriverName = 200;

// A strip of the page, printed on labels that are longer than `lowerEdge`.
struct Strip {
    DWORD lowerEdge;
    Commands commands;
    int fieldCount;  // what the printer is told when this strip is the last; 0 tells it nothing
};

// Keeps the low byte of each character, so U+0141 becomes 0x41, an "A". Blanking has to come after
// this step, because a wide character's low byte may equal a framing character.
std::string LowBytes(const std::wstring& text) {
    return {text.begin(), text.end()};
}

std::vector<Strip> Strips(const TestPageFacts& facts, Framing framing) {
    const auto harmless = [framing](std::string text) {
        std::ranges::replace(text, framing.start, ' ');
        std::ranges::replace(text, framing.stop, ' ');
        return text;
    };
    // An empty text drops the content command but keeps the field command, so the field numbering
    // and counts still hold.
    const auto line = [](const char* field, const char* contentStart, const std::string& text) {
        return text.empty() ? Commands{field} : Commands{field, contentStart + text};
    };
    const std::string version = harmless(LowBytes(facts.pluginVersion));
    const std::string driver = harmless(LowBytes(Cut(facts.driverName, kLongestPrintedDriverName)));
    const std::string system = harmless(Narrow(facts.system));
    const std::string user = Format("%s %s, User: %s", facts.isServer ? "Server" : "Workstation",
                                    harmless(Narrow(facts.computerName)), harmless(Narrow(facts.userName)));
    // The lower edges must ascend, since the page ends at the first strip that does not fit.
    return {
        {2050, {"AM[3]2050;8900;0;4;0;11;250;250;0", "BM[3]QVB "}, 0},
        {2200, {"AM[4]2200;8900;0;11;0;4100;10;2;7"}, 3},
        {2550, line("AM[5]2550;8900;0;4;0;3;200;200;0", "BM[5]Printer driver version: ", version), 4},
        {2850, line("AM[6]2850;8900;0;4;0;3;200;200;0", "BM[6]Printer name: ", driver), 5},
        {3150, line("AM[7]3150;8900;0;4;0;5;170;170;0", "BM[7]", system), 6},
        {3300, {"AM[8]3300;3300;0;51;0;0;1;1;4;0;7", "BM[8]Zeltrin GmbH"}, 7},
        {3450, line("AM[9]3450;8900;0;4;0;5;170;170;0", "BM[9]", user), 8},
        {3700, {"AM[10]3700;9000;0;11;0;8000;10;2;7"}, 9},
        {4700, {"AM[11]4700;1000;0;10;500;500;10;3;9"}, 10},
        {5200, {"AM[12]5200;1600;0;10;1000;1000;10;2;9", "AM[13]5200;2700;0;10;500;500;10;4;9"}, 11},
        {5800, {"AM[14]5800;9500;0;11;0;9000;10;2;7"}, 14},
    };
}

}  // namespace

Commands TestPage(const TestPageFacts& facts, Framing framing) {
    Commands page{"AM[1]1800;7600;0;57;0;2;A;-1;50;H;7", "BM[1]Zeltrin GmbH", "AM[2]200;9500;0;11;0;9000;10;2;7"};
    int fieldCount = 0;
    for (const Strip& strip : Strips(facts, framing)) {
        // A length of 3000 takes the strips up to 2850 and stops at 3150, leaving a field count of
        // 5 and thus "FBAA--r5".
        if (facts.labelLength <= strip.lowerEdge) break;
        page.insert(page.end(), strip.commands.begin(), strip.commands.end());
        fieldCount = strip.fieldCount;
    }
    if (fieldCount) page.push_back(Format("FBAA--r%d", fieldCount));
    page.emplace_back("FBC---r--------");
    return page;
}

}  // namespace zt
