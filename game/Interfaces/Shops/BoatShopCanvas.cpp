/*
 * Runs the boat shop: which boat is shown, its place in the row, the filter panel and the
 * purchase. While the shop is open, the selector's events change the boat through ShowBoat and
 * ShowPosition, and the currency events refresh the price colours. A buy button first asks for
 * confirmation, and the answer leads to Buy, which checks, saves and then announces the purchase.
 * Show makes the subscriptions and Hide drops them, so the two have to alternate.
 */
#include "game/Interfaces/Shops/BoatShopCanvas.h"

#include "engine/Core/GameObject.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Boats/BoatSelector.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Buttons/HardBuyButton.h"
#include "game/Interfaces/Buttons/SoftBuyButton.h"
#include "game/Interfaces/Buttons/ValidateButton.h"
#include "game/Interfaces/Kit/DotCoordinator.h"
#include "game/Interfaces/Kit/PurchaseConfirmation.h"
#include "game/Interfaces/Shops/BoatShopBuyCoordinator.h"
#include "game/Interfaces/Shops/BoatShopDescriptionVisual.h"
#include "game/Interfaces/Shops/BoatShopFilterVisual.h"
#include "game/Interfaces/Shops/BoatShopScrollElements.h"
#include "game/Interfaces/Shops/CloseFilterButton.h"
#include "game/Interfaces/Shops/FilterButton.h"
#include "game/Interfaces/Shops/ResetButton.h"
#include "game/Tools/AnalyticsManager.h"
#include "game/Tools/AudioManager.h"
#include "game/Tools/LocalizationManager.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
// Leaves an unset reference alone, so a layout may omit a text.
void SetText(const Engine::Ref<Engine::UI::Text>& reference, const std::string& value)
{
    if (Engine::UI::Text* text = reference.Get())
    {
        text->m_Text = value;
    }
}
} // namespace

// Puts the shop in its unfiltered state on the first boat of the row, then starts the panel and
// the description, and subscribes to events last.
void BoatShopCanvas::Show()
{
    // A second Show without a Hide would add every subscription twice, and one press would then be
    // handled twice.
    if (m_IsActive)
    {
        return;
    }
    BaseInterface::Show();
    ShowFilter(false);
    if (auto* filter = m_BoatShopFilterVisual.Get())
    {
        filter->ManageFilterVisual(false);
    }
    const auto* library = Game::LibraryManager::Instance();
    const int count = library != nullptr ? library->GetOnlyShopBoatCount() : 0;
    // Stays -1 without a library or a boat at position 0; ShowBoat then shows no boat.
    int first = -1;
    if (library != nullptr)
    {
        for (const auto& boat : library->m_BoatScriptableObjects)
        {
            if (boat && boat->PositionId() == 0)
            {
                first = boat->Id();
                break;
            }
        }
    }
    if (auto* buy = m_BoatShopBuyCoordinator.Get())
    {
        buy->ManageEmpty(false);
    }
    ShowBoat(first, false);
    ShowPosition(0, count);
    // Must come after ShowBoat, since the grant is the price of the boat shown.
    if (const auto* saved = Data::SavedBoats(); saved != nullptr && saved->GetUnlockedBoats().empty())
    {
        BuyBoatTutorial();
    }
    if (auto* panel = m_BoatShopScrollElements.Get())
    {
        panel->Initialization();
    }
    if (auto* description = m_BoatShopDescriptionVisual.Get())
    {
        description->Initialization();
    }
    // The panel content subscribed to Validate and Reset first, so the filter is applied before the
    // canvas reads whether it is active.
    m_Subscriptions.push_back(
        SoftBuyButton::OnButtonClicked.Subscribe([this] { SoftBuyButton_OnButtonClicked(); }, this));
    m_Subscriptions.push_back(
        HardBuyButton::OnButtonClicked.Subscribe([this] { HardBuyButton_OnButtonClicked(); }, this));
    m_Subscriptions.push_back(Boats::BoatSelector::OnBoatChanged.Subscribe(
        [this](int boatID, int currentID) { BoatSelector_OnBoatChanged(boatID, currentID); }, this));
    m_Subscriptions.push_back(Boats::BoatSelector::OnFilterChanged.Subscribe(
        [this](int ID, int filtered) { BoatSelector_OnFilterChanged(ID, filtered); }, this));
    m_Subscriptions.push_back(FilterButton::OnButtonClicked.Subscribe([this] { ShowFilter(true); }, this));
    m_Subscriptions.push_back(
        CloseFilterButton::OnButtonClicked.Subscribe([this] { ShowFilter(false); }, this));
    m_Subscriptions.push_back(
        ValidateButton::OnButtonClicked.Subscribe([this] { ValidateButton_OnButtonClicked(); }, this));
    m_Subscriptions.push_back(
        ResetButton::OnButtonClicked.Subscribe([this] { ResetButton_OnButtonClicked(); }, this));
    m_Subscriptions.push_back(
        Data::Currencies::OnSoftCurrencyUpdated.Subscribe([this] { ManagePriceColors(); }, this));
    m_Subscriptions.push_back(
        Data::Currencies::OnHardCurrencyUpdated.Subscribe([this] { ManagePriceColors(); }, this));
}

