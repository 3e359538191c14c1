/*
 * Shows one boat of the shop, switching between an offer with its price and an owned mark. The
 * base slot supplies picture, title and tap, while a subscription to the boats' purchase event,
 * held from Initializtion to Stop, redraws the slot once its own boat is bought.
 */
#include "game/Interfaces/Shops/GeneralShopBoatElement.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Text.h"
#include "game/Content/GeneralShopBoatScriptableObject.h"
#include "game/Interfaces/Shops/GeneralShopDefaultElement.h"

namespace Brelto::Tidewake::Interfaces
{

void GeneralShopBoatElement::Initializtion(std::shared_ptr<const GeneralShopSubElementScriptableObject> item)
{
    GeneralShopElement::Initializtion(std::move(item));
    m_BoughtSubscription = GeneralShopBoatScriptableObject::OnBuyElement.Subscribe(
        [this](const std::string& name)
        {
            // The event carries a boat's name and reaches each subscribed boat slot, so the slots
            // of other boats drop it here.
            if (Item() != nullptr && Item()->Name() == name)
            {
                ManageVisual();
            }
        },
        this);
}

void GeneralShopBoatElement::ManageVisual()
{
    GeneralShopElement::ManageVisual();
    // Without an item, owned is false and the offer side shows.
    const bool owned = Item() != nullptr && Item()->ElementIsAlreadyBought();
    if (Engine::GameObject* check = m_CheckVisual.Get())
    {
        check->SetActive(owned);
    }
    if (Engine::GameObject* offer = m_OfferVisual.Get())
    {
        offer->SetActive(!owned);
    }
    // The price is written for an owned boat too; the layout puts it inside the offer node, which
    // is hidden then.
    if (Engine::UI::Text* price = m_PriceText.Get(); price != nullptr && Item() != nullptr)
    {
        price->m_Text = GeneralShopDefaultElement::PriceText(*Item(), false);
        price->m_FontMaterial = GeneralShopDefaultElement::PriceMaterial(*Item());
    }
}

void GeneralShopBoatElement::Stop()
{
    m_BoughtSubscription.Reset();
    GeneralShopElement::Stop();
}

} // namespace Brelto::Tidewake::Interfaces
