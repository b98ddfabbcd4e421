// Reading, rounding and showing numbers, independent of the application's locale.
#pragma once

#include <string>
#include <string_view>

#include "platform/win32.h"

namespace zt {

// The whole number at the start of a text, after blanks and a sign; 0 without digits. A number beyond 32 bits keeps
// its low 32, so that a DWORD and its signed form read alike.
LONG LeadingNumber(std::wstring_view text);

// Rounds half up. Meant for lengths and pixel coordinates within 0..65535; beyond, the low 16 bits remain.
WORD RoundToWord(double value);

std::wstring FormatTenths(LONG tenths);          // -15 is "-1.5"
std::wstring FormatHundredths(LONG hundredths);  // 50 is "0.50"

}  // namespace zt
