#pragma once

#include "game/Interfaces/Kit/LayoutKit.h"

namespace Brelto::Tidewake::Tools
{
class LocalizationDynamic;
class LocalizationSpecificWord;
} // namespace Brelto::Tidewake::Tools

namespace Brelto::Tidewake::Interfaces
{

// Texts whose key or value the screen sets at run time, laid out like the kit's text nodes: a keyed word
// (a mission's title, a country name) and a sentence with one value (a countdown, a level).
class LocalizedNodes
{
public:
    static Tools::LocalizationSpecificWord&
    Word(LayoutKit& kit, Engine::GameObject& parent, const std::string& name, Style::TextLook look,
         Engine::Color color, glm::vec2 anchor, glm::vec2 offset, glm::vec2 box,
         Engine::UI::TextAlignment alignment = Engine::UI::TextAlignment::Center);
    static Tools::LocalizationDynamic&
    Dynamic(LayoutKit& kit, Engine::GameObject& parent, const std::string& name, const std::string& key,
            Style::TextLook look, Engine::Color color, glm::vec2 anchor, glm::vec2 offset, glm::vec2 box,
            Engine::UI::TextAlignment alignment = Engine::UI::TextAlignment::Center);
};

} // namespace Brelto::Tidewake::Interfaces
