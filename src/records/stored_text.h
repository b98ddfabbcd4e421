// Fields of fixed size inside a stored record: texts, and bytes that only keep their place.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace zt {

template <size_t Size>
using Reserved = std::array<unsigned char, Size>;

// `Size` counts the terminating NUL. Reading never relies on that NUL being there.
template <size_t Size, class Char = wchar_t>
struct StoredText {
    std::array<Char, Size> characters;

    std::basic_string<Char> Get() const {
        return {characters.begin(), std::find(characters.begin(), characters.end() - 1, Char{})};
    }

    // Keeps at most `longest` characters and clears the rest of the field.
    constexpr void Set(std::basic_string_view<Char> text, size_t longest = Size - 1) {
        characters = {};
        text.copy(characters.data(), std::min(longest, Size - 1));
    }

    bool Empty() const { return characters.front() == Char{}; }
    void Terminate() { characters.back() = Char{}; }
};

}  // namespace zt
