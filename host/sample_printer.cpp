/*
 * Installs a sample model by writing the driver's files and registry entries directly, and leaves
 * only the printer itself to the spooler. The constructor derives names and paths, clears
 * leftovers, copies the files, enters the driver and then adds the printer, which needs that
 * driver to be there. After that it opens the printer and stores the model with it. Remove undoes
 * the installation and serves twice: before a fresh one and, unless the printer is kept, in the
 * destructor.
 */
#include "host/sample_printer.h"

#include <shlwapi.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <stdexcept>

#include "host/import_redirection.h"
#include "host/paper_sizes.h"
#include "model/versions.h"
#include "platform/file.h"
#include "platform/registry.h"
#include "platform/sized_query.h"
#include "platform/spooler.h"
#include "support/text.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr wchar_t kIconFile[] = L"QVBDRVICO-V2.DLL";
constexpr wchar_t kDriversDirectory[] = L"C:\\windows\\system32\\spool\\drivers\\x64\\3\\";
constexpr wchar_t kDriversKey[] =
    L"SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows x64\\Drivers\\Version-3\\";
constexpr wchar_t kUserKey[] = L"SOFTWARE\\Zeltrin GmbH\\Driver";

// Zero means success and passes. `step` has to read on after "could not": error 2 with "add the
// printer" throws "could not add the printer (error 2)".
void Check(DWORD error, const std::wstring& step) {
    if (error) throw std::runtime_error(zt::Narrow(zt::Format(L"could not %s (error %u)", step, error)));
}

void Copy(const std::wstring& from, const std::wstring& to) {
    // FALSE lets the copy replace an existing file, as happens with a kept printer whose directory
    // is still there.
    const DWORD error = zt::ErrorOf(CopyFileW(from.c_str(), to.c_str(), FALSE));
    Check(error, L"copy " + from);
}

std::wstring UniqueName() {
    static std::atomic<int> count;
    // The process ID keeps running programs apart, the counter the printers within one: process
    // 1234 gets "Sample 1234-1", then "Sample 1234-2".
    return zt::Format(L"Sample %u-%d", GetCurrentProcessId(), ++count);
}

std::wstring SamplesDirectory() {
    return ProgramDirectory() + L"\\samples\\";
}

std::vector<std::wstring> SampleFiles(const std::wstring& extension) {
    std::vector<std::wstring> stems;
    for (const fs::directory_entry& file : fs::directory_iterator(SamplesDirectory())) {
        // Case matters in this comparison: asked for ".XML", it passes over "a.xml".
        if (file.path().extension() == extension) stems.push_back(file.path().stem());
    }
    // Directory iteration promises no order.
    std::ranges::sort(stems);
    return stems;
}

}  // namespace

std::wstring ProgramDirectory() {
    std::array<wchar_t, MAX_PATH> path{};
    GetModuleFileNameW(nullptr, path.data(), path.size());
    return zt::BeforeLast(path.data(), L'\\');
}

std::vector<std::wstring> SampleModels() {
    return SampleFiles(L".XML");
}

// The initialisers run in the order in which the class declares the members, and build on one
// another. `supplement_` has to follow `directory_` and `model_`, which gpdPath() reads.
SamplePrinter::SamplePrinter(const std::wstring& sample, const PrinterOptions& options)
    : model_(options.model.empty() ? sample : options.model),
      localName_(options.name.empty() ? UniqueName() : options.name),
      name_(options.connection ? kPrintServer + (L"\\" + localName_) : localName_),
      driverName_(zt::Cut(localName_, zt::kLongestInstalledDriverName)),
      directory_(kDriversDirectory + localName_),
      port_(options.port.empty() ? directory_ + L"\\output.prn" : options.port),
      keep_(options.keep),
      supplement_(std::make_unique<SpoolerSupplement>(localName_, name_, gpdPath())) {
    const WithoutRedirections direct;
    // Opening is only a test of existence here. A kept printer that is found skips Remove and
    // InstallPrinter, but its files and driver entries are still written anew.
    isNew_ = !keep_ || !zt::OpenPrinterWith(localName_, PRINTER_ACCESS_USE);
    // A process that crashed may have left a printer of this name behind.
    if (isNew_) Remove();
    CopyFiles(sample);
    InstallDriver();
    if (isNew_) InstallPrinter();

    auto opened = zt::OpenPrinterWith(localName_, PRINTER_ALL_ACCESS);
    Check(opened.error(), L"open the printer");
    handle_ = std::move(*opened);
    Check(zt::WritePrinterData(handle(), L"Model", REG_SZ, zt::BytesOfTextAndNul(model_)), L"record the model");
}

