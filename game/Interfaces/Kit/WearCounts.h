#pragma once

#include <string>

namespace Brelto::Tidewake::Interfaces
{

// The counts of worn and broken parts in words, each after its mark: "(x) 3 worn", "(x) 1 broken".
class WearCounts
{
public:
    static constexpr const char* SPRITE_DESTROY = "<sprite name=\"CrossDestroy\">";
    static constexpr const char* SPRITE_WEAR = "<sprite name=\"CrossWear\">";

    static std::string Worn(int count);
    static std::string Broken(int count);
};

} // namespace Brelto::Tidewake::Interfaces
