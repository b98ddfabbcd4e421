/*
 * Reads the stored list as bytes and gives nothing, rather than a cut list, above 3200 bytes (1600
 * characters).
 */
#include "model/material_list.h"

#include "platform/spooler.h"
#include "records/value_names.h"

namespace zt {

std::optional<std::wstring> ReadMaterialList(HANDLE hPrinter) {
    const auto value = ReadPrinterData(hPrinter, REG_KEY_MATERIAL_NAME);
    if (!value || value->size() > kLargestMaterialList * sizeof(wchar_t)) return std::nullopt;
    return CharactersFrom(*value);
}

}  // namespace zt
