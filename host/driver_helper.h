// The driver's side of the plug-in interface: the helper that a plug-in may call back.
#pragma once

#include <vector>

#include "platform/plugin_interface.h"

namespace host {

// Owned by the host; the count only shows whether the plug-in gives back what it took.
class DriverHelper final : public zt::IPrintOemDriverUI {
public:
    // One DrvUpdateUISetting call.
    struct Update {
        BYTE publicId;
        LONG selection;
        DWORD mode;
        bool operator==(const Update&) const = default;
    };

    std::vector<Update> updates;
    HRESULT updateResult = S_OK;
    ULONG references = 0;

    HRESULT QueryInterface(REFIID iid, void** object) override {
        *object = iid == IID_IUnknown || iid == zt::IID_IPrintOemDriverUI ? this : nullptr;
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++references; }
    ULONG Release() override { return --references; }

    HRESULT DrvGetDriverSetting(void*, PCSTR, void*, DWORD, DWORD*, DWORD*) override { return E_NOTIMPL; }
    HRESULT DrvUpgradeRegistrySetting(HANDLE, PCSTR, PCSTR) override { return E_NOTIMPL; }

    HRESULT DrvUpdateUISetting(void* poemuiobj, void* optItem, DWORD, DWORD mode) override {
        if (!poemuiobj || !optItem) return E_FAIL;
        const auto* item = static_cast<const OPTITEM*>(optItem);
        updates.push_back({item->DMPubID, item->Sel, mode});
        return updateResult;
    }
};

}  // namespace host