// Undoes Show: stops the panel and the description, then drops the subscriptions.
void BoatShopCanvas::Hide()
{
    if (!m_IsActive)
    {
        return;
    }
    BaseInterface::Hide();
    if (auto* panel = m_BoatShopScrollElements.Get())
    {
        panel->Stop();
    }
    if (auto* description = m_BoatShopDescriptionVisual.Get())
    {
        description->Stop();
    }
    // Emptied so that the next Show starts from an empty list.
    m_Subscriptions.clear();
}

// Writes the texts again in the new language. ManagePrices also clears a refusal message, which
// was still in the old one; ownership and colours do not depend on the language and are left as
// they are.
void BoatShopCanvas::Relocalize()
{
    ShowInformations(m_BoatScriptableObject);
    if (auto* buy = m_BoatShopBuyCoordinator.Get(); buy != nullptr && m_BoatScriptableObject != nullptr)
    {
        buy->ManagePrices(m_BoatScriptableObject->SoftPrice(), m_BoatScriptableObject->HardPrice());
    }
}

void BoatShopCanvas::BuyBoatTutorial()
{
    // With no coins and a boat at 500, the balance becomes 500; with a single coin already there,
    // nothing is added.
    if (m_BoatScriptableObject != nullptr && Data::Currencies::GetSoftCurrency() == 0)
    {
        Data::Currencies::AddSoftCurrency(m_BoatScriptableObject->SoftPrice());
    }
    // Called directly because Show runs this before it subscribes to the currency events.
    ManagePriceColors();
}

void BoatShopCanvas::BoatSelector_OnBoatChanged(int boatID, int currentID)
{
    // An ID of -1 names no boat, so the one on screen stays.
    if (boatID == -1)
    {
        return;
    }
    ShowBoat(boatID, true);
    // The row keeps its length when the boat changes, so the count of the last ShowPosition still
    // holds.
    ShowPosition(currentID, m_Count);
}

// Shows the boat the filter gives as the first of a row of `count` boats, or the empty result when
// `count` is zero or less.
void BoatShopCanvas::BoatSelector_OnFilterChanged(int ID, int count)
{
    auto* buy = m_BoatShopBuyCoordinator.Get();
    if (count <= 0)
    {
        // Nothing matches: no boat is shown, so nothing can be bought until the filter changes.
        m_BoatID = -1;
        m_BoatScriptableObject = nullptr;
        ShowInformations(nullptr);
        if (buy != nullptr)
        {
            buy->ManageEmpty(true);
        }
        // A count of 0 gives the arrows a last place of -1 and hides the dots.
        ShowPosition(0, 0);
        return;
    }
    if (buy != nullptr)
    {
        buy->ManageEmpty(false);
    }
    ShowBoat(ID, false);
    ShowPosition(0, count);
}

// Reads the panel's own active flag rather than a copy, so it follows ShowFilter; without a panel
// the answer is no.
bool BoatShopCanvas::IsFilterOpen() const
{
    const Engine::GameObject* filter = m_MainFilter.Get();
    return filter != nullptr && filter->IsActiveSelf();
}

