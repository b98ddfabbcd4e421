// The shell's folder picker, without a window.
#pragma once

#include <optional>
#include <string>

#include "platform/owner.h"

// After the Windows headers, which it needs.
#include <shobjidl.h>

namespace host {

// A picker in which the user chooses this folder, or cancels when there is none.
zt::ComPtr<IFileOpenDialog> MakeFolderDialog(std::optional<std::wstring> folder);

}  // namespace host
