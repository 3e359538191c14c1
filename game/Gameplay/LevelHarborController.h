#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <functional>

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Gameplay
{

class LevelHarbor;

// Moves the departure harbour away and the arrival harbour in with the voyage's progress. There is one
// harbour model: it rides the departure harbour until half of the voyage, then the arrival harbour, built
// again for the arrival's country so that every harbour looks its own.
class LevelHarborController : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_HarborNode;
    Engine::Ref<LevelHarbor> m_StartLevelHarbor;
    Engine::Ref<LevelHarbor> m_EndLevelHarbor;
    // Builds the harbour model of a country into the node (the departure's at the start, the arrival's at
    // the switch); none leaves the model as it is.
    std::function<void(Engine::GameObject& node, int countryID)> m_BuildHarbor;

    void Initialization();
    void ManualUpdate(float distanceTraveledRatio);
    void Stop();

    bool CanChangeHarbor() const { return m_CanChangeHarbor; }
    bool IsStartHarbor() const { return m_IsStartHarbor; }

private:
    void AttachTo(LevelHarbor* harbor);

    bool m_CanChangeHarbor = true;
    bool m_IsStartHarbor = true;
};

} // namespace Brelto::Tidewake::Gameplay
