// Files and folders.
#pragma once

#include <string>

#include "platform/bytes.h"
#include "platform/owner.h"
#include "platform/result.h"

namespace zt {

bool PathExists(const std::wstring& path);
bool IsFolder(const std::wstring& path);

// Whom an open file leaves in: readers always; writers too for files that another program may be saving.
enum class Sharing { Readers, ReadersAndWriters };

// Opens an existing file.
Result<KernelHandle> OpenForReading(const std::wstring& path, Sharing sharing = Sharing::Readers);

// Meant for descriptions and lists: a file of more than 64 MB fails with ERROR_FILE_TOO_LARGE.
Result<std::string> ReadWholeFile(const std::wstring& path, Sharing sharing = Sharing::Readers);

// Writes a file that must not exist yet, and leaves none behind when that fails. Returns the Windows error.
DWORD WriteNewFile(const std::wstring& path, ByteView content);

// Replaces the file as a whole, or leaves it as it was. Returns the Windows error.
DWORD ReplaceWholeFile(const std::wstring& path, ByteView content);

}  // namespace zt
