// The command line of the host program, which "./dev run --help" explains.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/win32.h"

namespace host {

enum class Action {
    Open,     // one sheet of the printer that is kept between runs
    Preview,  // pictures of that sheet
    Shots,    // pictures of newly installed printers
};

struct Language {
    std::wstring code;
    std::optional<DWORD> dwSprache;  // none leaves the printer's setting as it is
};

struct Options {
    Action action = Action::Open;
    std::vector<std::wstring> models{L"TRELL210"};
    std::vector<Language> languages{1};
    std::vector<int> dpis{USER_DEFAULT_SCREEN_DPI};
    bool printerSheet = false;
    bool fonts = true;
};

// Throws std::runtime_error with a message for the user.
Options ParseOptions(std::span<wchar_t*> arguments);

}  // namespace host
