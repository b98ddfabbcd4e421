// The prefix and suffix file: commands of the user's own, which the print side sends at fixed points of a job.
#pragma once

#include <string>

#include "pagekit/page.h"

namespace zt {

// Writes the empty sections with a short instruction. An existing file stays as it is.
void CreatePrefixTemplate(const std::wstring& path);

// The path may come from an imported file, and the shell would run a program as readily as it opens a text.
bool IsSafeToEdit(const std::wstring& path);

// Opens the file in the user's editor, or else tells the user why not.
bool EditPrefixFile(const Page& page, const std::wstring& path);

}  // namespace zt
