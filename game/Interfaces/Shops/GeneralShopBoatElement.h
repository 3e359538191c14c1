#pragma once

#include "game/Interfaces/Shops/GeneralShopElement.h"

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

// The slot of a boat item: the owned mark once the boat is in the fleet, the offer before.
class GeneralShopBoatElement : public GeneralShopElement
{
public:
    Engine::Ref<Engine::GameObject> m_CheckVisual;
    Engine::Ref<Engine::GameObject> m_OfferVisual;

    void Initializtion(std::shared_ptr<const GeneralShopSubElementScriptableObject> item) override;
    void ManageVisual() override;
    void Stop() override;

private:
    Engine::Subscription m_BoughtSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
