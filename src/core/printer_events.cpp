#include "core/printer_events.h"

#include "model/driver_paths.h"
#include "model/printer_fonts.h"
#include "model/printer_setup.h"
#include "model/recognition.h"
#include "model/settings_import.h"
#include "model/settings_store.h"
#include "platform/plugin_interface.h"
#include "platform/spooler.h"
#include "support/allocation.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kPrinterEventLog;
constexpr const Log& kUpgradeLog = kUpgradePrinterLog;

// "\\srv\Label 300,winspool" is "Label 300".
std::wstring ShortName(const std::wstring& name) {
    if (!IsConnection(name)) return Cut(name, kLongestPath);
    const std::wstring printer = AfterLast(name, L'\\');
    return Cut(printer, std::min(printer.find(L','), kLongestPath));
}

// The spooler names its own temporary printers with a GUID in braces.
bool IsUsable(const std::wstring& name) {
    return !name.empty() && !Contains(name, L"{");
}

void ShowError(const std::wstring& text, const wchar_t* caption) {
    MessageBoxW(nullptr, text.c_str(), caption, MB_ICONERROR);
}

bool StoreModelName(HANDLE hPrinter) {
    const std::wstring model = GetDriverPath(hPrinter, DriverPath::DataFileName);
    kLog(L"PrinterEventImportSettings() pwName: %s ", model);
    return WritePrinterData(hPrinter, REG_KEY_DRIVER_NAME, REG_SZ, BytesOfTextAndNul(model)) == ERROR_SUCCESS;
}

// Runs every step, whatever became of the others. Returns the name of the weightiest that failed, or NULL.
const wchar_t* SetUp(HANDLE hPrinter, const std::wstring& name) {
    // The model's name says which description is the printer's, so it comes first.
    const bool modelName = StoreModelName(hPrinter);
    const XmlFile description = OpenXML(hPrinter);

    const bool switches = SetupAdditionalSettings(hPrinter, description);
    const bool fonts = SetupVectorFonts(hPrinter, description);
    const bool equipment = SetupDeviceOptions(hPrinter, description);
    const ParamSetup param = SetupPrinterParam(hPrinter, description, SettingsSource::ModelDefaults, name, nullptr);
    if (param.featuresError) {
        ShowError(Format(L"Registry Access Denied - SetPrinterData(REG_KEY_FEATURES) 0x%x ", param.featuresError),
                  L"SetupPrinterParam()");
    }
    const auto dm = ImportPrivateDevmode(hPrinter, description, {.wForceColor = GetForceColorFromXML(description)});

    if (!param.recordsStored) return L"SetupPrinterParam()";
    if (!equipment) return L"SetupDeviceOptions()";
    if (!fonts) return L"SetupVectorFonts()";
    if (!dm) return L"ImportPrivateDevmode()";
    if (!switches) return L"SetupAdditionalSettings()";
    return modelName ? nullptr : L"PrinterEventImportSettings()";
}

void PrinterEventImportSettings(const std::wstring& name, const std::wstring& altName = {}) {
    auto printer = OpenPrinterWith(name, PRINTER_ALL_ACCESS);
    if (!printer && IsUsable(altName)) printer = OpenPrinterWith(altName, PRINTER_ALL_ACCESS);
    if (printer) {
        kLog(L"PrinterEventImportSettings() OpenPrinter OK ");
        const wchar_t* failedStep = SetUp(printer->get(), name);
        // A connection's records are the server's: that they were not written is as it should be.
        if (failedStep && !IsConnection(name)) {
            ShowError(Format(L"Driver installation ERROR in function %s", failedStep), L"PrinterEvent()");
        }
        kLog(L"PrinterEventImportSettings() dwDeviceOptions: 0x%x, iNewZaehler: %d ",
             GetDeviceOptionsFlagsIntern(printer->get()), iNewZaehler.load());
    } else {
        kLog(L"PrinterEventImportSettings() OpenPrinter %s FAILED ", name);
    }
    kLog(L"PrinterEventImportSettings() Ende ");
}

void OnAddConnection(const std::wstring& printerName) {
    const std::wstring name = Cut(printerName, kLongestPath);
    kLog(L"hrOEMPrinterEvent(PRINTER_EVENT_ADD_CONNECTION) %s - pPrinterName: %s ", name, printerName);
    if (IsUsable(name)) PrinterEventImportSettings(name, printerName);
}

void OnInitialize(const std::wstring& printerName) {
    if (printerName.empty()) return kLog(L"hrOEMPrinterEvent(PRINTER_EVENT_INITIALIZE) pPrinterName ist ungültig ");
    kLog(L"hrOEMPrinterEvent(PRINTER_EVENT_INITIALIZE) %s, iNewZaehler: %d ", printerName, iNewZaehler.load());
    const std::wstring name = ShortName(printerName);
    kLog(L"hrOEMPrinterEvent(PRINTER_EVENT_INITIALIZE) %s ", name);
    if (IsUsable(name)) PrinterEventImportSettings(name);
}

