// What the class factory and the plug-in object share: their reference count and their hold on the module.
#pragma once

#include <atomic>

#include "platform/guard.h"
#include "platform/owner.h"

namespace zt {

inline std::atomic<LONG> gcObjects;

template <class Interface>
class ComObject : public Interface {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    ULONG AddRef() override { return ++cRef_; }

    ULONG Release() override {
        if (cRef_ == 0) return 0;
        const LONG count = --cRef_;
        if (count == 0) delete this;
        return count;
    }

protected:
    ComObject() { ++gcObjects; }
    // Its slots follow those of the interface, which stay where they are.
    virtual ~ComObject() { --gcObjects; }

    // The end of every QueryInterface.
    HRESULT HandOut(bool supported, void** object) {
        if (!object) return E_POINTER;
        *object = supported ? static_cast<Interface*>(this) : nullptr;
        if (!supported) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

private:
    std::atomic<LONG> cRef_ = 1;
};

// Makes an object, which survives only if it has the interface asked for.
template <class Object>
HRESULT CreateComObject(REFIID iid, void** object) {
    return GuardedComCall([&] { return ComPtr<Object>(new Object)->QueryInterface(iid, object); });
}

}  // namespace zt
