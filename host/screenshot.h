// The pixels of a window's client area.
#pragma once

#include <string>
#include <vector>

#include "platform/win32.h"

namespace host {

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;  // row by row from the top

    static Screenshot Of(HWND window);

    COLORREF At(int x, int y) const { return pixels.at(y * width + x); }
    Screenshot Part(const RECT& area) const;
    size_t CountColours() const;

    // As PNG; throws when that fails.
    void Save(const std::wstring& path) const;

    bool operator==(const Screenshot&) const = default;
};

}  // namespace host
