/*
 * Turns an integer into a Roman numeral by taking away the largest value that still fits, over and
 * over, and appending its letters.
 */
#include "game/Tools/RomanConverter.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace Brelto::Tidewake::Tools
{

namespace
{
// Must stay in descending order, since IntToRoman walks it once. The subtractive pairs have
// entries of their own, so 4 meets "IV" before "I" and does not become "IIII".
const std::array<std::pair<int, const char*>, 13> ROMAN_MAP{{{1000, "M"},
                                                             {900, "CM"},
                                                             {500, "D"},
                                                             {400, "CD"},
                                                             {100, "C"},
                                                             {90, "XC"},
                                                             {50, "L"},
                                                             {40, "XL"},
                                                             {10, "X"},
                                                             {9, "IX"},
                                                             {5, "V"},
                                                             {4, "IV"},
                                                             {1, "I"}}};
}

std::string RomanConverter::IntToRoman(int num)
{
    if (num <= 0 || num >= 4000)
    {
        throw std::out_of_range("insert value betwheen 1 and 3999");
    }
    std::string roman;
    // 1994 gives M (994 left), CM (94), XC (4) and IV (0), so "MCMXCIV". The entry for 1
    // guarantees that the remainder reaches zero.
    for (const auto& [value, letters] : ROMAN_MAP)
    {
        while (num >= value)
        {
            roman += letters;
            num -= value;
        }
    }
    return roman;
}

} // namespace Brelto::Tidewake::Tools
