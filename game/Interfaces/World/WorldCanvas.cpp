/*
 * Runs the globe screen around one piece of state, the list of reached harbours and an index into
 * it. Show() fills the list from the save and picks the first index; the arrows go through
 * SelectHarbour(), which moves it. Both then refresh arrows, dots, notice and name before raising
 * OnIndexSelected, so listeners hear of a change only once the screen agrees with it.
 * OpenHarbour() turns the selected index into a harbour ID and may switch the boat in use before
 * changing canvas.
 */
#include "game/Interfaces/World/WorldCanvas.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Data/SaveAnalyticsManager.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Elements/ElementManager.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Interfaces/Kit/ChangeElementsButton.h"
#include "game/Interfaces/Kit/DotCoordinator.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Tools/AnalyticsManager.h"
#include "game/Tools/LocalizationSpecificWord.h"
#include "game/Tutorial/TutorialManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

void WorldCanvas::Show()
{
    // Without this guard a repeated Show() would reload the list and move the player's selection
    // back to the boat's harbour.
    if (m_IsActive)
    {
        return;
    }
    BaseInterface::Show();
    auto* save = Data::SaveManager::Instance();
    auto* flags = save != nullptr ? save->_SaveAnalyticsManager() : nullptr;
    // The event goes out only while the saved flag is still 0, and the flag is set ahead of the
    // send.
    if (flags != nullptr && flags->_HasSeenWorld() == 0)
    {
        flags->ValidateHasSeenWorld();
        if (auto* analytics = Tools::AnalyticsManager::Instance())
        {
            analytics->SendCustomEvent(Tools::AnalyticsManager::ANALYTICS_HAS_SEEN_WORLD_EVENT_NAME,
                                       {{Tools::AnalyticsManager::ANALYTICS_SAILING_COUNT_PARAMETER_NAME,
                                         Tools::AnalyticsManager::SailingCount()}});
        }
    }
    const auto* journeys = save != nullptr ? save->_SaveJourneyManager() : nullptr;
    m_ReachedIDs = journeys != nullptr ? journeys->ReachedIDs() : std::vector<int>{};
    // The globe opens on the harbour of the boat in use, where the player is.
    const auto* boats = save != nullptr ? save->_SaveBoatManager() : nullptr;
    // With reached harbours 3, 8 and 12 and the boat at 8, the search stops at index 1. A boat
    // outside the list, or no boat data, falls back to index 0.
    const auto here =
        std::find(m_ReachedIDs.begin(), m_ReachedIDs.end(), boats != nullptr ? boats->GetLocationBoat() : -1);
    m_CurrentIndex = here != m_ReachedIDs.end() ? static_cast<int>(here - m_ReachedIDs.begin()) : 0;
    ShowArrows();
    if (auto* dots = m_DotCoordinator.Get())
    {
        dots->Initialization(m_CurrentIndex, static_cast<int>(m_ReachedIDs.size()));
    }
    ShowNotice(false);
    ShowCountry();
    // Raised even when the list is empty, with index 0, so a listener must check ReachedIDs()
    // before using the index.
    OnIndexSelected.Invoke(m_CurrentIndex);
    if (auto* tutorial = Tutorial::TutorialManager::Instance())
    {
        tutorial->PlayTutorial(Tutorial::TutorialStep::World);
    }
    m_ArrowSubscription = ChangeElementsButton::OnButtonClicked.Subscribe(
        [this](bool isLeft) { ChangeElementsButton_OnButtonClicked(isLeft); }, this);
}

void WorldCanvas::Hide()
{
    if (!m_IsActive)
    {
        return;
    }
    // The click event belongs to the button class and not to this screen's two arrows, so a hidden
    // screen that stayed subscribed would move its selection on clicks made elsewhere.
    m_ArrowSubscription.Reset();
    BaseInterface::Hide();
}

void WorldCanvas::ChangeElementsButton_OnButtonClicked(bool isLeft)
{
    SelectHarbour(m_CurrentIndex + (isLeft ? -1 : 1));
}

