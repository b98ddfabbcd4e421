#include "platform/registry.h"

#include "platform/owner.h"
#include "platform/sized_query.h"

namespace zt {

Result<Bytes> ReadRegistryValue(HKEY root, const std::wstring& key, const std::wstring& name) {
    KeyHandle opened;
    if (const DWORD error = RegOpenKeyExW(root, key.c_str(), 0, KEY_QUERY_VALUE, opened.put())) return Failure{error};
    return QuerySized(
        [&](BYTE* buffer, DWORD size, DWORD* needed) {
            *needed = size;
            return RegQueryValueExW(opened.get(), name.c_str(), nullptr, nullptr, buffer, needed);
        },
        kUsualValueSize);
}

Result<std::wstring> ReadRegistryText(HKEY root, const std::wstring& key, const std::wstring& name) {
    const auto value = ReadRegistryValue(root, key, name);
    if (!value) return Failure{value.error()};
    return TextFrom(*value);
}

DWORD WriteRegistryValue(HKEY root, const std::wstring& key, const std::wstring& name, DWORD type, ByteView value) {
    KeyHandle opened;
    if (const DWORD error =
            RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, opened.put(), nullptr)) {
        return error;
    }
    return RegSetValueExW(opened.get(), name.c_str(), 0, type, value.data(), value.size());
}

}  // namespace zt
