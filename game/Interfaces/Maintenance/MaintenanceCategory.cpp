/*
 * Runs one open section of the repair screen: it builds a row for each element, keeps the sum of
 * the repair prices and sells the repair of everything worn at once. A row sells its own repair
 * and then raises OnElementPriceChanged, on which the section lowers its totals. The repair-all
 * path charges once, saves each worn row and then updates the rows directly. Both paths end by
 * giving the rows new places, refreshing the prices and their colours, updating the section's
 * gauges and recording the repair.
 */
#include "game/Interfaces/Maintenance/MaintenanceCategory.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Services/Localization.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Data/Currencies.h"
#include "game/Data/EnumerationNames.h"
#include "game/Data/SaveAnalyticsManager.h"
#include "game/Data/SaveManager.h"
#include "game/Elements/ElementManager.h"
#include "game/Interfaces/Buttons/HardBuyButton.h"
#include "game/Interfaces/Buttons/InfoElementButton.h"
#include "game/Interfaces/Buttons/SoftBuyButton.h"
#include "game/Interfaces/Hangar/ElementsInstantiator.h"
#include "game/Interfaces/Hangar/GaugeWearController.h"
#include "game/Interfaces/Hangar/HangarWidgets.h"
#include "game/Interfaces/Kit/InformationPopup.h"
#include "game/Interfaces/Kit/Nodes.h"
#include "game/Interfaces/Kit/Purchase.h"
#include "game/Interfaces/Kit/PurchaseConfirmation.h"
#include "game/Interfaces/Kit/PurchaseNotice.h"
#include "game/Interfaces/Maintenance/MaintenanceElement.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
// Both managers may be absent, in which case the repair still counts and only the record is
// skipped.
void RecordRepair()
{
    if (auto* save = Data::SaveManager::Instance())
    {
        if (auto* analytics = save->_SaveAnalyticsManager())
        {
            analytics->ManageHasRepairedElement(true);
        }
    }
}
} // namespace

// References whose row no longer exists are dropped, so callers need no null check. The order is
// that of creation, not the order on screen, which is held in each row's place.
std::vector<MaintenanceElement*> MaintenanceCategory::Rows() const
{
    std::vector<MaintenanceElement*> rows;
    for (const auto& ref : m_MaintenanceElements)
    {
        if (MaintenanceElement* row = ref.Get())
        {
            rows.push_back(row);
        }
    }
    return rows;
}

// The order matters: BuildRows works from m_SectionType, so Open comes first, and the totals are
// summed only once the rows know their prices. Listening starts last, when rows and totals are
// ready for a press.
void MaintenanceCategory::Initialization(Data::SectionType sectionType)
{
    Open(sectionType);
    m_GeneralSoftPrice = 0;
    m_GeneralHardPrice = 0;
    if (Engine::UI::Text* title = m_SubTitle.Get())
    {
        title->m_Text = Engine::Localization::Instance().GetString("Section_" +
                                                                   Data::EnumerationNames::Name(sectionType));
    }
    BuildRows();
    if (GaugeWearController* gauges = m_GaugeWearController.Get())
    {
        gauges->InitializationSection(sectionType, false);
    }
    for (MaintenanceElement* row : Rows())
    {
        // Prices are already rounded up per row, so the total is the sum of what the rows show: 7
        // and 12 give 19. Rows at full condition add 0, because a fresh row starts with zero
        // prices.
        m_GeneralSoftPrice += row->SoftPrice();
        m_GeneralHardPrice += row->HardPrice();
    }
    ShowTotals();
    Listen(true);
}

