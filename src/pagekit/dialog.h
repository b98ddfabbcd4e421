// The controls of a dialog window, addressed by id.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32.h"

namespace zt {

// A place on a page, in pixels.
struct Box {
    int x;
    int y;
    int width;
    int height;

    RECT Rect() const { return {x, y, x + width, y + height}; }
    bool operator==(const Box&) const = default;
};

// A length on a screen of 96 dpi, on a screen of the given resolution.
int ScaledFrom96Dpi(int pixels, int dpi);

// The setters do nothing when there is nothing to change, so they can be repeated without flicker.
class Dialog {
public:
    explicit Dialog(HWND window);

    HWND Window() const { return window_; }
    HWND Control(int id) const;  // NULL for one that the template lacks
    std::vector<int> ControlIds() const;
    LRESULT Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    std::wstring GetText(int id) const;
    void SetText(int id, const std::wstring& text) const;
    void Show(int id, bool shown) const;
    void Enable(int id, bool enabled) const;
    void FocusAndSelect(int edit) const;

    // Drop-down lists. Each entry carries a value; a sorted list keeps text and value together.
    bool IsList(int id) const;
    void ClearList(int list) const;
    void AddEntry(int list, const std::wstring& text, LONG value) const;
    std::optional<LONG> Chosen(int list) const;
    // Leaves the list without a selection when no entry has the value.
    void Choose(int list, LONG value) const;

    Box BoxOf(int id) const;
    // Moves a control in pixels of this screen, and logs the move as placing in pixels is logged.
    void Move(int id, const Box& devicePixels) const;
    // Places a control by its position on a screen of 96 dpi: across, scaled by the resolution; down, as below.
    void SetWindowPosEx(int id, const Box& at96Dpi) const;
    // A place down the page or a height, given in 96-dpi pixels, in pixels of this dialog. Down the page the dialog's
    // own units scale it, as they scale the rows that keep their template places: a place stands for the template's
    // row at the same number of units, on any screen and with any dialog font. With the font of a screen of 96 dpi
    // the pixels stay as they are given.
    int DownFrom96Dpi(int pixels) const;

private:
    HWND window_;
    int lineUnit_;                  // eight dialog units down, in pixels
    std::map<int, HWND> controls_;  // looked up once, as every input refreshes them all
};

}  // namespace zt
