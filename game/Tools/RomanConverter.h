#pragma once

#include <string>

namespace Brelto::Tidewake::Tools
{

class RomanConverter
{
public:
    // Roman numeral of 1 to 3999; throws std::out_of_range otherwise.
    static std::string IntToRoman(int num);
};

} // namespace Brelto::Tidewake::Tools
