/*
 * Runs the catalogue of one kind of look: it turns clicks into a selected look, and that into
 * prices, buttons and a preview on the boat. Initialization picks the catalogue, reads the saved
 * records, paints the first page and only then listens to the buttons. Clicks on slots and arrows
 * end in SelectElement, while buying, applying and removing write to the records and end in
 * LooksChanged, which rereads them before repainting. A look's number is the slot index plus the
 * page index times the number of slots, so page, selection and catalogue have to agree.
 */
#include "game/Interfaces/Customization/CustomizationCategory.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Boats/BoatLooks.h"
#include "game/Boats/BoatSelector.h"
#include "game/Content/CustomizationScriptableObject.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveCustomizationManager.h"
#include "game/Data/SaveManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Buttons/HardBuyButton.h"
#include "game/Interfaces/Buttons/SoftBuyButton.h"
#include "game/Interfaces/Customization/AddButton.h"
#include "game/Interfaces/Customization/CustomizationElement.h"
#include "game/Interfaces/Customization/ElementButton.h"
#include "game/Interfaces/Customization/RemoveButton.h"
#include "game/Interfaces/Hangar/HangarWidgets.h"
#include "game/Interfaces/Kit/ChangeElementsButton.h"
#include "game/Interfaces/Kit/Nodes.h"
#include "game/Interfaces/Kit/Purchase.h"
#include "game/Interfaces/Kit/PurchaseConfirmation.h"
#include "game/Interfaces/Kit/PurchaseNotice.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
const char* KindKey(Data::CustomizationType type)
{
    switch (type)
    {
    case Data::CustomizationType::Hull:
        return "Customization_Hull";
    case Data::CustomizationType::Equipment:
        return "Customization_Equipment";
    case Data::CustomizationType::Sail:
        break;
    }
    return "Customization_Sail";
}
} // namespace

int CustomizationCategory::LookCount() const
{
    return m_CurrentCustomization != nullptr ? m_CurrentCustomization->Count() : 0;
}

// With six slots, slot 2 on page 1 is look 2 + 6 * 1 = 8. In a catalogue of eight looks, numbered
// 0 to 7, that slot is empty and the result is -1, which callers treat as no selection.
int CustomizationCategory::SelectedLook() const
{
    const int look = m_LastElementID + static_cast<int>(m_Elements.size()) * m_DotIndex;
    return look < LookCount() ? look : -1;
}

// Searches the copy made by ReadRecords, so the answer is only as fresh as the last call to it.
bool CustomizationCategory::IsOwned(int look) const
{
    return std::find(m_UnlockedCustomization.begin(), m_UnlockedCustomization.end(), look) !=
           m_UnlockedCustomization.end();
}

bool CustomizationCategory::IsApplied(int look) const
{
    return std::find(m_AddedCustomization.begin(), m_AddedCustomization.end(), look) !=
           m_AddedCustomization.end();
}

// Without saved records both lists become empty, so looks show as locked and not applied.
void CustomizationCategory::ReadRecords()
{
    const auto* records = Data::SavedCustomizations();
    m_UnlockedCustomization =
        records != nullptr ? records->GetUnlockedCustomization(m_Type) : std::vector<int>{};
    m_AddedCustomization = records != nullptr ? records->GetAddedCustomization(m_Type) : std::vector<int>{};
}

void CustomizationCategory::Initialization(Data::CustomizationType type)
{
    Listen(false);
    // Listen(true) at the end subscribes to nothing unless this flag is already set.
    m_IsInitialized = true;
    m_Type = type;
    if (Engine::UI::Text* title = m_SubTitle.Get())
    {
        title->m_Text = Engine::Localization::Instance().GetString(KindKey(type));
    }
    m_CurrentCustomization = nullptr;
    // The first catalogue of the right kind wins. With none, m_CurrentCustomization stays null,
    // which the other methods treat as a catalogue of zero looks.
    for (const auto* catalogue : m_CustomizationScriptableObjects)
    {
        if (catalogue != nullptr && catalogue->m_CustomizationType == type)
        {
            m_CurrentCustomization = catalogue;
            break;
        }
    }
    // Eight looks on six slots give (8 - 1) / 6 + 1 = 2 pages. For zero looks -1 / 6 truncates to
    // 0, so one page remains.
    m_DotCount = PageCount(LookCount(), static_cast<int>(m_Elements.size()));
    m_DotIndex = 0;
    m_LastElementID = 0;
    ReadRecords();
    ManageButtons();
    ManageElements();
    Listen(true);
}

