/*
 * Sails each journey of the library once per date, each time in a newly started headless game, and
 * gathers the outcomes. StartGame installs an in-memory store holding just the date, so nothing
 * earned or used up on one voyage carries over to the next. Run then picks a boat through
 * Cheapest, grants and selects it, sets the route and hands the game to VoyageAutopilot.
 */
#include "app/SailCheck.h"

#include "app/GameApp.h"
#include "app/VoyageAutopilot.h"
#include "engine/Prefs/PreferenceStore.h"
#include "game/Boats/BoatGrant.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Elements/ComfortElementScriptableObject.h"
#include "game/Elements/ElementManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Journeys/JourneyScriptableObject.h"

#include <limits>

namespace Tidewake::App
{

namespace
{
namespace Tidewake = Brelto::Tidewake;

// The most days the autopilot is given for one voyage.
constexpr int DAY_LIMIT = 30;

// Whether the boat, as new, carries the accessory the journey asks for.
bool Carries(const Tidewake::Boats::BoatScriptableObject& boat, Tidewake::Data::AccessoryType type)
{
    // A boat without an accessory list counts as not carrying it, and empty entries in the list
    // are passed over.
    const auto* list = boat.GetImprovementBoat(Tidewake::Data::SectionType::Accessory);
    if (list == nullptr)
    {
        return false;
    }
    for (const auto& element : list->m_Elements)
    {
        if (element != nullptr && element->GetElementTypeID() == static_cast<int>(type))
        {
            return true;
        }
    }
    return false;
}

// Looks only at boats the shop offers. At equal prices the earlier one in the library wins, and
// the result is null when none carries the accessory. The pointer belongs to the library, so it
// must not be deleted or kept beyond the game it came from.
const Tidewake::Boats::BoatScriptableObject*
Cheapest(const Tidewake::Journeys::JourneyScriptableObject& journey)
{
    const Tidewake::Boats::BoatScriptableObject* cheapest = nullptr;
    for (const auto& boat : Tidewake::Game::LibraryManager::Instance()->m_BoatScriptableObjects)
    {
        if (boat != nullptr && boat->m_IsAccessInBoatShop &&
            Carries(*boat, journey.m_RequirementData.m_AccessoryType) &&
            (cheapest == nullptr || boat->m_SoftPrice < cheapest->m_SoftPrice))
        {
            cheapest = boat.get();
        }
    }
    return cheapest;
}

std::unique_ptr<GameApp> StartGame(const std::filesystem::path& assetsDir, const std::string& date,
                                   std::string& error)
{
    // The store has to be installed before the game starts, because m_UseInstalledStore tells the
    // game to run on it. The fixed frame time is the autopilot's own.
    auto store = std::make_unique<Engine::MemoryPreferenceStore>();
    store->SetString(Tidewake::Data::SavePlayerManager::PLAYER_DATE, date);
    Engine::Preferences::Install(std::move(store));
    GameOptions options;
    options.m_Headless = true;
    options.m_UseInstalledStore = true;
    options.m_FixedDeltaTime = VoyageAutopilot::FRAME_SECONDS;
    options.m_AssetsDir = assetsDir;
    auto app = std::make_unique<GameApp>(options);
    if (app->Start(error) != GameApp::EXIT_OK)
    {
        return nullptr;
    }
    return app;
}
} // namespace

const std::vector<std::string>& SailCheck::Dates()
{
    static const std::vector<std::string> dates{"15/01/2027", "15/07/2027"};
    return dates;
}

std::vector<SailCheck::Voyage> SailCheck::Run(const std::filesystem::path& assetsDir, std::string& error)
{
    std::vector<Voyage> voyages;
    // This first game is started only to learn how many journeys there are, and it is quit and
    // destroyed before the next one starts. With 2 dates and 40 journeys, 81 games are started in
    // all.
    auto probe = StartGame(assetsDir, Dates().front(), error);
    if (probe == nullptr)
    {
        return voyages;
    }
    std::vector<std::string> journeys;
    for (const auto& journey : Tidewake::Game::LibraryManager::Instance()->m_JourneyScriptableObjects)
    {
        journeys.push_back(journey->m_Name);
    }
    probe->Quit();
    probe.reset();
    for (const std::string& date : Dates())
    {
        for (std::size_t index = 0; index < journeys.size(); ++index)
        {
            auto app = StartGame(assetsDir, date, error);
            if (app == nullptr)
            {
                // A failed start gives up the whole check and drops the voyages already sailed,
                // leaving the cause in `error`.
                return {};
            }
            // Fetched anew by position from the game just started, rather than kept from an
            // earlier one.
            const auto& journey =
                *Tidewake::Game::LibraryManager::Instance()->m_JourneyScriptableObjects[index];
            Voyage voyage{journey.m_Name, date, {}, false, {}, 0};
            const auto* boat = Cheapest(journey);
            // Reported as a voyage not won, with no boat and 0 days, so the journey still shows up
            // in the results.
            if (boat == nullptr)
            {
                voyage.m_Reason = "no shop boat carries the accessory it asks for";
                voyages.push_back(voyage);
                continue;
            }
            voyage.m_Boat = boat->m_Name;
            // The boat is granted before it is selected, and its elements are set up for that same
            // ID before sailing.
            Tidewake::Boats::BoatGrant::Grant(*boat);
            auto* boats = Tidewake::Data::SaveManager::Instance()->_SaveBoatManager();
            boats->SetBoatID(boat->m_Id);
            Tidewake::Elements::ElementManager::Initialization(boat->m_Id);
            // Each journey is sailed one way only, from its first place to its last.
            Tidewake::Gameplay::LevelDestination::SetDepartureID(journey.FirstIndex());
            Tidewake::Gameplay::LevelDestination::SetDestinationID(journey.LastIndex());
            Tidewake::Gameplay::LevelDestination::SetRealDistance(
                Tidewake::Gameplay::LevelDestination::ToRealDistance(journey.m_JourneyDistance));
            VoyageAutopilot autopilot(*app);
            // The autopilot's running log is dropped here, and only the final result is kept.
            const auto result = autopilot.Sail(DAY_LIMIT, [](const nlohmann::ordered_json&) {});
            voyage.m_Won = result.m_Won;
            voyage.m_Reason = result.m_Reason;
            voyage.m_Days = result.m_Days;
            voyages.push_back(voyage);
            app->Quit();
        }
    }
    return voyages;
}

} // namespace Tidewake::App
