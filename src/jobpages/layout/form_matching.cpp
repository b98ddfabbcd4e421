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

// What the stored label goes by.
struct StoredLabel {
    const Form& form;
    const std::wstring& publicFormName;
};

bool IsUserDefined(const FormEntry& entry) {
    return entry.kind == FormEntry::Kind::UserDefined;
}

bool HasIdOf(const FormEntry& entry, const StoredLabel& label) {
    return entry.form.id == label.form.id;
}

bool HasSizeOf(const FormEntry& entry, const StoredLabel& label) {
    return IsSameSize(entry.form.size, label.form.size);
}

// A name may have come to stand for another label, so the id or the size has to agree as well, unless no form does.
bool GoesBy(const FormEntry& entry, const std::wstring& name, const StoredLabel& label) {
    return (EqualIgnoringCase(entry.text, name) || EqualIgnoringCase(entry.form.name, name)) &&
           (HasSizeOf(entry, label) || HasIdOf(entry, label) || entry.kind == FormEntry::Kind::Untied);
}

// What makes an entry stand for the stored label, the surest first. The first test that any entry passes decides, and
// the first entry that passes it.
using EntryTest = bool (*)(const FormEntry&, const StoredLabel&);
constexpr EntryTest kTestsByRank[] = {
    // a size of the user's own, stored as such
    [](const FormEntry& entry, const StoredLabel& label) { return IsUserDefined(entry) && HasIdOf(entry, label); },
    // the name stored with the label
    [](const FormEntry& entry, const StoredLabel& label) { return GoesBy(entry, label.form.name, label); },
    // the name that the application knows the label by
    [](const FormEntry& entry, const StoredLabel& label) { return GoesBy(entry, label.publicFormName, label); },
    // the form's place in the spooler's list, while its size agrees
    [](const FormEntry& entry, const StoredLabel& label) { return HasIdOf(entry, label) && HasSizeOf(entry, label); },
    // a size of the user's own, for a label that no form stands for any more
    [](const FormEntry& entry, const StoredLabel&) { return IsUserDefined(entry); },
};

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
    const StoredLabel label{stored, publicFormName};
    for (const EntryTest test : kTestsByRank) {
        const auto found = std::ranges::find_if(entries, [&](const FormEntry& entry) { return test(entry, label); });
        if (found != entries.end()) return found - entries.begin();
    }
    return std::nullopt;
}

}  // namespace zt
