// What the printer's stored settings impose on the public part of a job's devmode.
#pragma once

#include "records/devmode.h"

namespace zt {

// Sets the paper by the stored size management. `label` is the size in the merged private part, and may receive its
// form's id. `in` is what the application asked for, or NULL.
void MergePaper(HANDLE hPrinter, const DevmodeFtkn& stored, SHORT_DEVMODE& label, const DEVMODEW* in, DEVMODEW& out);

void MergeColour(const DevmodeFtkn& stored, DEVMODEW& out);

}  // namespace zt
