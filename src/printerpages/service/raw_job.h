// A spooler job whose bytes reach the printer as they are, without being rendered.
#pragma once

#include <string_view>

#include "platform/win32.h"

namespace zt {

// Ends whatever it has started. After the first failure, which is logged, nothing more is written.
class RawJob {
public:
    struct Kind {
        const wchar_t* documentName;
        const wchar_t* failedCall;  // how the log names a call: a format for its name and what it was writing
    };

    RawJob(HANDLE hPrinter, const Kind& kind);
    RawJob(const RawJob&) = delete;
    ~RawJob() { End(); }

    bool IsIntact() const { return intact_; }
    void Write(std::string_view bytes, const wchar_t* what = L"");
    // True when the job was started, took every byte and was ended.
    bool End();

private:
    bool Check(bool succeeded, const wchar_t* call, const wchar_t* what = L"");

    HANDLE hPrinter_;
    Kind kind_;
    bool intact_ = true;
    bool documentOpen_ = false;
    bool pageOpen_ = false;
};

}  // namespace zt
