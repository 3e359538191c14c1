/*
 * Control data tied to the World state; the satellite variant derives from it and replaces the
 * state.
 */
#pragma once

#include "game/Controls/BaseControlData.h"

namespace Brelto::Tidewake::Controls
{

class WorldControlData : public BaseControlData
{
public:
    WorldControlData() : BaseControlData(Data::StateType::World) {}
};

} // namespace Brelto::Tidewake::Controls
