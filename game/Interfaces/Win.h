#pragma once

#include "game/Interfaces/Condition.h"

namespace Brelto::Tidewake::Interfaces
{

// The result of a voyage that reached its harbour. After a mission voyage the mission is marked done in
// the same step as the voyage is paid, so a game closed during the end animation never pays it twice.
class Win : public Condition
{
public:
    void SetValue(float travelledDistance, float fuelUsed) override;
};

} // namespace Brelto::Tidewake::Interfaces
