#pragma once

#include "game/Patterns/SingletonComponent.h"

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

// Stand-in until this manager is built: it keeps the operations its callers use.
class TutorialManager : public Patterns::SingletonComponent<TutorialManager>
{
public:
    void Initialization() {}
    void PlayTutorial(TutorialStep /*step*/) {}
};

} // namespace Brelto::Tidewake::Tutorial
