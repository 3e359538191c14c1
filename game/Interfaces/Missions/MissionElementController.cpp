/*
 * Draws sets of missions into the saved list and builds one card per saved mission inside the page
 * browser. At start it shows the saved set, or draws one if the list is empty; later each
 * OnMissionUpdated event leads to a draw, a rebuild and a new page count, in that order. The saved
 * list is the link between drawing and building: CreateNewMissions only adds to it, so it must be
 * empty beforehand, and InitializeMissionElements reads it back. The cards are held as Refs, which
 * are tested before each use.
 */
#include "game/Interfaces/Missions/MissionElementController.h"

#include "engine/Calendar/DateTime.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Random/Random.h"
#include "engine/UI/RectTransform.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelMission.h"
#include "game/Interfaces/Kit/ChangeElementsButton.h"
#include "game/Interfaces/Kit/PageBrowser.h"
#include "game/Interfaces/Missions/MissionElement.h"
#include "game/Interfaces/Missions/MissionUpdateController.h"
#include "game/Journeys/JourneyScriptableObject.h"
#include "game/Tools/Random.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

void MissionElementController::Initialization()
{
    // The cards come before the dots, because PlaceDots takes the page count from the card list. A
    // renewal raised before the subscription below is not lost: it leaves the saved list empty,
    // and this call then draws a set.
    InitializeMissionElements(false);
    PlaceDots();
    m_UpdatedSubscription = MissionUpdateController::OnMissionUpdated.Subscribe(
        [this] { MissionUpdateController_OnMissionUpdated(); }, this);
    m_ChangeSubscription = ChangeElementsButton::OnButtonClicked.Subscribe(
        [this](bool isLeft)
        {
            if (auto* browser = m_PageBrowser.Get())
            {
                browser->Move(isLeft);
            }
        },
        this);
}

void MissionElementController::Stop()
{
    // The cards are stopped but stay in the list and in the scene; they are destroyed by the next
    // InitializeMissionElements.
    StopElements();
    m_UpdatedSubscription.Reset();
    m_ChangeSubscription.Reset();
}

void MissionElementController::StopElements()
{
    for (auto& element : m_CurrentMissionElements)
    {
        if (auto* card = element.Get())
        {
            card->Stop();
        }
    }
}

void MissionElementController::ManualUpdate()
{
    if (auto* browser = m_PageBrowser.Get())
    {
        browser->ManualUpdate();
    }
}

void MissionElementController::ManageElementsInteraction(bool isActive)
{
    for (auto& element : m_CurrentMissionElements)
    {
        if (auto* card = element.Get())
        {
            card->ManageInteraction(isActive);
        }
    }
}

void MissionElementController::InitializeMissionElements(bool isNewMission)
{
    // The cards are stopped while their Refs are still in the list; after the clear nothing here
    // could reach them.
    StopElements();
    m_CurrentMissionElements.clear();
    auto* browser = m_PageBrowser.Get();
    Engine::GameObject* content = browser != nullptr ? browser->m_Content.Get() : nullptr;
    if (content != nullptr)
    {
        for (auto* child : content->GetTransform().GetChildren())
        {
            content->GetScene().Destroy(child->GetGameObject());
        }
    }
    auto* missions = Data::SavedMissions();
    const auto* library = Game::LibraryManager::Instance();
    if (missions == nullptr || library == nullptr)
    {
        return;
    }
    // The flag ends the recursion: if the draw adds nothing, for example because the library has
    // no templates, the second pass sees isNewMission and goes on with an empty list instead of
    // drawing again.
    if (missions->_ElementMissions().empty() && !isNewMission)
    {
        // The renewal rebuilds the cards through OnMissionUpdated, which is not listened to yet here.
        CreateNewMissions();
        InitializeMissionElements(true);
        return;
    }
    // Tested only after the draw above, so a first set is saved even when there is no layout to
    // show it in. Content that is not null also proves that browser is not null, which the loop
    // relies on.
    if (content == nullptr || !m_CreateMissionElement)
    {
        return;
    }
    const auto& offered = missions->_ElementMissions();
    for (std::size_t i = 0; i < offered.size(); ++i)
    {
        const auto& mission = offered[i];
        const auto& templates = library->m_MissionElements;
        const auto* boat = library->GetBoat(mission.m_MissionBoatId);
        const auto* journey = library->GetJourney(mission.m_MissionJourneyId);
        // Saved ids may no longer match the library. The sign is tested before the cast, since -1
        // as a size_t would become a huge number.
        if (mission.m_MissionId < 0 || static_cast<std::size_t>(mission.m_MissionId) >= templates.size() ||
            boat == nullptr || journey == nullptr)
        {
            continue;
        }
        const auto& element = *templates[static_cast<std::size_t>(mission.m_MissionId)];
        MissionElement& card = m_CreateMissionElement(*content);
        // Slots count the cards built, while i counts the saved missions. If the second of three
        // missions is skipped, the cards stand at slots 0 and 1 without a hole but carry the
        // indexes 0 and 2.
        const int slot = static_cast<int>(m_CurrentMissionElements.size());
        card.GetGameObject().GetComponent<Engine::UI::RectTransform>()->m_AnchoredPosition = {
            browser->PagePosition(slot).x, 0.0f};
        card.Initialization(static_cast<int>(i), element.m_TitleKey, element.m_DescriptionKey,
                            element.m_RewardSoftCurrency, element.m_RewardHardCurrency,
                            element.m_RewardWeatherCurrency, mission.m_MissionValidated);
        card.ManageInformations(*boat, *journey, mission.m_MissionDirection);
        m_CurrentMissionElements.push_back(card.SelfRef<MissionElement>());
    }
}

