/*
 * Control data tied to the Hangar state, with all other behaviour inherited from the base.
 */
#pragma once

#include "game/Controls/BaseControlData.h"

namespace Brelto::Tidewake::Controls
{

class HangarControlData : public BaseControlData
{
public:
    HangarControlData() : BaseControlData(Data::StateType::Hangar) {}
};

} // namespace Brelto::Tidewake::Controls
