#include "support/allocation.h"

#include <cstdlib>

// The C++ library is linked statically, so these serve this module alone. The array forms forward to them.

void* operator new(size_t size) {
    void* block = malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    ++zt::iNewZaehler;
    return block;
}

void operator delete(void* block) noexcept {
    if (block) --zt::iNewZaehler;
    free(block);
}

void operator delete(void* block, size_t) noexcept {
    operator delete(block);
}
