#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <string>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

// One requirement of a locked journey: what it asks, what the player has, and a met or unmet mark.
class RequirementElement : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_CheckOn;
    Engine::Ref<Engine::GameObject> m_CheckOff;
    Engine::Ref<Engine::UI::Text> m_Requirement;
    Engine::Ref<Engine::UI::Text> m_Current;

    void Initialization(bool isOff, const std::string& requirement, const std::string& current);
    bool IsOff() const { return m_IsOff; }

private:
    bool m_IsOff = false;
};

} // namespace Brelto::Tidewake::Interfaces
