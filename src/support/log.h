// The diagnostic log: one file per process, open only while the data transmission settings ask for it.
#pragma once

#include <string>

#include "support/text.h"

namespace zt {

// Starts the log in this file, which is emptied. Does nothing while a log is open.
void OpenDlgDebugFile(const std::wstring& path);
void CloseDebugFile();
bool IsDebugFileOpen();

namespace detail {
void WriteLogLine(std::wstring line);
}

// Writes a printf-style line as it stands: the caller supplies prefix and line end.
template <class... Arguments>
void DebugPrintW(const wchar_t* format, const Arguments&... arguments) {
    if (format && IsDebugFileOpen()) detail::WriteLogLine(Format(format, arguments...));
}

template <class... Arguments>
void DebugPrintA(const char* format, const Arguments&... arguments) {
    if (format && IsDebugFileOpen()) detail::WriteLogLine(Widen(Format(format, arguments...)));
}

// The log calls of one module, which put its prefix in front of each line and the line end behind it. The modules are
// listed in support/log_modules.h:
//     constexpr const Log& kLog = kRegistryLog;
//     kLog(L"GetRegistryData(failed) %d ", error);
class Log {
public:
    constexpr explicit Log(const wchar_t* module) : module_(module) {}

    template <class... Arguments>
    void operator()(const wchar_t* format, const Arguments&... arguments) const {
        if (IsDebugFileOpen()) DebugPrintW(L"%s:  %s\r\n", module_, Format(format, arguments...));
    }

    // A failed system call or an impossible state.
    template <class... Arguments>
    void Error(const wchar_t* format, const Arguments&... arguments) const {
        if (IsDebugFileOpen()) DebugPrintW(L"ERROR %s:  %s\r\n", module_, Format(format, arguments...));
    }

private:
    const wchar_t* module_;
};

}  // namespace zt
