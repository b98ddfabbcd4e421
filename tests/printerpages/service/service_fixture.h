// A sample printer with its service page, and the jobs that reach its port.
#pragma once

#include "support/text.h"
#include "tests/fixtures/documents_folder.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {

inline constexpr int kServicePage = 5103;

// Hooks StartDocPrinterW and EndDocPrinter to note the name of each job, count the open ones and
// collect what arrived at the port. The hooks hold a pointer to this object, so it has to stay
// where it was constructed.
class ServiceFixture : public SheetFixture {
public:
    using SheetFixture::SheetFixture;

    SheetDriver OpenServiceTab(int tab, DWORD flags = 0) const {
        SheetDriver sheet = OpenPrinterSheet(flags);
        sheet.GoToPage(kServicePage);
        // The first tab is expected to be open already when the page appears.
        if (tab != 1) sheet.ClickTab(tab);
        return sheet;
    }

    void Store(const std::wstring& value, size_t offset, DWORD number) const {
        ChangeStored(printer, value, [&](Bytes& bytes) { PutDword(bytes, offset, number); });
    }

    std::vector<std::string> TakeJobs() { return std::exchange(jobs_, {}); }

    FakeDocuments documents;
    std::wstring lastJobName;
    // Goes up when a job starts and down when it has ended, so 0 means that no job was left open.
    int openJobs = 0;

private:
    // Declared before the hooks that fill it, so it is destroyed after them.
    std::vector<std::string> jobs_;
    host::Redirection start_ =
        REDIRECT_IMPORT(StartDocPrinterW, [this](auto previous, HANDLE handle, DWORD level, BYTE* info) {
            const auto* document = reinterpret_cast<const DOC_INFO_1W*>(info);
            EXPECT_STREQ(document->pDatatype, L"RAW");
            lastJobName = document->pDocName;
            ++openJobs;
            return previous(handle, level, info);
        });
    // Each job replaces the port's file.
    host::Redirection end_ = REDIRECT_IMPORT(EndDocPrinter, [this](auto previous, HANDLE handle) {
        // The job has to be ended first, because the port's file is read as the finished job right
        // after it.
        const BOOL ended = previous(handle);
        jobs_.push_back(FileContent(printer.outputPath()));
        // Without this a later job that writes nothing could be taken for a repeat of this one.
        DeleteFileW(printer.outputPath().c_str());
        --openJobs;
        return ended;
    });
};

}  // namespace zt