void CustomizationCategory::Resume()
{
    if (!m_IsInitialized)
    {
        return;
    }
    // ManageElements ends by selecting slot 0, so the old selection has to be kept aside and
    // restored afterwards.
    const int selected = m_LastElementID;
    ReadRecords();
    ManageButtons();
    ManageElements();
    if (selected + static_cast<int>(m_Elements.size()) * m_DotIndex < LookCount())
    {
        SelectElement(selected);
    }
    Listen(true);
}

void CustomizationCategory::Stop()
{
    if (auto* selector = Boats::BoatSelector::Instance())
    {
        selector->EndPreview();
    }
    // Clearing the flag also makes a later Resume do nothing until Initialization has run again.
    m_IsInitialized = false;
    m_DotIndex = 0;
    if (m_LastElementID < static_cast<int>(m_Elements.size()))
    {
        if (CustomizationElement* slot = m_Elements[static_cast<std::size_t>(m_LastElementID)].Get())
        {
            slot->SetSelector(false);
        }
    }
    Listen(false);
}

// The old subscriptions are dropped first, so repeated calls still leave a single set. Asking to
// listen before Initialization or after Stop leaves none.
void CustomizationCategory::Listen(bool listening)
{
    m_Subscriptions.clear();
    if (!listening || !m_IsInitialized)
    {
        return;
    }
    m_Subscriptions.push_back(ChangeElementsButton::OnButtonClicked.Subscribe(
        [this](bool isLeft) { ChangeElementsButton_OnButtonClicked(isLeft); }, this));
    m_Subscriptions.push_back(ElementButton::OnButtonClicked.Subscribe(
        [this](int ID) { ElementButton_OnButtonClicked(ID); }, this));
    m_Subscriptions.push_back(
        SoftBuyButton::OnButtonClicked.Subscribe([this] { SoftBuyButton_OnButtonClicked(); }, this));
    m_Subscriptions.push_back(
        HardBuyButton::OnButtonClicked.Subscribe([this] { HardBuyButton_OnButtonClicked(); }, this));
    m_Subscriptions.push_back(
        AddButton::OnButtonClicked.Subscribe([this] { AddButton_OnButtonClicked(); }, this));
    m_Subscriptions.push_back(
        RemoveButton::OnButtonClicked.Subscribe([this] { RemoveButton_OnButtonClicked(); }, this));
}

void CustomizationCategory::ManageButtons()
{
    SetActive(m_LeftButton, m_DotIndex > 0);
    SetActive(m_RightButton, m_DotIndex < m_DotCount - 1);
}

void CustomizationCategory::ManageElements()
{
    const int slots = static_cast<int>(m_Elements.size());
    for (int i = 0; i < slots; ++i)
    {
        CustomizationElement* slot = m_Elements[static_cast<std::size_t>(i)].Get();
        if (slot == nullptr)
        {
            continue;
        }
        const int look = i + slots * m_DotIndex;
        const auto* data = m_CurrentCustomization != nullptr ? m_CurrentCustomization->Find(look) : nullptr;
        if (data != nullptr)
        {
            slot->ShowLook(m_Type, *data);
        }
        // A slot past the end keeps whatever ShowLook painted last, but ManageVisual hides it
        // because data is null.
        slot->ManageVisual(data != nullptr, !IsOwned(look), IsApplied(look));
        slot->SetSelector(false);
    }
    for (std::size_t d = 0; d < m_Dots.size(); ++d)
    {
        if (Engine::UI::Image* dot = m_Dots[d].Get())
        {
            dot->GetGameObject().SetActive(static_cast<int>(d) < m_DotCount && m_DotCount > 1);
            // Recentres the visible dots around 0: with three pages they land at -48, 0 and 48,
            // with two at -24 and 24.
            dot->GetGameObject().GetComponent<Engine::UI::RectTransform>()->m_AnchoredPosition.x =
                (static_cast<float>(d) - static_cast<float>(m_DotCount - 1) * 0.5f) * 48.0f;
            dot->m_Color = static_cast<int>(d) == m_DotIndex ? Style::SELECTED : Style::INK.WithAlpha(0.2f);
        }
    }
    // Painting a page always resets the selection to its first slot; callers that want another one
    // select it again.
    SelectElement(0);
}

void CustomizationCategory::ChangeElementsButton_OnButtonClicked(bool isLeft)
{
    // A step past the last page is held back: index 1 of 2 pages would become 2 and is clamped to
    // 1. The inner max keeps the upper bound from falling below 0, since std::clamp needs a low
    // bound not above the high one.
    m_DotIndex = std::clamp(m_DotIndex + (isLeft ? -1 : 1), 0, std::max(m_DotCount - 1, 0));
    ManageButtons();
    ManageElements();
}

