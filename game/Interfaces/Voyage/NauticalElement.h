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
class Image;
class Text;
} // namespace Engine::UI

namespace Brelto::Tidewake::Interfaces
{

// A wind icon: its picture turned to the wind and its disc coloured by the wind power.
class NauticalElement : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::Image> m_Image;
    Engine::Ref<Engine::UI::Image> m_Background;
    // The power as a figure under the icon, when the layout has one.
    Engine::Ref<Engine::UI::Text> m_Power;

    void Initialization(const std::string& sprite, int power, float angle)
    {
        ManageVisual(sprite, power, angle);
    }
    void ManageVisual(const std::string& sprite, int power, float angle);
};

} // namespace Brelto::Tidewake::Interfaces
