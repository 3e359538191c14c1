#pragma once

#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Tools
{

// Stand-in until this manager is built: it keeps the operations its callers use.
class LocalizationManager : public Patterns::SingletonComponent<LocalizationManager>
{
public:
    void Initialization() {}
};

} // namespace Brelto::Tidewake::Tools
