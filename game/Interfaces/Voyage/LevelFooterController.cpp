/*
 * Keeps the voyage's bottom band in step with the gameplay by listening to events instead of
 * polling. Initialization blanks the band, starts the camera button and subscribes to the time
 * section, the speed and the three active-state events; Stop drops those subscriptions and stops
 * the button. Speed events end in ManageVisual, which rewrites the text only when the formatted
 * value differs. Time section events carry an index that picks matching entries from the weather
 * and nautical arrays.
 */
#include "game/Interfaces/Voyage/LevelFooterController.h"

#include "engine/Math/Mathf.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Gameplay/LevelElements.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelTime.h"
#include "game/Gameplay/NauticalManager.h"
#include "game/Gameplay/WeatherManager.h"
#include "game/Interfaces/Kit/SpriteNames.h"
#include "game/Interfaces/Voyage/ActiveElementIndicator.h"
#include "game/Interfaces/Voyage/ChangeCameraButtonVisual.h"
#include "game/Interfaces/Voyage/Compass.h"
#include "game/Interfaces/Voyage/NauticalElement.h"
#include "game/Interfaces/Voyage/WeatherElement.h"
#include "game/Tools/DistanceUnit.h"

#include <cstdio>
#include <string>

namespace Brelto::Tidewake::Interfaces
{

void LevelFooterController::Initialization()
{
    m_CurrentSpeedValue = 0.0f;
    // Cleared before the call below, so a band used again writes its zero speed even if zero was
    // the last text shown.
    m_ShownSpeed.clear();
    ManageVisual(0.0f);
    for (auto* indicator : {m_MainSailIndicator.Get(), m_FrontSailIndicator.Get(), m_EngineIndicator.Get()})
    {
        if (indicator != nullptr)
        {
            indicator->ManageVisual(false);
        }
    }
    if (auto* camera = m_ChangeCameraButtonVisual.Get())
    {
        camera->Initialization();
    }
    // Old handles go first, so a second Initialization without a Stop does not leave each handler
    // registered twice.
    m_Subscriptions.clear();
    m_Subscriptions.push_back(Gameplay::LevelTime::OnTimeSectionFinished.Subscribe(
        [this](int index) { LevelTime_OnTimeSectionFinished(index); }, this));
    m_Subscriptions.push_back(Gameplay::LevelGameplayData::OnSpeedValueChanged.Subscribe(
        [this](float speed) { ManageVisual(speed); }, this));
    // The inner handler captures the member Ref itself and not the pointer behind it, so the
    // indicator is looked up again at each event and a missing one is skipped.
    auto lamp = [this](auto& event, Engine::Ref<ActiveElementIndicator>& indicator)
    {
        m_Subscriptions.push_back(event.Subscribe(
            [&indicator](bool isActive)
            {
                if (auto* lit = indicator.Get())
                {
                    lit->ManageVisual(isActive);
                }
            },
            this));
    };
    lamp(Gameplay::LevelMainSailElements::OnActiveChanged, m_MainSailIndicator);
    lamp(Gameplay::LevelFrontSailElements::OnActiveChanged, m_FrontSailIndicator);
    lamp(Gameplay::LevelEngineElements::OnActiveChanged, m_EngineIndicator);
}

void LevelFooterController::Stop()
{
    m_Subscriptions.clear();
    if (auto* camera = m_ChangeCameraButtonVisual.Get())
    {
        camera->Stop();
    }
}

void LevelFooterController::ManageVisual(float speed)
{
    // Stored ahead of the early return, so CurrentSpeedValue stays exact even while the rounded or
    // formatted text is unchanged.
    m_CurrentSpeedValue = speed;
    std::string shown = Tools::DistanceUnit::Speed(speed);
    if (shown == m_ShownSpeed)
    {
        return;
    }
    m_ShownSpeed = std::move(shown);
    if (auto* text = m_LocalizationSpeed.Get())
    {
        text->m_Text = Engine::Localization::Instance().GetString("Level_Speed", {m_ShownSpeed});
    }
}

void LevelFooterController::LevelTime_OnTimeSectionFinished(int index)
{
    // The index is used unchecked in every array below. The signed test has to come before the
    // cast, since -1 as std::size_t would become a huge position.
    if (index < 0 || index >= Gameplay::NauticalManager::ARRAY_COUNT)
    {
        return;
    }
    const auto k = static_cast<std::size_t>(index);
    const auto* weather = Gameplay::WeatherManager::Instance();
    const auto* nautical = Gameplay::NauticalManager::Instance();
    // The two managers are tested separately, so a missing one leaves its half of the band as it
    // was while the other half still updates.
    if (weather != nullptr)
    {
        if (auto* icon = m_WeatherIcon.Get())
        {
            icon->m_Sprite = SpriteNames::Of(weather->CurrentWeatherBWSprites()[k]);
        }
        if (auto* element = m_WeatherElement.Get())
        {
            element->Initialization(weather->CurrentWeatherSprites()[k]);
        }
    }
    if (nautical != nullptr)
    {
        // Read once and passed to both the element and the compass, so the two show the same power
        // and angle.
        const int power = nautical->CurrentNauticalPowers()[k];
        const float angle = nautical->CurrentNauticalAngles()[k];
        if (auto* element = m_NauticalElement.Get())
        {
            element->Initialization(nautical->CurrentNauticalSprites()[k], power, angle);
        }
        if (auto* compass = m_Compass.Get())
        {
            compass->ManageVisual(power, angle);
        }
    }
}

} // namespace Brelto::Tidewake::Interfaces
