#pragma once

#include "game/Interfaces/Kit/ElementRows.h"
#include "game/Interfaces/Voyage/AccessoryElement.h"
#include "game/Interfaces/Voyage/MainAction.h"

namespace Brelto::Tidewake::Interfaces
{

// The accessory panel: one row per accessory on board with its condition.
class AccessoryAction : public MainAction
{
public:
    ElementRows<AccessoryElement> m_AccessoryElements;

    void Initialization() override;
    void Finish() override;
    void SaveConditions() override;
    void LevelTime_OnTimeSectionFinished(int index) override;
    void ManualUpdate() override;
    void ResetAction() override;
};

} // namespace Brelto::Tidewake::Interfaces