void CustomizationCategory::ElementButton_OnButtonClicked(int ID)
{
    // A slot past the end of the catalogue has no look: it cannot be selected.
    if (ID < 0 || ID >= static_cast<int>(m_Elements.size()) ||
        ID + static_cast<int>(m_Elements.size()) * m_DotIndex >= LookCount())
    {
        return;
    }
    SelectElement(ID);
}

// The one place where the name, prices, buttons and preview follow the selection. ID must be a
// valid slot index; ElementButton_OnButtonClicked checks it for clicks.
void CustomizationCategory::SelectElement(int ID)
{
    if (m_LastElementID < static_cast<int>(m_Elements.size()))
    {
        if (CustomizationElement* previous = m_Elements[static_cast<std::size_t>(m_LastElementID)].Get())
        {
            previous->SetSelector(false);
        }
    }
    // Has to be stored before SelectedLook is called, which computes the look from it.
    m_LastElementID = ID;
    const int look = SelectedLook();
    const auto* data = m_CurrentCustomization != nullptr ? m_CurrentCustomization->Find(look) : nullptr;
    if (data == nullptr)
    {
        // Without a look there is nothing to buy or wear. PreviewSelected still runs, so that a
        // preview left from an earlier selection ends.
        SetActive(m_BuyVisual, false);
        SetActive(m_CustomizeVisual, false);
        if (Engine::UI::Text* title = m_LookTitle.Get())
        {
            title->m_Text = Engine::Localization::Instance().GetString("Customization_Empty");
        }
        PreviewSelected();
        return;
    }
    if (CustomizationElement* slot = m_Elements[static_cast<std::size_t>(ID)].Get())
    {
        slot->SetSelector(true);
    }
    if (Engine::UI::Text* title = m_LookTitle.Get())
    {
        title->m_Text = Engine::Localization::Instance().GetString(data->m_TitleKey);
    }
    if (Engine::UI::Text* soft = m_SoftText.Get())
    {
        soft->m_Text = HangarWidgets::CoinText(data->m_SoftPrice);
        soft->m_Color =
            HangarWidgets::PriceColor(Data::Currencies::GetSoftCurrency() >= data->m_SoftPrice, false);
    }
    if (Engine::UI::Text* hard = m_HardText.Get())
    {
        hard->m_Text = HangarWidgets::DiamondText(data->m_HardPrice);
        hard->m_Color =
            HangarWidgets::PriceColor(Data::Currencies::GetHardCurrency() >= data->m_HardPrice, true);
    }
    // A look sold in one currency shows one centred button; in both, the two side by side.
    const bool both = data->m_SoftPrice > 0 && data->m_HardPrice > 0;
    if (auto* soft = m_SoftBuyButton.Get())
    {
        // A price of 0 means the look is not sold in that currency, and Buy turns such a price
        // down too. With both prices the centres lie 448 apart, which leaves 28 between buttons
        // 420 wide.
        soft->GetGameObject().SetActive(data->m_SoftPrice > 0);
        soft->GetGameObject().GetComponent<Engine::UI::RectTransform>()->m_AnchoredPosition.x =
            both ? -224.0f : 0.0f;
    }
    if (auto* hard = m_HardBuyButton.Get())
    {
        hard->GetGameObject().SetActive(data->m_HardPrice > 0);
        hard->GetGameObject().GetComponent<Engine::UI::RectTransform>()->m_AnchoredPosition.x =
            both ? 224.0f : 0.0f;
    }
    const bool owned = IsOwned(look);
    SetActive(m_BuyVisual, !owned);
    SetActive(m_CustomizeVisual, owned);
    SetActive(m_AddButton, !IsApplied(look));
    SetActive(m_RemoveButton, IsApplied(look));
    PreviewSelected();
}

void CustomizationCategory::PreviewSelected()
{
    auto* selector = Boats::BoatSelector::Instance();
    if (selector == nullptr)
    {
        return;
    }
    const int look = SelectedLook();
    const auto* records = Data::SavedCustomizations();
    const auto* library = Game::LibraryManager::Instance();
    if (look < 0 || IsOwned(look) || records == nullptr || library == nullptr ||
        m_CurrentCustomization == nullptr || m_CurrentCustomization->Find(look) == nullptr)
    {
        selector->EndPreview();
        return;
    }
    using Data::CustomizationType;
    // Builds the list the boat would wear for one kind, without writing to the records. Other
    // kinds keep their saved looks. With sail 3 applied and 5 selected the sail list is {5}; with
    // equipment {1, 4} applied and 2 selected it is {1, 4, 2}.
    auto added = [&](CustomizationType type)
    {
        std::vector<int> looks = records->GetAddedCustomization(type);
        if (type != m_Type)
        {
            return looks;
        }
        if (type != CustomizationType::Equipment)
        {
            return std::vector<int>{look};
        }
        if (std::find(looks.begin(), looks.end(), look) == looks.end())
        {
            looks.push_back(look);
        }
        return looks;
    };
    selector->PreviewLooks(Boats::BoatLooks::From(
        library->GetCustomization(CustomizationType::Sail), added(CustomizationType::Sail),
        library->GetCustomization(CustomizationType::Hull), added(CustomizationType::Hull),
        library->GetCustomization(CustomizationType::Equipment), added(CustomizationType::Equipment)));
}

