#pragma once

namespace Brelto::Tidewake::Game
{

// Who the game is to the platform: the name of its window and of the folder its saved game lives in.
struct GameIdentity
{
    static constexpr const char* ORGANISATION = "Brelto";
    static constexpr const char* NAME = "Tidewake";
};

} // namespace Brelto::Tidewake::Game
