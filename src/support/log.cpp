/*
 * Holds the process's one log stream: OpenDlgDebugFile sets it, WriteLogLine writes to it and
 * CloseDebugFile gives it up. WriteLogLine does not test the stream itself; the templates in log.h
 * ask IsDebugFileOpen before they call it.
 */
#include "support/log.h"

#include <cstdio>

#include "platform/owner.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kLogFileLog;
constexpr size_t kLongestLine = 367;

constexpr auto kCloseStream = [](FILE* stream) { fclose(stream); };
using Stream = Owner<FILE*, kCloseStream>;

Stream gpDlgDebugFile;

}  // namespace

void OpenDlgDebugFile(const std::wstring& path) {
    if (gpDlgDebugFile) return;
    gpDlgDebugFile = Stream(_wfopen(path.c_str(), L"w"));
    kLog(L"OpenDlgDebugFile() Datei %s geöffnet ", path);
}

void CloseDebugFile() {
    // Written before the stream goes, since the log drops lines once no file is open.
    kLog(L"CloseDebugFile() Start - 0x%x - 0x%x ", gpDlgDebugFile.get(), 0);
    gpDlgDebugFile = {};
}

bool IsDebugFileOpen() {
    return static_cast<bool>(gpDlgDebugFile);
}

void detail::WriteLogLine(std::wstring line) {
    // Callers log a failure and then report it through the last error.
    const DWORD lastError = GetLastError();
    // The limit counts wide characters, so the UTF-8 text written can take more than 367 bytes.
    line = Cut(line, kLongestLine);
    if (line.ends_with(L'\n')) line.pop_back();
    fputs(Narrow(line, CP_UTF8).c_str(), gpDlgDebugFile.get());
    SetLastError(lastError);
}

}  // namespace zt
