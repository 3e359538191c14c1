#include "game/Interfaces/World/WorldCanvas.h"

#include "engine/Core/GameObject.h"
#include "game/Data/SaveAnalyticsManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Interfaces/Kit/ChangeElementsButton.h"
#include "game/Interfaces/Kit/DotCoordinator.h"
#include "game/Tools/AnalyticsManager.h"
#include "game/Tools/LocalizationSpecificWord.h"
#include "game/Tutorial/TutorialManager.h"

namespace Brelto::Tidewake::Interfaces
{

void WorldCanvas::Show()
{
    if (m_IsActive)
    {
        return;
    }
    BaseInterface::Show();
    auto* save = Data::SaveManager::Instance();
    auto* flags = save != nullptr ? save->_SaveAnalyticsManager() : nullptr;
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
    m_CurrentIndex = 0;
    ShowArrows();
    if (auto* dots = m_DotCoordinator.Get())
    {
        dots->Initialization(0, static_cast<int>(m_ReachedIDs.size()));
    }
    ShowCountry();
    OnIndexSelected.Invoke(0);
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
    m_ArrowSubscription.Reset();
    BaseInterface::Hide();
}

void WorldCanvas::ChangeElementsButton_OnButtonClicked(bool isLeft)
{
    const int count = static_cast<int>(m_ReachedIDs.size());
    const int next = m_CurrentIndex + (isLeft ? -1 : 1);
    if (next >= 0 && next < count)
    {
        m_CurrentIndex = next;
    }
    ShowArrows();
    if (auto* dots = m_DotCoordinator.Get())
    {
        dots->ManageDots(m_CurrentIndex);
    }
    ShowCountry();
    OnIndexSelected.Invoke(m_CurrentIndex);
}

void WorldCanvas::ShowArrows()
{
    const int count = static_cast<int>(m_ReachedIDs.size());
    if (auto* left = m_LeftButton.Get())
    {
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
    const int id = m_ReachedIDs[static_cast<std::size_t>(m_CurrentIndex)];
    const auto& table = countries->GetCountryData();
    if (id >= 0 && static_cast<std::size_t>(id) < table.size())
    {
        name->Initialization(table[static_cast<std::size_t>(id)].m_Name);
    }
}

} // namespace Brelto::Tidewake::Interfaces
