#include "host/import_redirection.h"

#include <psapi.h>

#include <array>
#include <cstring>
#include <span>
#include <vector>

#include "host/sample_printer.h"
#include "support/text.h"

namespace host::detail {
namespace {

struct Hook {
    const char* name;
    void* entry;
    void** original;
};

// Never destroyed: modules come and go until the process is gone.
std::vector<Hook>& Hooks() {
    static auto& hooks = *new std::vector<Hook>;
    return hooks;
}

template <class T>
T* At(HMODULE module, ULONGLONG offset) {
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

// The linker aligns the import tables to four bytes only.
using Slot [[gnu::aligned(4)]] = void*;
using Lookup [[gnu::aligned(4)]] = ULONGLONG;

void PatchSlot(Slot* slot, const Hook& hook) {
    if (*slot == hook.entry) return;
    *hook.original = *slot;
    DWORD protection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    *slot = hook.entry;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
}

void PatchModule(HMODULE module, const Hook& hook) {
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); imports && library->Name; ++library) {
        Slot* slot = At<void*>(module, library->FirstThunk);
        for (const Lookup* import = At<ULONGLONG>(module, library->OriginalFirstThunk); *import; ++import, ++slot) {
            if (IMAGE_SNAP_BY_ORDINAL(*import)) continue;
            const char* name = At<char>(module, *import + offsetof(IMAGE_IMPORT_BY_NAME, Name));
            if (std::strcmp(name, hook.name) == 0) PatchSlot(slot, hook);
        }
    }
}

bool IsOurs(HMODULE module) {
    const WithoutRedirections direct;
    std::array<wchar_t, MAX_PATH> path{};
    GetModuleFileNameW(module, path.data(), path.size());
    return module == GetModuleHandleW(nullptr) || zt::EqualIgnoringCase(zt::AfterLast(path.data(), L'\\'), kPluginFile);
}

// What the loader tells about a module, once its imports are bound and before its DllMain runs.
struct LoaderNotice {
    ULONG flags;
    const void* fullName;
    const void* baseName;
    HMODULE module;
};

void CALLBACK OnLoaderNotice(ULONG reason, const LoaderNotice* notice, void*) {
    constexpr ULONG kLoaded = 1;
    if (reason != kLoaded || !IsOurs(notice->module)) return;
    for (const Hook& hook : Hooks())
        PatchModule(notice->module, hook);
}

void WatchLoader() {
    using Register = LONG(NTAPI*)(ULONG, decltype(&OnLoaderNotice), void*, void**);
    auto* function =
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "LdrRegisterDllNotification"));
    void* cookie = nullptr;
    reinterpret_cast<Register>(function)(0, OnLoaderNotice, nullptr, &cookie);
}

}  // namespace

void HookImport(const char* name, void* entry, void** original) {
    if (Hooks().empty()) WatchLoader();
    const Hook& hook = Hooks().emplace_back(Hook{name, entry, original});

    std::array<HMODULE, 512> modules{};
    DWORD needed = 0;
    EnumProcessModules(GetCurrentProcess(), modules.data(), sizeof modules, &needed);
    for (HMODULE module : modules) {
        if (module && IsOurs(module)) PatchModule(module, hook);
    }
}

}  // namespace host::detail

void host::ExtendRedirections(std::string_view function, HMODULE module) {
    for (const detail::Hook& hook : detail::Hooks()) {
        if (hook.name == function) detail::PatchModule(module, hook);
    }
}
