#pragma once

namespace Brelto::Tidewake::Tutorial
{

// The screen events a tutorial element is tied to.
enum class TutorialStep
{
    Null = 0,
    BeforeFirstSailing = 1,
    Maintenance = 2,
    Improvement = 3,
    BoatShop = 4,
    World = 5,
    Lose = 6,
    Win = 7,
    Mission = 8,
};

} // namespace Brelto::Tidewake::Tutorial
