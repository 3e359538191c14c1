#pragma once

#include "engine/Core/Ref.h"
#include "game/Interfaces/Voyage/Outcome/Condition.h"

namespace Brelto::Tidewake::Interfaces
{

// The result of a voyage that ended with a rescue: the rescue is charged on top of the fuel.
class Lose : public Condition
{
public:
    Engine::Ref<Engine::UI::Text> m_SOSPrice;

    void SetValue(float travelledDistance, float fuelUsed) override;
    int SOSPriceValue() const { return m_SOSPriceValue; }

protected:
    void ComputeTotalCoinsValue() override;
    void ManageTexts() override;

private:
    int m_SOSPriceValue = 0;
};

} // namespace Brelto::Tidewake::Interfaces
