#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <vector>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

// The look of the weather-skip button: on or off, the price of the days chosen and the token balance.
class SkipButtonVisual : public Engine::Component
{
public:
    static constexpr const char* SPRITE_ASSET_WEATHER_TOKEN = " <sprite name=\"SkipCoin\">";

    Engine::Ref<Engine::GameObject> m_VisualOn;
    Engine::Ref<Engine::GameObject> m_VisualOff;
    std::vector<Engine::Ref<Engine::UI::Text>> m_JetonPriceTexts;
    Engine::Ref<Engine::UI::Text> m_Jetons;

    void ManageVisual(bool isOn, int jetonPrice, int currentJeton, int jetonMax);
};

} // namespace Brelto::Tidewake::Interfaces
