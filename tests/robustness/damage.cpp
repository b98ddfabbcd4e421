/*
 * Spoils byte strings in ways that parsers find hard. AnyDamage draws a kind of damage, which
 * pairs a function for binary records with one for text, and the caller applies the one that suits
 * its data. The functions change the value in place and take every random choice from the Dice
 * passed in. A new entry in a table or an extra draw therefore changes what an old seed produces.
 */
#include "tests/robustness/damage.h"

#include <algorithm>
#include <cctype>

namespace zt {
namespace {

constexpr size_t kLongestAddition = 70000;  // more than a WORD can count

// Clips at the end of the value: four bytes at place 8 of a ten-byte value write two. The place
// must not lie beyond the end.
void Overwrite(Bytes& value, size_t place, ByteView with) {
    std::copy_n(with.begin(), std::min(with.size(), value.size() - place), value.begin() + place);
}

void CutShort(Bytes& value, Dice& dice) {
    // Below(size) stays under the size, so a value that is not empty loses at least one byte.
    value.resize(dice.OneIn(8) ? 0 : dice.Below(value.size()));
}

void AppendBytes(Bytes& value, Dice& dice) {
    const bool letters = dice.OneIn(2);
    for (size_t count = dice.Amount(kLongestAddition); count > 0; --count) {
        value.push_back(letters ? 'W' : dice.Below(256));
    }
}

// Repeats what follows a tag, a quote or a line end: a character, or whole lines.
void Stretch(Bytes& text, Dice& dice) {
    constexpr std::string_view kStarts = ">\"\n";
    for (size_t count = dice.Amount(30); count > 0; --count) {
        const auto mark = std::ranges::find_first_of(text.begin() + dice.Below(text.size()), text.end(),
                                                     kStarts.begin(), kStarts.end());
        // Skips the round if no mark was found, or if the mark is the last byte and nothing
        // follows to repeat.
        if (text.end() - mark < 2) continue;
        // At least one byte long, or the loop that fills the addition would never end.
        const Bytes piece(mark + 1, mark + 1 + (dice.OneIn(2) ? 1 : dice.Amount(text.end() - mark - 1)));
        Bytes addition;
        // Whole pieces are added, so the size can be exceeded: pieces of 300 bytes for a size of
        // 1000 give 1200.
        for (const size_t size = dice.Amount(kLongestAddition); addition.size() < size;) {
            addition.insert(addition.end(), piece.begin(), piece.end());
        }
        text.insert(mark + 1, addition.begin(), addition.end());
    }
}

void Scramble(Bytes& value, Dice& dice) {
    // Below(0) is 0, which would index a byte that an empty value does not have.
    if (value.empty()) return;
    for (size_t count = dice.Amount(2 * value.size()); count > 0; --count) {
        const size_t place = dice.Below(value.size());
        value[place] = dice.Below(256);
    }
}

void PutExtremeFields(Bytes& value, Dice& dice) {
    constexpr DWORD kExtremes[] = {0,      0,       0xFF,       0x100,      0x7FFF,  0x8000,
                                   0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, MAXDWORD};
    for (size_t count = dice.Amount(value.size() / 2); count > 0; --count) {
        // A small number is as extreme for a field that picks from a table.
        const DWORD number = dice.OneIn(3) ? dice.Amount(40) : dice.AnyOf(kExtremes);
        // A WORD takes the low half of the number, so 0x10000 is stored as 0 and 0x7FFFFFFF as
        // 0xFFFF.
        const size_t width = dice.OneIn(2) ? sizeof(WORD) : sizeof(DWORD);
        // Fields start at even offsets: seven bytes allow 0, 2 and 4. In an empty value Overwrite
        // copies nothing.
        Overwrite(value, dice.Below(value.size() / 2) * 2, BytesOf(number).first(width));
    }
}

void PutExtremeNumerals(Bytes& text, Dice& dice) {
    // Drawn once for the whole text: 1 replaces every numeral outside a name, 30 about one in
    // thirty.
    const size_t rarity = dice.Amount(30);
    Bytes result;
    for (auto place = text.begin(); place != text.end();) {
        const auto digits = std::find_if(place, text.end(), isdigit);
        const auto end = std::find_if_not(digits, text.end(), isdigit);
        // Digits right after a letter, as in "Tray2", count as part of a name and stay, so that
        // tags and keys are still recognised.
        const bool inName = digits != text.begin() && isalpha(digits[-1]);
        const std::string numeral = !inName && dice.OneIn(rarity) ? AnyExtremeNumber(dice) : std::string(digits, end);
        result.insert(result.end(), place, digits);
        result.insert(result.end(), numeral.begin(), numeral.end());
        place = end;
    }
    text = result;
}

void FillTerminators(Bytes& value, Dice& dice) {
    const wchar_t filler = dice.AnyOf(std::wstring_view(L"W\\%9 \xD800"));
    // Starts at the front or at a random even place, before which the terminators survive. The
    // step of two bytes keeps to whole UTF-16 units.
    for (size_t place = dice.OneIn(2) ? 0 : dice.Below(value.size() / 2) * 2; place + 1 < value.size(); place += 2) {
        if (!value[place] && !value[place + 1]) Overwrite(value, place, BytesOf(filler));
    }
}

void DropTerminators(Bytes& text, Dice& dice) {
    const char terminator = dice.AnyOf(std::string_view("</>\")\n"));
    const size_t rarity = dice.Amount(100);
    // With a rarity of 1 every occurrence goes, with 100 about one in a hundred.
    std::erase_if(text, [&](BYTE character) { return character == terminator && dice.OneIn(rarity); });
}

}  // namespace

Damage AnyDamage(Dice& dice) {
    constexpr Damage kExtremeNumbers{"extreme numbers", PutExtremeFields, PutExtremeNumerals};
    constexpr Damage kDamages[] = {
        {"cut short", CutShort, CutShort},
        {"too long", AppendBytes, Stretch},
        {"random bytes", Scramble, Scramble},
        {"unterminated texts", FillTerminators, DropTerminators},
        // These get furthest into the pages.
        kExtremeNumbers,
        kExtremeNumbers,
        kExtremeNumbers,
    };
    return dice.AnyOf(kDamages);
}

std::string AnyExtremeNumber(Dice& dice) {
    // Mostly the edges of 8, 16 and 32 bits, signed and unsigned; the last one exceeds even 64
    // bits.
    constexpr const char* kNumbers[] = {
        "",          "-",          "0",          "0",           "-1",         "255",
        "256",       "32767",      "32768",      "-32768",      "65535",      "65536",
        "214748364", "2147483647", "2147483648", "-2147483648", "4294967295", "99999999999999999999"};
    return dice.OneIn(4) ? std::to_string(dice.Amount(40)) : dice.AnyOf(kNumbers);
}

}  // namespace zt
