#pragma once

#include "game/Controls/WorldControlData.h"

namespace Brelto::Tidewake::Controls
{

// The satellite view of a voyage reads the touches as the globe does.
class SateliteControlData : public WorldControlData
{
public:
    SateliteControlData() { m_SateType = Data::StateType::Satelite; }
};

} // namespace Brelto::Tidewake::Controls
