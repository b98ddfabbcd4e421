/*
 * Follows printer settings from their three sources into the structures and back. A user's copy
 * beats printer data, which beats the XML description, but that copy counts only with a fitting
 * DriverVersion beside it. Saving goes to printer data and to the user's copy, and one of the two
 * is enough for success. The stored values are raw records, so the tests address them by byte
 * offset.
 */
#include "model/printer_param_store.h"

#include "model/etiquor_param.h"
#include "tests/fixtures/sheet_fixture.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

TEST(PrinterParamStore, ReadsTheUsersCopyThenPrinterDataThenTheDescription) {
    const host::SamplePrinter printer(L"SPIND2-2Ink");
    const auto correction = [&] {
        const PrinterParam param = GetPrinterParam(printer.handle(), printer.name());
        EXPECT_EQ(param.prnInterface.lRCorrection, param.shiftOptim.lRCorrection);
        EXPECT_EQ(param.prnInterface.dwRibbonControl, 1u);
        return param.shiftOptim.lRCorrection;
    };
    EXPECT_EQ(correction(), -1);
    // One byte stands for the whole record and what is missing reads as zero. Laid over the
    // default of -1 it would give 0xFFFFFF05, which is -251.
    PutPrinterData(printer, L"ShiftOptimParam", Bytes{5});
    EXPECT_EQ(correction(), 5);

    Bytes tooLong(40);
    PutDword(tooLong, 0, 9);
    PutUserValue(printer, L"ShiftOptimParam", tooLong);
    PutUserText(printer, L"DriverVersion", L"2.6");
    EXPECT_EQ(correction(), 5);
    PutUserText(printer, L"DriverVersion", L"2.6.3.1b");
    EXPECT_EQ(correction(), 9);

    PutUserValue(printer, L"PrinterOptions", tooLong);
    EXPECT_EQ(GetDeviceOptions(printer.handle(), printer.name()).printerOptions.dwAusstattung, 9u);
}

TEST(PrinterParamStore, RecordsWithoutTheirFeatureAreNeitherReadNorSaved) {
    const host::SamplePrinter printer(L"CRXNLP");
    PrinterParam param = GetPrinterParam(printer.handle(), printer.name());
    EXPECT_EQ(param.photocell.dwRibbonControl, 0u);
    EXPECT_EQ(GetDefaultPrinterParam(OpenXML(printer.handle())).prnInterface.dwRibbonControl, 1u);

    param.prnInterface.dwSohEtb = 2;
    EXPECT_TRUE(SavePrinterParam(param, printer.handle(), printer.name()));
    EXPECT_EQ(DwordAt(PrinterData(printer, L"PrinterInterface"), 20), 2u);
    EXPECT_EQ(UserValue(printer, L"PrinterInterface"), PrinterData(printer, L"PrinterInterface"));
    EXPECT_EQ(TextAt(UserValue(printer, L"DriverDate")), L"15.08.2019");
    EXPECT_TRUE(PrinterData(printer, L"PhotocellParam").empty());
}

TEST(PrinterParamStore, ADeviceIsMountedOnlyWhileNoParametersAreSent) {
    const host::SamplePrinter printer(L"TRELL210");
    const DEVICE_OPTIONS options{0x6, {.dwAusstattung = 0xFFFF0000, .OptionDispenser = 1, .OptionScanner = 1}};
    // 0x111 is 0x11 for the dispenser and 0x01 for the cutter; when parameters are sent, the
    // dispenser loses its 0x10. The scanner's byte stays zero, as option word 0x6 lacks 0x8, and
    // the old 0xFFFF0000 is not carried over.
    for (const auto [transmit, stored] : {std::array{0U, 0x111U}, std::array{1U, 0x101U}}) {
        EXPECT_TRUE(SaveDeviceOptions(options, printer.handle(), {}, transmit));
        EXPECT_EQ(DwordAt(PrinterData(printer, L"PrinterOptions"), 0), stored);
    }
}

TEST(PrinterParamStore, SavingFailsOnlyWhenAChangeReachedNeitherPlace) {
    const SheetFixture fixture;
    const HANDLE handle = fixture.printer.handle();
    const std::wstring name = fixture.printer.name();
    const auto save = [&](DWORD scannerMode) {
        return std::array{SavePrinterParam(GetPrinterParam(handle, name), handle, name),
                          SaveDeviceOptions(GetDeviceOptions(handle, name), handle, name, 0),
                          ChangeEtiquorParam(handle, name, [&](auto& record) { record.dwScannerMode = scannerMode; })};
    };
    // A plain user cannot write printer data, so success now rests on the user's copy.
    fixture.printer.access().plainUser = true;
    EXPECT_THAT(save(2), testing::Each(true));
    EXPECT_EQ(DwordAt(UserValue(fixture.printer, L"EQStudio"), 56), 2u);

    const auto denied = REDIRECT_IMPORT(RegSetValueExW, [](auto...) -> LSTATUS { return ERROR_ACCESS_DENIED; });
    EXPECT_THAT(save(1), testing::Each(false));
    // The record still holds 2 from the first save, so the last call has nothing to change and
    // succeeds. The other two write regardless and fail.
    EXPECT_THAT(save(2), testing::ElementsAre(false, false, true));
}

}  // namespace
}  // namespace zt
