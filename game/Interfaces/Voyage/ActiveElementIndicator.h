#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

// A lamp of the voyage footer: lit while the main sail, a front sail or an engine is working.
class ActiveElementIndicator : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_ActiveVisual;
    Engine::Ref<Engine::GameObject> m_NoActiveVisual;

    void ManageVisual(bool isActive);
    bool IsLit() const { return m_IsLit; }

private:
    bool m_IsLit = false;
};

} // namespace Brelto::Tidewake::Interfaces
