// A reference to a numeric setting, whatever its width or shape, so that tables can name settings in their rows.
#pragma once

#include <concepts>
#include <functional>

#include "platform/win32.h"

namespace zt {

template <std::integral Word>
constexpr void SetFlag(Word& word, DWORD bits, bool on) {
    word = on ? word | bits : word & ~bits;
}

class Field {
public:
    // A whole field: unsigned ones of 16 bits read as 0..65535, and a value too wide keeps its low bits.
    template <std::integral Number>
    Field(Number& number)
        : get_([&number] { return static_cast<LONG>(number); }),
          set_([&number](LONG value) { number = static_cast<Number>(value); }) {}

    Field(std::function<LONG()> get, std::function<void(LONG)> set) : get_(std::move(get)), set_(std::move(set)) {}

    LONG Get() const { return get_(); }
    void Set(LONG value) const { set_(value); }

private:
    std::function<LONG()> get_;
    std::function<void(LONG)> set_;
};

// One bit of a word, as 0 or 1.
inline Field Flag(DWORD& word, DWORD bit) {
    return {[&word, bit] { return (word & bit) != 0; }, [&word, bit](LONG value) { SetFlag(word, bit, value != 0); }};
}

}  // namespace zt
