#pragma once

#include "game/Interfaces/Shops/GeneralShopElement.h"

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

// The slot of a boat item: the owned mark once the boat is in the fleet, the offer with its diamond price
// before.
class GeneralShopBoatElement : public GeneralShopElement
{
public:
    Engine::Ref<Engine::GameObject> m_CheckVisual;
    Engine::Ref<Engine::GameObject> m_OfferVisual;
    Engine::Ref<Engine::UI::Text> m_PriceText;

    void Initializtion(std::shared_ptr<const GeneralShopSubElementScriptableObject> item) override;
    void ManageVisual() override;
    void Stop() override;

private:
    Engine::Subscription m_BoughtSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
