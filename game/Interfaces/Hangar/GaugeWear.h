#pragma once

#include "game/Interfaces/Kit/Gauge.h"

namespace Brelto::Tidewake::Interfaces
{

// A condition bar: the value never shows above its maximum.
class GaugeWear : public Gauge
{
protected:
    float ClampValue(float value, float maxValue) const override;
};

} // namespace Brelto::Tidewake::Interfaces