SamplePrinter::~SamplePrinter() {
    const WithoutRedirections direct;
    // The object's own handle goes first, so that it is no longer open when Remove deletes the
    // printer.
    handle_ = {};
    if (!keep_) Remove();
}

std::wstring SamplePrinter::driverKey() const {
    return kDriversKey + driverName_;
}

std::wstring SamplePrinter::userKey() const {
    // The server becomes a key level of its own: the local name "A" appends "\A", while "\\srv\A"
    // loses one leading backslash and appends "\srv\A".
    return kUserKey + (name_ == localName_ ? L"\\" + name_ : name_.substr(1));
}

std::vector<std::wstring> SamplePrinter::paperNames() const {
    std::vector<std::wstring> names;
    for (const PaperSize& paper : ReadPaperSizes(gpdPath()))
        names.push_back(paper.name);
    return names;
}

void SamplePrinter::CopyFiles(const std::wstring& sample) const {
    fs::create_directories(directory_);
    // Sample "X" installed as model "Y" arrives as Y.GPD and Y.XML. Included files keep their
    // names, and are looked up in the copied GPD, which must therefore be in place first.
    Copy(SamplesDirectory() + sample + L".GPD", gpdPath());
    Copy(SamplesDirectory() + sample + L".XML", xmlPath());
    for (const std::wstring& included : IncludedFiles(gpdPath())) {
        Copy(SamplesDirectory() + included, directory_ + L"\\" + included);
    }
    for (const wchar_t* library : {kPluginFile, kIconFile}) {
        const std::wstring built = ProgramDirectory() + L"\\" + library;
        // A library that is not beside the program is skipped, whereas a missing GPD or XML file
        // throws.
        if (zt::PathExists(built)) Copy(built, directory_ + L"\\" + library);
    }
}

// AddPrinterDriverEx would put the files of all drivers into one directory.
void SamplePrinter::InstallDriver() const {
    const std::pair<const wchar_t*, std::wstring> texts[] = {
        {L"Driver", directory_ + L"\\UNIDRV.DLL"},
        {L"Configuration File", directory_ + L"\\UNIDRVUI.DLL"},
        {L"Data File", gpdPath()},
        {L"Help File", directory_ + L"\\QVBDRV-263.CHM"},
        {L"Datatype", L"RAW"},
        {L"DriverVersion", kDriverVersion},
        {L"DriverDate", kDriverDate},
    };
    const auto write = [&](const wchar_t* name, DWORD type, zt::ByteView value) {
        Check(zt::WriteRegistryValue(HKEY_LOCAL_MACHINE, driverKey(), name, type, value), L"add the driver");
    };
    for (const auto& [name, text] : texts)
        write(name, REG_SZ, zt::BytesOfTextAndNul(text));
    // The one numeric value; it agrees with "Version-3" in the key's path.
    write(L"Version", REG_DWORD, zt::BytesOf(DWORD{3}));
}

void SamplePrinter::InstallPrinter() const {
    DEVMODEW devmode{.dmSpecVersion = DM_SPECVERSION, .dmSize = sizeof devmode};
    // copy() adds no terminator. Stopping one short of the field leaves the last zero of the
    // cleared structure: of a 40-character name, 31 characters remain.
    localName_.copy(devmode.dmDeviceName, CCHDEVICENAME - 1);
    PRINTER_INFO_2W info{.pPrinterName = const_cast<wchar_t*>(localName_.c_str()),
                         .pPortName = const_cast<wchar_t*>(port_.c_str()),
                         .pDriverName = const_cast<wchar_t*>(driverName_.c_str()),
                         .pDevMode = &devmode,
                         .pPrintProcessor = const_cast<wchar_t*>(L"WinPrint"),
                         .pDatatype = const_cast<wchar_t*>(L"RAW"),
                         .Attributes = PRINTER_ATTRIBUTE_LOCAL};
    const zt::PrinterHandle added(AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info)));
    Check(zt::ErrorOf(static_cast<bool>(added)), L"add the printer");
}

void SamplePrinter::Remove() const {
    // Nothing here insists on success, because before a first installation there is usually
    // nothing to remove.
    if (const auto printer = zt::OpenPrinterWith(localName_, PRINTER_ALL_ACCESS)) DeletePrinter(printer->get());
    SHDeleteKeyW(HKEY_LOCAL_MACHINE, driverKey().c_str());
    SHDeleteKeyW(HKEY_CURRENT_USER, userKey().c_str());
    for (const wchar_t* key : kPerUserDevmodeKeys)
        SHDeleteValueW(HKEY_CURRENT_USER, key, name_.c_str());
    // With an error code remove_all reports a failure instead of throwing it, which matters
    // because the destructor comes through here.
    std::error_code ignored;
    fs::remove_all(directory_, ignored);
}

}  // namespace host
