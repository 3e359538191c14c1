#include "game/Interfaces/Voyage/WeatherElement.h"

#include "engine/UI/Image.h"
#include "game/Interfaces/Kit/SpriteNames.h"

namespace Brelto::Tidewake::Interfaces
{

void WeatherElement::Initialization(const std::string& sprite)
{
    if (auto* image = m_Image.Get())
    {
        image->m_Sprite = SpriteNames::Of(sprite);
    }
}

} // namespace Brelto::Tidewake::Interfaces
