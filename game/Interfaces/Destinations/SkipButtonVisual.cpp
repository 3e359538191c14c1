/*
 * Shows the skip button as on or off and writes the price and balance it is given; whether the
 * skip is affordable is decided by the caller.
 */
#include "game/Interfaces/Destinations/SkipButtonVisual.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Text.h"

#include <string>

namespace Brelto::Tidewake::Interfaces
{

void SkipButtonVisual::ManageVisual(bool isOn, int jetonPrice, int currentJeton, int jetonMax)
{
    if (auto* on = m_VisualOn.Get())
    {
        on->SetActive(isOn);
    }
    if (auto* off = m_VisualOff.Get())
    {
        off->SetActive(!isOn);
    }
    for (auto& ref : m_JetonPriceTexts)
    {
        if (auto* text = ref.Get())
        {
            text->m_Text = std::to_string(jetonPrice) + SPRITE_ASSET_WEATHER_TOKEN;
        }
    }
    if (auto* text = m_Jetons.Get())
    {
        // A balance of 3 with a maximum of 10 gives "3 / 10" and then the token sprite.
        text->m_Text =
            std::to_string(currentJeton) + " / " + std::to_string(jetonMax) + SPRITE_ASSET_WEATHER_TOKEN;
    }
}

} // namespace Brelto::Tidewake::Interfaces
