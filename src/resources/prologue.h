// What every resource script starts with.
#include <winresrc.h>

#pragma code_page(65001)
LANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL
    // clang-format on
