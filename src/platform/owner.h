// Ownership of Windows handles: one template, one alias per kind of handle.
#pragma once

#include <utility>

#include "platform/win32.h"

namespace zt {

template <class Handle, auto Close>
class Owner {
public:
    Owner() = default;
    explicit Owner(Handle handle) : handle_(handle) {}
    Owner(Owner&& other) noexcept : handle_(other.release()) {}
    Owner& operator=(Owner other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Owner() {
        if (*this) Close(handle_);
    }

    explicit operator bool() const { return handle_ && static_cast<void*>(handle_) != INVALID_HANDLE_VALUE; }
    Handle get() const { return handle_; }
    Handle operator->() const { return handle_; }
    Handle release() { return std::exchange(handle_, nullptr); }

    // For calls that deliver a handle through an out-parameter.
    Handle* put() {
        *this = Owner();
        return &handle_;
    }

private:
    Handle handle_ = nullptr;
};

// The address of an imported function is no constant, so the aliases close through these.
namespace closer {
inline constexpr auto kKernel = [](HANDLE handle) { CloseHandle(handle); };
inline constexpr auto kPrinter = [](HANDLE printer) { ClosePrinter(printer); };
inline constexpr auto kKey = [](HKEY key) { RegCloseKey(key); };
inline constexpr auto kLibrary = [](HMODULE module) { FreeLibrary(module); };
inline constexpr auto kGdi = [](HGDIOBJ object) { DeleteObject(object); };
inline constexpr auto kMemoryDC = [](HDC dc) { DeleteDC(dc); };
inline constexpr auto kScreenDC = [](HDC dc) { ReleaseDC(nullptr, dc); };
inline constexpr auto kLocal = [](void* block) { LocalFree(block); };
inline constexpr auto kTaskMemory = [](void* block) { CoTaskMemFree(block); };
inline constexpr auto kInterface = [](IUnknown* object) { object->Release(); };
}  // namespace closer

using KernelHandle = Owner<HANDLE, closer::kKernel>;
using PrinterHandle = Owner<HANDLE, closer::kPrinter>;
using KeyHandle = Owner<HKEY, closer::kKey>;
using LibraryHandle = Owner<HMODULE, closer::kLibrary>;
using BrushHandle = Owner<HBRUSH, closer::kGdi>;
using FontHandle = Owner<HFONT, closer::kGdi>;
using PenHandle = Owner<HPEN, closer::kGdi>;
using BitmapHandle = Owner<HBITMAP, closer::kGdi>;
using MemoryDC = Owner<HDC, closer::kMemoryDC>;
using ScreenDC = Owner<HDC, closer::kScreenDC>;
template <class T>
using LocalBlock = Owner<T*, closer::kLocal>;
template <class T>
using TaskBlock = Owner<T*, closer::kTaskMemory>;
template <class Interface>
using ComPtr = Owner<Interface*, closer::kInterface>;

}  // namespace zt
