// What the plug-in says about itself: the signature and version of its devmode, and its colour profile.
#pragma once

#include "platform/win32.h"

namespace zt {

// Both set the thread's last error when they fail.
HRESULT hrGetInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed);
HRESULT NameColorProfile(ULONG queryMode, void* data, ULONG* dataSize, ULONG* flags);

}  // namespace zt