void WorldCanvas::SelectHarbour(int index)
{
    const int count = static_cast<int>(m_ReachedIDs.size());
    if (count == 0)
    {
        return;
    }
    // Past either end the selection stays where it is (and is told again).
    index = index < 0 || index >= count ? m_CurrentIndex : index;
    // Measured before the index is overwritten. From 2, a tap on 5 is a jump of 3, while 3 is a
    // single step; a refused index gives 0 and counts as no jump.
    const bool jump = std::abs(index - m_CurrentIndex) > 1;
    m_CurrentIndex = index;
    ShowArrows();
    if (auto* dots = m_DotCoordinator.Get())
    {
        // The dots' window follows one step at a time; a tap further away builds it again round the harbour.
        jump ? dots->Initialization(m_CurrentIndex, count) : dots->ManageDots(m_CurrentIndex);
    }
    ShowNotice(false);
    ShowCountry();
    OnIndexSelected.Invoke(m_CurrentIndex);
}

bool WorldCanvas::OpenHarbour()
{
    auto* save = Data::SaveManager::Instance();
    auto* boats = save != nullptr ? save->_SaveBoatManager() : nullptr;
    auto* interfaces = InterfaceManager::Instance();
    if (boats == nullptr || interfaces == nullptr || m_CurrentIndex < 0 ||
        static_cast<std::size_t>(m_CurrentIndex) >= m_ReachedIDs.size())
    {
        return false;
    }
    const int harbour = m_ReachedIDs[static_cast<std::size_t>(m_CurrentIndex)];
    // When the boat in use already lies here, the saved choice is left alone and only the canvas
    // changes.
    if (boats->GetLocationBoat() != harbour)
    {
        const std::vector<int> owned = boats->GetUnlockedBoats();
        int position = -1;
        // The first match in the order of the owned list wins. With owned boats 4, 7 and 9, and
        // both 7 and 9 lying here, position becomes 1 and the boat is 7.
        for (std::size_t k = 0; k < owned.size() && position < 0; ++k)
        {
            for (const Data::BoatData& boat : boats->ElementBoats())
            {
                if (boat._ID == owned[k] && boat._LocationID == harbour)
                {
                    position = static_cast<int>(k);
                }
            }
        }
        // Leaves before anything is saved, so the boat in use stays as it was.
        if (position < 0)
        {
            ShowNotice(true);
            return false;
        }
        const int boatID = owned[static_cast<std::size_t>(position)];
        // The save takes both forms of the choice, the boat's ID and its position in the owned
        // list. They must describe the same boat, and both are set before the elements are
        // initialised and the canvas changes.
        boats->SetBoatID(boatID);
        boats->SetCurrentBoatID(position);
        Elements::ElementManager::Initialization(boatID);
    }
    interfaces->ChangeCanvas(Data::CanvasType::Destination);
    return true;
}

void WorldCanvas::ShowNotice(bool shown)
{
    if (auto* notice = m_Notice.Get())
    {
        notice->m_Text =
            shown ? Engine::Localization::Instance().GetString("World_NoBoatHere") : std::string();
        notice->GetGameObject().SetActive(shown);
    }
    // Notice and dots share one spot on the card, so exactly one of them is meant to show at a
    // time.
    if (auto* dots = m_DotCoordinator.Get())
    {
        dots->GetGameObject().SetActive(!shown);
    }
}

void WorldCanvas::ShowArrows()
{
    const int count = static_cast<int>(m_ReachedIDs.size());
    if (auto* left = m_LeftButton.Get())
    {
        // With three harbours, index 0 shows only the right arrow, 1 shows both and 2 only the
        // left. An empty list hides both.
        left->SetActive(m_CurrentIndex > 0);
    }
    if (auto* right = m_RightButton.Get())
    {
        right->SetActive(m_CurrentIndex < count - 1);
    }
}

void WorldCanvas::ShowCountry()
{
    auto* name = m_CountryName.Get();
    auto* tables = Game::CsvHelperManager::Instance();
    auto* countries = tables != nullptr ? tables->_CountriesCsvHelper() : nullptr;
    if (name == nullptr || countries == nullptr || m_ReachedIDs.empty())
    {
        return;
    }
    // The harbour ID doubles as the row number in the countries table. An ID outside the table
    // leaves the previous name on screen.
    const int id = m_ReachedIDs[static_cast<std::size_t>(m_CurrentIndex)];
    const auto& table = countries->GetCountryData();
    if (id >= 0 && static_cast<std::size_t>(id) < table.size())
    {
        name->Initialization(table[static_cast<std::size_t>(id)].m_Name);
    }
}

} // namespace Brelto::Tidewake::Interfaces
