// Which of the model's papers can be offered, and which of them a stored label is. No windows here: only values.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/win32.h"

namespace zt {

// Tenths of a millimetre.
struct LabelSize {
    WORD width = 0;
    WORD length = 0;

    bool Empty() const { return width == 0 || length == 0; }
    bool operator==(const LabelSize&) const = default;
};

// The id is the position in the spooler's list, counted from 1, or DMPAPER_USER.
struct Form {
    std::wstring name;
    WORD id = 0;
    LabelSize size;
};

struct FormEntry {
    enum class Kind { SpoolerForm, UserDefined, Untied };  // untied: the spooler's forms could not be read

    std::wstring text;  // may be in another language than the form's name
    Form form;
    Kind kind = Kind::SpoolerForm;
};

// Ties the paper names to the spooler's forms. Names without a form get no entry. In `paperNames`, duplicates are
// emptied, and names whose form goes by their translation are replaced with it.
std::vector<FormEntry> MatchForms(std::span<std::wstring> paperNames,
                                  const std::optional<std::vector<Form>>& spoolerForms);

// True within the tenth of a millimetre that rounding may cost.
bool IsSameSize(LabelSize a, LabelSize b);

// The position of the entry that stands for the stored label, whose name may be out of date and whose id may be
// another computer's. That entry has another size only when name and id agree on it: the form has been edited.
std::optional<size_t> FindEntry(std::span<const FormEntry> entries, const Form& stored,
                                const std::wstring& publicFormName);

}  // namespace zt
