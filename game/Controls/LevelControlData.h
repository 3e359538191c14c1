/*
 * Control data tied to the Level state, with all other behaviour inherited from the base.
 */
#pragma once

#include "game/Controls/BaseControlData.h"

namespace Brelto::Tidewake::Controls
{

class LevelControlData : public BaseControlData
{
public:
    LevelControlData() : BaseControlData(Data::StateType::Level) {}
};

} // namespace Brelto::Tidewake::Controls
