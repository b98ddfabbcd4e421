/*
 * Redirects the plug-in's calls for message boxes, choosers, modal dialogs, help and program
 * starts to lambdas that work on this object. The calls it answers itself are recorded in the
 * public lists or served from a queue of prepared answers, one per call. A modal dialog does
 * really open, and a task posted beforehand works it from inside its own message loop. Failures
 * there are collected rather than thrown, and Problems() reports them together with the answers
 * left over.
 */
#include "host/scripted_user.h"

#include <htmlhelp.h>
#include <shellapi.h>

#include "host/folder_dialog.h"
#include "host/task_window.h"
#include "support/text.h"

namespace host {
namespace {

using zt::TextOrEmpty;

// An empty queue is no error here: each caller decides what a missing answer means.
template <class Answer>
std::optional<Answer> Next(std::deque<Answer>& answers) {
    if (answers.empty()) return std::nullopt;
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

// The order counts: RedirectQuestions assigns the list of redirections and RedirectStarts appends
// to it. The other way round, the assignment would drop the starts.
ScriptedUser::ScriptedUser() {
    RedirectQuestions();
    RedirectStarts();
}

// Answers still waiting count as problems, so this is to be asked after the last expected call.
// Each kind is named once, however many answers are left: three unused buttons give one entry.
std::vector<std::string> ScriptedUser::Problems() const {
    std::vector<std::string> problems = problems_;
    if (!buttons_.empty()) problems.emplace_back("an expected message box did not come");
    if (!files_.empty()) problems.emplace_back("an expected file dialog did not come");
    if (!folders_.empty()) problems.emplace_back("an expected folder dialog did not come");
    if (!colors_.empty()) problems.emplace_back("an expected colour dialog did not come");
    if (!dialogs_.empty()) problems.emplace_back("an expected dialog did not come");
    return problems;
}

void ScriptedUser::RedirectQuestions() {
    const auto message = [this](auto, HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
        messages.push_back({TextOrEmpty(text), TextOrEmpty(caption), type});
        return Next(buttons_).value_or(IDOK);
    };
    const auto color = [this](auto, CHOOSECOLORW* dialog) -> BOOL {
        const auto answer = Next(colors_);
        if (answer) dialog->rgbResult = *answer;
        return answer.has_value();
    };
    const auto create = [this](auto previous, REFCLSID clsid, IUnknown* outer, DWORD where, REFIID iid, void** object) {
        if (clsid != CLSID_FileOpenDialog) return previous(clsid, outer, where, iid, object);
        *object = MakeFolderDialog(Next(folders_)).release();
        return S_OK;
    };
    // DialogBoxParamW returns only when the dialog is closed, so the work must be queued before
    // the call. `tasks` has to live until then.
    const auto modal = [this](auto previous, auto... arguments) {
        const std::function<void()> work = [this] { WorkFrontDialog(); };
        const TaskWindow tasks;
        PostTask(tasks.handle(), work);
        return previous(arguments...);
    };
    redirections_ = {
        REDIRECT_IMPORT(MessageBoxW, message),
        REDIRECT_IMPORT(GetOpenFileNameW, [this](auto, OPENFILENAMEW* dialog) { return OnFileDialog(false, *dialog); }),
        REDIRECT_IMPORT(GetSaveFileNameW, [this](auto, OPENFILENAMEW* dialog) { return OnFileDialog(true, *dialog); }),
        REDIRECT_IMPORT(ChooseColorW, color),
        REDIRECT_IMPORT(CoCreateInstance, create),
        REDIRECT_IMPORT(DialogBoxParamW, modal),
    };
}

void ScriptedUser::RedirectStarts() {
    const auto help = [this](auto, HWND owner, LPCWSTR file, UINT command, DWORD_PTR context) {
        helpCalls.push_back({TextOrEmpty(file), command, context});
        return owner;
    };
    const auto shell = [this](auto, HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR, INT) {
        shellCalls.push_back({TextOrEmpty(verb), TextOrEmpty(file), TextOrEmpty(parameters)});
        return reinterpret_cast<HINSTANCE>(shellResult);
    };
    // Reports success although no process exists: the handles and IDs handed back are zero.
    const auto start = [this](auto, LPCWSTR application, LPWSTR commandLine, auto, auto, BOOL, DWORD, void*, LPCWSTR,
                              STARTUPINFOW*, PROCESS_INFORMATION* started) {
        programStarts.push_back({TextOrEmpty(application), TextOrEmpty(commandLine)});
        *started = {};
        return TRUE;
    };
    redirections_.insert(redirections_.end(), {REDIRECT_IMPORT(HtmlHelpW, help), REDIRECT_IMPORT(ShellExecuteW, shell),
                                               REDIRECT_IMPORT(CreateProcessW, start)});
}

BOOL ScriptedUser::OnFileDialog(bool saving, OPENFILENAMEW& dialog) {
    std::vector<std::wstring> filter;
    // The filter is a run of terminated strings that ends with an empty one. After "Text" the
    // pointer moves on by 4 + 1 to the pattern. A null filter gives an empty list.
    for (const wchar_t* part = dialog.lpstrFilter; part && *part; part += filter.back().size() + 1) {
        filter.emplace_back(part);
    }
    // Recorded before the answer overwrites the file name in the same buffer.
    fileDialogs.push_back({saving, filter, dialog.lpstrFile, TextOrEmpty(dialog.lpstrInitialDir),
                           TextOrEmpty(dialog.lpstrDefExt), TextOrEmpty(dialog.lpstrTitle), dialog.Flags});
    const auto path = Next(files_);
    // The terminator needs room too: a buffer of 260 takes a path of 259 characters. A longer one
    // is used up and looks like a cancelled dialog.
    if (!path || path->size() >= dialog.nMaxFile) return FALSE;
    std::copy_n(path->c_str(), path->size() + 1, dialog.lpstrFile);
    // The offset at which the bare file name starts: "C:\out\a.pdf" has 12 characters, "a.pdf" has
    // 5, which leaves 7.
    dialog.nFileOffset = path->size() - zt::AfterLast(*path, L'\\').size();
    return TRUE;
}

void ScriptedUser::WorkFrontDialog() {
    HWND window = FrontDialog();
    // This runs inside the dialog's message loop, so a failure is noted for Problems() instead of
    // travelling through it.
    try {
        DialogDriver dialog(window);
        // A dialog shows itself only once its loop has nothing else to do.
        dialog.Run([&] { ShowWindow(window, SW_SHOWNORMAL); });
        const auto work = Next(dialogs_);
        if (!work) throw std::runtime_error("an unexpected dialog came: " + zt::Narrow(dialog.Title(), CP_UTF8));
        (*work)(dialog);
    } catch (const std::exception& failure) {
        problems_.emplace_back(failure.what());
    }
    // Also reached after a failure or without a script. A dialog left open would keep
    // DialogBoxParamW, and with it the plug-in, waiting.
    if (IsWindowVisible(window)) SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
}

}  // namespace host
