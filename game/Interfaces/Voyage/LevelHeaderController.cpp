/*
 * Turns the miles left into a bar scale and a text. Distance events and StartVoyage both go
 * through ManageVisual, which stores the miles first because Progress reads them back, then skips
 * the text when its formatted form is unchanged.
 */
#include "game/Interfaces/Voyage/LevelHeaderController.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Tools/DistanceUnit.h"
#include "game/Tools/LocalizationManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

void LevelHeaderController::Initialization()
{
    m_DistanceSubscription = Gameplay::LevelGameplayData::OnDistanceValueChanged.Subscribe(
        [this](float miles) { ManageVisual(miles); }, this);
}

void LevelHeaderController::Stop()
{
    m_DistanceSubscription.Reset();
}

void LevelHeaderController::StartVoyage(float miles, float journeyMiles)
{
    // Taking the larger value keeps the share within the bar: 50 miles left of 200 starts it at
    // 0.75, while 120 left of 100 starts it at 0. It must be set before ManageVisual, which
    // divides by it.
    m_InitialMeterValue = std::max(miles, journeyMiles);
    ManageVisual(miles);
}

float LevelHeaderController::Progress() const
{
    // With no starting distance the bar counts as full, which also avoids a division by zero.
    return m_InitialMeterValue > 0.0f ? 1.0f - Engine::Mathf::Clamp01(m_MeterValue / m_InitialMeterValue)
                                      : 1.0f;
}

void LevelHeaderController::ManageVisual(float miles)
{
    m_MeterValue = miles;
    if (auto* fill = m_Slider.Get())
    {
        fill->GetTransform().m_LocalScale.x = Progress();
    }
    // The text only changes when the whole number does, so a frame does not rebuild it for nothing.
    std::string shown = Tools::DistanceUnit::Distance(miles);
    if (shown == m_ShownDistance)
    {
        return;
    }
    m_ShownDistance = std::move(shown);
    if (auto* text = m_LocalizationDistance.Get())
    {
        text->m_Text = Engine::Localization::Instance().GetString("Level_Distance", {m_ShownDistance});
    }
}

} // namespace Brelto::Tidewake::Interfaces
