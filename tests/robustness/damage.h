// Ways to spoil a stored value or a file, the same for the same seed on every machine.
#pragma once

#include <bit>
#include <iterator>
#include <random>
#include <string>

#include "platform/bytes.h"

namespace zt {

class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    // 0 for a limit of 0. The standard's distributions differ between libraries.
    size_t Below(size_t limit) { return limit ? engine_() % limit : 0; }
    // From 1 to the limit, each order of magnitude about as often as any other.
    size_t Amount(size_t limit) { return 1 + Below(limit >> Below(std::bit_width(limit))); }
    bool OneIn(size_t count) { return Below(count) == 0; }
    auto AnyOf(const auto& choices) { return choices[Below(std::size(choices))]; }

private:
    std::mt19937 engine_;
};

struct Damage {
    const char* name;
    void (*toRecord)(Bytes&, Dice&);
    void (*toText)(Bytes&, Dice&);
};

Damage AnyDamage(Dice& dice);

// As it might be typed or stand in a file.
std::string AnyExtremeNumber(Dice& dice);

}  // namespace zt
