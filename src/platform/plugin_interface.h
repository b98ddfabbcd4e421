// The records, constants and interfaces through which UNIDRV talks to a user-interface plug-in.
// MinGW-w64 lacks them, so they are declared here, with their layout pinned.
#pragma once

#include <cstddef>

#include "platform/win32.h"

// These two are method names here, not the Windows functions of the same names.
#undef DeviceCapabilities
#undef DocumentEvent

namespace zt {

inline constexpr DWORD OEMGI_GETSIGNATURE = 1;
inline constexpr DWORD OEMGI_GETINTERFACEVERSION = 2;
inline constexpr DWORD OEMGI_GETVERSION = 3;
inline constexpr DWORD OEMGI_GETPUBLISHERINFO = 4;
inline constexpr DWORD OEMGI_GETREQUESTEDHELPERINTERFACES = 5;

inline constexpr DWORD OEMDM_SIZE = 1;
inline constexpr DWORD OEMDM_DEFAULT = 2;
inline constexpr DWORD OEMDM_CONVERT = 3;
inline constexpr DWORD OEMDM_MERGE = 4;

inline constexpr DWORD OEMCUIP_DOCPROP = 1;
inline constexpr DWORD OEMCUIP_PRNPROP = 2;

inline constexpr ULONG QCP_DEVICEPROFILE = 0;
inline constexpr ULONG QCP_PROFILEDISK = 2;

inline constexpr DWORD DPS_NOPERMISSION = 0x1;

inline constexpr GUID CLSID_OEMUI{0xABCE80D7, 0x9F46, 0x11D1, {0x88, 0x2A, 0x00, 0xC0, 0x4F, 0xB9, 0x61, 0xEC}};
inline constexpr GUID IID_IPrintOemUI{0xC6A7A9D0, 0x774C, 0x11D1, {0x94, 0x7F, 0x00, 0xA0, 0xC9, 0x06, 0x40, 0xB8}};
inline constexpr GUID IID_IPrintOemUI2{0x292515F9, 0xB54B, 0x489B, {0x92, 0x75, 0xBA, 0xB5, 0x68, 0x21, 0x39, 0x5E}};
inline constexpr GUID IID_IPrintOemDriverUI{
    0x92B05D50, 0x78BC, 0x11D1, {0x94, 0x80, 0x00, 0xA0, 0xC9, 0x06, 0x40, 0xB8}};

struct OEM_DMEXTRAHEADER {
    DWORD dwSize;
    DWORD dwSignature;
    DWORD dwVersion;
};
static_assert(sizeof(OEM_DMEXTRAHEADER) == 12);

struct OEMDMPARAM {
    DWORD cbSize;
    void* pdriverobj;
    HANDLE hPrinter;
    HANDLE hModule;
    DEVMODEW* pPublicDMIn;
    DEVMODEW* pPublicDMOut;
    void* pOEMDMIn;
    void* pOEMDMOut;
    DWORD cbBufSize;
};
static_assert(sizeof(OEMDMPARAM) == 72 && offsetof(OEMDMPARAM, hPrinter) == 16);
static_assert(offsetof(OEMDMPARAM, pOEMDMIn) == 48 && offsetof(OEMDMPARAM, cbBufSize) == 64);

// Opaque to the plug-in, which only hands it back to the driver.
struct OEMUIOBJ {
    DWORD cbSize;
    void* pOemUIProcs;
};
static_assert(sizeof(OEMUIOBJ) == 16);

struct OEMCUIPPARAM {
    DWORD cbSize;
    OEMUIOBJ* poemuiobj;
    HANDLE hPrinter;
    PWSTR pPrinterName;
    HANDLE hModule;
    HANDLE hOEMHeap;
    DEVMODEW* pPublicDM;
    void* pOEMDM;
    DWORD dwFlags;
    OPTITEM* pDrvOptItems;
    DWORD cDrvOptItems;
    OPTITEM* pOEMOptItems;
    DWORD cOEMOptItems;
    void* pOEMUserData;
    LONG(APIENTRY* OEMCUIPCallback)(CPSUICBPARAM*, OEMCUIPPARAM*);
};
static_assert(sizeof(OEMCUIPPARAM) == 120 && offsetof(OEMCUIPPARAM, hOEMHeap) == 40);
static_assert(offsetof(OEMCUIPPARAM, dwFlags) == 64 && offsetof(OEMCUIPPARAM, pOEMOptItems) == 88);
static_assert(offsetof(OEMCUIPPARAM, pOEMUserData) == 104);

struct OEMUIPSPARAM {
    DWORD cbSize;
    OEMUIOBJ* poemuiobj;
    HANDLE hPrinter;
    PWSTR pPrinterName;
    HANDLE hModule;
    HANDLE hOEMHeap;
    DEVMODEW* pPublicDM;
    void* pOEMDM;
    void* pOEMUserData;
    DWORD dwFlags;
    void* pOemEntry;
};
static_assert(sizeof(OEMUIPSPARAM) == 88 && offsetof(OEMUIPSPARAM, pOEMDM) == 56);
static_assert(offsetof(OEMUIPSPARAM, dwFlags) == 72);

struct DRIVER_UPGRADE_INFO_1 {
    PWSTR pPrinterName;
    PWSTR pOldDriverDirectory;
};
static_assert(sizeof(DRIVER_UPGRADE_INFO_1) == 16);

struct DRIVER_UPGRADE_INFO_2 {
    PWSTR pPrinterName;
    PWSTR pOldDriverDirectory;
    DWORD cVersion;
    PWSTR pName;
    PWSTR pEnvironment;
    PWSTR pDriverPath;
    PWSTR pDataFile;
    PWSTR pConfigFile;
    PWSTR pHelpFile;
    PWSTR pDependentFiles;
    PWSTR pMonitorName;
    PWSTR pDefaultDataType;
    PWSTR pszzPreviousNames;
};
static_assert(sizeof(DRIVER_UPGRADE_INFO_2) == 104 && offsetof(DRIVER_UPGRADE_INFO_2, pName) == 24);

// PROPSHEETPAGEW as current Windows knows it: one pointer longer than MinGW-w64's.
struct PropertySheetPage {
    PROPSHEETPAGEW page;
    HBITMAP hbmHeader;
};
static_assert(sizeof(PropertySheetPage) == 104);

struct DEVQUERYPRINT_INFO;

// The order of the methods is the order of the slots: nothing virtual may be added, not even a destructor.

struct IPrintOemDriverUI : IUnknown {
    virtual HRESULT DrvGetDriverSetting(void* poemuiobj, PCSTR feature, void* output, DWORD size, DWORD* needed,
                                        DWORD* optionCount) = 0;
    virtual HRESULT DrvUpgradeRegistrySetting(HANDLE printer, PCSTR feature, PCSTR option) = 0;
    virtual HRESULT DrvUpdateUISetting(void* poemuiobj, void* optItem, DWORD previousSelection, DWORD mode) = 0;
};

struct IPrintOemCommon : IUnknown {
    virtual HRESULT GetInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed) = 0;
    virtual HRESULT DevMode(DWORD mode, OEMDMPARAM* param) = 0;
};

