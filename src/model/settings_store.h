// The two places where settings live: printer data, which all users see, and a copy under the user's own key.
// Throughout the model layer an empty printer name means "no name": the user's key is then left out.
#pragma once

#include <optional>
#include <string>

#include "model/user_key.h"
#include "platform/bytes.h"
#include "records/value_names.h"

namespace zt {

// A name with a backslash belongs to a connection, whose printer data is the server's and not ours to write.
inline bool IsConnection(const std::wstring& printerName) {
    return printerName.find(L'\\') != std::wstring::npos;
}

// The keys below HKEY_CURRENT_USER in which the spooler keeps a user's own devmodes, named after their printers.
inline constexpr wchar_t kDevModes2Key[] = LR"(Printers\DevModes2)";
inline constexpr wchar_t kDevModePerUserKey[] = LR"(Printers\DevModePerUser)";

// A DWORD of printer data; 0 when it is missing or longer.
DWORD GetRegistryData(HANDLE hPrinter, const wchar_t* valueName);

// The value under the user's key, or else in printer data.
std::optional<Bytes> GetRegistryBuffer_New(const std::wstring& printerName, const wchar_t* valueName, HANDLE hPrinter);

template <class Record>
std::optional<Record> ReadStoredRecord(const std::wstring& printerName, const wchar_t* valueName, HANDLE hPrinter) {
    const auto value = GetRegistryBuffer_New(printerName, valueName, hPrinter);
    if (!value) return std::nullopt;
    return RecordFrom<Record>(*value);
}

// Writes the value under the user's key and, unless the printer is a connection, into printer data. `bServer` says so
// when there is no name to tell. True when the value will be read back: printer data alone is not enough while the
// user has a copy that differs.
bool SetBufferToRegistry(const std::wstring& printerName, const wchar_t* valueName, HANDLE hPrinter, ByteView value,
                         bool bServer = false);

// Removes the user's copies of a printer's settings, the spooler's per-user devmodes included, and no other printer's.
void HCURegistryLoeschen(const std::wstring& printerName);

}  // namespace zt
