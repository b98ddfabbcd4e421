#include "jobpages/layout/form_matching.h"

#include <algorithm>
#include <cstdlib>

#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kLayoutPageLog;

constexpr size_t kLongestName = CCHFORMNAME - 1;
constexpr WORD kUntiedId = DMPAPER_ENV_9;
constexpr LabelSize kUntiedSize{984, 2254};

// The spooler names its envelopes in the system's language.
constexpr struct {
    const wchar_t* number;
    const wchar_t* german;
    const wchar_t* english;
} kEnvelopes[] = {
    {L"9", L"Umschlag 9", L"Envelope #9"},      {L"10", L"Umschlag 10", L"Envelope #10"},
    {L"11", L"Umschlag 11", L"Envelope #11"},   {L"12", L"Umschlag 12", L"Envelope #12"},
    {L"C5", L"Umschlag C5", L"Envelope C5"},    {L"C6", L"Umschlag C6", L"Envelope C6"},
    {L"C65", L"Umschlag C65", L"Envelope C65"},
};

// The first word that a name contains decides. As much as the word and a blank is dropped from the name's beginning.
constexpr struct {
    std::wstring_view word;
    const wchar_t* beginning;
} kLabelTranslations[] = {
    {L"Default label", L"Standardetikett "}, {L"Dispatch label", L"Versand "}, {L"Label", L"Etikett "},
    {L"Standardetikett", L"Default label "}, {L"Versand", L"Dispatch label "}, {L"Etikett", L"Label "},
};

// As a number of its own: "C6" stands in "Sobre C6" but not in "Sobre C65", whichever of the two comes first.
bool HoldsNumber(std::wstring_view paper, std::wstring_view number) {
    const auto isDigit = [](wchar_t character) { return character >= L'0' && character <= L'9'; };
    for (size_t at = paper.find(number); at != std::wstring_view::npos; at = paper.find(number, at + 1)) {
        const size_t end = at + number.size();
        if ((at == 0 || !isDigit(paper[at - 1])) && (end == paper.size() || !isDigit(paper[end]))) return true;
    }
    return false;
}

bool IsSameEnvelope(const std::wstring& paper, const std::wstring& formName) {
    const bool spanishOrFrench = Contains(paper, L"Sobre") || Contains(paper, L"Enveloppe");
    return std::ranges::any_of(kEnvelopes, [&](const auto& envelope) {
        if (!HoldsNumber(paper, envelope.number)) return false;
        if (formName == envelope.german) return spanishOrFrench || Contains(paper, L"Envelope");
        return formName == envelope.english && (spanishOrFrench || Contains(paper, L"Umschlag"));
    });
}

std::optional<std::wstring> Translated(const std::wstring& paper) {
    for (const auto& [word, beginning] : kLabelTranslations) {
        if (!Contains(paper, word)) continue;
        return Cut(beginning + paper.substr(std::min(word.size() + 1, paper.size())), kLongestName);
    }
    return std::nullopt;
}

// Both lists tend to have the same order, so each search goes on behind the last match.
class FormSearch {
public:
    explicit FormSearch(std::span<const Form> forms) : forms_(forms) {}

    const Form* Find(const std::wstring& paper) {
        for (size_t step = 0; step < forms_.size(); ++step) {
            const size_t position = (next_ + step) % forms_.size();
            const Form& form = forms_[position];
            if (form.name != paper && !IsSameEnvelope(paper, form.name)) continue;
            next_ = position + 1;
            return &form;
        }
        return nullptr;
    }

private:
    std::span<const Form> forms_;
    size_t next_ = 0;
};

bool IsAmong(const std::wstring& name, std::span<const std::wstring> names) {
    return std::ranges::any_of(names, [&](const std::wstring& other) { return EqualIgnoringCase(name, other); });
}

void EmptyDuplicates(std::span<std::wstring> names) {
    for (size_t position = 0; position < names.size(); ++position) {
        std::wstring& name = names[position];
        if (name.empty() || !IsAmong(name, names.first(position))) continue;
        kLog(L"%s --- doppelt ---", name);
        name.clear();
    }
}

std::optional<Form> FormOf(std::wstring& paper, std::span<const std::wstring> allPapers, FormSearch& search) {
    const Form* form = search.Find(paper);
    if (const auto translation = Translated(paper); !form && translation && !IsAmong(*translation, allPapers)) {
        form = search.Find(*translation);
        if (form) paper = *translation;
    }
    if (!form) return std::nullopt;
    return Form{Cut(form->name, kLongestName), form->id, form->size};
}

}  // namespace

std::vector<FormEntry> MatchForms(std::span<std::wstring> paperNames,
                                  const std::optional<std::vector<Form>>& spoolerForms) {
    EmptyDuplicates(paperNames);
    FormSearch search(spoolerForms ? std::span(*spoolerForms) : std::span<const Form>());
    std::vector<FormEntry> entries;
    bool allFound = spoolerForms.has_value();
    for (std::wstring& paper : paperNames) {
        if (paper.empty()) continue;
        if (!spoolerForms) {
            const std::wstring text = Cut(paper, kLongestName);
            entries.push_back({text, {text, kUntiedId, kUntiedSize}, FormEntry::Kind::Untied});
        } else if (const auto form = FormOf(paper, paperNames, search)) {
            entries.push_back({Cut(paper, kLongestName), *form});
        } else {
            kLog(L"%s gelöscht", paper);
            allFound = false;
        }
    }
    if (allFound) kLog(L"alle Forms gefunden");
    return entries;
}

bool IsSameSize(LabelSize a, LabelSize b) {
    return std::abs(a.width - b.width) <= 1 && std::abs(a.length - b.length) <= 1;
}

std::optional<size_t> FindEntry(std::span<const FormEntry> entries, const Form& stored,
                                const std::wstring& publicFormName) {
    using Rule = std::function<bool(const FormEntry&)>;
    const Rule userDefined = [](const FormEntry& entry) { return entry.kind == FormEntry::Kind::UserDefined; };
    const Rule hasId = [&](const FormEntry& entry) { return entry.form.id == stored.id; };
    const Rule hasSize = [&](const FormEntry& entry) { return IsSameSize(entry.form.size, stored.size); };
    const auto named = [&](const std::wstring& name) -> Rule {
        return [&](const FormEntry& entry) {
            return (EqualIgnoringCase(entry.text, name) || EqualIgnoringCase(entry.form.name, name)) &&
                   (hasSize(entry) || hasId(entry) || entry.kind == FormEntry::Kind::Untied);
        };
    };

    const Rule rulesByRank[] = {
        [&](const FormEntry& entry) { return userDefined(entry) && hasId(entry); },
        named(stored.name),
        named(publicFormName),
        [&](const FormEntry& entry) { return hasId(entry) && hasSize(entry); },
        userDefined,
    };
    for (const Rule& rule : rulesByRank) {
        const auto found = std::ranges::find_if(entries, rule);
        if (found != entries.end()) return found - entries.begin();
    }
    return std::nullopt;
}

}  // namespace zt
