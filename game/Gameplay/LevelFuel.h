#pragma once

#include "engine/Core/Event.h"
#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Gameplay
{

// The voyage's fuel tank: full at every departure, drained by the running engines (and, while an engine
// runs, by power-hungry gear), in fuel units per in-game hour.
class LevelFuel : public Patterns::SingletonComponent<LevelFuel>
{
public:
    // The tank ran dry; raised once per voyage.
    Engine::Event<> OnOutOfFuel;

    void Initialization();
    // The tank of a voyage taken up again.
    void Resume(float fuel);
    void ManualUpdate();
    void Stop();

    // Fuel used per real second with the consumptions last announced.
    float GetConsumptionPerSecond() const;

    float FuelRatio() const { return m_FuelRatio; }
    float FuelUsed() const { return m_FuelUsed; }
    float CurrentFuelValue() const { return m_CurrentFuelValue; }
    float FuelMaxValue() const { return m_FuelMaxValue; }
    bool IsFuel() const { return m_IsFuel; }
    bool IsLocked() const { return m_Lock; }

    void LevelGameplayData_OnFinished(bool win);

private:
    bool m_Lock = true;
    bool m_IsFuel = true;
    float m_EngineFuelConsumption = 0.0f;
    float m_StructureFuelConsumption = 0.0f;
    float m_CurrentFuelValue = 0.0f;
    float m_FuelMaxValue = 0.0f;
    float m_FuelRatio = 1.0f;
    float m_FuelUsed = 0.0f;
    Engine::Subscription m_EngineSubscription;
    Engine::Subscription m_StructureSubscription;
    Engine::Subscription m_FinishedSubscription;
};

} // namespace Brelto::Tidewake::Gameplay
