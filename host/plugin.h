// The built DLL, loaded the way UNIDRV loads it.
#pragma once

#include <string>

#include "host/driver_helper.h"
#include "platform/owner.h"
#include "platform/plugin_interface.h"

namespace host {

// The module alone, from the folder of this program. Throws when it cannot be loaded.
class PluginModule {
public:
    PluginModule();
    ~PluginModule();

    HMODULE handle() const { return library_.get(); }
    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) const;
    HRESULT CanUnloadNow() const;

private:
    zt::LibraryHandle library_;
};

// The module with its plug-in object, ready for use. Throws when a step of the loading fails.
class Plugin {
public:
    Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    zt::IPrintOemUI2& ui() const { return *ui_.get(); }
    zt::IPrintOemUI2* operator->() const { return ui_.get(); }
    HMODULE module() const { return module_.handle(); }
    DriverHelper& helper() { return helper_; }

    // Tells the plug-in that the printer has just been added, on which it sets the printer up.
    HRESULT Install(std::wstring printerName) const;
    HRESULT Install(const auto& printer) const
        requires requires { printer.name(); }
    {
        return Install(printer.name());
    }

private:
    PluginModule module_;
    DriverHelper helper_;
    zt::ComPtr<zt::IPrintOemUI2> ui_;
};

}  // namespace host
