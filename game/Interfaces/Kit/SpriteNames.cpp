#include "game/Interfaces/Kit/SpriteNames.h"

#include "engine/UI/Utf8.h"

#include <cstdio>

namespace Brelto::Tidewake::Interfaces
{

std::string SpriteNames::Of(const std::string& name)
{
    if (name.empty() || static_cast<unsigned char>(name.front()) < 0x80)
    {
        return name;
    }
    std::string sprite = "emoji";
    for (const char32_t codePoint : Engine::UI::Utf8::Decode(name))
    {
        // The emoji presentation selector only asks for the colour form, which every emoji sprite is.
        if (codePoint == U'\uFE0F')
        {
            continue;
        }
        char hex[16];
        std::snprintf(hex, sizeof(hex), "-%x", static_cast<unsigned>(codePoint));
        sprite += hex;
    }
    return sprite;
}

} // namespace Brelto::Tidewake::Interfaces
