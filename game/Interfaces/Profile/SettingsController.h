#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Engine::UI
{
class Slider;
}

namespace Brelto::Tidewake::Data
{
class SavePlayerManager;
}

namespace Brelto::Tidewake::Interfaces
{

class VibrationButton;

// The volumes and the vibration switch of the profile. A slider is continuous but clicks once per tenth
// crossed; every change is saved at once.
class SettingsController : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::Slider> m_MasterVolumeSlider;
    Engine::Ref<Engine::UI::Slider> m_MusicVolumeSlider;
    Engine::Ref<VibrationButton> m_VibrationButton;

    void Initialization();
    void Stop();
    void ManageMasterVolume(float value, bool withSave);
    void ManageMusicVolume(float value, bool withSave);
    void ManageVibration(bool isActive, bool withSave);

private:
    // Clicks when the volume's tenth differs from the one last reported.
    void Click(int& lastStep, float value);
    // Without saving, only shows the value; with saving, clicks per tenth crossed and saves through `save`.
    void ManageVolume(Engine::UI::Slider* slider, int& lastStep, float value, bool withSave,
                      void (Data::SavePlayerManager::*save)(float));

    int m_MasterVolumeValue = 0;
    int m_MusicVolumeValue = 0;
    Engine::Subscription m_MasterSubscription;
    Engine::Subscription m_MusicSubscription;
    Engine::Subscription m_VibrationSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
