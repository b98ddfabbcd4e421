/*
 * Checks the plug-in's COM surface from outside: how the module hands out its factory and object,
 * when it may be unloaded, and what the object's simple entry points answer. The ComServer tests
 * go through the module's own functions and follow reference counts, while the DriverUi tests
 * start from a ready plug-in object. Outputs are preset to recognisable values, so that a call
 * which should leave them alone, or should clear them, can be caught.
 */
#include <gmock/gmock.h>

#include "host/plugin.h"

namespace zt {
namespace {

// Preset for outputs. In the GetInfo table it also marks the cases in which the call has to fail.
constexpr DWORD kUntouched = 0xAAAAAAAA;

class ComServer : public testing::Test {
protected:
    ComPtr<IClassFactory> Factory() const {
        void* factory = nullptr;
        EXPECT_EQ(module.GetClassObject(CLSID_OEMUI, IID_IClassFactory, &factory), S_OK);
        return ComPtr<IClassFactory>(static_cast<IClassFactory*>(factory));
    }

    // The factory is a temporary that is gone when this returns, so the object has to live without
    // it.
    ComPtr<IPrintOemUI> Object() const {
        void* object = nullptr;
        EXPECT_EQ(Factory()->CreateInstance(nullptr, IID_IPrintOemUI, &object), S_OK);
        return ComPtr<IPrintOemUI>(static_cast<IPrintOemUI*>(object));
    }

    host::PluginModule module;
};

TEST_F(ComServer, RefusesWhatItDoesNotOfferAndKeepsNothing) {
    // A non-null start value shows that a refusal clears the output.
    void* object = this;
    EXPECT_EQ(module.GetClassObject(IID_IPrintOemUI, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(module.GetClassObject(CLSID_OEMUI, IID_IPrintOemUI, &object), E_NOINTERFACE);
    EXPECT_EQ(Factory()->CreateInstance(Factory().get(), IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
    object = this;
    EXPECT_EQ(Object()->QueryInterface(IID_IClassFactory, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(Factory()->CreateInstance(nullptr, IID_IPrintOemDriverUI, &object), E_NOINTERFACE);
    // None of the refused requests may leave a counted object or lock behind.
    EXPECT_EQ(module.CanUnloadNow(), S_OK);
}

TEST_F(ComServer, NullPointersAreErrors) {
    EXPECT_EQ(module.GetClassObject(CLSID_OEMUI, IID_IClassFactory, nullptr), E_POINTER);
    EXPECT_EQ(Factory()->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
    EXPECT_EQ(Factory()->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);
    EXPECT_EQ(Object()->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
    EXPECT_EQ(Object()->PublishDriverInterface(nullptr), E_POINTER);
    DWORD answer = 0;
    EXPECT_EQ(Object()->GetInfo(1, &answer, 4, nullptr), E_FAIL);
}

TEST_F(ComServer, ObjectsAndLocksKeepTheModuleLoaded) {
    auto object = Object();
    EXPECT_EQ(module.CanUnloadNow(), S_FALSE);
    object = {};
    EXPECT_EQ(module.CanUnloadNow(), S_OK);
    // Locked through one factory pointer and unlocked through another, so the lock count has to
    // outlast the pointer that raised it.
    Factory()->LockServer(TRUE);
    EXPECT_EQ(module.CanUnloadNow(), S_FALSE);
    Factory()->LockServer(FALSE);
    EXPECT_EQ(module.CanUnloadNow(), S_OK);
}

TEST_F(ComServer, KeepsTheFirstHelperUntilTheObjectGoes) {
    host::DriverHelper first;
    host::DriverHelper second;
    auto object = Object();
    // The class factory is no driver helper. Its refusal must not use up the place of the first
    // real one.
    EXPECT_EQ(object->PublishDriverInterface(Factory().get()), E_FAIL);
    EXPECT_EQ(object->PublishDriverInterface(&first), S_OK);
    // A second helper is accepted with S_OK but not referenced; the object stays with the first.
    EXPECT_EQ(object->PublishDriverInterface(&second), S_OK);
    EXPECT_EQ(first.references, 1u);
    EXPECT_EQ(second.references, 0u);
    object = {};
    EXPECT_EQ(first.references, 0u);
}

TEST(DriverUi, AnswersSignatureAndVersionOnly) {
    // A buffer of 3 bytes fails with error 122 but still reports the 4 bytes needed. Mode 5 sets
    // neither the needed size nor an error.
    const struct {
        DWORD mode, size, answer, needed, error;
    } cases[] = {
        {1, 4, 0x4D445651, 4, 0},  {3, 4, 0x6302, 4, 0},      {1, 3, kUntouched, 4, 122},
        {2, 4, kUntouched, 0, 87}, {4, 4, kUntouched, 0, 50}, {5, 4, kUntouched, kUntouched, 0},
    };
    const host::Plugin plugin;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        DWORD answer = kUntouched;
        DWORD needed = kUntouched;
        // Cleared first, because the expected error 0 means that the call left the last error
        // alone.
        SetLastError(0);
        EXPECT_EQ(plugin->GetInfo(c.mode, &answer, c.size, &needed), c.answer == kUntouched ? E_FAIL : S_OK);
        EXPECT_EQ(GetLastError(), c.error);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(needed, c.needed);
    }
}

TEST(DriverUi, NamesItsColourProfile) {
    const host::Plugin plugin;
    wchar_t name[16] = {};
    // One byte short of the 32 that the call asks for, which is also what 16 wide characters take.
    // The first failure corrects the size, so the later failures come from the mode or a null
    // pointer.
    ULONG size = 31;
    ULONG flags = 0;
    const auto errorOf = [&](ULONG mode, ULONG* sizeOut, ULONG* flagsOut) {
        SetLastError(0);
        EXPECT_EQ(plugin->QueryColorProfile(nullptr, nullptr, nullptr, nullptr, mode, name, sizeOut, flagsOut), E_FAIL);
        return GetLastError();
    };
    EXPECT_EQ(errorOf(0, &size, &flags), 122u);
    EXPECT_EQ(size, 32u);
    EXPECT_EQ(errorOf(1, &size, &flags), 0u);
    EXPECT_EQ(errorOf(0, nullptr, &flags), 87u);
    EXPECT_EQ(errorOf(0, &size, nullptr), 87u);

    EXPECT_EQ(plugin->QueryColorProfile(nullptr, nullptr, nullptr, nullptr, 0, name, &size, &flags), S_OK);
    EXPECT_STREQ(name, L"OEMPROFILE.icm");
    EXPECT_EQ(size, 32u);
    EXPECT_EQ(flags, 2u);
}

TEST(DriverUi, AcceptsTheTwoDriverEventsOnly) {
    const host::Plugin plugin;
    EXPECT_EQ(plugin->DriverEvent(1, 3, nullptr, 0), S_OK);
    EXPECT_EQ(plugin->DriverEvent(2, 2, nullptr, 0), S_OK);
    EXPECT_EQ(plugin->DriverEvent(3, 3, nullptr, 0), E_FAIL);
    EXPECT_EQ(plugin->HideStandardUI(OEMCUIP_DOCPROP), E_NOTIMPL);
}

}  // namespace
}  // namespace zt
