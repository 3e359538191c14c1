#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <glm/glm.hpp>
#include <string>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Image;
}

namespace Engine
{
class Scene;
}
namespace Brelto::Tidewake::Interfaces
{
class BaseInterfaceButton;
}

namespace Brelto::Tidewake::Tutorial
{

// The tutorial's pointer: it follows its target every frame, with its offset, turned by its rotation, and
// nudges towards it to catch the eye.
class IndicatorController : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_Root;
    Engine::Ref<Engine::UI::Image> m_IndicatorImage;
    float m_BaseSize = 160.0f;
    // Set by the tutorial while something (a popup, another control) lies over the target: the pointer
    // hides rather than point at what a press would not reach.
    bool m_TargetCovered = false;

    // Points at the index-th visible button of class `button`; a button that is not there yet (a list still
    // filling) is looked for every frame, and the pointer stays hidden until it shows.
    void Show(const std::string& sprite, const std::string& button, int buttonIndex, glm::vec2 positionOffset,
              float rotation, glm::vec2 size);
    void Hide();
    bool IsShown() const { return m_IsShown; }
    Engine::GameObject* Target() const { return m_Target.Get(); }

    // The index-th visible button of that class in the scene, those that lead nowhere left out, if any.
    static Interfaces::BaseInterfaceButton* FindButton(Engine::Scene& scene, const std::string& className,
                                                       int index);

    void Update() override;

private:
    bool m_IsShown = false;
    Engine::Ref<Engine::GameObject> m_Target;
    std::string m_Button;
    int m_ButtonIndex = 0;
    glm::vec2 m_PositionOffset{0.0f};
    float m_Rotation = 0.0f;
    float m_Time = 0.0f;
};

} // namespace Brelto::Tidewake::Tutorial
