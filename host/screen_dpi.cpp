#include "host/screen_dpi.h"

namespace host {

Redirection UseScreenDpi(int dpi) {
    Redirection resolution = REDIRECT_IMPORT(GetDeviceCaps, [dpi](auto previous, HDC dc, int index) {
        return index == LOGPIXELSX || index == LOGPIXELSY ? dpi : previous(dc, index);
    });
    // It sizes a dialog's font, and with that its units, by asking the same question.
    ExtendRedirections("GetDeviceCaps", GetModuleHandleW(L"user32.dll"));
    return resolution;
}

}  // namespace host
