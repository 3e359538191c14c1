/*
 * Ties the two volume sliders and the vibration button to the saved player. Initialization shows
 * the saved values first and then subscribes to the controls; after that, changes come back
 * through the same Manage methods with withSave set and are written to the save. Stop ends the
 * subscriptions.
 */
#include "game/Interfaces/Profile/SettingsController.h"

#include "engine/Math/Mathf.h"
#include "engine/UI/Slider.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Interfaces/Profile/VibrationButton.h"
#include "game/Tools/AudioManager.h"
#include "game/Tools/VibrationManager.h"

namespace Brelto::Tidewake::Interfaces
{

void SettingsController::Initialization()
{
    if (const auto* player = Data::SavedPlayer())
    {
        // Passing false shows the values without a click or a write to the save.
        ManageMasterVolume(player->PlayerMasterVolumeValue(), false);
        ManageMusicVolume(player->PlayerMusicVolumeValue(), false);
        ManageVibration(player->PlayerVibrationEnabled(), false);
    }
    if (auto* slider = m_MasterVolumeSlider.Get())
    {
        m_MasterSubscription =
            slider->OnValueChanged.Subscribe([this](float value) { ManageMasterVolume(value, true); }, this);
    }
    if (auto* slider = m_MusicVolumeSlider.Get())
    {
        m_MusicSubscription =
            slider->OnValueChanged.Subscribe([this](float value) { ManageMusicVolume(value, true); }, this);
    }
    m_VibrationSubscription = VibrationButton::OnButtonClicked.Subscribe(
        [this](bool isActive) { ManageVibration(isActive, true); }, this);
}

void SettingsController::Stop()
{
    m_MasterSubscription.Reset();
    m_MusicSubscription.Reset();
    m_VibrationSubscription.Reset();
}

void SettingsController::Click(int& lastStep, float value)
{
    // Splits the slider into tenths: going from 0.31 to 0.34 stays on step 3 and is silent, while
    // 0.36 rounds to 4 and clicks once.
    const int step = Engine::Mathf::RoundToIntHalfEven(value * 10.0f);
    if (step != lastStep)
    {
        if (auto* audio = Tools::AudioManager::Instance())
        {
            audio->PlayAudio(Data::AudioID::Drop);
        }
        Tools::VibrationManager::MediumImpact();
    }
    lastStep = step;
}

void SettingsController::ManageVolume(Engine::UI::Slider* slider, int& lastStep, float value, bool withSave,
                                      void (Data::SavePlayerManager::*save)(float))
{
    if (!withSave)
    {
        // Records the starting tenth, so that the first drag clicks only when it leaves it.
        lastStep = Engine::Mathf::RoundToIntHalfEven(value * 10.0f);
        if (slider != nullptr)
        {
            slider->SetValueWithoutNotify(value);
        }
        return;
    }
    Click(lastStep, value);
    // Saves every change, including those too small to click; the member pointer picks which
    // volume is set.
    if (auto* player = Data::SavedPlayer())
    {
        (player->*save)(value);
    }
}

void SettingsController::ManageMasterVolume(float value, bool withSave)
{
    // Despite its name, m_MasterVolumeValue holds the last tenth and not the volume; the music
    // field does likewise.
    ManageVolume(m_MasterVolumeSlider.Get(), m_MasterVolumeValue, value, withSave,
                 &Data::SavePlayerManager::SetMasterVolumeValue);
}

void SettingsController::ManageMusicVolume(float value, bool withSave)
{
    ManageVolume(m_MusicVolumeSlider.Get(), m_MusicVolumeValue, value, withSave,
                 &Data::SavePlayerManager::SetMusicVolumeValue);
}

void SettingsController::ManageVibration(bool isActive, bool withSave)
{
    if (auto* button = m_VibrationButton.Get())
    {
        button->ManageVisual(isActive);
    }
    if (withSave)
    {
        if (auto* player = Data::SavedPlayer())
        {
            player->SetVibration(isActive);
        }
    }
    // Runs without withSave too, so the saved choice takes effect when the settings are first
    // shown.
    if (auto* vibration = Tools::VibrationManager::Instance())
    {
        vibration->SetVibrationEnabled(isActive);
    }
}

} // namespace Brelto::Tidewake::Interfaces
