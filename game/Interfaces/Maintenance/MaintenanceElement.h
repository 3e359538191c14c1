#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"
#include "game/Elements/ElementScriptableObject.h"

#include <memory>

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

class Gauge;
class InfoElementButton;
class MaintenanceSoftBuyButton;
class MaintenanceHardBuyButton;
class PurchaseNotice;

// One row of the maintenance list: an installed element with its condition gauge, rank and its repair
// prices in coins and diamonds (the share of the element's full repair price still worn off, rounded up).
// A repaired row shows its done mark and slides to the bottom of the list.
class MaintenanceElement : public Engine::Component
{
public:
    // Raised after a paid repair (already saved) with the row's two prices, for the section's totals.
    static inline Engine::Event<int, int, MaintenanceElement*> OnElementPriceChanged;

    Engine::Ref<Engine::UI::Text> m_Title;
    Engine::Ref<Engine::UI::Text> m_Rank;
    Engine::Ref<Engine::GameObject> m_Image;
    Engine::Ref<Gauge> m_Gauge;
    Engine::Ref<MaintenanceSoftBuyButton> m_SoftBuyButton;
    Engine::Ref<MaintenanceHardBuyButton> m_HardBuyButton;
    Engine::Ref<InfoElementButton> m_InfoElementButton;
    Engine::Ref<Engine::UI::Text> m_SoftText;
    Engine::Ref<Engine::UI::Text> m_HardText;
    Engine::Ref<Engine::GameObject> m_BuyPart;
    Engine::Ref<Engine::GameObject> m_DonePart;
    // Where refusals are shown.
    Engine::Ref<PurchaseNotice> m_Notice;
    Data::SectionType m_SectionType = Data::SectionType::Structure;
    float m_PositionYOffset = 224.0f;
    float m_PositionSpeed = 8.0f;

    // Builds a row's widgets under the list content.
    static MaintenanceElement& Create(Engine::GameObject& content, float rowHeight);
    // Repair price of a condition: the worn share of the full price, rounded up (0 at full condition).
    static int Price(float value, int maxPrice);

    void Initialization(std::shared_ptr<const Elements::ElementScriptableObject> element, int currentID,
                        int saveID, float value);
    // Starts or stops listening to the row buy buttons.
    void Listen(bool listening);
    void Stop();
    void ManageMaintenanceBuyCoordinator();
    void SetPlace(int place) { m_Place = place; }
    // The row's repair at full condition, without a charge: the repair-all block paid for it.
    void Repaired();
    void Update() override;

    int CurrentID() const { return m_CurrentID; }
    int SaveID() const { return m_SaveID; }
    int SoftPrice() const { return m_SoftPrice; }
    int HardPrice() const { return m_HardPrice; }
    float Value() const { return m_Value; }
    int Place() const { return m_Place; }
    const Elements::ElementScriptableObject* Element() const { return m_Element.get(); }

private:
    void ChangeBuyButtonValue(float value, bool withAnimation);
    // `confirmed`: the player said yes to a dear price (PurchaseConfirmation).
    void Buy(bool hard, bool confirmed = false);

    std::shared_ptr<const Elements::ElementScriptableObject> m_Element;
    int m_CurrentID = 0;
    int m_SaveID = 0;
    int m_SoftPrice = 0;
    int m_HardPrice = 0;
    float m_Value = 1.0f;
    int m_Place = 0;
    bool m_IsLockAnimation = true;
    Engine::Subscription m_SoftSubscription;
    Engine::Subscription m_HardSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
