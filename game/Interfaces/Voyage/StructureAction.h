#pragma once

#include "game/Interfaces/Kit/ElementRows.h"
#include "game/Interfaces/Voyage/MainAction.h"
#include "game/Interfaces/Voyage/StructureElement.h"

namespace Brelto::Tidewake::Interfaces
{

// The hull and rigging panel: one row per structure element on board with its condition.
class StructureAction : public MainAction
{
public:
    ElementRows<StructureElement> m_StructureElements;

    void Initialization() override;
    void Finish() override;
    void SaveConditions() override;
    void LevelTime_OnTimeSectionFinished(int index) override;
    void ManualUpdate() override;
    void ResetAction() override;
};

} // namespace Brelto::Tidewake::Interfaces
