/*
 * Runs the destination screen, which switches between a list of journeys and a navigation panel.
 * Showing it reads the boat's location into LevelDestination, builds one row for each journey that
 * starts or ends there, and subscribes to the static button events. Choosing an open row stores
 * the destination and distance, then opens the navigation panel; a locked row opens a popup
 * instead. A mission skips the list. Hiding the screen stops and clears the rows and drops the
 * subscriptions, so the next show starts afresh.
 */
#include "game/Interfaces/Destinations/DestinationCanvas.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelMission.h"
#include "game/Gameplay/VoyageDay.h"
#include "game/Interfaces/Destinations/CloseNavigationButton.h"
#include "game/Interfaces/Destinations/DestinationElement.h"
#include "game/Interfaces/Destinations/DestinationPopup.h"
#include "game/Interfaces/Destinations/NavigationWindow.h"
#include "game/Interfaces/Destinations/OverviewButton.h"
#include "game/Interfaces/Kit/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

// Keeps the two panels mutually exclusive. The flag is recorded even if a root is missing, because
// Show, Relocalize and the accessor rely on it.
void DestinationCanvas::ShowPanel(bool navigation)
{
    m_NavigationWindowOpened = navigation;
    if (auto* list = m_DestinationRoot.Get())
    {
        list->SetActive(!navigation);
    }
    if (auto* window = m_NavigationRoot.Get())
    {
        window->SetActive(navigation);
    }
}

void DestinationCanvas::Show()
{
    // A second call while shown must not rebuild the rows or subscribe again.
    if (IsActive())
    {
        return;
    }
    // Indices from 0 up are missions; -1 means none, which is also what the close handler tests.
    m_IsMission = Gameplay::LevelMission::m_MissionIndex >= 0;
    m_Subscriptions.clear();
    if (m_IsMission)
    {
        ShowPanel(true);
        if (auto* window = m_NavigationWindow.Get())
        {
            window->Initialization();
        }
    }
    else
    {
        const auto* interfaces = InterfaceManager::Instance();
        const Data::CanvasType previous =
            interfaces != nullptr ? interfaces->PreviousCanvasType() : Data::CanvasType::Hangar;
        // Coming from the hangar, the overview or no screen starts on the list. Coming from
        // elsewhere restores the panel that was last open: leave with navigation open for another
        // kind of screen, and navigation is open on return.
        if (previous == Data::CanvasType::Hangar || previous == Data::CanvasType::Overview ||
            previous == Data::CanvasType::Null)
        {
            ShowPanel(false);
        }
        else
        {
            ShowPanel(m_NavigationWindowOpened);
        }
        const auto* save = Data::SaveManager::Instance();
        const auto* boats = save != nullptr ? save->_SaveBoatManager() : nullptr;
        // Must be set before the subtitle and the rows, which both read it. Without a save it is
        // -1, giving the plain subtitle.
        Gameplay::LevelDestination::m_DepartureID = boats != nullptr ? boats->GetLocationBoat() : -1;
        ShowSubtitle();
        InstantiateDestinationElements();
        if (m_IsTutorial)
        {
            // The rows have just been created, so the lock that StartTutorial put on earlier rows
            // has to be applied again.
            ManageDestinationElements(false);
        }
        if (m_NavigationWindowOpened)
        {
            if (auto* window = m_NavigationWindow.Get())
            {
                window->ManageButtons();
            }
        }
        m_Subscriptions.push_back(DestinationElement::OnUnlockButtonClicked.Subscribe(
            [this](int id, int distance) { DestinationElement_OnUnlockButtonClicked(id, distance); }, this));
        m_Subscriptions.push_back(DestinationElement::OnLockButtonClicked.Subscribe(
            [this](const Journeys::JourneyScriptableObject::RequirementData& requirement)
            { DestinationElement_OnLockButtonClicked(requirement); },
            this));
    }
    m_Subscriptions.push_back(CloseNavigationButton::OnButtonClicked.Subscribe(
        [this] { CloseNavigationButton_OnButtonClicked(); }, this));
    m_Subscriptions.push_back(
        OverviewButton::OnButtonClicked.Subscribe([this] { OverviewButton_OnButtonClicked(); }, this));
    BaseInterface::Show();
    if (m_NavigationWindowOpened)
    {
        // In a mission this is the first ManageButtons call made here; on the list path it repeats
        // the earlier one, now that the base class has shown the screen.
        if (auto* window = m_NavigationWindow.Get())
        {
            window->ManageButtons();
        }
    }
}

void DestinationCanvas::ShowSubtitle()
{
    auto* text = m_Subtitle.Get();
    if (text == nullptr)
    {
        return;
    }
    const auto& localization = Engine::Localization::Instance();
    auto* tables = Game::CsvHelperManager::Instance();
    auto* countries = tables != nullptr ? tables->_CountriesCsvHelper() : nullptr;
    const int departure = Gameplay::LevelDestination::m_DepartureID;
    // The sign is tested before the cast, since -1 as a size would become a huge index. An unknown
    // harbour falls back to the subtitle without a name.
    const bool known = countries != nullptr && departure >= 0 &&
                       static_cast<std::size_t>(departure) < countries->CountryDataList().size();
    // The country's name is itself a localization key, so it is translated first and then inserted
    // into the sentence.
    text->m_Text = known ? localization.GetString(
                               "Destination_SubtitleFrom",
                               {localization.GetString(
                                   countries->CountryDataList()[static_cast<std::size_t>(departure)].m_Name)})
                         : localization.GetString("Destination_Subtitle");
}

