/*
 * Assembles a name input from a panel, an input field component and two child texts, one for the
 * typed name and one for the placeholder, then links both texts to the field.
 */
#include "game/Interfaces/Kit/NameField.h"

#include "engine/UI/InputField.h"
#include "engine/UI/Text.h"
#include "game/Interfaces/Kit/LayoutKit.h"

namespace Brelto::Tidewake::Interfaces
{

Engine::UI::InputField& NameField::Build(LayoutKit& kit, Engine::GameObject& parent, glm::vec2 anchor,
                                         glm::vec2 offset, const std::string& placeholderKey,
                                         const Look& look)
{
    using Engine::UI::TextAlignment;
    Engine::GameObject& node = kit.PlacedNode(parent, "Name", anchor, offset, look.m_Size);
    auto& face = LayoutKit::Panel(node, Style::FIELD, look.m_Radius);
    face.m_OutlineWidth = 4.0f;
    face.m_OutlineColor = Style::TRACK;
    auto& field = node.AddComponent<Engine::UI::InputField>();
    // Both offset and box are measured from the field's centre: the default 792 x 112 box in an
    // 840 x 128 field leaves 24 at each side and 8 above and below.
    auto& text = LayoutKit::TextOf(kit.TextNode(node, "Text", "", look.m_Text, Style::INK, {0.5f, 0.5f},
                                                look.m_TextOffset, look.m_TextBox, TextAlignment::Left));
    // With markup off, a typed "<b>" stays visible as those three characters.
    text.m_RichText = false;
    text.m_Wrap = false;
    if (look.m_SmallestTextSize > 0.0f)
    {
        text.m_AutoSize = true;
        text.m_FontSizeMin = look.m_SmallestTextSize;
        // The look's own size is the ceiling, so a short name is not enlarged to fill the box.
        text.m_FontSizeMax = look.m_Text.m_Size;
    }
    field.m_TextComponent = text.SelfRef<Engine::UI::Text>();
    field.m_CharacterLimit = look.m_CharacterLimit;
    Engine::GameObject& placeholder =
        kit.TextNode(node, "Placeholder", placeholderKey, look.m_Placeholder, Style::INK_SOFT, {0.5f, 0.5f},
                     look.m_TextOffset, look.m_TextBox, TextAlignment::Left);
    field.m_Placeholder = LayoutKit::TextOf(placeholder).SelfRef<Engine::UI::Graphic>();
    return field;
}

} // namespace Brelto::Tidewake::Interfaces
