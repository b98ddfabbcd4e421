// Values in the registry, addressed by root, key path and name.
#pragma once

#include <string>

#include "platform/bytes.h"
#include "platform/result.h"

namespace zt {

Result<Bytes> ReadRegistryValue(HKEY root, const std::wstring& key, const std::wstring& name);
Result<std::wstring> ReadRegistryText(HKEY root, const std::wstring& key, const std::wstring& name);

// Creates the key when it is missing. Returns the Windows error.
DWORD WriteRegistryValue(HKEY root, const std::wstring& key, const std::wstring& name, DWORD type, ByteView value);

}  // namespace zt
