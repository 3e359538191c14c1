#pragma once

#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Tutorial
{

// Stand-in until this manager is built: it keeps the operations its callers use.
class TutorialManager : public Patterns::SingletonComponent<TutorialManager>
{
public:
    void Initialization() {}
};

} // namespace Brelto::Tidewake::Tutorial
