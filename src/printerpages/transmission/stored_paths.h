// The paths of the data transmission settings: which are accepted, how they are completed, and how they are shown.
#pragma once

#include <string>
#include <string_view>

#include "records/printer_records.h"

namespace zt {

// A stored path up to its first control character; empty when that holds no backslash.
std::wstring PathIn(const StoredPath& field);

// The path from the user's documents folder on, if it leads through one.
std::wstring ShortenedPath(const std::wstring& path);

// Whether a chosen path will do for a file of this kind. Extensions come without their dot.
bool IsFileNameFor(const std::wstring& path, const std::wstring& extension);

// Makes the field name a file of this kind, by default one called after the model. Returns the path; an empty one
// when the field holds none.
std::wstring CompleteFilePath(StoredPath& field, const std::wstring& extension, HANDLE hPrinter);

bool CanBeRead(const std::wstring& path);

// True when a folder on the way is missing, as opposed to just the last one or the right to look.
bool LeadsNowhere(const std::wstring& path);

bool IsProfileFolder(const std::wstring& path);

// Whether the display of this path reads as the user's documents folder itself.
bool ShowsAsDocumentsFolder(const std::wstring& path);

}  // namespace zt