// Rewrites the texts in place, leaving the rows, their order and the chosen destination untouched.
// A closed navigation window is skipped.
void DestinationCanvas::Relocalize()
{
    ShowSubtitle();
    m_DestinationElements.ForEach([](DestinationElement& element) { element.ShowTexts(); });
    if (auto* window = m_NavigationWindow.Get(); window != nullptr && m_NavigationWindowOpened)
    {
        window->ShowTexts();
    }
}

void DestinationCanvas::Hide()
{
    if (!IsActive())
    {
        return;
    }
    // Rows are stopped while they still exist, then cleared. The panel flag is left alone so that
    // Show can restore the panel.
    m_DestinationElements.ForEach([](DestinationElement& row) { row.Stop(); });
    m_DestinationElements.Clear();
    m_Subscriptions.clear();
    BaseInterface::Hide();
}

// Journeys work in both directions, and the row gets the end opposite the departure. For a journey
// whose entries run 2, 4, 5, departure 2 offers 5 and departure 5 offers 2, while departure 4 adds
// no row, as middle entries are not compared.
void DestinationCanvas::InstantiateDestinationElements()
{
    m_DestinationElements.SetScene(GetScene());
    m_DestinationElements.Clear();
    const int departure = Gameplay::LevelDestination::m_DepartureID;
    for (const auto& journey : Gameplay::VoyageDay::Library().m_JourneyScriptableObjects)
    {
        if (journey == nullptr || journey->m_JourneyData.empty())
        {
            continue;
        }
        const auto& first = journey->m_JourneyData.front();
        const auto& last = journey->m_JourneyData.back();
        if (first.m_Index == departure)
        {
            m_DestinationElements.Add().Initialization(last, *journey);
        }
        else if (last.m_Index == departure)
        {
            m_DestinationElements.Add().Initialization(first, *journey);
        }
    }
}

void DestinationCanvas::ManageDestinationElements(bool isActive)
{
    m_DestinationElements.ForEach([isActive](DestinationElement& row) { row.ManageButtons(isActive); });
}

// Freezes the rows and the weather slider so the player cannot choose during the tutorial;
// EndTutorial undoes both before handing over to the base class.
void DestinationCanvas::StartTutorial()
{
    BaseInterface::StartTutorial();
    ManageDestinationElements(false);
    if (auto* window = m_NavigationWindow.Get();
        window != nullptr && window->m_WeatherSelector.Get() != nullptr)
    {
        window->m_WeatherSelector.Get()->SetInteractable(false);
    }
}

void DestinationCanvas::EndTutorial()
{
    ManageDestinationElements(true);
    if (auto* window = m_NavigationWindow.Get();
        window != nullptr && window->m_WeatherSelector.Get() != nullptr)
    {
        window->m_WeatherSelector.Get()->SetInteractable(true);
    }
    BaseInterface::EndTutorial();
}

void DestinationCanvas::DestinationElement_OnUnlockButtonClicked(int destinationID, int distance)
{
    // Both values are stored before the window initializes, so it starts with the new choice in
    // place.
    Gameplay::LevelDestination::m_DestinationID = destinationID;
    Gameplay::LevelDestination::m_RealDistance = distance;
    ShowPanel(true);
    if (auto* window = m_NavigationWindow.Get())
    {
        window->Initialization();
    }
}

void DestinationCanvas::DestinationElement_OnLockButtonClicked(
    const Journeys::JourneyScriptableObject::RequirementData& requirement)
{
    auto* interfaces = InterfaceManager::Instance();
    if (interfaces == nullptr)
    {
        return;
    }
    if (auto* popup = dynamic_cast<DestinationPopup*>(interfaces->GetPopup(Data::PopupType::Destination)))
    {
        // The requirement is handed over before the popup opens, so it does not appear with the
        // previous one.
        popup->Initialization(requirement);
    }
    interfaces->OpenPopup(Data::PopupType::Destination);
}

void DestinationCanvas::CloseNavigationButton_OnButtonClicked()
{
    if (auto* window = m_NavigationWindow.Get())
    {
        window->Stop();
    }
    // A mission never built the list, so closing leads to the hangar instead of back to it.
    if (Gameplay::LevelMission::m_MissionIndex == -1)
    {
        ShowPanel(false);
    }
    else if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->ChangeCanvas(Data::CanvasType::Hangar);
    }
}

void DestinationCanvas::OverviewButton_OnButtonClicked()
{
    auto* window = m_NavigationWindow.Get();
    // A press is ignored while the window reports the overview as off. With no window there is
    // nothing to ask, and the press goes through.
    if (window != nullptr && !window->IsOverviewOn())
    {
        return;
    }
    if (window != nullptr)
    {
        window->Stop();
    }
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->ChangeCanvas(Data::CanvasType::Overview);
    }
}

} // namespace Brelto::Tidewake::Interfaces