struct IPrintOemUI : IPrintOemCommon {
    virtual HRESULT PublishDriverInterface(IUnknown* driver) = 0;
    virtual HRESULT CommonUIProp(DWORD mode, OEMCUIPPARAM* param) = 0;
    virtual HRESULT DocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) = 0;
    virtual HRESULT DevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) = 0;
    virtual HRESULT DevQueryPrintEx(OEMUIOBJ* poemuiobj, DEVQUERYPRINT_INFO* info, DEVMODEW* publicDevmode,
                                    void* privateDevmode) = 0;
    virtual HRESULT DeviceCapabilities(OEMUIOBJ* poemuiobj, HANDLE printer, PWSTR deviceName, WORD capability,
                                       void* output, DEVMODEW* publicDevmode, void* privateDevmode,
                                       DWORD previousResult, DWORD* result) = 0;
    virtual HRESULT UpgradePrinter(DWORD level, BYTE* upgradeInfo) = 0;
    virtual HRESULT PrinterEvent(PWSTR printerName, INT event, DWORD flags, LPARAM lParam) = 0;
    virtual HRESULT DriverEvent(DWORD event, DWORD level, BYTE* driverInfo, LPARAM lParam) = 0;
    virtual HRESULT QueryColorProfile(HANDLE printer, OEMUIOBJ* poemuiobj, DEVMODEW* publicDevmode,
                                      void* privateDevmode, ULONG queryMode, void* data, ULONG* dataSize,
                                      ULONG* flags) = 0;
    virtual HRESULT FontInstallerDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual HRESULT UpdateExternalFonts(HANDLE printer, HANDLE heap, PWSTR cartridges) = 0;
};

struct IPrintOemUI2 : IPrintOemUI {
    virtual HRESULT QueryJobAttributes(HANDLE printer, DEVMODEW* devmode, DWORD level, BYTE* attributeInfo) = 0;
    virtual HRESULT HideStandardUI(DWORD mode) = 0;
    virtual HRESULT DocumentEvent(HANDLE printer, HDC dc, INT event, ULONG inSize, void* in, ULONG outSize, void* out,
                                  INT* result) = 0;
};

}  // namespace zt
