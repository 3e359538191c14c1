/*
 * Turns a finished voyage into money, experience and records. Compute works out the whole
 * statement from the saved game, the library and the current journey and writes nothing; Settle
 * calls it first and then writes the result out. The order matters, because the mission's open
 * mark and the player's level are both read by Compute and then changed by Settle. The writes
 * share one preference batch, and the statement that was paid goes back to the caller. Without a
 * save, Settle returns the figures and books nothing.
 */
#include "game/Gameplay/VoyageSettlement.h"

#include "engine/Core/Scene.h"
#include "engine/Prefs/PreferenceStore.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Content/MissionElementScriptableObject.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelEnvironment.h"
#include "game/Gameplay/LevelMission.h"
#include "game/Gameplay/VoyageBooking.h"
#include "game/Gameplay/VoyageDay.h"
#include "game/Gameplay/VoyageKeeper.h"
#include "game/Interfaces/Voyage/MainActionController.h"
#include "game/Interfaces/Voyage/Outcome/VoyageRewards.h"
#include "game/Journeys/JourneyScriptableObject.h"

#include <algorithm>

namespace Brelto::Tidewake::Gameplay
{

namespace
{
using Interfaces::VoyageRewards;

// The mission this voyage sails, when it is one that is still to be won.
const Data::MissionData* OpenMission()
{
    const int index = LevelMission::m_MissionIndex;
    const auto* save = Data::SaveManager::Instance();
    const auto* missions = save != nullptr ? save->_SaveMissionManager() : nullptr;
    // The save chain is tested before the list's size is read, so a voyage without a save or
    // without a mission index ends here with null.
    if (index < 0 || missions == nullptr ||
        static_cast<std::size_t>(index) >= missions->_ElementMissions().size())
    {
        return nullptr;
    }
    const auto& mission = missions->_ElementMissions()[static_cast<std::size_t>(index)];
    // A mission already validated counts as none, which is what keeps its rewards from being paid
    // a second time.
    return mission.m_MissionValidated ? nullptr : &mission;
}

// The library keeps weathers and ratios as two parallel lists, so the weather at position 2 takes
// the third ratio. The match is by shared pointer, not by content. Null means there is no ratio:
// no weather, one the library doesn't list, or a ratio list that is too short.
const float* WeatherExperienceRatio(const Game::LibraryManager& library,
                                    const std::shared_ptr<const WeatherScriptableObject>& weather)
{
    const auto& weathers = library.m_WeatherScriptableObjects;
    const auto found = std::find(weathers.begin(), weathers.end(), weather);
    const auto index = static_cast<std::size_t>(found - weathers.begin());
    if (weather == nullptr || found == weathers.end() || index >= library.m_WeatherExperienceRatio.size())
    {
        return nullptr;
    }
    return &library.m_WeatherExperienceRatio[index];
}
} // namespace

// Fuel is charged on both outcomes. The win branch fills in the earnings and the other branch the
// rescue price, so the fields of the branch not taken keep their zeros.
VoyageStatement VoyageSettlement::Compute(bool win, float travelledMiles, float fuelUsed,
                                          const std::shared_ptr<const WeatherScriptableObject>& weather)
{
    const auto& library = VoyageDay::Library();
    const Journeys::JourneyScriptableObject* journey = LevelDestination::GetJourney();
    const float kilometres = journey != nullptr ? journey->m_JourneyDistance : 0.0f;
    const float journeyMiles = VoyageRewards::JourneyMiles(kilometres);

    VoyageStatement statement;
    statement.m_Win = win;
    statement.m_TravelledMiles = travelledMiles;
    // The cap applies only when the journey has a length. Sailing 120 miles of a 100-mile journey
    // shows 100, while the distance coins and experience below are still worked out from 120.
    statement.m_ShownMiles = journeyMiles > 0.0f ? std::min(travelledMiles, journeyMiles) : travelledMiles;
    // Taken from the capped miles, so overshooting the journey doesn't raise the share that the
    // tokens and diamonds are based on.
    statement.m_JourneyRatio = VoyageRewards::JourneyRatio(statement.m_ShownMiles, kilometres);
    statement.m_FuelUsed = fuelUsed;
    statement.m_FuelCoins = VoyageRewards::Coins(library.m_FuelUsedCoinValue, fuelUsed);
    if (win)
    {
        const auto* boat = library.GetBoat(VoyageBooking::VoyageBoatID());
        // A boat the library doesn't know pays at the plain rate, a ratio of 1.
        statement.m_DistanceCoins = VoyageRewards::Coins(library.m_TravelledDistanceCoinValue *
                                                             (boat != nullptr ? boat->PayRatio() : 1.0f),
                                                         travelledMiles);
        const auto* save = Data::SaveManager::Instance();
        const auto* player = save != nullptr ? save->_SavePlayerManager() : nullptr;
        // At the top level the experience stays 0, and Settle then skips the gain altogether.
        if (player != nullptr && player->PlayerLevel() <= Game::LibraryManager::PLAYER_LEVEL_MAX - 1)
        {
            statement.m_Experience =
                VoyageRewards::Experience(travelledMiles, library.m_TravelledDistanceBonusExperienceValue,
                                          WeatherExperienceRatio(library, weather));
        }
        statement.m_WeatherTokens = VoyageRewards::WeatherTokens(
            journey != nullptr ? journey->m_JourneyWeatherTokenGain : 0, statement.m_JourneyRatio);
        statement.m_Diamonds = VoyageRewards::Diamonds(journey != nullptr ? journey->m_JourneyDiamondGain : 0,
                                                       statement.m_JourneyRatio);
        if (const Data::MissionData* mission = OpenMission())
        {
            // Set for the open mission itself, before its rewards are looked up; without a
            // matching element they stay 0.
            statement.m_IsMission = true;
            for (const auto& element : library.m_MissionElements)
            {
                if (element != nullptr && element->m_Id == mission->m_MissionId)
                {
                    // Negative rewards in the content count as 0, so a mission can't cost the
                    // player anything.
                    statement.m_MissionCoins = std::max(element->m_RewardSoftCurrency, 0);
                    statement.m_MissionDiamonds = std::max(element->m_RewardHardCurrency, 0);
                    statement.m_MissionWeatherTokens = std::max(element->m_RewardWeatherCurrency, 0);
                    break;
                }
            }
        }
    }
    else
    {
        statement.m_RescuePrice = journey != nullptr ? std::max(journey->m_JourneySOSPrice, 0) : 0;
    }
    // This can be negative: a rescue with 40 coins of fuel and a price of 100 gives 0 - 40 - 100 =
    // -140. The mission's coins are left out because Settle adds them separately.
    statement.m_TotalCoins = statement.m_DistanceCoins - statement.m_FuelCoins - statement.m_RescuePrice;
    return statement;
}

VoyageStatement VoyageSettlement::Settle(bool win, float travelledMiles, float fuelUsed, int boatID)
{
    const auto* environment = LevelEnvironment::Instance();
    // This has to come before the mission is validated below, or OpenMission would find nothing to
    // pay.
    const VoyageStatement statement = Compute(
        win, travelledMiles, fuelUsed, environment != nullptr ? environment->InitialWeather() : nullptr);
    auto* save = Data::SaveManager::Instance();
    if (save == nullptr)
    {
        return statement;
    }
    // The whole outcome is one commit: the booking, the mission marked as paid and the pay survive a kill
    // together or not at all.
    Engine::PreferenceBatch batch;
    // The parts' wear and the end of the kept voyage belong to the same outcome: a kill after this commit
    // finds the voyage paid, its wear booked and nothing left to take up again.
    VoyageKeeper::Forget();
    if (auto* controls = Engine::Scene::Active() != nullptr
                             ? Engine::Scene::Active()->FindObjectOfType<Interfaces::MainActionController>()
                             : nullptr)
    {
        controls->SaveConditions();
    }
    if (statement.m_IsMission)
    {
        // No null check is needed: m_IsMission is set only when Compute found the mission through
        // this same manager and index.
        save->_SaveMissionManager()->SetMissionToValidated(LevelMission::m_MissionIndex);
    }
    if (auto* journeys = save->_SaveJourneyManager())
    {
        if (win)
        {
            journeys->AddJourneyCount();
        }
        else
        {
            journeys->AddRescueCount();
        }
    }
    VoyageBooking::Book(boatID, win, travelledMiles);
    if (auto* player = save->_SavePlayerManager(); player != nullptr && statement.m_Experience > 0)
    {
        player->GainExperience(statement.m_Experience, VoyageDay::Library().m_ExperienceOffset,
                               Game::LibraryManager::PLAYER_LEVEL_MAX);
    }
    // A loss takes the balance down to 0 at most; the mission's coins come on top.
    Data::Currencies::GainSoftCurrency(statement.m_TotalCoins);
    // Kept apart from the total because of that floor: a balance of 50 with a total of -80 and 200
    // mission coins ends at 200, where one sum of 120 would give 170.
    if (statement.m_MissionCoins > 0)
    {
        Data::Currencies::AddSoftCurrency(statement.m_MissionCoins);
    }
    // Both sums are 0 after a rescue, since Compute fills these fields only for a win.
    Data::Currencies::AddHardCurrency(statement.m_Diamonds + statement.m_MissionDiamonds);
    Data::Currencies::AddWeatherTokenCurrency(statement.m_WeatherTokens + statement.m_MissionWeatherTokens,
                                              false);
    return statement;
}

} // namespace Brelto::Tidewake::Gameplay
