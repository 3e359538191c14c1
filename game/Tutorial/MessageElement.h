#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Rect.h"

#include <optional>
#include <string>

namespace Engine
{
class GameObject;
}
namespace Brelto::Tidewake::Tools
{
class LocalizationSpecificWord;
}

namespace Brelto::Tidewake::Tutorial
{

class NextMessageButton;

// One message box of the tutorial: the guide on one side, the text, and the "next" arrow. It grows in
// when it shows.
class MessageElement : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_Root;
    Engine::Ref<Engine::GameObject> m_CharacterLeft;
    Engine::Ref<Engine::GameObject> m_CharacterRight;
    Engine::Ref<NextMessageButton> m_NextMessageButton;
    Engine::Ref<Tools::LocalizationSpecificWord> m_LocalizationMessage;
    float m_ShowDuration = 0.25f;

    void Show(const std::string& key, bool characterIsOnTheRight, bool showArrow, bool withAnimation);
    void Hide();
    bool IsShown() const { return m_IsShown; }
    // Moves the box up or down, the least way that keeps it on screen, so that it leaves `area` (canvas
    // units) free; with no area, or no such place, it goes back to where it was laid out.
    void KeepClearOf(const std::optional<Engine::UI::Rect>& area);
    bool IsMessageArrowActive() const { return m_IsMessageArrowActive; }

    void Update() override;

private:
    bool m_IsShown = false;
    bool m_IsMessageArrowActive = false;
    float m_ShowTime = 0.0f;
    std::optional<glm::vec2> m_Home;
};

} // namespace Brelto::Tidewake::Tutorial
