// The module that holds the plug-in's dialogs, texts and pictures.
#pragma once

#include "platform/win32.h"

namespace zt {

inline HMODULE ghModule = nullptr;

}  // namespace zt
