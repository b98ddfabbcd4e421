#include "printerpages/service/print_file.h"

#include <commdlg.h>

#include "model/driver_paths.h"
#include "model/user_key.h"
#include "pagekit/shell.h"
#include "platform/file.h"
#include "platform/registry.h"
#include "printerpages/service/raw_job.h"
#include "records/value_names.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr RawJob::Kind kPrintFileJob{L"Reloaded Print-File", L"SendPrnToPrinterCommand(%s%s)"};
constexpr size_t kPieceSize = 64 << 10;
constexpr size_t kLoggedBytes = 10;

std::wstring InitialFolder(const PRINTER_UI& ui) {
    const Bytes stored = ReadUserValue(ui.PrinterName(), REG_KEY_PRNFILE_DIRECTORY).value_or(Bytes());
    std::wstring lastUsed = Cut(TextFrom(stored), kLongestPath);
    if (!lastUsed.empty()) return lastUsed;

    kServicePageLog(L"SendPrnToPrinterCommand(REG_KEY_PRNFILE_DIRECTORY) kein Registry-Eintrag vorhanden");
    std::wstring logFolder = ui.param.prnInterface.szLogFilePath.Get();
    if (Contains(StringASCII(logFolder), L":\\")) return logFolder;
    return GetMyDocDriverDirectory(ui.Printer(), DocumentsFolder::Model);
}

void LogSize(HANDLE file) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) return kServicePageLog(L"SendPrnToPrinterCommand(ERROR) %d ", GetLastError());
    kServicePageLog(L"SendPrnToPrinterCommand() dwFileSize: %I64d", size.QuadPart);
}

void LogFirstBytes(std::string_view content) {
    for (int position = 0; const BYTE byte : content.substr(0, kLoggedBytes)) {
        kServicePageLog(L"%d 0x%x - %x - %c", position++, byte, byte, byte);
    }
}

// False when the file cannot be read to its end.
bool CopyIntoJob(HANDLE file, RawJob& job) {
    std::string piece(kPieceSize, '\0');
    ULONGLONG count = 0;
    while (job.IsIntact()) {
        DWORD read = 0;
        if (!ReadFile(file, piece.data(), piece.size(), &read, nullptr)) {
            kServicePageLog(L"SendPrnToPrinterCommand(ERROR) %d ", GetLastError());
            return false;
        }
        if (read == 0) break;
        const std::string_view content(piece.data(), read);
        if (count == 0) LogFirstBytes(content);
        job.Write(content);
        count += read;
    }
    kServicePageLog(L"SendPrnToPrinterCommand() %I64u Bytes gelesen", count);
    return true;
}

}  // namespace

std::optional<std::wstring> ChoosePrintFile(HWND owner, const PRINTER_UI& ui) {
    const std::wstring folder = InitialFolder(ui);
    kServicePageLog(L"SendPrnToPrinterCommand() InitialDir: %s", folder);
    auto path = ChooseFileToOpen(owner, {.filterName = L"Print (*.prn)",
                                         .extension = L"prn",
                                         .folder = folder,
                                         .flags = OFN_READONLY | OFN_FILEMUSTEXIST});
    if (path && !ui.PrinterName().empty()) {
        WriteRegistryValue(HKEY_CURRENT_USER, UserKeyOf(ui.PrinterName()), REG_KEY_PRNFILE_DIRECTORY, REG_SZ,
                           BytesOfTextAndNul(BeforeLast(*path, L'\\')));
    }
    return path;
}

bool SendPrnToPrinterCommand(HANDLE hPrinter, const std::wstring& path) {
    const auto file = OpenForReading(path);
    if (!file) {
        kServicePageLog(L"SendPrnToPrinterCommand(ERROR) %d - CreateFile - Can not open File ", file.error());
        kServicePageLog(L"SendPrnToPrinterCommand() Open failed on: %s", path);
        return false;
    }
    LogSize(file->get());
    RawJob job(hPrinter, kPrintFileJob);
    return CopyIntoJob(file->get(), job) && job.End();
}

}  // namespace zt