// Makes a boat the current one and refreshes all that depends on it. An ID that is negative or
// that the library does not know leaves no current boat: the texts are emptied, but the price
// block keeps its last prices.
void BoatShopCanvas::ShowBoat(int boatID, bool withAnimation)
{
    const auto* library = Game::LibraryManager::Instance();
    m_BoatScriptableObject = library != nullptr && boatID >= 0 ? library->GetBoat(boatID) : nullptr;
    // Keeps the ID and the pointer in step: the ID is -1 whenever the pointer is null.
    m_BoatID = m_BoatScriptableObject != nullptr ? boatID : -1;
    ShowInformations(m_BoatScriptableObject);
    if (auto* buy = m_BoatShopBuyCoordinator.Get(); buy != nullptr && m_BoatScriptableObject != nullptr)
    {
        buy->ManagePrices(m_BoatScriptableObject->SoftPrice(), m_BoatScriptableObject->HardPrice());
        // Locked means not owned. The swap is animated when the row moves to another boat, not
        // when the shop opens or a filter changes.
        buy->ManageVisual(withAnimation, !IsOwned(m_BoatID));
    }
    // After ManagePrices, since the colours compare the balances with the prices stored there.
    ManagePriceColors();
}

// Fills the particulars and the description, or empties them all for a null boat, so nothing of
// the previous boat remains.
void BoatShopCanvas::ShowInformations(const Boats::BoatScriptableObject* boat)
{
    const auto& localization = Engine::Localization::Instance();
    SetText(m_BrandText, boat != nullptr ? localization.GetString(boat->_LocalizationKeyBrand()) : "");
    SetText(m_NameText, boat != nullptr ? localization.GetString(boat->_LocalizationKeyName()) : "");
    SetText(m_TypeText, boat != nullptr ? localization.GetString(boat->_LocalizationKeyType()) : "");
    SetText(m_DescriptionText,
            boat != nullptr ? localization.GetString(boat->_LocalizationKeyDescription()) : "");
    SetText(m_SizeText, boat != nullptr
                            ? localization.GetString("BoatShop_SizeFeet", {std::to_string(boat->_Size())})
                            : "");
}

// For place 2 of 5 boats the arrows get 2 and the last place 4, and the dots are shown; for a
// single boat the last place is 0 and the dots are hidden.
void BoatShopCanvas::ShowPosition(int currentID, int count)
{
    m_Count = count;
    m_RowArrows.Show(currentID, count - 1);
    if (DotCoordinator* dots = m_PositionDots.Get())
    {
        // One boat has no place to show.
        dots->GetGameObject().SetActive(count > 1);
        dots->Initialization(currentID, count);
    }
}

bool BoatShopCanvas::IsOwned(int boatID) const
{
    const auto* saved = Data::SavedBoats();
    // Without a save a boat counts as not owned; Buy checks for the save itself before going on.
    return saved != nullptr && saved->IsBoatUnlocked(boatID);
}

// Carries out a confirmed purchase in either currency. `missing` is the price less the balance:
// 500 against 420 gives 80 and a refusal that names 80, while 500 against 500 gives 0 and 500
// against 600 gives -100, which both go through.
template <typename Pay>
void BoatShopCanvas::Buy(Pay pay, bool withCoins, const std::string& missingKey, int missing)
{
    auto* buy = m_BoatShopBuyCoordinator.Get();
    auto* saved = Data::SavedBoats();
    // Ownership is checked again here, since it may have changed between the question and the
    // answer; a boat already owned must not be paid for twice.
    if (m_BoatScriptableObject == nullptr || saved == nullptr || IsOwned(m_BoatID))
    {
        return;
    }
    if (missing > 0)
    {
        if (buy != nullptr)
        {
            buy->ShowMessage(Engine::Localization::Instance().GetString(
                missingKey, {Tools::LocalizationManager::FormatBigNumber(missing)}));
        }
        return;
    }
    {
        // The boat and its price are saved together: a game killed now keeps both or neither.
        Engine::PreferenceBatch batch;
        saved->AddBoat(m_BoatID);
        pay();
    }
    if (auto* audio = Tools::AudioManager::Instance())
    {
        audio->PlayAudio(Data::AudioID::Validate);
    }
    if (auto* analytics = Tools::AnalyticsManager::Instance())
    {
        analytics->SendCustomEvent(Tools::AnalyticsManager::ANALYTICS_HAS_BOAT_BOUGHT_EVENT_NAME,
                                   {{Tools::AnalyticsManager::ANALYTICS_SAILING_COUNT_PARAMETER_NAME,
                                     Tools::AnalyticsManager::SailingCount()},
                                    {Tools::AnalyticsManager::ANALYTICS_BOAT_ID_PARAMETER_NAME, m_BoatID}});
    }
    if (buy != nullptr)
    {
        // Unlocked now, so the price block gives way to the owned mark.
        buy->ManageVisual(true, false);
    }
    ManagePriceColors();
    // Raised last, so a listener finds the boat saved and the screen up to date.
    OnBoatBought.Invoke(m_BoatID, withCoins);
}

