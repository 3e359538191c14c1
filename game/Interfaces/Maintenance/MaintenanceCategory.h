#pragma once

#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"
#include "game/Interfaces/Improvement/SectionCategory.h"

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
class MaintenanceCategory : public SectionCategory
{
public:
    Engine::Ref<Engine::UI::Text> m_SubTitle;
    Engine::Ref<GaugeWearController> m_GaugeWearController;
    Engine::Ref<Engine::GameObject> m_BuyPart;
    Engine::Ref<Engine::GameObject> m_DonePart;
    Engine::Ref<Engine::UI::Text> m_SoftText;
    Engine::Ref<Engine::UI::Text> m_HardText;
    Engine::Ref<PurchaseNotice> m_Notice;
    float m_PositionYOffset = 224.0f;

    void Initialization(Data::SectionType sectionType) override;
    void ReUpdateColor();

    int GeneralSoftPrice() const { return m_GeneralSoftPrice; }
    int GeneralHardPrice() const { return m_GeneralHardPrice; }
    std::vector<MaintenanceElement*> Rows() const;

    void SoftBuyButton_OnButtonClicked() override { RepairAll(false); }
    void HardBuyButton_OnButtonClicked() override { RepairAll(true); }
    void InfoElementButton_OnButtonClicked(int ID) override;
    void MaintenanceElement_OnElementPriceChanged(int softPrice, int hardPrice, MaintenanceElement* element);

protected:
    // The rows' price changes; the rows stop and listen with the section.
    void SubscribeOwn(std::vector<Engine::Subscription>& subscriptions) override;
    void StopElements() override;
    void ListenElements(bool listening) override;

private:
    void BuildRows();
    // `confirmed`: the player said yes to a dear price (PurchaseConfirmation).
    void RepairAll(bool hard, bool confirmed = false);
    void ManageMaintenanceElement();
    void ShowTotals();
    void Repaired(const MaintenanceElement& row);

    int m_GeneralSoftPrice = 0;
    int m_GeneralHardPrice = 0;
    std::vector<Engine::Ref<MaintenanceElement>> m_MaintenanceElements;
};

} // namespace Brelto::Tidewake::Interfaces
