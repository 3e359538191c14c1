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

// The selected boat's name (renamed in place for boats of the shop), where it lies and the distance it
// has sailed; hidden on the buy slot.
class DetailBoat : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::Text> m_BoatName;
    Engine::Ref<Engine::GameObject> m_BoatNameRoot;
    Engine::Ref<Engine::GameObject> m_ChangeBoatNameRoot;
    Engine::Ref<Engine::UI::Text> m_Location;
    Engine::Ref<Engine::GameObject> m_LocationRoot;
    Engine::Ref<Engine::UI::Text> m_Distance;
    Engine::Ref<Engine::GameObject> m_DistanceRoot;

    void Initialize(float miles, const std::string& location, const std::string& name, bool isSpecialBoat);
    void Hide();
    void ChangeBoatName(const std::string& name);

    const std::string& BoatNameText() const { return m_BoatNameText; }
    const std::string& LocationText() const { return m_LocationText; }

private:
    std::string m_LocationText;
    std::string m_BoatNameText;
};

} // namespace Brelto::Tidewake::Interfaces
