#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <vector>

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

// The marks of how hard an element is working: the first `index + 1` of its ordered marks show.
class WearEffect : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_Root;
    std::vector<Engine::Ref<Engine::GameObject>> m_WearEffects;

    void ManageVisual(bool active);
    void ManageEffect(int wearIndex);
};

} // namespace Brelto::Tidewake::Interfaces
