#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <glm/glm.hpp>
#include <string>

namespace Engine::UI
{
class Image;
}

namespace Brelto::Tidewake::Tools
{
class LocalizationSpecificWord;
}

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// A weather icon of a forecast or of a time section, with the weather's name under it when the layout has
// a place for it.
class WeatherElement : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::Image> m_Image;
    Engine::Ref<Tools::LocalizationSpecificWord> m_Name;

    void Initialization(const std::string& sprite, const std::string& nameKey = std::string());

    // The name's place: a caption on one line, `width` wide, centred at `offset` from `parent`'s middle.
    static Tools::LocalizationSpecificWord& NameNode(LayoutKit& kit, Engine::GameObject& parent,
                                                     glm::vec2 anchor, glm::vec2 offset, float width);
};

} // namespace Brelto::Tidewake::Interfaces
