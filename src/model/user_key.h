// The user's own key of a printer. Its copies of the settings count only for the driver version that wrote them.
#pragma once

#include <string>

#include "platform/bytes.h"
#include "platform/result.h"
#include "support/log.h"

namespace zt {

// Below HKEY_CURRENT_USER.
inline constexpr wchar_t kUserBaseKey[] = LR"(SOFTWARE\Zeltrin GmbH\Driver)";
std::wstring UserKeyOf(const std::wstring& printerName);

// Both fail without a printer name. The writer stores REG_BINARY and returns the Windows error.
Result<Bytes> ReadUserValue(const std::wstring& printerName, const wchar_t* valueName);
DWORD WriteUserValue(const std::wstring& printerName, const wchar_t* valueName, ByteView value);

// Which of the two version texts has to occur in the other.
enum class VersionGate {
    StoredInCurrent,  // the job settings
    CurrentInStored,  // the printer's parameters and equipment
};

// Whether the user's copies may be read. A missing version is logged in the name of `caller`.
bool PassesVersionGate(HANDLE hPrinter, const std::wstring& printerName, VersionGate gate, const Log& log,
                       const wchar_t* caller);

enum class EmptyVersion { Skip, Write };

// Records the driver's version and date, which opens the gate. Returns the first Windows error.
DWORD StampUserKey(HANDLE hPrinter, const std::wstring& printerName, EmptyVersion emptyVersion);

}  // namespace zt