void MaintenanceCategory::BuildRows()
{
    Engine::GameObject* content = ClearContent();
    if (content == nullptr)
    {
        return;
    }
    m_MaintenanceElements.clear();
    auto records = ElementsInstantiator::ComputeElements(m_SectionType);
    // Lowest condition first, so 0.7, 1.0, 0.2 become 0.2, 0.7, 1.0. Equal conditions keep the
    // order in which ComputeElements gave them.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a._MaintenanceValue < b._MaintenanceValue; });
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        MaintenanceElement& row = MaintenanceElement::Create(*content, m_PositionYOffset);
        row.m_Notice = m_Notice;
        row.m_SectionType = m_SectionType;
        auto* rect = row.GetGameObject().GetComponent<Engine::UI::RectTransform>();
        // Rows go down from the top, so with a step of 224 the third row (i = 2) sits at -448.
        // This is also the target Update computes for that place, so a new row does not slide in.
        rect->m_AnchoredPosition.y = -m_PositionYOffset * static_cast<float>(i);
        // The index serves as both ID and first place. The ID stays fixed for the row's life in
        // this list, while the place changes after repairs.
        row.Initialization(records[i]._Element, static_cast<int>(i), records[i]._SaveID,
                           records[i]._MaintenanceValue);
        m_MaintenanceElements.push_back(row.SelfRef<MaintenanceElement>());
    }
    auto* contentRect = content->GetComponent<Engine::UI::RectTransform>();
    // The content is made as high as its rows, 5 rows of 224 giving 1120, and its offset is reset
    // so that a new section starts at the top.
    contentRect->m_SizeDelta.y = m_PositionYOffset * static_cast<float>(records.size());
    contentRect->m_AnchoredPosition.y = 0.0f;
}

void MaintenanceCategory::StopElements()
{
    for (MaintenanceElement* row : Rows())
    {
        row->Stop();
    }
}

// This only adds or drops the rows' subscriptions. Buttons disabled and slides frozen by
// StopElements stay so until the row's Initialization runs.
void MaintenanceCategory::ListenElements(bool listening)
{
    for (MaintenanceElement* row : Rows())
    {
        row->Listen(listening);
    }
}

void MaintenanceCategory::SubscribeOwn(std::vector<Engine::Subscription>& subscriptions)
{
    subscriptions.push_back(MaintenanceElement::OnElementPriceChanged.Subscribe(
        [this](int soft, int hard, MaintenanceElement* row)
        { MaintenanceElement_OnElementPriceChanged(soft, hard, row); },
        this));
}

// IDs are unique within the list, so the search ends at the first match; an unknown ID opens
// nothing.
void MaintenanceCategory::InfoElementButton_OnButtonClicked(int ID)
{
    for (MaintenanceElement* row : Rows())
    {
        if (row->CurrentID() == ID)
        {
            InformationPopup::Open(row->Element());
            return;
        }
    }
}

// A purchase lowers the balance, so a row that was not touched may no longer be affordable; that
// is why all rows are recoloured along with the totals.
void MaintenanceCategory::ReUpdateColor()
{
    ShowTotals();
    for (MaintenanceElement* row : Rows())
    {
        row->ManageMaintenanceBuyCoordinator();
    }
}

// Whether anything is left to repair is read from the rows' conditions, not from the totals, since
// a worn element with a full price of 0 adds nothing to them. An empty list counts as all done.
void MaintenanceCategory::ShowTotals()
{
    const bool worn =
        std::any_of(m_MaintenanceElements.begin(), m_MaintenanceElements.end(),
                    [](const auto& ref) { return ref.Get() != nullptr && ref.Get()->Value() < 1.0f; });
    SetActive(m_BuyPart, worn);
    SetActive(m_DonePart, !worn);
    if (Engine::UI::Text* soft = m_SoftText.Get())
    {
        soft->m_Text = HangarWidgets::CoinText(m_GeneralSoftPrice);
        soft->m_Color =
            HangarWidgets::PriceColor(Data::Currencies::GetSoftCurrency() >= m_GeneralSoftPrice, false);
    }
    if (Engine::UI::Text* hard = m_HardText.Get())
    {
        hard->m_Text = HangarWidgets::DiamondText(m_GeneralHardPrice);
        hard->m_Color =
            HangarWidgets::PriceColor(Data::Currencies::GetHardCurrency() >= m_GeneralHardPrice, true);
    }
}

