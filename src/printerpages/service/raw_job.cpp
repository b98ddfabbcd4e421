#include "printerpages/service/raw_job.h"
#include "support/log_modules.h"

#include <utility>

namespace zt {

RawJob::RawJob(HANDLE hPrinter, const Kind& kind) : hPrinter_(hPrinter), kind_(kind) {
    DOC_INFO_1W document{.pDocName = const_cast<wchar_t*>(kind.documentName),
                         .pDatatype = const_cast<wchar_t*>(L"RAW")};
    documentOpen_ = Check(StartDocPrinterW(hPrinter, 1, reinterpret_cast<BYTE*>(&document)), L"StartDocPrinter");
    pageOpen_ = documentOpen_ && Check(StartPagePrinter(hPrinter), L"StartPagePrinter");
}

void RawJob::Write(std::string_view bytes, const wchar_t* what) {
    if (!intact_ || bytes.empty()) return;
    DWORD written = 0;
    const bool accepted = WritePrinter(hPrinter_, const_cast<char*>(bytes.data()), bytes.size(), &written);
    Check(accepted && written == bytes.size(), L"WritePrinter", what);
}

bool RawJob::End() {
    if (std::exchange(pageOpen_, false)) Check(EndPagePrinter(hPrinter_), L"EndPagePrinter");
    if (std::exchange(documentOpen_, false)) Check(EndDocPrinter(hPrinter_), L"EndDocPrinter");
    return intact_;
}

bool RawJob::Check(bool succeeded, const wchar_t* call, const wchar_t* what) {
    if (succeeded) return true;
    const DWORD error = GetLastError();
    kServicePageLog.Error(L"%s failed: Error = %u", Format(kind_.failedCall, call, what), error);
    intact_ = false;
    return false;
}

}  // namespace zt
