#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Buttons/BoatRowButton.h"
#include "game/Interfaces/Kit/BaseInterface.h"

#include <string>

namespace Engine
{
class GameObject;
}

namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Boats
{
class BoatScriptableObject;
}

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;
class BoatShopBuyCoordinator;
class BoatShopDescriptionVisual;
class BoatShopFilterVisual;
class BoatShopScrollElements;
class DotCoordinator;

// The boats for sale in the hangar's row, filtered by brand, hull type and size: the boat shown with its
// particulars or its description, its price in coins and in diamonds, and the purchase.
class BoatShopCanvas : public BaseInterface
{
public:
    // Raised with the boat's ID after a purchase, and whether it was paid in coins (the tutorial follows it).
    static inline Engine::Event<int, bool> OnBoatBought;

    Engine::Ref<BoatShopScrollElements> m_BoatShopScrollElements;
    Engine::Ref<BoatShopBuyCoordinator> m_BoatShopBuyCoordinator;
    Engine::Ref<Engine::GameObject> m_MainFilter;
    Engine::Ref<BoatShopDescriptionVisual> m_BoatShopDescriptionVisual;
    Engine::Ref<BoatShopFilterVisual> m_BoatShopFilterVisual;
    // The particulars of the boat shown.
    Engine::Ref<Engine::UI::Text> m_BrandText;
    Engine::Ref<Engine::UI::Text> m_NameText;
    Engine::Ref<Engine::UI::Text> m_TypeText;
    Engine::Ref<Engine::UI::Text> m_SizeText;
    Engine::Ref<Engine::UI::Text> m_DescriptionText;
    // The place of the boat shown among the boats of the row: page dots, and arrows beside the boat.
    Engine::Ref<DotCoordinator> m_PositionDots;
    BoatRowButton::Pair m_RowArrows;

    // Lays the screen out with the kit (in BoatShopCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    void Show() override;
    void Hide() override;
    void Relocalize() override;

    // The first-boat grant: with no coin at all, the balance becomes exactly the shown boat's coin price.
    // The shop calls it when it opens for a player who owns no boat yet.
    void BuyBoatTutorial();

    void BoatSelector_OnBoatChanged(int boatID, int currentID);
    void BoatSelector_OnFilterChanged(int ID, int count);

    int BoatID() const { return m_BoatID; }
    const Boats::BoatScriptableObject* ShownBoat() const { return m_BoatScriptableObject; }
    bool IsFilterOpen() const;

private:
    void ShowBoat(int boatID, bool withAnimation);
    void ShowInformations(const Boats::BoatScriptableObject* boat);
    void ShowPosition(int currentID, int count);
    bool IsOwned(int boatID) const;
    void SoftBuyButton_OnButtonClicked();
    void HardBuyButton_OnButtonClicked();
    // Takes the price with `pay`; only a paid boat is added.
    template <typename Pay> void Buy(Pay pay, bool withCoins, const std::string& missingKey, int missing);
    void ShowFilter(bool show);
    void ValidateButton_OnButtonClicked();
    void ResetButton_OnButtonClicked();
    void ManagePriceColors();

    int m_BoatID = -1;
    const Boats::BoatScriptableObject* m_BoatScriptableObject = nullptr;
    int m_Count = 0;
    std::vector<Engine::Subscription> m_Subscriptions;
};

} // namespace Brelto::Tidewake::Interfaces
