#include "core/driver_ui.h"

#include "core/com_object.h"
#include "core/common_ui.h"
#include "core/devmode_handler.h"
#include "core/driver_event.h"
#include "core/plugin_info.h"
#include "core/printer_events.h"
#include "core/property_sheets.h"
#include "platform/guard.h"
#include "platform/owner.h"
#include "platform/plugin_interface.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kInterfaceLog;

const wchar_t* NameOfSupported(REFIID iid) {
    if (iid == IID_IUnknown) return L"IUnknown";
    if (iid == IID_IPrintOemUI2) return L"IPrintOemUI2";
    if (iid == IID_IPrintOemUI) return L"IPrintOemUI";
    return nullptr;
}

class IZTDriverUI final : public ComObject<IPrintOemUI2> {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override {
        return GuardedComCall([&] {
            const wchar_t* name = NameOfSupported(iid);
            if (name) kLog(L"IZTDriverUI::QueryInterface %s.", name);
            return HandOut(name != nullptr, object);
        });
    }

    HRESULT GetInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed) override {
        if (mode > OEMGI_GETPUBLISHERINFO) return E_FAIL;
        return GuardedComCall([&] { return hrGetInfo(mode, buffer, size, needed); });
    }

    HRESULT DevMode(DWORD mode, OEMDMPARAM* param) override {
        return GuardedComCall([&] { return hrOEMDevMode(mode, param); });
    }

    HRESULT PublishDriverInterface(IUnknown* driver) override {
        if (pOEMHelp_) return S_OK;
        if (!driver) return E_POINTER;
        return GuardedComCall([&] {
            void* helper = nullptr;
            if (FAILED(driver->QueryInterface(IID_IPrintOemDriverUI, &helper))) return E_FAIL;
            pOEMHelp_ = ComPtr<IPrintOemDriverUI>(static_cast<IPrintOemDriverUI*>(helper));
            return S_OK;
        });
    }

    HRESULT CommonUIProp(DWORD mode, OEMCUIPPARAM* param) override {
        return GuardedComCall([&] {
            kLog(L"IZTDriverUI::CommonUIProp entry.");
            pOEMCUIPParam_ = param;
            return param ? hrOEMCommonUIProp(mode, *param, pOEMHelp_.get()) : E_POINTER;
        });
    }

    HRESULT DocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) override {
        return GuardedComCall([&] {
            kLog(L"IZTDriverUI::DocumentPropertySheets entry.");
            return info ? OEMDocumentPropertySheets(*info, lParam, pOEMCUIPParam_) : E_POINTER;
        });
    }

    HRESULT DevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) override {
        return GuardedComCall([&] {
            kLog(L"IZTDriverUI::DevicePropertySheets entry.");
            return info ? hrOEMDevicePropertySheets(*info, lParam, pOEMCUIPParam_) : E_POINTER;
        });
    }

    HRESULT DevQueryPrintEx(OEMUIOBJ*, DEVQUERYPRINT_INFO*, DEVMODEW*, void*) override {
        return GuardedComCall([] {
            kLog(L"IZTDriverUI::DevQueryPrintEx entry - E_NOTIMPL.");
            return E_NOTIMPL;
        });
    }

    HRESULT UpgradePrinter(DWORD level, BYTE* upgradeInfo) override {
        return GuardedComCall([&] {
            kLog(L"IZTDriverUI::UpgradePrinter entry.");
            return hrOEMUpgradePrinter(level, upgradeInfo);
        });
    }

    HRESULT PrinterEvent(PWSTR printerName, INT event, DWORD flags, LPARAM) override {
        return GuardedComCall([&] {
            kLog(L"IZTDriverUI::PrinterEvent entry - iDriverEvent: %d, dwFlags: 0x%x ", event, flags);
            return hrOEMPrinterEvent(printerName, event);
        });
    }

    HRESULT DriverEvent(DWORD event, DWORD level, BYTE* driverInfo, LPARAM) override {
        return GuardedComCall([&] {
            kLog(L"IZTDriverUI::DriverEvent(Event: %d, Level: %d) entry.", event, level);
            return hrOEMDriverEvent(event, level, driverInfo);
        });
    }

    HRESULT QueryColorProfile(HANDLE, OEMUIOBJ*, DEVMODEW*, void*, ULONG queryMode, void* data, ULONG* dataSize,
                              ULONG* flags) override {
        return GuardedComCall([&] {
            kLog(L"IZTDriverUI::QueryColorProfile entry.");
            return NameColorProfile(queryMode, data, dataSize, flags);
        });
    }

    HRESULT DocumentEvent(HANDLE, HDC, INT, ULONG, void*, ULONG, void*, INT*) override {
        return GuardedComCall([] {
            kLog(L"IZTDriverUI::DocumentEvent entry - E_NOTIMPL ");
            return E_NOTIMPL;
        });
    }

    HRESULT DeviceCapabilities(OEMUIOBJ*, HANDLE, PWSTR, WORD, void*, DEVMODEW*, void*, DWORD, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT FontInstallerDlgProc(HWND, UINT, WPARAM, LPARAM) override { return E_NOTIMPL; }
    HRESULT UpdateExternalFonts(HANDLE, HANDLE, PWSTR) override { return E_NOTIMPL; }
    HRESULT QueryJobAttributes(HANDLE, DEVMODEW*, DWORD, BYTE*) override { return E_NOTIMPL; }
    HRESULT HideStandardUI(DWORD) override { return E_NOTIMPL; }

private:
    ComPtr<IPrintOemDriverUI> pOEMHelp_;
    // Of the last CommonUIProp call, which UNIDRV makes for the same sheet just before it asks for the pages.
    OEMCUIPPARAM* pOEMCUIPParam_ = nullptr;
};

}  // namespace

HRESULT CreateDriverUI(REFIID iid, void** object) {
    return CreateComObject<IZTDriverUI>(iid, object);
}

}  // namespace zt
