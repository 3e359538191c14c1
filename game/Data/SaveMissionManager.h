#pragma once

#include "engine/Core/Component.h"

namespace Brelto::Tidewake::Data
{

// Stand-in until its records are built: loads nothing yet.
class SaveMissionManager : public Engine::Component
{
public:
    void InitializePreferences() {}
    void Initialization() { InitializePreferences(); }
};

} // namespace Brelto::Tidewake::Data
