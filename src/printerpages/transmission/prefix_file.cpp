/*
 * Creates the user's command file from a template and opens it in the program that the shell has
 * for it. A name is checked for its extension and the file for its existence before the shell is
 * called, and failures are shown to the user.
 */
#include "printerpages/transmission/prefix_file.h"

#include "pagekit/shell.h"
#include "platform/file.h"
#include "printerpages/transmission/transmission_tab.h"

namespace zt {
namespace {

constexpr std::string_view kTemplate =
    "Please insert your parameter sets (commands) below the corresponding sections. \r\n"
    "- Use a single line for each command.\r\n"
    "- Do not use SOH and ETB characters.\r\n"
    "- After the last command, one row must remain empty.\r\n\r\n"
    "[POST_DEVICE]\r\n\r\n"
    "[POST_DOCUMENT]\r\n\r\n"
    "[POST_DATA]\r\n\r\n"
    "[PRE_PRINTSTART]\r\n\r\n"
    "[POST_PRINTSTART]\r\n\r\n";

std::wstring ShellErrorText(int error) {
    if (error == ERROR_FILE_NOT_FOUND) return L"ERROR FILE_NOT_FOUND";
    if (error == ERROR_ACCESS_DENIED) return L"ERROR ACCESS_DENIED";
    return Format(L"ERROR %d", error);
}

}  // namespace

void CreatePrefixTemplate(const std::wstring& path) {
    // A failure is just logged. The caller notices it when the editor step finds no file.
    const DWORD error = WriteNewFile(path, BytesOfText(kTemplate));
    if (error) kTransmissionPageLog.Error(L"TransmissionProc() WriteFile %d ", error);
}

bool IsSafeToEdit(const std::wstring& path) {
    // Just the text after the last dot counts, in either case: "a.TXT" passes, "a.txt.exe" does
    // not.
    return EqualIgnoringCase(AfterLast(path, L'.'), L"txt");
}

bool EditPrefixFile(const Page& page, const std::wstring& path) {
    if (!IsSafeToEdit(path)) {
        page.ShowMessage(path, Text::WrongFileName, MB_ICONERROR);
        return false;
    }
    // The shell might take a name that is no file for a link.
    const std::optional<int> error =
        PathExists(path) ? OpenWithShell(page.dialog.Window(), path) : std::optional<int>(ERROR_FILE_NOT_FOUND);
    if (error) page.ShowMessage(ShellErrorText(*error), path, MB_ICONERROR);
    return !error;
}

}  // namespace zt
