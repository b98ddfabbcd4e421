// Works the controls of a dialog as a user does, and reads what a user sees.
//
// Controls are named by id, and places are client pixels of the dialog. An action returns once the dialog has reacted
// and painted. What a user could not do (a missing, hidden or disabled control) throws std::runtime_error.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/import_redirection.h"
#include "host/screenshot.h"

namespace host {

class DialogDriver {
public:
    // For a dialog of the calling thread.
    explicit DialogDriver(HWND dialog) : dialog_(dialog) {}
    virtual ~DialogDriver() = default;

    void Focus(int id);
    void Click(int id);
    // In a combo box or list box.
    void Choose(int id, int index);
    void Choose(int id, const std::wstring& item);
    // Both replace the edit's text: key by key, or in one go.
    void Type(int id, const std::wstring& text);
    void Paste(int id, const std::wstring& text);
    void PressTab();
    void PressF1();
    void MoveMouse(POINT place);
    void TurnWheel(POINT place, int notches);  // away from the user counts up

    std::wstring Title() const;
    std::wstring Text(int id) const;
    bool Visible(int id) const;
    bool Enabled(int id) const;
    bool Checked(int id) const;
    std::vector<std::wstring> Items(int id) const;
    int Selection(int id) const;  // -1 for none
    LPARAM ItemData(int id, int index) const;
    RECT Rect(int id) const;
    POINT Centre(int id) const;
    int Focused() const;
    std::vector<int> VisibleControls() const;
    std::vector<int> TabOrder() const;  // the controls that the Tab key reaches
    Screenshot TakeScreenshot() const;
    // Dialog units in client pixels of this dialog; a width or height given as the right or bottom maps on its own.
    RECT InPixels(RECT dialogUnits) const;

    virtual HWND window() const { return dialog_; }
    HWND Control(int id) const;

    // Runs any other action on the dialog's thread.
    virtual void Run(const std::function<void()>& action) const;

protected:
    DialogDriver() = default;

    static HWND Usable(HWND control);
    static void ClickOn(HWND control);
    static void PaintNow(HWND window);

private:
    HWND SelectAllIn(int id) const;
    POINT PutCursorAt(POINT place);

    HWND dialog_ = nullptr;
    // The real pointer is shared with every other program on the display.
    Redirection cursor_;
};

}  // namespace host
