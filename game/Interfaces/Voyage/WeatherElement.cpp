/*
 * Puts a weather's sprite and name into the nodes a layout has assigned, and builds the caption
 * for that name. NameNode only creates and returns the word; the caller has to store it in the
 * element's name reference before Initialization can fill it.
 */
#include "game/Interfaces/Voyage/WeatherElement.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Interfaces/Kit/LocalizedNodes.h"
#include "game/Interfaces/Kit/SpriteNames.h"
#include "game/Tools/LocalizationSpecificWord.h"

namespace Brelto::Tidewake::Interfaces
{

void WeatherElement::Initialization(const std::string& sprite, const std::string& nameKey)
{
    if (auto* image = m_Image.Get())
    {
        image->m_Sprite = SpriteNames::Of(sprite);
    }
    // Elements without a caption skip this; otherwise the key is passed on even when empty.
    if (auto* name = m_Name.Get())
    {
        name->Initialization(nameKey);
    }
}

Tools::LocalizationSpecificWord& WeatherElement::NameNode(LayoutKit& kit, Engine::GameObject& parent,
                                                          glm::vec2 anchor, glm::vec2 offset, float width)
{
    auto& word = LocalizedNodes::Word(kit, parent, "WeatherName", Style::CAPTION.Sized(26.0f),
                                      Style::INK_SOFT, anchor, offset, {width, 36.0f});
    if (auto* text = word.GetGameObject().GetComponent<Engine::UI::Text>())
    {
        // Long names shrink from 26 to no less than 18 instead of wrapping.
        text->m_Wrap = false;
        text->m_AutoSize = true;
        text->m_FontSizeMin = 18.0f;
        text->m_FontSizeMax = 26.0f;
    }
    return word;
}

} // namespace Brelto::Tidewake::Interfaces
