// Another screen resolution for this process alone. Wine's own setting would hold for every program in the prefix.
#pragma once

#include "host/import_redirection.h"

namespace host {

// While the result lives, dialogs are laid out at this resolution and the plug-in is told the same.
[[nodiscard]] Redirection UseScreenDpi(int dpi);

}  // namespace host