void BoatShopCanvas::SoftBuyButton_OnButtonClicked()
{
    if (m_BoatScriptableObject == nullptr || IsOwned(m_BoatID))
    {
        return;
    }
    // The ID is copied because another boat may be on screen when the answer comes.
    const int boat = m_BoatID;
    PurchaseConfirmation::Confirm(
        PurchaseConfirmation::Currency::Coins, m_BoatScriptableObject->SoftPrice(),
        [self = SelfRef<BoatShopCanvas>(), boat]
        {
            // Only for the boat the question was about, in the shop.
            auto* shop = self.Get();
            if (shop == nullptr || !shop->IsActive() || shop->m_BoatID != boat ||
                shop->m_BoatScriptableObject == nullptr)
            {
                return;
            }
            // Price and balance are read again at the answer, so the amount missing is the current
            // one and not that of the moment of the question.
            const int price = shop->m_BoatScriptableObject->SoftPrice();
            shop->Buy([price] { return Data::Currencies::RemoveSoftCurrency(price); }, true,
                      "BoatShop_NotEnoughCoins", price - Data::Currencies::GetSoftCurrency());
        });
}

// Same path as the coin button, with the diamond price and balance, and `false` to tell listeners
// of OnBoatBought that no coins were used.
void BoatShopCanvas::HardBuyButton_OnButtonClicked()
{
    if (m_BoatScriptableObject == nullptr || IsOwned(m_BoatID))
    {
        return;
    }
    const int boat = m_BoatID;
    PurchaseConfirmation::Confirm(
        PurchaseConfirmation::Currency::Diamonds, m_BoatScriptableObject->HardPrice(),
        [self = SelfRef<BoatShopCanvas>(), boat]
        {
            // Only for the boat the question was about, in the shop.
            auto* shop = self.Get();
            if (shop == nullptr || !shop->IsActive() || shop->m_BoatID != boat ||
                shop->m_BoatScriptableObject == nullptr)
            {
                return;
            }
            const int price = shop->m_BoatScriptableObject->HardPrice();
            shop->Buy([price] { return Data::Currencies::RemoveHardCurrency(price); }, false,
                      "BoatShop_NotEnoughDiamonds", price - Data::Currencies::GetHardCurrency());
        });
}

void BoatShopCanvas::ShowFilter(bool show)
{
    if (Engine::GameObject* filter = m_MainFilter.Get())
    {
        filter->SetActive(show);
    }
}

// Closes the panel and marks the filter button by asking the selector, because validating with
// everything still ticked need not leave an active filter. Without a selector the filter shows as
// inactive.
void BoatShopCanvas::ValidateButton_OnButtonClicked()
{
    ShowFilter(false);
    const auto* selector = Boats::BoatSelector::Instance();
    if (auto* filter = m_BoatShopFilterVisual.Get())
    {
        filter->ManageFilterVisual(selector != nullptr && selector->IsFilterActive());
    }
}

// Drops the active look without asking the selector. The panel stays as it is, so a reset made
// inside it does not close it.
void BoatShopCanvas::ResetButton_OnButtonClicked()
{
    if (auto* filter = m_BoatShopFilterVisual.Get())
    {
        filter->ManageFilterVisual(false);
    }
}

void BoatShopCanvas::ManagePriceColors()
{
    if (auto* buy = m_BoatShopBuyCoordinator.Get())
    {
        buy->ManagePriceColors();
    }
}

} // namespace Brelto::Tidewake::Interfaces
