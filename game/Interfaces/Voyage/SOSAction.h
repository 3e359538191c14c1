#pragma once

#include "engine/Core/Ref.h"
#include "game/Interfaces/Voyage/MainAction.h"

namespace Brelto::Tidewake::Tools
{
class LocalizationDynamic;
}

namespace Brelto::Tidewake::Interfaces
{

// The distress panel: what the rescue costs, and the button that asks for it.
class SOSAction : public MainAction
{
public:
    // The rescue price, as the voyage's settlement will charge it.
    Engine::Ref<Tools::LocalizationDynamic> m_Price;

    void Initialization() override;
};

} // namespace Brelto::Tidewake::Interfaces
