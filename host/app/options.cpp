/*
 * Turns the command line into Options, or throws with a message that quotes the offending text.
 * The first argument selects the action; the rest are read from left to right, some of them taking
 * the next argument as a list separated by commas. ListFrom cuts such a list up and gives each
 * item to ModelFrom, LanguageFrom or DpiFrom, which reject what they don't know. Callers can rely
 * on at least one entry in each list, and on exactly one unless the action is shots.
 */
#include "host/app/options.h"

#include <ranges>
#include <stdexcept>

#include "host/sample_printer.h"
#include "support/language.h"
#include "support/number.h"
#include "support/text.h"

namespace host {
namespace {

[[noreturn]] void Reject(const wchar_t* problem, const std::wstring& argument) {
    throw std::runtime_error(zt::Narrow(zt::Format(L"%s \"%s\"; see ./dev run --help", problem, argument), CP_UTF8));
}

Action ActionFrom(const std::wstring& name) {
    if (name == L"open") return Action::Open;
    if (name == L"preview") return Action::Preview;
    if (name == L"shots") return Action::Shots;
    Reject(L"unknown action", name);
}

// Returns the model in the spelling of the sample list, not as typed, so that names built from it
// come out the same either way.
std::wstring ModelFrom(const std::wstring& name) {
    for (const std::wstring& model : SampleModels()) {
        if (zt::EqualIgnoringCase(model, name)) return model;
    }
    Reject(L"there is no sample model", name);
}

Language LanguageFrom(const std::wstring& code) {
    const Language languages[] = {{L"de", zt::kLanguageGerman},
                                  {L"en", zt::kLanguageEnglish},
                                  {L"es", zt::kLanguageSpanish},
                                  {L"fr", zt::kLanguageFrench}};
    // Unlike the model, the code must match exactly: "DE" is refused.
    const auto* language = std::ranges::find(languages, code, &Language::code);
    if (language == std::end(languages)) Reject(L"unknown language", code);
    return *language;
}

int DpiFrom(const std::wstring& text) {
    constexpr int kHighestDpi = 288;
    const int dpi = zt::LeadingNumber(text);
    // Turning the number back into text exposes anything besides the plain number: "96dpi" and
    // "096" are refused although they contain 96.
    if (std::to_wstring(dpi) != text || dpi < USER_DEFAULT_SCREEN_DPI || dpi > kHighestDpi) {
        Reject(L"the resolution must be 96 to 288, not", text);
    }
    return dpi;
}

template <class Value>
std::vector<Value> ListFrom(const std::wstring& text, Value (*parse)(const std::wstring&), Action action) {
    std::vector<Value> values;
    // An empty text yields no items at all, whereas "de,,fr" yields an empty one in the middle,
    // which the parser rejects.
    for (const auto item : std::views::split(text, L','))
        values.push_back(parse({item.begin(), item.end()}));
    if (values.size() > 1 && action != Action::Shots) Reject(L"only shots takes a list such as", text);
    return values;
}

}  // namespace

Options ParseOptions(std::span<wchar_t*> arguments) {
    auto next = arguments.begin();
    // Past the end it yields an empty text, which ends up as an unknown action or a missing value.
    const auto take = [&] { return std::wstring(next == arguments.end() ? L"" : *next++); };
    Options options{.action = ActionFrom(take())};
    while (next != arguments.end()) {
        const std::wstring option = take();
        const auto list = [&](auto parse) {
            auto values = ListFrom(take(), parse, options.action);
            if (values.empty()) Reject(L"a value is missing after", option);
            return values;
        };
        // A list replaces the default and any earlier one: after "--dpi 96 --dpi 120" only 120 is
        // left.
        if (option == L"--model") {
            options.models = list(ModelFrom);
        } else if (option == L"--language") {
            options.languages = list(LanguageFrom);
        } else if (option == L"--dpi") {
            options.dpis = list(DpiFrom);
        } else if (option == L"--printer") {
            options.printerSheet = true;
        } else if (option == L"--no-fonts") {
            options.fonts = false;
        } else {
            Reject(L"unknown option", option);
        }
    }
    return options;
}

}  // namespace host
