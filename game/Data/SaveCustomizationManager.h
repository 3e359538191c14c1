#pragma once

#include "engine/Core/Component.h"

namespace Brelto::Tidewake::Data
{

// Stand-in until its records are built: loads nothing yet.
class SaveCustomizationManager : public Engine::Component
{
public:
    void InitializeAllPreferences() {}
    void Initialization() { InitializeAllPreferences(); }
};

} // namespace Brelto::Tidewake::Data
