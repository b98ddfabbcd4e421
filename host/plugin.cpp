#include "host/plugin.h"

#include <stdexcept>

#include "host/exported.h"
#include "host/sample_printer.h"
#include "support/text.h"

namespace host {
namespace {

void Require(HRESULT result, const char* step) {
    if (FAILED(result)) throw std::runtime_error(zt::Format("loading the plug-in: %s failed with 0x%x", step, result));
}

template <class Interface>
void** Receiving(zt::ComPtr<Interface>& pointer) {
    return reinterpret_cast<void**>(pointer.put());
}

}  // namespace

PluginModule::PluginModule() : library_(LoadLibraryW((ProgramDirectory() + L'\\' + kPluginFile).c_str())) {
    if (!library_) Require(HRESULT_FROM_WIN32(GetLastError()), "LoadLibrary");
}

PluginModule::~PluginModule() {
    // UNIDRV asks, and then unloads whatever the answer.
    CanUnloadNow();
}

HRESULT PluginModule::GetClassObject(REFCLSID clsid, REFIID iid, void** object) const {
    return Exported<decltype(DllGetClassObject)>(handle(), "DllGetClassObject")(clsid, iid, object);
}

HRESULT PluginModule::CanUnloadNow() const {
    return Exported<decltype(DllCanUnloadNow)>(handle(), "DllCanUnloadNow")();
}

Plugin::Plugin() {
    zt::ComPtr<IClassFactory> factory;
    Require(module_.GetClassObject(zt::CLSID_OEMUI, IID_IClassFactory, Receiving(factory)), "DllGetClassObject");
    zt::ComPtr<IUnknown> object;
    Require(factory->CreateInstance(nullptr, IID_IUnknown, Receiving(object)), "CreateInstance");
    Require(object->QueryInterface(zt::IID_IPrintOemUI2, Receiving(ui_)), "QueryInterface");
    Require(ui_->PublishDriverInterface(&helper_), "PublishDriverInterface");
    for (const DWORD mode : {zt::OEMGI_GETSIGNATURE, zt::OEMGI_GETVERSION}) {
        DWORD answer = 0;
        DWORD needed = 0;
        Require(ui_->GetInfo(mode, &answer, sizeof answer, &needed), "GetInfo");
    }
}

HRESULT Plugin::Install(std::wstring printerName) const {
    return ui_->PrinterEvent(printerName.data(), PRINTER_EVENT_INITIALIZE, 0, 0);
}

}  // namespace host
