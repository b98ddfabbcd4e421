// The names of the texts, taken from the text table.
#pragma once

namespace zt {

// Texts in four languages, by their German ids.
enum class Text : unsigned {
#define TRANSLATED(name, id, german, english, spanish, french) name = (id),
#define FIXED(name, id, text)
#include "resources/texts/all.inc"
#undef TRANSLATED
#undef FIXED
};

// Texts that read the same in every language: names, and codes that the printer interprets.
enum class FixedText : unsigned {
#define TRANSLATED(name, id, german, english, spanish, french)
#define FIXED(name, id, text) name = (id),
#include "resources/texts/all.inc"
#undef TRANSLATED
#undef FIXED
};

}  // namespace zt
