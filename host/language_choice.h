// The language of the pages, chosen as a user would have stored it.
#pragma once

#include "host/sample_printer.h"
#include "support/language.h"

namespace host {

// `dwSprache` is one of zt::kLanguageGerman and its like. Holds from the next sheet on; throws when it cannot be
// stored.
void ChooseLanguage(const SamplePrinter& printer, DWORD dwSprache);

}  // namespace host
