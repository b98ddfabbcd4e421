/*
 * Installs throwaway printers through SamplePrinter and asks the spooler, the registry and the
 * disk what they hold while it lives and afterwards. Two of the tests use its destructor as a
 * step: a printer has to end before its traces are looked for, or before the next one is opened
 * under the same name.
 */
#include "host/sample_printer.h"

#include <gmock/gmock.h>

#include "platform/file.h"
#include "platform/registry.h"
#include "platform/spooler.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using host::SamplePrinter;

TEST(SamplePrinter, IsInstalledUnderTheModelsNameAndLeavesNothingBehind) {
    std::optional<SamplePrinter> printer(std::in_place, L"TRELL210", host::PrinterOptions{.model = L"KRFC300"});
    // These are copied now, because reset() below destroys the object that could tell them.
    const std::wstring name = printer->name();
    const std::wstring directory = printer->driverDirectory();
    const std::wstring userKey = printer->userKey();

    EXPECT_EQ(GetDriverInfo4(printer->handle()).value()->pDataFile, directory + L"\\KRFC300.GPD");
    EXPECT_TRUE(PathExists(directory + L"\\KRFC300.XML"));
    EXPECT_TRUE(PathExists(printer->pluginPath()));
    EXPECT_EQ(TextAt(PrinterData(*printer, L"Model")), L"KRFC300");
    PutUserText(*printer, L"DriverVersion", L"1");

    printer.reset();
    EXPECT_FALSE(OpenPrinterWith(name, PRINTER_ACCESS_USE));
    EXPECT_FALSE(PathExists(directory));
    EXPECT_FALSE(ReadRegistryValue(HKEY_CURRENT_USER, userKey, L"DriverVersion"));
}

TEST(SamplePrinter, AKeptPrinterKeepsItsSettings) {
    const host::PrinterOptions kept{.name = L"Kept sample", .keep = true};
    // The temporary is destroyed at the end of this statement, so the next object finds a printer
    // left over and not one in use.
    PutPrinterDword(SamplePrinter{L"NIHIL", kept}, L"Speed", 120);
    {
        const SamplePrinter again{L"NIHIL", kept};
        EXPECT_FALSE(again.isNew());
        EXPECT_EQ(DwordAt(PrinterData(again, L"Speed"), 0), 120u);
    }
    const SamplePrinter fresh{L"NIHIL", {.name = kept.name}};
    EXPECT_TRUE(PrinterData(fresh, L"Speed").empty());
}

TEST(SamplePrinter, RawJobsLandInItsOutputFile) {
    const SamplePrinter printer{L"NIHIL"};
    wchar_t raw[] = L"RAW";
    DOC_INFO_1W document{.pDocName = raw, .pDatatype = raw};
    char job[] = "\x01label\n\x17";
    DWORD written = 0;
    ASSERT_TRUE(StartDocPrinterW(printer.handle(), 1, reinterpret_cast<BYTE*>(&document)));
    // The closing zero of the array is not part of the job. As the job has no other zero inside,
    // the comparison below covers the whole file.
    EXPECT_TRUE(WritePrinter(printer.handle(), job, sizeof job - 1, &written));
    EXPECT_TRUE(EndDocPrinter(printer.handle()));
    EXPECT_EQ(FileContent(printer.outputPath()), job);
}

}  // namespace
}  // namespace zt
