#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterfacePopup.h"
#include "game/Interfaces/Shops/GeneralShopBuyResult.h"

#include <string>

namespace Engine
{
class GameObject;
}

namespace Engine::UI
{
class Image;
class Text;
} // namespace Engine::UI

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;
class GeneralShopSubElementScriptableObject;

// One item of the general shop: its picture, texts, quantity and price, and the button that grants it.
// A grant that cannot happen (not enough diamonds, no store, a locked zone) changes nothing and the popup
// says why; a store purchase waits for the store's answer.
class GeneralShopPopup : public BaseInterfacePopup
{
public:
    Engine::Ref<Engine::UI::Image> m_Image;
    Engine::Ref<Engine::UI::Text> m_LocalizationTitle;
    Engine::Ref<Engine::UI::Text> m_LocalizationDescription;
    Engine::Ref<Engine::UI::Text> m_QuantityText;
    Engine::Ref<Engine::UI::Text> m_PriceText;
    // The grant button and its label.
    Engine::Ref<Engine::GameObject> m_BuyVisual;
    Engine::Ref<Engine::UI::Text> m_BuyLabel;
    // The granted look.
    Engine::Ref<Engine::GameObject> m_NoBuyVisual;
    // The locked look, with what the item waits for.
    Engine::Ref<Engine::GameObject> m_LockVisual;
    Engine::Ref<Engine::UI::Text> m_LockText;
    // Why the last press granted nothing, or that the store is being asked.
    Engine::Ref<Engine::UI::Text> m_MessageText;

    // Lays the screen out with the kit (in GeneralShopPopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    void Initialization(const GeneralShopSubElementScriptableObject* item);
    void Show() override;
    void Hide() override;

    const GeneralShopSubElementScriptableObject* CurrentItem() const
    {
        return m_CurrentGeneralShopSubElement;
    }
    bool IsWaitingForStore() const { return m_IsWaitingForStore; }
    // The text shown for a grant that did not happen; empty for Granted.
    static std::string MessageKey(GeneralShopBuyResult result);

private:
    // `confirmed`: the player said yes to a dear price (PurchaseConfirmation).
    void GeneralShopBuyButton_OnButtonClicked(bool confirmed = false);
    void GeneralShopHardScriptableObject_OnPurchaseFinished(const std::string& itemName,
                                                            GeneralShopBuyResult result);
    void Finish(GeneralShopBuyResult result);
    void ManageVisual();
    void ShowMessage(const std::string& message);

    const GeneralShopSubElementScriptableObject* m_CurrentGeneralShopSubElement = nullptr;
    bool m_IsWaitingForStore = false;
    Engine::Subscription m_BuySubscription;
    Engine::Subscription m_PurchaseSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