// Takes two calls for one purchase: the first only asks for confirmation, and the confirmed one
// repeats the checks before paying, since the look and price are worked out afresh.
void CustomizationCategory::Buy(bool hard, bool confirmed)
{
    const int look = SelectedLook();
    const auto* data = m_CurrentCustomization != nullptr ? m_CurrentCustomization->Find(look) : nullptr;
    auto* records = Data::SavedCustomizations();
    if (data == nullptr || records == nullptr)
    {
        return;
    }
    if (IsOwned(look))
    {
        if (PurchaseNotice* notice = m_Notice.Get())
        {
            notice->Refuse("Customization_AlreadyOwned");
        }
        return;
    }
    const int price = hard ? data->m_HardPrice : data->m_SoftPrice;
    if (price <= 0)
    {
        return;
    }
    if (!confirmed)
    {
        // The callback holds a reference to the component instead of a bare this, so it does
        // nothing if the category is gone by the time of the answer.
        PurchaseConfirmation::Confirm(
            hard ? PurchaseConfirmation::Currency::Diamonds : PurchaseConfirmation::Currency::Coins, price,
            [self = SelfRef<CustomizationCategory>(), hard]
            {
                if (auto* category = self.Get())
                {
                    category->Buy(hard, true);
                }
            });
        return;
    }
    // The unlock is passed as a callback that captures locals by reference, so it must run before
    // Make returns. On false the look is not applied.
    if (!Purchase::Make(hard, price, m_Notice.Get(),
                        [&] { records->AddUnlockedCustomization(m_Type, look); }))
    {
        return;
    }
    Apply(look);
}

// Does not check ownership itself: Buy calls it after unlocking, AddButton_OnButtonClicked after
// IsOwned.
void CustomizationCategory::Apply(int look)
{
    auto* records = Data::SavedCustomizations();
    if (records == nullptr)
    {
        return;
    }
    // The boat wears one sail look and one hull look at a time; deck pieces add up.
    if (m_Type != Data::CustomizationType::Equipment)
    {
        // Applying hull 5 over hull 2 removes 2 first and then adds 5, so the kind is left with
        // the new look alone.
        for (const int other : records->GetAddedCustomization(m_Type))
        {
            if (other != look)
            {
                records->RemoveAddedCustomization(m_Type, other);
            }
        }
    }
    records->AddAddedCustomization(m_Type, look);
    LooksChanged();
}

void CustomizationCategory::AddButton_OnButtonClicked()
{
    const int look = SelectedLook();
    if (look < 0 || !IsOwned(look))
    {
        return;
    }
    Apply(look);
}

void CustomizationCategory::RemoveButton_OnButtonClicked()
{
    const int look = SelectedLook();
    auto* records = Data::SavedCustomizations();
    if (look < 0 || records == nullptr)
    {
        return;
    }
    records->RemoveAddedCustomization(m_Type, look);
    LooksChanged();
}

void CustomizationCategory::LooksChanged()
{
    // Must come first: IsOwned and IsApplied below read these copies.
    ReadRecords();
    const int selected = m_LastElementID;
    const int slots = static_cast<int>(m_Elements.size());
    // Updates the badges in place instead of calling ManageElements, which would move the
    // selection to slot 0.
    for (int i = 0; i < slots; ++i)
    {
        const int look = i + slots * m_DotIndex;
        if (CustomizationElement* slot = m_Elements[static_cast<std::size_t>(i)].Get())
        {
            slot->ManageVisual(look < LookCount(), !IsOwned(look), IsApplied(look));
        }
    }
    // Ends the preview of a look just bought, since it now counts as owned; only then is the boat
    // refreshed.
    SelectElement(selected);
    if (auto* selector = Boats::BoatSelector::Instance())
    {
        selector->RefreshLooks();
    }
}

} // namespace Brelto::Tidewake::Interfaces
