#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

#include <string>
#include <vector>

namespace Engine::UI
{
class Image;
class Text;
} // namespace Engine::UI

namespace Brelto::Tidewake::Interfaces
{

class ActiveElementIndicator;
class ChangeCameraButtonVisual;
class Compass;
class NauticalElement;
class WeatherElement;

// The voyage's bottom band: the boat's speed, the lamps of the main sail, the front sails and the engines,
// the weather and wind of the time section, the compass and the camera switch.
class LevelFooterController : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::Text> m_LocalizationSpeed;
    Engine::Ref<Engine::UI::Image> m_WeatherIcon;
    Engine::Ref<ActiveElementIndicator> m_MainSailIndicator;
    Engine::Ref<ActiveElementIndicator> m_FrontSailIndicator;
    Engine::Ref<ActiveElementIndicator> m_EngineIndicator;
    Engine::Ref<ChangeCameraButtonVisual> m_ChangeCameraButtonVisual;
    Engine::Ref<WeatherElement> m_WeatherElement;
    Engine::Ref<NauticalElement> m_NauticalElement;
    Engine::Ref<Compass> m_Compass;

    void Initialization();
    void Stop();
    void Finished() { m_CurrentSpeedValue = 0.0f; }

    void ManageVisual(float speed);
    void LevelTime_OnTimeSectionFinished(int index);

    float CurrentSpeedValue() const { return m_CurrentSpeedValue; }

private:
    float m_CurrentSpeedValue = 0.0f;
    // The speed last written, so a frame does not rebuild the same text.
    std::string m_ShownSpeed;
    std::vector<Engine::Subscription> m_Subscriptions;
};

} // namespace Brelto::Tidewake::Interfaces
