/*
 * Drains the voyage's tank by the consumptions that engines and structure gear last announced,
 * stored by the subscriptions made in Initialization. ManualUpdate keeps the value, the amount
 * used and the ratio in step until the tank is empty or the voyage finishes. Resume must follow
 * Initialization, which sets the maximum it clamps against.
 */
#include "game/Gameplay/LevelFuel.h"

#include "engine/Time/Time.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelEngineElements.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelStructureElements.h"
#include "game/Gameplay/VoyageDay.h"

#include <algorithm>

namespace Brelto::Tidewake::Gameplay
{

void LevelFuel::Initialization()
{
    m_EngineFuelConsumption = 0.0f;
    m_StructureFuelConsumption = 0.0f;
    m_CurrentFuelValue = m_FuelMaxValue = VoyageDay::Library().m_FuelMaxValue;
    m_FuelRatio = 1.0f;
    m_FuelUsed = 0.0f;
    m_EngineSubscription = LevelEngineElements::OnFuelConsumptionChanged.Subscribe(
        [this](float consumption) { m_EngineFuelConsumption = consumption; }, this);
    m_StructureSubscription = LevelStructureElements::OnFuelConsumptionChanged.Subscribe(
        [this](float consumption) { m_StructureFuelConsumption = consumption; }, this);
    m_FinishedSubscription = LevelGameplayData::OnFinished.Subscribe(
        [this](bool win) { LevelGameplayData_OnFinished(win); }, this);
    m_Lock = false;
    m_IsFuel = true;
}

void LevelFuel::Resume(float fuel)
{
    m_CurrentFuelValue = std::clamp(fuel, 0.0f, m_FuelMaxValue);
    m_FuelUsed = m_FuelMaxValue - m_CurrentFuelValue;
    m_FuelRatio = m_FuelMaxValue > 0.0f ? m_CurrentFuelValue / m_FuelMaxValue : 0.0f;
}

float LevelFuel::GetConsumptionPerSecond() const
{
    // Power-hungry gear draws on the tank only while an engine runs.
    const float engine = m_EngineFuelConsumption;
    const float structure = engine > 0.0f ? m_StructureFuelConsumption : 0.0f;
    // Turns units per in-game hour into units per real second: 36 units an hour at a time ratio of
    // 100 give 36 / 3600 * 100 = 1. The lower bound keeps a negative sum from filling the tank.
    return std::max(engine + structure, 0.0f) / 3600.0f * VoyageDay::Library().GetTimeDaySecondRatio();
}

void LevelFuel::ManualUpdate()
{
    if (m_Lock || !m_IsFuel)
    {
        return;
    }
    const float consumption = GetConsumptionPerSecond();
    if (consumption > 0.0f && m_CurrentFuelValue > 0.0f)
    {
        m_CurrentFuelValue -= consumption * Engine::Time::DeltaTime();
        m_FuelUsed = m_FuelMaxValue - m_CurrentFuelValue;
    }
    // A tank resumed empty also lands here, without any drain. The overshoot of the last step is
    // cut to zero, and m_IsFuel is cleared before the event so that later updates return early and
    // do not raise it again.
    if (m_CurrentFuelValue <= 0.0f)
    {
        m_CurrentFuelValue = 0.0f;
        m_FuelRatio = 0.0f;
        m_FuelUsed = m_FuelMaxValue;
        m_IsFuel = false;
        OnOutOfFuel.Invoke();
    }
    else
    {
        m_FuelRatio = m_CurrentFuelValue / m_FuelMaxValue;
    }
}

void LevelFuel::Stop()
{
    m_Lock = true;
    m_EngineSubscription.Reset();
    m_StructureSubscription.Reset();
    m_FinishedSubscription.Reset();
}

void LevelFuel::LevelGameplayData_OnFinished(bool /*win*/)
{
    Stop();
}

} // namespace Brelto::Tidewake::Gameplay
