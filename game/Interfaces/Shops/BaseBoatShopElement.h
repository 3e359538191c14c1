#pragma once

#include "engine/Core/Component.h"

namespace Brelto::Tidewake::Interfaces
{

// A control of the boat shop's filter panel: it reports its value when initialized and whenever it
// changes, and goes back to allowing everything when reset.
class BaseBoatShopElement : public Engine::Component
{
public:
    virtual void Initialization() {}
    virtual void Stop() {}
    virtual void ResetValue() {}
};

} // namespace Brelto::Tidewake::Interfaces
