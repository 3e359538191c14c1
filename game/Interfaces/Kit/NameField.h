#pragma once

#include "engine/Core/GameObject.h"
#include "game/Interfaces/Kit/Style.h"

#include <glm/glm.hpp>
#include <string>

namespace Engine::UI
{
class InputField;
}

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// The field where the player types a name (their own, a boat's): a rounded face with its outline, the
// typed text on one line and shown as typed, never read as markup, and a placeholder while it is empty.
class NameField
{
public:
    struct Look
    {
        glm::vec2 m_Size{840.0f, 128.0f};
        float m_Radius = 32.0f;
        Style::TextLook m_Text = Style::BODY_BOLD;
        Style::TextLook m_Placeholder = Style::BODY;
        // Where the text sits in the field, from its centre, and the box it is kept in.
        glm::vec2 m_TextOffset{0.0f, 0.0f};
        glm::vec2 m_TextBox{792.0f, 112.0f};
        // A name too wide for the box shrinks down to this size; 0 keeps the text's size.
        float m_SmallestTextSize = 0.0f;
        int m_CharacterLimit = 20;
    };

    static Engine::UI::InputField& Build(LayoutKit& kit, Engine::GameObject& parent, glm::vec2 anchor,
                                         glm::vec2 offset, const std::string& placeholderKey,
                                         const Look& look);
};

} // namespace Brelto::Tidewake::Interfaces
