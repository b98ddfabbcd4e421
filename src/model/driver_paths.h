// Where the driver's files and the user's working folders lie. An empty result means that it cannot be told.
#pragma once

#include <string>

#include "platform/result.h"
#include "support/language.h"

namespace zt {

// The model name that the installation stored; empty when there is none.
std::wstring StoredDriverName(HANDLE hPrinter);

enum class DriverPath {
    DataFile,         // C:\drv\KRM4.GPD
    Directory,        // C:\drv
    DescriptionBase,  // C:\drv\KRM4-300, to which ".XML" is appended
    ModelName,        // KRM4-300: the printer's "DriverName", or else the data file's name
    DataFileName,     // KRM4
};
std::wstring GetDriverPath(HANDLE hPrinter, DriverPath which);

inline constexpr wchar_t kDriverSubfolder[] = LR"(\QVB\Driver)";
inline constexpr wchar_t kLogSubfolder[] = LR"(\logfiles)";

// The user's documents folder; empty for a system account, whose profile is no place for our files.
Result<std::wstring> UserDocumentsFolder();

// Creates the folder with its parents, unless it is there. Returns the Windows error.
DWORD EnsureFolder(const std::wstring& path);

enum class DocumentsFolder {
    Driver,    // <documents>\QVB\Driver
    LogFiles,  // <documents>\QVB\Driver\logfiles
    Model,     // <documents>\QVB\Driver\<model>; the only one that is not created
};
std::wstring GetMyDocDriverDirectory(HANDLE hPrinter, DocumentsFolder which);

std::wstring GetHelpFileName_new(HANDLE hPrinter, SprachOffset dwSprachOffset);

}  // namespace zt