void DumpField(const wchar_t* name, const wchar_t* text) {
    DebugPrintW(L"\t%s = %s\r\n", name, TextOrEmpty(text));
}

// Both levels begin with the same two fields.
template <class Info>
void DumpNames(DWORD level, const Info& info) {
    kUpgradeLog(L"hrOEMUpgradePrinter() pUpgradeInfo(%u):", level);
    DumpField(L"pPrinterName", info.pPrinterName);
    DumpField(L"pOldDriverDirectory", info.pOldDriverDirectory);
}

void DumpUpgradeInfo(const DRIVER_UPGRADE_INFO_2& info) {
    DumpNames(2, info);
    DebugPrintW(L"\tcVersion = %d\r\n", info.cVersion);
    DumpField(L"pName", info.pName);
    DumpField(L"pEnvironment", info.pEnvironment);
    DumpField(L"pDriverPath", info.pDriverPath);
    DumpField(L"pDataFile", info.pDataFile);
    DumpField(L"pConfigFile", info.pConfigFile);
    DumpField(L"pHelpFile", info.pHelpFile);
    DumpField(L"pDependentFiles", info.pDependentFiles);
    DumpField(L"pMonitorName", info.pMonitorName);
    DumpField(L"pDefaultDataType", info.pDefaultDataType);
    for (const wchar_t* name = info.pszzPreviousNames; name && *name; name += wcslen(name) + 1) {
        DumpField(L"pszzPreviousNames", name);
    }
}

HRESULT Upgrade(const std::wstring& printerName) {
    const auto printer = OpenPrinterWith(printerName, PRINTER_ALL_ACCESS);
    if (!printer) {
        kUpgradeLog.Error(L"hrOEMUpgradePrinter() OpenPrinter ERROR %d ", printer.error());
        return E_FAIL;
    }
    const std::wstring name = ShortName(printerName);
    kUpgradeLog(L"hrOEMUpgradePrinter() vor PrinterEventImportSettings %s ", name);
    if (IsUsable(name)) PrinterEventImportSettings(name);
    SetupEtiquorParam(printer->get(), name);
    return S_OK;
}

HRESULT UpgradeIfOurs(const DRIVER_UPGRADE_INFO_2& info) {
    DumpUpgradeInfo(info);
    const std::wstring printerName = TextOrEmpty(info.pPrinterName);
    if (!info.pName || !Contains(printerName, info.pName)) {
        kUpgradeLog(L"hrOEMUpgradePrinter() anderer Drucker %s, kein Upgrade notwendig ", printerName);
        return S_OK;
    }
    const HRESULT result = Upgrade(printerName);
    kUpgradeLog(L"hrOEMUpgradePrinter() returns %ld.", result);
    return result;
}

}  // namespace

HRESULT hrOEMPrinterEvent(const wchar_t* pPrinterName, int iDriverEvent) {
    const std::wstring printerName = TextOrEmpty(pPrinterName);
    switch (iDriverEvent) {
        case PRINTER_EVENT_ADD_CONNECTION:
            OnAddConnection(printerName);
            return S_OK;
        case PRINTER_EVENT_DELETE_CONNECTION:
            kLog(L"hrOEMPrinterEvent() PRINTER_EVENT_DELETE_CONNECTION ");
            HCURegistryLoeschen(printerName);
            return S_OK;
        case PRINTER_EVENT_INITIALIZE:
            OnInitialize(printerName);
            return S_OK;
        case PRINTER_EVENT_DELETE:
            return S_OK;
        case PRINTER_EVENT_CACHE_REFRESH:
            kLog(L"hrOEMPrinterEvent(%d) %s ", iDriverEvent, printerName);
            return S_OK;
        case PRINTER_EVENT_CACHE_DELETE:
            kLog(L"hrOEMPrinterEvent(PRINTER_EVENT_CACHE_DELETE) %s ", printerName);
            return S_OK;
        default:
            return E_FAIL;
    }
}

HRESULT hrOEMUpgradePrinter(DWORD dwLevel, const BYTE* pDriverUpgradeInfo) {
    kUpgradeLog(L"hrOEMUpgradePrinter() Level: %u ", dwLevel);
    if (dwLevel == 1) {
        if (pDriverUpgradeInfo) DumpNames(1, *reinterpret_cast<const DRIVER_UPGRADE_INFO_1*>(pDriverUpgradeInfo));
        return S_OK;
    }
    if (dwLevel == 2) {
        if (!pDriverUpgradeInfo) return E_FAIL;
        return UpgradeIfOurs(*reinterpret_cast<const DRIVER_UPGRADE_INFO_2*>(pDriverUpgradeInfo));
    }
    kUpgradeLog.Error(L"hrOEMUpgradePrinter() unbekannter Level ");
    return E_FAIL;
}

}  // namespace zt
