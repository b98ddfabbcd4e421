// Files and folders.
#pragma once

#include <string>

#include "platform/bytes.h"
#include "platform/owner.h"
#include "platform/result.h"

namespace zt {

bool PathExists(const std::wstring& path);
bool IsFolder(const std::wstring& path);

// Opens an existing file; others may go on reading it.
Result<KernelHandle> OpenForReading(const std::wstring& path);

// Meant for descriptions and lists: a file of more than 64 MB fails with ERROR_FILE_TOO_LARGE.
Result<std::string> ReadWholeFile(const std::wstring& path);

// Writes a file that must not exist yet, and leaves none behind when that fails. Returns the Windows error.
DWORD WriteNewFile(const std::wstring& path, ByteView content);

// Replaces the file as a whole, or leaves it as it was. Returns the Windows error.
DWORD ReplaceWholeFile(const std::wstring& path, ByteView content);

}  // namespace zt