// Writes only the saved condition; the row's display is changed separately by its own Repaired().
void MaintenanceCategory::Repaired(const MaintenanceElement& row)
{
    Elements::ElementManager::UpdateMaintenanceElement(m_SectionType, row.SaveID(), 1.0f);
}

void MaintenanceCategory::MaintenanceElement_OnElementPriceChanged(int softPrice, int hardPrice,
                                                                   MaintenanceElement* element)
{
    if (element == nullptr)
    {
        return;
    }
    // The event brings the prices the row had before its repair: a total of 100 less a row of 25
    // leaves 75. The floor of 0 keeps a total from going negative.
    m_GeneralSoftPrice = std::max(m_GeneralSoftPrice - softPrice, 0);
    m_GeneralHardPrice = std::max(m_GeneralHardPrice - hardPrice, 0);
    ManageMaintenanceElement();
    ReUpdateColor();
    if (GaugeWearController* gauges = m_GaugeWearController.Get())
    {
        gauges->InitializationSection(m_SectionType, true);
    }
    RecordRepair();
}

void MaintenanceCategory::RepairAll(bool hard, bool confirmed)
{
    // The charge is added up from the rows worn at this moment rather than taken from the totals.
    // Repaired rows must be left out by condition, because they still hold their last prices.
    std::vector<MaintenanceElement*> worn;
    int price = 0;
    for (MaintenanceElement* row : Rows())
    {
        if (row->Value() < 1.0f)
        {
            worn.push_back(row);
            price += hard ? row->HardPrice() : row->SoftPrice();
        }
    }
    PurchaseNotice* notice = m_Notice.Get();
    // Once everything is in order the block has nothing left to sell: a second press must not charge the
    // old total again.
    if (worn.empty())
    {
        if (notice != nullptr)
        {
            notice->Refuse("Maintenance_AlreadyRepaired");
        }
        return;
    }
    if (!confirmed)
    {
        // The callback holds a reference instead of `this`, so an answer given after the category
        // is gone does nothing. The confirmed call starts again from the top, so worn rows and
        // price are worked out afresh.
        PurchaseConfirmation::Confirm(
            hard ? PurchaseConfirmation::Currency::Diamonds : PurchaseConfirmation::Currency::Coins, price,
            [self = SelfRef<MaintenanceCategory>(), hard]
            {
                if (auto* category = self.Get())
                {
                    category->RepairAll(hard, true);
                }
            });
        return;
    }
    // The saves are written inside the purchase. The callback captures `worn` by reference, so it
    // must run before Make returns.
    const bool paid = Purchase::Make(hard, price, notice,
                                     [&]
                                     {
                                         for (MaintenanceElement* row : worn)
                                         {
                                             Repaired(*row);
                                         }
                                     });
    if (!paid)
    {
        return;
    }
    // The rows change only after payment. Their Repaired() raises no price event, which is why the
    // totals are cleared here by hand instead of being reduced row by row.
    for (MaintenanceElement* row : worn)
    {
        row->Repaired();
    }
    m_GeneralSoftPrice = 0;
    m_GeneralHardPrice = 0;
    ManageMaintenanceElement();
    ReUpdateColor();
    if (GaugeWearController* gauges = m_GaugeWearController.Get())
    {
        gauges->InitializationSection(m_SectionType, true);
    }
    RecordRepair();
}

void MaintenanceCategory::ManageMaintenanceElement()
{
    std::vector<MaintenanceElement*> rows = Rows();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MaintenanceElement* a, const MaintenanceElement* b)
                     { return a->Value() < b->Value(); });
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        rows[i]->SetPlace(static_cast<int>(i));
    }
}

} // namespace Brelto::Tidewake::Interfaces
