// Stands in for the user and the desktop wherever the plug-in would ask something or start something: records the
// call, and answers from a script that is given beforehand.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/dialog_driver.h"

// After the Windows headers, which it needs.
#include <commdlg.h>

namespace host {

class ScriptedUser {
public:
    struct Message {
        std::wstring text, caption;
        UINT type;  // MB_...
    };
    struct HelpCall {
        std::wstring file;
        UINT command;  // HH_...
        DWORD_PTR context;
    };
    struct ShellCall {
        std::wstring verb, file, parameters;
    };
    struct ProgramStart {
        std::wstring application, commandLine;
    };
    struct FileDialog {
        bool saving;
        std::vector<std::wstring> filter;  // name, pattern, name, pattern ...
        std::wstring file, folder, extension, title;
        DWORD flags;  // OFN_...
    };

    ScriptedUser();
    ScriptedUser(const ScriptedUser&) = delete;

    // Each answer serves one call, in order. Without one a message box gets IDOK and a chooser is cancelled.
    void AnswerMessage(int button) { buttons_.push_back(button); }
    void AnswerFileDialog(std::wstring path) { files_.push_back(std::move(path)); }
    void AnswerFolderDialog(std::wstring existingFolder) { folders_.push_back(std::move(existingFolder)); }
    void AnswerColorDialog(COLORREF color) { colors_.push_back(color); }
    // For the next modal dialog of the plug-in's own, which is cancelled if `work` leaves it open.
    void WorkDialog(std::function<void(DialogDriver&)> work) { dialogs_.push_back(std::move(work)); }

    // What went against the script: answers that nothing asked for, and dialogs that could not be worked.
    std::vector<std::string> Problems() const;

    std::vector<Message> messages;
    std::vector<HelpCall> helpCalls;
    std::vector<ShellCall> shellCalls;
    std::vector<ProgramStart> programStarts;
    std::vector<FileDialog> fileDialogs;
    INT_PTR shellResult = 33;  // above 32 is success

private:
    void RedirectQuestions();
    void RedirectStarts();
    BOOL OnFileDialog(bool saving, OPENFILENAMEW& dialog);
    void WorkFrontDialog();

    std::deque<int> buttons_;
    std::deque<std::wstring> files_;
    std::deque<std::wstring> folders_;
    std::deque<COLORREF> colors_;
    std::deque<std::function<void(DialogDriver&)>> dialogs_;
    std::vector<std::string> problems_;
    std::vector<Redirection> redirections_;
};

}  // namespace host
