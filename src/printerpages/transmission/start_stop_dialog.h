// The dialog in which the user gives start and stop characters of their own.
#pragma once

#include <optional>
#include <string_view>

#include "records/printer_records.h"

namespace zt {

// The character that hexadecimal digits stand for, if it can frame a command: ASCII, and no letter or digit.
std::optional<char> FramingCharacterOf(std::wstring_view digits);

// Nothing when the user cancels; "Reset" gives the standard pair.
std::optional<Framing> AskForFraming(HWND owner, const PRN_INTERFACE& settings);

}  // namespace zt
