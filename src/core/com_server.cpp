// The module's entry, its two exports and the class factory.
#include "core/com_object.h"
#include "core/driver_ui.h"
#include "platform/module.h"
#include "platform/plugin_interface.h"

namespace zt {
namespace {

std::atomic<LONG> gcServerLocks;

class IZTClassFactory final : public ComObject<IClassFactory> {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override {
        return HandOut(iid == IID_IUnknown || iid == IID_IClassFactory, object);
    }

    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        // Aggregation is refused, and the caller's pointer is already null by then.
        return outer ? CLASS_E_NOAGGREGATION : CreateDriverUI(iid, object);
    }

    HRESULT LockServer(BOOL lock) override {
        gcServerLocks += lock ? 1 : -1;
        return S_OK;
    }
};

}  // namespace
}  // namespace zt

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) zt::ghModule = instance;
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (clsid != zt::CLSID_OEMUI) return CLASS_E_CLASSNOTAVAILABLE;
    // The new factory starts with one reference, which a ComPtr holds, and QueryInterface adds the
    // caller's. With an unsupported interface the ComPtr's is the last, and the factory is deleted
    // again.
    return zt::CreateComObject<zt::IZTClassFactory>(iid, object);
}

STDAPI DllCanUnloadNow() {
    // Factories count among the objects too, so a client that holds nothing but a factory also
    // keeps the module loaded.
    return zt::gcObjects != 0 || zt::gcServerLocks != 0 ? S_FALSE : S_OK;
}
