#pragma once

#include <string>

namespace Brelto::Tidewake::Interfaces
{

// Content names emoji by the characters themselves ("☀️"); the sprite library knows them as
// "emoji-<code points>". Other names ("mdi-...", "flag-XX", "emoji-...") pass unchanged.
class SpriteNames
{
public:
    static std::string Of(const std::string& name);
};

} // namespace Brelto::Tidewake::Interfaces
