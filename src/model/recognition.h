// What a printer can do, told from the name of its model.
#pragma once

#include <string>

#include "records/model_flags.h"

namespace zt {

// Without a model name, the printer's own is taken.
DWORD GetDocFeaturesIntern(HANDLE hPrinter, const std::wstring& modelName = {});
DWORD GetDeviceOptionsFlagsIntern(HANDLE hPrinter, const std::wstring& modelName = {});

}  // namespace zt
