/*
 * Fills the records behind the document sheet and the printer sheet from the registry, the stored
 * settings and the model's XML description. Both start with the same common part, and the printer
 * handle and name used by the later steps are read from it. The document record gets its rights
 * here at once, while the printer record gets them when its pages are added, through the same two
 * helpers. Limits are read last, since the equipment and features decide which are needed.
 */
#include "core/sheet_setup.h"

#include "model/devmode_store.h"
#include "model/printer_param_store.h"
#include "model/recognition.h"
#include "model/rights.h"
#include "model/settings_store.h"
#include "model/xml/limit_readers.h"
#include "platform/guard.h"
#include "support/allocation.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kCommonUiLog;

void DumpNetworkInfo(const NetworkOptions& network) {
    kLog(L"Ergebnisse aus IsNetworkPrinter() ");
    kLog(L"\t bAdministrator: %d, bServer: %d, bNetworkPrinter: %d ", network.bAdministrator, network.bServer,
         network.bNetworkPrinter);
    kLog(L"\t szComputerName: %s, szDomainName: %s, szUserName: %s, szServerName: %s ", network.szComputerName.Get(),
         network.szDomainName.Get(), network.szUserName.Get(), network.szServerName.Get());
    kLog(L"\t szPortName: %s, szPortDescription: %s ", network.szPortName.Get(), network.szPortDescription.Get());
    kLog(L"\t bServerSperren: %d ", network.bServerSperren);
}

// The record keeps the address of the caller's OEMCUIPPARAM, so that has to live as long as the
// sheet. The SheetStart itself may go earlier.
SheetRecord InitSheetRecord(const SheetStart& start, const ScreenLayout& layout) {
    HANDLE hPrinter = start.param.hPrinter;
    SheetRecord sheet{.pOEMCUIPParam = &start.param,
                      .pOEMHelp = start.pOEMHelp,
                      .network = IsNetworkPrinter(hPrinter),
                      .dwSprachOffset = ChosenLanguage(start.settings.dwSprachModus, start.settings.dwSprache),
                      .DisableNothing = GetRegistryData(hPrinter, REG_KEY_DISABLE_NOTHING) != 0,
                      .ShowHelpButton = GetRegistryData(hPrinter, REG_KEY_SHOW_HELP_BUTTON) != 0,
                      .dwDeviceOptionsFlags = GetDeviceOptionsFlagsIntern(hPrinter),
                      .layout = layout};
    // Exactly 1 blocks the server, so a stored 2 does not, whereas the two switches above take any
    // value but 0. It is set before the dump so that the log shows it.
    sheet.network.bServerSperren = GetRegistryData(hPrinter, REG_KEY_DISABLE_SERVER) == 1;
    DumpNetworkInfo(sheet.network);
    return sheet;
}

// Needs ui.equipment to be filled already. Limits of a device that is not mounted keep the values
// the record was created with, and the description is not searched for them.
void ReadDeviceLimits(DOCUMENT_UI& ui, const XmlFile& description) {
    const DWORD devices = ui.equipment.dwAusstattung;
    const DWORD modules = ui.equipment.dwAusstattungKRM;
    if (devices & kDispenserBits.mounted) ui.dispenserLimits = ReadLimits(description, GetDispenserParamFromXML);
    if (devices & kCutterBits.mounted) ui.cutterLimits = ReadLimits(description, GetCutterParamFromXML);
    if (devices & kScannerBits.mounted) ui.scannerLimits = ReadLimits(description, GetScannerParamFromXML);
    if (devices & kApplicatorBits.mounted) ui.applicatorLimits = ReadLimits(description, GetQMXParamFromXML);
    if (modules & kKrmITypeBits.mounted) ui.krmiLimits = ReadLimits(description, GetKRMiParamFromXML_new);
    if (modules & kKrmCTypeBits.mounted) ui.krmcLimits = ReadLimits(description, GetKRMcParamFromXML);
    if (ui.HasOption(DEVICE_OPTION_CORVEX)) ui.corvexDefaults = GetCorvexParamFromXML(description);
}

}  // namespace

