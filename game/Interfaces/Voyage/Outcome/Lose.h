#pragma once

#include "engine/Core/Ref.h"
#include "game/Interfaces/Voyage/Outcome/Condition.h"

namespace Brelto::Tidewake::Interfaces
{

// The result of a voyage that ended with a rescue: no miles are paid, and the rescue is charged on top of
// the fuel.
class Lose : public Condition
{
public:
    Engine::Ref<Engine::UI::Text> m_SOSPrice;

    int SOSPriceValue() const { return m_Statement.m_RescuePrice; }

protected:
    void ManageTexts() override;
};

} // namespace Brelto::Tidewake::Interfaces
