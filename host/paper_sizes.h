// The little that the stand-in reads of a GPD: its paper sizes and the files it includes.
#pragma once

#include <string>
#include <vector>

#include "platform/win32.h"

namespace host {

struct PaperSize {
    std::wstring name;
    SIZE size{};  // thousandths of a millimetre; 0 x 0 for a standard size, which the spooler knows itself
};

// The named options of the PaperSize feature in their order, without the custom size.
std::vector<PaperSize> ReadPaperSizes(const std::wstring& gpdPath);

std::vector<std::wstring> IncludedFiles(const std::wstring& gpdPath);

}  // namespace host
