#include "host/paper_sizes.h"

#include <cmath>
#include <ranges>

#include "host/import_redirection.h"
#include "platform/file.h"
#include "support/number.h"
#include "support/text.h"

namespace host {
namespace {

// A line "*Keyword: value".
struct Entry {
    std::wstring keyword;
    std::wstring value;

    std::wstring quoted() const { return zt::AfterLast(zt::BeforeLast(value, L'"'), L'"'); }
    SIZE pair() const {
        return {zt::LeadingNumber(zt::AfterLast(value, L'(')), zt::LeadingNumber(zt::AfterLast(value, L','))};
    }
};

// The entries of a file, each "*Include" followed by those of the file it names.
std::vector<Entry> ReadEntries(const std::wstring& path) {
    const WithoutRedirections direct;
    const std::wstring text = zt::Widen(zt::ReadWholeFile(path).value_or(""));
    std::vector<Entry> entries;
    for (const auto range : std::views::split(text, L'\n')) {
        const std::wstring line(range.begin(), range.end());
        const size_t star = line.find(L'*');
        const size_t colon = line.find(L':', star);
        if (colon == std::wstring::npos) continue;

        const Entry entry{line.substr(star, colon - star), line.substr(colon + 1)};
        entries.push_back(entry);
        if (entry.keyword != L"*Include") continue;
        std::ranges::move(ReadEntries(zt::BeforeLast(path, L'\\') + L"\\" + entry.quoted()),
                          std::back_inserter(entries));
    }
    return entries;
}

// Labels measure whole millimetres, which the dots only come close to.
LONG Micrometres(LONG dots, LONG dotsPerInch) {
    return std::lround(dots * 25.4 / dotsPerInch) * 1000;
}

}  // namespace

std::vector<PaperSize> ReadPaperSizes(const std::wstring& gpdPath) {
    std::vector<PaperSize> papers;
    SIZE units{300, 300};
    bool inFeature = false;
    bool inOption = false;
    for (const Entry& entry : ReadEntries(gpdPath)) {
        if (entry.keyword == L"*MasterUnits") {
            units = entry.pair();
        } else if (entry.keyword == L"*Feature") {
            inFeature = zt::Contains(entry.value, L"PaperSize");
            inOption = false;
        } else if (entry.keyword == L"*Option") {
            inOption = inFeature && !zt::Contains(entry.value, L"CUSTOMSIZE");
            if (inOption) papers.emplace_back();
        } else if (inOption && entry.keyword == L"*Name") {
            papers.back().name = entry.quoted();
        } else if (inOption && entry.keyword == L"*PageDimensions") {
            papers.back().size = {Micrometres(entry.pair().cx, units.cx), Micrometres(entry.pair().cy, units.cy)};
        }
    }
    return papers;
}

std::vector<std::wstring> IncludedFiles(const std::wstring& gpdPath) {
    std::vector<std::wstring> files;
    for (const Entry& entry : ReadEntries(gpdPath)) {
        if (entry.keyword == L"*Include") files.push_back(entry.quoted());
    }
    return files;
}

}  // namespace host