// Tells a test that faulted from one that found no rights: the first gives an empty answer, the
// second 0. Whatever was in `rights` at the time of a fault is dropped.
std::optional<DWORD> RightsOn(const SheetRecord& sheet) {
    DWORD rights = 0;
    if (!RunsWithoutFault([&] { rights = SecurityTest(sheet.Printer(), sheet.network); })) return std::nullopt;
    return rights;
}

DWORD UnlessAllDisabled(const SheetRecord& sheet, DWORD rights) {
    return GetRegistryData(sheet.Printer(), REG_KEY_DISABLE_ALL) == 1 ? 0 : rights;
}

DOCUMENT_UI InitDocumentUI(const SheetStart& start) {
    DOCUMENT_UI ui{};
    // The cast assigns just the common base part, and the fields of the document record stay as
    // initialised. Printer() and PrinterName() below depend on this step.
    static_cast<SheetRecord&>(ui) = InitSheetRecord(start, JobSheetLayout(ScreenDpi()));
    HANDLE hPrinter = ui.Printer();
    const std::wstring name = ui.PrinterName();

    const auto rights = RightsOn(ui);
    if (!rights) kLog(L"InitDocumentUI(SECURITY_INFORMATION) EXCEPTION ");
    ui.dwBerechtigung = UnlessAllDisabled(ui, rights.value_or(0));
    // The features have to be complete, with the bit added below, before they are passed to the
    // barcode tables.
    ui.dwDocFeatures = GetDocFeaturesIntern(hPrinter);
    // A value that is not stored compares as not greater than 0, so the bit stays clear.
    if (ReadStoredRecord<DWORD>(name, REG_KEY_EQSTUDIO_FLAG, hPrinter) > 0U) ui.dwDocFeatures |= DOC_FEATURE_EQSTUDIO;
    ui.dwTransmitEtiParameter = start.settings.dwTransmitEtiParameter;
    ui.equipment = ReadStoredRecord<PrinterOptions>(name, REG_KEY_OPTIONS, hPrinter).value_or(PrinterOptions{});
    ui.SuppFeatures = GetFeatures(hPrinter).value_or(FeatureWords{});

    // A table that cannot be read starts from its defaults: an Apply would otherwise store zeros for every barcode.
    Init1DBarcodes(ui.barcodes.codes1D, ui.dwDocFeatures);
    Init2DBarcodes(ui.barcodes.codes2D, ui.dwDocFeatures);
    // Comes after both Init calls, so that the stored settings are laid over the defaults and not
    // the other way round.
    ReadBarcodeSettings(hPrinter, name, ui.barcodes);
    kLog(L"hrOEMCommonUIProp() barCode39_21: %d (%d), barITF21: %d (%d) ", ui.barcodes.codes1D.barCode39_21.wID,
         PRNID_CODE39_21, ui.barcodes.codes2D.barITF21.wID, PRNID_ITF21);

    // Opened once and used for the print limits as well as for those of the devices.
    const XmlFile description = OpenXML(hPrinter);
    ui.printLimits = ReadLimits(description, GetDevmodePrintParamFromXML);
    ReadDeviceLimits(ui, description);
    LogAllocations(kLog, L"InitDocumentUI()");
    return ui;
}

// dwBerechtigung is still 0 on return, which means no rights until DecideRights has run.
PRINTER_UI InitPrinterUI(const SheetStart& start) {
    PRINTER_UI ui{};
    static_cast<SheetRecord&>(ui) = InitSheetRecord(start, PrinterSheetLayout(ScreenDpi()));
    ui.param = GetPrinterParam(ui.Printer(), ui.PrinterName());
    // `param` has to be read first, as it holds the feature words. The description is opened only
    // for a printer with shift optimisation.
    if (ui.param.SuppFeatures[FEATURE_SHIFTOPTIM]) {
        ui.shiftLimits = ReadLimits(OpenXML(ui.Printer()), GetShiftOptimParamFromXML_new);
    }
    return ui;
}

}  // namespace zt