void MissionElementController::PlaceDots()
{
    if (auto* browser = m_PageBrowser.Get())
    {
        // Reset comes first, so that Snap works on the new page count.
        browser->Reset(static_cast<int>(m_CurrentMissionElements.size()));
        browser->Snap();
    }
}

std::uint32_t MissionElementController::DrawSeed(const Engine::DateTime& now)
{
    // The instant of the draw to the second, folded into 32 bits: the same instant draws the same set.
    const auto seconds = static_cast<std::uint64_t>(now.Ticks() / 10000000);
    // The plain cast keeps only the low 32 bits of the second count, so the high half is mixed in
    // by the second term.
    return static_cast<std::uint32_t>(seconds) ^ static_cast<std::uint32_t>(seconds >> 32) ^ 0x5EA5u;
}

void MissionElementController::CreateNewMissions()
{
    // The old cards are stopped before the saved list changes. This function does not clear that
    // list: ResetTimer has done so before a renewal, and at start the list was found empty.
    StopElements();
    auto* missions = Data::SavedMissions();
    const auto* library = Game::LibraryManager::Instance();
    if (missions == nullptr || library == nullptr || library->m_MissionElements.empty() ||
        library->m_BoatInBoatShopOnlyScriptableObjects.empty())
    {
        return;
    }
    const auto& templates = library->m_MissionElements;
    const auto& boats = library->m_BoatInBoatShopOnlyScriptableObjects;
    // The set follows from the date alone, and the game's own sequence of draws is left as it was.
    const Engine::Random::State saved = Engine::Random::GetState();
    Engine::Random::InitState(DrawSeed(Engine::DateTime::Now()));
    // A boat or a journey is drawn among those the set does not use yet while there are any, so that the
    // missions offered differ whenever the catalogue allows.
    std::vector<int> usedBoats;
    std::vector<int> usedJourneys;
    // Returns an index into candidates, not an id. With the ids 4, 7 and 9 and 7 already used,
    // unused holds 0 and 2, and drawing position 1 gives candidate 2. Once each id is used, all
    // the indexes are put back, so a small catalogue repeats itself rather than failing. The
    // candidates must not be empty.
    const auto fresh = [](const auto& candidates, const std::vector<int>& used, auto id)
    {
        std::vector<std::size_t> unused;
        for (std::size_t k = 0; k < candidates.size(); ++k)
        {
            if (std::find(used.begin(), used.end(), id(candidates[k])) == used.end())
            {
                unused.push_back(k);
            }
        }
        if (unused.empty())
        {
            for (std::size_t k = 0; k < candidates.size(); ++k)
            {
                unused.push_back(k);
            }
        }
        return unused[static_cast<std::size_t>(Tools::Random::Range(0, static_cast<int>(unused.size())))];
    };
    Engine::PreferenceBatch batch;
    // The draws follow a fixed order: template, boat, journey, direction. Adding, removing or
    // moving one changes the set that a given seed produces.
    for (int draw = 0; draw < m_ElementMaxCount; ++draw)
    {
        const auto& element =
            *templates[static_cast<std::size_t>(Tools::Random::Range(0, static_cast<int>(templates.size())))];
        const auto& boat =
            *boats[fresh(boats, usedBoats, [](const auto& candidate) { return candidate->Id(); })];
        // The fitted sections depend on the template's difficulty range, and the journeys are then
        // filtered by the accessories in them. The same sections are saved with the mission, so
        // the journey was chosen for exactly that equipment.
        const Data::SectionData sections =
            boat.ComputeSectionData(element.m_RatioMinDifficulty, element.m_RatioMaxDifficulty);
        const auto& accessories = sections._AccessoryData._ElementTypeIDs;
        std::vector<const Journeys::JourneyScriptableObject*> sailable;
        for (const auto& journey : library->m_JourneyScriptableObjects)
        {
            if (!journey->Requirement().GetMissionRequirementLocked(accessories))
            {
                sailable.push_back(journey.get());
            }
        }
        if (sailable.empty())
        {
            // This draw is lost and not repeated, so a set can hold fewer than m_ElementMaxCount
            // missions. The boat is not marked as used and can come up again in a later draw.
            continue;
        }
        const auto* journey =
            sailable[fresh(sailable, usedJourneys, [](const auto* candidate) { return candidate->Id(); })];
        const bool direction = Tools::Random::Range(0.0f, 1.0f) > 0.5f;
        usedBoats.push_back(boat.Id());
        usedJourneys.push_back(journey->Id());
        missions->AddNewMission(element.m_Id, boat.Id(), sections, journey->Id(), direction);
    }
    // Must be reached on each path after InitState, or the rest of the game would go on from the
    // mission seed; hence the early return stands before the state is saved.
    Engine::Random::SetState(saved);
}

void MissionElementController::MissionUpdateController_OnMissionUpdated()
{
    // ResetTimer has emptied the saved list before raising the event, so the draw starts from
    // nothing. Passing true below keeps an empty result from causing a second draw.
    CreateNewMissions();
    InitializeMissionElements(true);
    PlaceDots();
}

} // namespace Brelto::Tidewake::Interfaces
