#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"

#include <vector>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
} // namespace Engine::UI

namespace Brelto::Tidewake::Interfaces
{

class GaugeWearController;
class MaintenanceElement;
class PurchaseNotice;

// One open section of the maintenance screen: its rows, most worn first, and the block that repairs
// everything still worn for the sum of the rows' prices. It listens to the buy buttons only while the
// screen shows it, so a purchase made elsewhere never repairs anything here.
class MaintenanceCategory : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::Text> m_SubTitle;
    Engine::Ref<GaugeWearController> m_GaugeWearController;
    Engine::Ref<Engine::GameObject> m_ElementContent;
    Engine::Ref<Engine::GameObject> m_BuyPart;
    Engine::Ref<Engine::GameObject> m_DonePart;
    Engine::Ref<Engine::UI::Text> m_SoftText;
    Engine::Ref<Engine::UI::Text> m_HardText;
    Engine::Ref<PurchaseNotice> m_Notice;
    float m_PositionYOffset = 224.0f;

    void Initialization(Data::SectionType sectionType);
    void Stop();
    // Listens to the buy buttons while the screen shows the open section; never twice.
    void Listen(bool listening);
    void ReUpdateColor();

    bool IsInitialized() const { return m_IsInitialized; }
    int BoatID() const { return m_BoatID; }
    bool IsListening() const { return m_SoftSubscription.IsActive(); }
    Data::SectionType SectionType() const { return m_SectionType; }
    int GeneralSoftPrice() const { return m_GeneralSoftPrice; }
    int GeneralHardPrice() const { return m_GeneralHardPrice; }
    std::vector<MaintenanceElement*> Rows() const;

    void SoftBuyButton_OnButtonClicked() { RepairAll(false); }
    void HardBuyButton_OnButtonClicked() { RepairAll(true); }
    void InfoElementButton_OnButtonClicked(int ID);
    void MaintenanceElement_OnElementPriceChanged(int softPrice, int hardPrice, MaintenanceElement* element);

private:
    void BuildRows();
    void RepairAll(bool hard);
    void ManageMaintenanceElement();
    void ShowTotals();
    void Repaired(const MaintenanceElement& row);

    Data::SectionType m_SectionType = Data::SectionType::Structure;
    int m_GeneralSoftPrice = 0;
    int m_GeneralHardPrice = 0;
    bool m_IsInitialized = false;
    int m_BoatID = -1;
    std::vector<Engine::Ref<MaintenanceElement>> m_MaintenanceElements;
    Engine::Subscription m_SoftSubscription;
    Engine::Subscription m_HardSubscription;
    Engine::Subscription m_PriceSubscription;
    Engine::Subscription m_InfoSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
