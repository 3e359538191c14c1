#pragma once

#include "engine/Core/Ref.h"
#include "game/Interfaces/Voyage/MainAction.h"

#include <glm/vec2.hpp>

namespace Brelto::Tidewake::Interfaces
{

class MainSailElement;

// The main sail panel: the dial that turns the sail and the slider that sets it.
class MainSailAction : public MainAction
{
public:
    Engine::Ref<MainSailElement> m_MainSailElement;

    void Initialization() override;
    void Stop() override;
    void Finish() override;
    void SaveConditions() override;
    void LevelTime_OnTimeSectionFinished(int index) override;
    void ManualUpdate() override;
    void ResetAction() override;

    // A press or a drag on the dial, as its offset from the centre (canvas units, y up).
    void UpdateAngle(glm::vec2 fromCentre);

private:
    Engine::Subscription m_SliderSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
