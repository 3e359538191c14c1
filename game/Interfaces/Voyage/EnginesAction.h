#pragma once

#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/ElementRows.h"
#include "game/Interfaces/Voyage/EngineSystemElement.h"
#include "game/Interfaces/Voyage/MainAction.h"

namespace Brelto::Tidewake::Interfaces
{

class EngineElement;
class Fuel;

// The engine panel: the two engines with their switches, the fuel gauge, and the engine-room elements
// that change both engines while they last.
class EnginesAction : public MainAction
{
public:
    Engine::Ref<EngineElement> m_FirstEngine;
    Engine::Ref<EngineElement> m_SecondEngine;
    Engine::Ref<Fuel> m_Fuel;
    ElementRows<EngineSystemElement> m_EngineSystemElements;

    void Initialization() override;
    void Stop() override;
    void Finish() override;
    void SaveConditions() override;
    void LevelTime_OnTimeSectionFinished(int index) override;
    void ManualUpdate() override;
    void ResetAction() override;

    // The tank ran dry: the engines stop for the rest of the voyage.
    void NoFuel();
    bool IsFuel() const { return m_IsFuel; }

private:
    bool m_IsFuel = true;
};

} // namespace Brelto::Tidewake::Interfaces
