/*
 * Runs a single row of the repair list: it works out the prices from the element's condition,
 * sells the repair and moves the row to its place. Initialization fills the row, and Listen
 * connects it to the buy buttons' shared events. A press leads to Buy, which asks for
 * confirmation, pays and saves, then updates the display and tells the section.
 * ChangeBuyButtonValue is the one route by which condition, prices, visible part and gauge change
 * together after the row is set up.
 */
#include "game/Interfaces/Maintenance/MaintenanceElement.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Services/Localization.h"
#include "engine/Time/Time.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Data/Currencies.h"
#include "game/Elements/ElementManager.h"
#include "game/Interfaces/Buttons/InfoElementButton.h"
#include "game/Interfaces/Hangar/HangarWidgets.h"
#include "game/Interfaces/Kit/Gauge.h"
#include "game/Interfaces/Kit/Nodes.h"
#include "game/Interfaces/Kit/Purchase.h"
#include "game/Interfaces/Kit/PurchaseConfirmation.h"
#include "game/Interfaces/Kit/PurchaseNotice.h"
#include "game/Interfaces/Maintenance/MaintenanceHardBuyButton.h"
#include "game/Interfaces/Maintenance/MaintenanceSoftBuyButton.h"
#include "game/Tools/RomanConverter.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Interfaces
{

// With a full price of 50, a condition of 0.875 gives 0.125 * 50 = 6.25, so 7 is charged. Rounding
// up means that slight wear is never free unless the full price is 0.
int MaintenanceElement::Price(float value, int maxPrice)
{
    if (value >= 1.0f)
    {
        return 0;
    }
    return static_cast<int>(std::ceil((1.0f - value) * static_cast<float>(maxPrice)));
}

void MaintenanceElement::Initialization(std::shared_ptr<const Elements::ElementScriptableObject> element,
                                        int currentID, int saveID, float value)
{
    m_Element = std::move(element);
    m_CurrentID = currentID;
    m_SaveID = saveID;
    // The prices must be cleared here, because ChangeBuyButtonValue leaves them alone at full
    // condition and the section adds up the prices of all rows.
    m_SoftPrice = 0;
    m_HardPrice = 0;
    m_Value = 1.0f;
    m_Place = currentID;
    if (m_Element)
    {
        const auto global = m_Element->_ElementGlobalData();
        if (Engine::GameObject* image = m_Image.Get())
        {
            image->GetComponent<Engine::UI::Image>()->m_Sprite = global.m_Visual;
        }
        if (Engine::UI::Text* title = m_Title.Get())
        {
            title->m_Text = Engine::Localization::Instance().GetString(global.m_TitleKey);
        }
        if (Engine::UI::Text* rank = m_Rank.Get())
        {
            rank->m_Text = Tools::RomanConverter::IntToRoman(m_Element->_ElementImprovementData().m_Rank);
        }
    }
    // Needs m_Element to be set already, since the full prices come from it. The gauge is set
    // without animation on first display.
    ChangeBuyButtonValue(value, false);
    if (auto* soft = m_SoftBuyButton.Get())
    {
        // The buttons send this ID with each press, and it is how the row recognises its own.
        soft->m_ID = currentID;
        soft->EnableButton();
    }
    if (auto* hard = m_HardBuyButton.Get())
    {
        hard->m_ID = currentID;
        hard->EnableButton();
    }
    if (auto* info = m_InfoElementButton.Get())
    {
        info->m_ID = currentID;
        info->EnableButton();
    }
    // From here on Update may move the row.
    m_IsLockAnimation = false;
}

// Calling this twice with true is harmless: a subscription that is still active is kept and no
// second one is made.
void MaintenanceElement::Listen(bool listening)
{
    if (!listening)
    {
        m_SoftSubscription.Reset();
        m_HardSubscription.Reset();
        return;
    }
    if (!m_SoftSubscription.IsActive())
    {
        // The event is static and reaches each listening row, so the ID check is what keeps one
        // press from buying several repairs.
        m_SoftSubscription = MaintenanceSoftBuyButton::OnButtonClicked.Subscribe(
            [this](int id)
            {
                if (id == m_CurrentID)
                {
                    Buy(false);
                }
            },
            this);
    }
    if (!m_HardSubscription.IsActive())
    {
        m_HardSubscription = MaintenanceHardBuyButton::OnButtonClicked.Subscribe(
            [this](int id)
            {
                if (id == m_CurrentID)
                {
                    Buy(true);
                }
            },
            this);
    }
}

// Freezes the slide where it is, disables the buttons and drops the subscriptions. Listen(true)
// restores only the last of these.
void MaintenanceElement::Stop()
{
    m_IsLockAnimation = true;
    if (auto* soft = m_SoftBuyButton.Get())
    {
        soft->DisableButton();
    }
    if (auto* hard = m_HardBuyButton.Get())
    {
        hard->DisableButton();
    }
    if (auto* info = m_InfoElementButton.Get())
    {
        info->DisableButton();
    }
    Listen(false);
}

void MaintenanceElement::Buy(bool hard, bool confirmed)
{
    PurchaseNotice* notice = m_Notice.Get();
    // A row already in order keeps its last prices on display; charging them again would buy nothing.
    if (m_Value >= 1.0f)
    {
        if (notice != nullptr)
        {
            notice->Refuse("Maintenance_AlreadyRepaired");
        }
        return;
    }
    if (!confirmed)
    {
        // The callback holds a reference to the row, which may be gone by the time of the answer.
        // The confirmed call passes the condition check again, so a row repaired in the meantime
        // is refused, not charged.
        PurchaseConfirmation::Confirm(hard ? PurchaseConfirmation::Currency::Diamonds
                                           : PurchaseConfirmation::Currency::Coins,
                                      hard ? m_HardPrice : m_SoftPrice,
                                      [self = SelfRef<MaintenanceElement>(), hard]
                                      {
                                          if (auto* row = self.Get())
                                          {
                                              row->Buy(hard, true);
                                          }
                                      });
        return;
    }
    // The full condition is saved as part of the purchase; if that fails, the row keeps its
    // condition and prices and no event is raised.
    const bool paid = Purchase::Make(
        hard, hard ? m_HardPrice : m_SoftPrice, notice,
        [this] { Elements::ElementManager::UpdateMaintenanceElement(m_SectionType, m_SaveID, 1.0f); });
    if (!paid)
    {
        return;
    }
    // The condition must be 1.0 before the event, because the section sorts by it and looks for
    // worn rows. The prices survive this call, so the event still carries the amounts to take off
    // the totals.
    ChangeBuyButtonValue(1.0f, true);
    OnElementPriceChanged.Invoke(m_SoftPrice, m_HardPrice, this);
}

void MaintenanceElement::Repaired()
{
    // No event is raised, so the caller has to correct the totals, places and section gauges
    // itself.
    ChangeBuyButtonValue(1.0f, true);
}

void MaintenanceElement::ChangeBuyButtonValue(float value, bool withAnimation)
{
    m_Value = value;
    // Prices are recalculated only for a worn row. At 1.0 the old ones stay, which Buy relies on
    // when it reports them.
    if (value < 1.0f && m_Element)
    {
        const auto maintenance = m_Element->_ElementMaintenanceData();
        m_SoftPrice = Price(value, maintenance.m_SoftMaxPrice);
        m_HardPrice = Price(value, maintenance.m_HardMaxPrice);
        if (Engine::UI::Text* soft = m_SoftText.Get())
        {
            soft->m_Text = HangarWidgets::CoinText(m_SoftPrice);
        }
        if (Engine::UI::Text* hard = m_HardText.Get())
        {
            hard->m_Text = HangarWidgets::DiamondText(m_HardPrice);
        }
    }
    SetActive(m_BuyPart, value < 1.0f);
    SetActive(m_DonePart, value >= 1.0f);
    ManageMaintenanceBuyCoordinator();
    if (Gauge* gauge = m_Gauge.Get())
    {
        gauge->Initialization(value, 1.0f, withAnimation);
    }
}

void MaintenanceElement::ManageMaintenanceBuyCoordinator()
{
    if (Engine::UI::Text* soft = m_SoftText.Get())
    {
        // A balance equal to the price counts as enough.
        soft->m_Color = HangarWidgets::PriceColor(Data::Currencies::GetSoftCurrency() >= m_SoftPrice, false);
    }
    if (Engine::UI::Text* hard = m_HardText.Get())
    {
        hard->m_Color = HangarWidgets::PriceColor(Data::Currencies::GetHardCurrency() >= m_HardPrice, true);
    }
}

void MaintenanceElement::Update()
{
    if (m_IsLockAnimation)
    {
        return;
    }
    // Each frame covers a share of the distance left, so the slide slows towards its end. For
    // place 2 and a step of 224 the target is -448; at 0.02 s and speed 8 the share is 0.16, so a
    // row at 0 moves to -71.68. The clamp stops a long frame from overshooting: 0.2 s would give
    // 1.6 but lands exactly on the target.
    auto* rect = GetGameObject().GetComponent<Engine::UI::RectTransform>();
    const float target = -m_PositionYOffset * static_cast<float>(m_Place);
    const float t = std::clamp(Engine::Time::DeltaTime() * m_PositionSpeed, 0.0f, 1.0f);
    rect->m_AnchoredPosition.y += (target - rect->m_AnchoredPosition.y) * t;
}

} // namespace Brelto::Tidewake::Interfaces
