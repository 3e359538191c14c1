#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Gameplay
{

// One end of the voyage on the scene's forward axis: the harbour model rides on its root while the voyage
// progress moves it from its initial to its target position.
class LevelHarbor : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_Root;
    float m_InitialPositionZ = 0.0f;
    float m_TargetPositionZ = 0.0f;
    float m_InitialRatio = 0.0f;
    float m_DistanceRatio = 1.0f;

    Engine::GameObject* Root() const { return m_Root.Get(); }
    // Places the harbour at clamp01(value) of the way from its initial to its target position.
    void Move(float value);
    // The value of the move for a voyage progress.
    float MoveValue(float progress) const;
    virtual void Stop() {}
};

} // namespace Brelto::Tidewake::Gameplay
