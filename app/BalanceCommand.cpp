/*
 * Simulates a new player's run of voyages on an in-memory save and reports the economy that comes
 * of it. Player works the game through its screens and managers, and RunBalanceCommand calls it in
 * a fixed cycle: repair, choose a journey, sail with VoyageAutopilot, take zones, buy a boat or an
 * improvement, then perhaps sail a mission. Most amounts are differences between two readings of a
 * currency, so the place of each reading decides what a figure includes. The output is a table,
 * then milestones and figures, then the whole run as JSON.
 */
#include "app/BalanceCommand.h"

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/VoyageAutopilot.h"
#include "engine/Core/Scene.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Random/Random.h"
#include "game/Boats/BoatGrant.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Content/GeneralShopElementScriptableObject.h"
#include "game/Content/GeneralShopGeographicalZoneScriptableObject.h"
#include "game/Content/GeneralShopPackScriptableObject.h"
#include "game/Data/Currencies.h"
#include "game/Data/Enumerations.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Elements/ElementManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelMission.h"
#include "game/Gameplay/WeatherController.h"
#include "game/Gameplay/WeatherScriptableObject.h"
#include "game/Interfaces/Buttons/SoftBuyButton.h"
#include "game/Interfaces/Destinations/NavigationWindow.h"
#include "game/Interfaces/Improvement/ImprovementCanvas.h"
#include "game/Interfaces/Improvement/ImprovementCategory.h"
#include "game/Interfaces/Improvement/ImprovementElement.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/PurchaseConfirmYesButton.h"
#include "game/Interfaces/Maintenance/MaintenanceCanvas.h"
#include "game/Interfaces/Maintenance/MaintenanceCategory.h"
#include "game/Interfaces/Missions/MissionCanvas.h"
#include "game/Interfaces/Missions/MissionUpdateController.h"
#include "game/Interfaces/Missions/UpdateMissionButton.h"
#include "game/Interfaces/Shops/BoatShopCanvas.h"
#include "game/Journeys/JourneyScriptableObject.h"
#include "game/Tools/Distance.h"
#include "game/Tutorial/TutorialManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>

namespace Tidewake::App
{

namespace
{
namespace Tidewake = Brelto::Tidewake;
using Tidewake::Data::CanvasType;

constexpr const char* USAGE =
    "usage: tidewake balance [--voyages N] [--pilot trim|naive|noengine] [--seed S] "
    "[--repair worn|never] [--journey NAME|ID] [--boat ID] [--assets DIR]\n";
constexpr int DAY_LIMIT = 30;
// The length a sensible player looks for: a medium journey, the longest one up to this many miles.
constexpr float MEDIUM_MILES_MAX = 400.0f;
// Serves only to count medium voyages for the first_break milestone. ChooseJourney has no lower
// bound, so a journey of 150 miles can be sailed without being counted as medium.
constexpr float MEDIUM_MILES_MIN = 200.0f;
// A sensible player buys an improvement of the boat sailed, the cheapest one buyable, when it costs at most
// this share of the coins held and the next boat is still out of reach.
constexpr double IMPROVEMENT_SHARE_MAX = 0.1;

// The whole text has to be a number: "12" gives 12, while "12x", " 12", "+12" and a value too
// large for long long give nothing. A minus sign is accepted, so callers check the range
// themselves.
std::optional<long long> Whole(const std::optional<std::string>& text)
{
    if (!text || text->empty())
    {
        return std::nullopt;
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    return error == std::errc() && end == text->data() + text->size() ? std::optional(value) : std::nullopt;
}

// Returns the bad-data status after printing, so a caller can report and leave in one statement.
// The usage text is part of the message when a caller wants it shown.
int Refuse(const std::string& message)
{
    std::cerr << "tidewake balance: " << message << "\n";
    return GameApp::EXIT_BAD_DATA;
}

// The singleton must exist, as it must for Boats and Screens below; the command first uses them
// after GameApp::Start has returned EXIT_OK.
Tidewake::Data::SaveManager& Save()
{
    return *Tidewake::Data::SaveManager::Instance();
}
Tidewake::Data::SaveBoatManager& Boats()
{
    return *Save()._SaveBoatManager();
}
Tidewake::Interfaces::InterfaceManager& Screens()
{
    return *Tidewake::Interfaces::InterfaceManager::Instance();
}

// Journey distances are stored in kilometres and the medium limits are in miles, so every
// comparison with those limits goes through this conversion.
float Miles(const Tidewake::Journeys::JourneyScriptableObject& journey)
{
    return Brelto::Tidewake::Tools::Distance::KilometresToMiles(journey.m_JourneyDistance);
}

// Coins a diamond at the general shop's best coin pack.
double CoinsPerDiamond()
{
    // Stays 0 when no pack is sold for diamonds; the renewal figure tests for that before dividing
    // by the rate.
    double best = 0.0;
    for (const auto& section : Tidewake::Game::LibraryManager::Instance()->m_GeneralShopElements)
    {
        // An empty list of the same type stands in for a null section, so the inner loop simply
        // does not run for it.
        for (const auto& item :
             section != nullptr ? section->m_GeneralShopElements : decltype(section->m_GeneralShopElements){})
        {
            const auto* pack =
                dynamic_cast<const Tidewake::Interfaces::GeneralShopPackScriptableObject*>(item.get());
            // Elements of other kinds are passed over, and the price test keeps the division from
            // zero. Packs of 1000 coins for 10 diamonds and 2500 for 20 give 100 and 125, so 125
            // is kept.
            if (pack != nullptr && pack->m_HardPrice > 0)
            {
                best = std::max(best, static_cast<double>(pack->m_Quantity) / pack->m_HardPrice);
            }
        }
    }
    return best;
}

// Plays the part of the person at the controls. It keeps no account of coins or boats: whether a
// purchase went through is read back from the currencies or the unlock state. Methods that open a
// screen to buy something return to the Hangar afterwards. The GameApp is held by reference and
// must outlive the Player.
class Player
{
public:
    explicit Player(GameApp& app) : m_App(app) {}

    // Waits in this class are counted in frames of a fixed length, not in real time, so a run can
    // go as fast as the machine allows.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            m_App.Frame(VoyageAutopilot::FRAME_SECONDS);
        }
    }

    // A change of canvas takes effect over some frames, so up to 50 are run until the requested
    // one is current, then 5 more. When the change does not come, the method returns all the same
    // after 55 frames.
    void Show(CanvasType canvas)
    {
        Screens().ChangeCanvas(canvas);
        for (int i = 0; i < 50 && Screens().CurrentCanvasType() != canvas; ++i)
        {
            Frames(1);
        }
        Frames(5);
    }

    // A press on a buy button, then "Buy" on the question a dear price asks, as the player says yes.
    template <typename Press> void Buy(Press press)
    {
        // The popup can appear only once frames have run, so they come before the test; without a
        // confirmation popup the press stands as it is. Nothing is returned, which leaves callers
        // to check the balance or the unlock state.
        press();
        Frames(3);
        if (Screens().CurrentPopupType() == Tidewake::Data::PopupType::PurchaseConfirmation)
        {
            if (auto* yes = Engine::Scene::Active()
                                ->FindObjectOfType<Tidewake::Interfaces::PurchaseConfirmYesButton>())
            {
                yes->ButtonClicked();
            }
        }
    }

    // The boat shop's first-boat grant, then the boat it shows bought with it, as a new player does.
    int BuyFirstBoat()
    {
        Show(CanvasType::BoatShop);
        auto* shop =
            dynamic_cast<Tidewake::Interfaces::BoatShopCanvas*>(Screens().GetCanvas(CanvasType::BoatShop));
        // Read before the press, because this ID is needed afterwards to select the boat and to
        // check that it was unlocked.
        const int boat = shop != nullptr ? shop->BoatID() : -1;
        Buy([] { Tidewake::Interfaces::SoftBuyButton::OnButtonClicked.Invoke(); });
        Frames(2);
        Show(CanvasType::Hangar);
        Select(boat);
        // The unlock state tells whether the purchase happened, not the press. On -1 the command
        // ends with a failure status before any voyage.
        return Boats().IsBoatUnlocked(boat) ? boat : -1;
    }

    // The shop's next boat up the price ladder from the one sailed, bought when the coins pay it.
    int BuyNextBoat(int current)
    {
        const auto& library = *Tidewake::Game::LibraryManager::Instance();
        const auto* sailed = library.GetBoat(current);
        const Tidewake::Boats::BoatScriptableObject* next = nullptr;
        for (const auto& boat : library.m_BoatScriptableObjects)
        {
            // The next rung is the cheapest boat that is dearer than the one sailed and not yet
            // owned. With boats at 0, 500 and 900 coins and the first one sailed, the boat at 500
            // is taken, or the one at 900 when that is owned already. A current boat missing from
            // the library counts as price 0.
            if (boat->SoftPrice() > (sailed != nullptr ? sailed->SoftPrice() : 0) &&
                !Boats().IsBoatUnlocked(boat->Id()) &&
                (next == nullptr || boat->SoftPrice() < next->SoftPrice()))
            {
                next = boat.get();
            }
        }
        // Coins short of this one price mean no purchase and no change of screen; a dearer boat
        // would be out of reach too. The caller takes -1 as the sign to try an improvement
        // instead.
        if (next == nullptr || Tidewake::Data::Currencies::GetSoftCurrency() < next->SoftPrice())
        {
            return -1;
        }
        Show(CanvasType::BoatShop);
        auto* shop =
            dynamic_cast<Tidewake::Interfaces::BoatShopCanvas*>(Screens().GetCanvas(CanvasType::BoatShop));
        // Despite its name this is the whole catalogue, not the boats possessed. The shop's
        // callback wants the boat's position there as well as its ID, and since next was taken
        // from the same list, the search finds it.
        const auto owned = library.m_BoatScriptableObjects;
        const auto at =
            std::find_if(owned.begin(), owned.end(), [&](const auto& boat) { return boat.get() == next; });
        shop->BoatSelector_OnBoatChanged(next->Id(), static_cast<int>(at - owned.begin()));
        Frames(2);
        Buy([] { Tidewake::Interfaces::SoftBuyButton::OnButtonClicked.Invoke(); });
        Frames(2);
        Show(CanvasType::Hangar);
        // Checked before Select, so a press that bought nothing leaves the previous boat as the
        // one sailed.
        if (!Boats().IsBoatUnlocked(next->Id()))
        {
            return -1;
        }
        Select(next->Id());
        return next->Id();
    }

    // Keeps three things in step: the boat ID, the boat's index among the unlocked ones and the
    // element manager's state. With boats 3, 7 and 9 unlocked, boat 7 gets index 1. The boat has
    // to be unlocked beforehand, since a failed search would give an index one past the last.
    void Select(int boat)
    {
        const auto owned = Boats().GetUnlockedBoats();
        Boats().SetBoatID(boat);
        Boats().SetCurrentBoatID(
            static_cast<int>(std::find(owned.begin(), owned.end(), boat) - owned.begin()));
        Tidewake::Elements::ElementManager::Initialization(boat);
    }

    // Everything worn repaired through the maintenance screen, section by section, as the coins allow.
    int Repair()
    {
        // The cost returned is the fall in coins over the whole visit rather than a sum of
        // displayed prices, so a section that was not paid for adds nothing.
        const int before = Tidewake::Data::Currencies::GetSoftCurrency();
        Show(CanvasType::Maintenance);
        auto* screen = dynamic_cast<Tidewake::Interfaces::MaintenanceCanvas*>(
            Screens().GetCanvas(CanvasType::Maintenance));
        using Tidewake::Data::SectionType;
        // The order matters when coins are short: a section is paid in full or passed over, and a
        // later, cheaper one can still be bought. With 100 coins and prices of 60, 70, 30 and 0,
        // the first and third are repaired and the method returns 90.
        for (const SectionType section :
             {SectionType::Structure, SectionType::Acastillage, SectionType::Engine, SectionType::Accessory})
        {
            screen->ChangeSection(section);
            Frames(3);
            auto* category = screen->m_MaintenanceCategory.Get();
            if (category != nullptr && category->GeneralSoftPrice() > 0 &&
                category->GeneralSoftPrice() <= Tidewake::Data::Currencies::GetSoftCurrency())
            {
                Buy([category] { category->SoftBuyButton_OnButtonClicked(); });
                Frames(2);
            }
        }
        Show(CanvasType::Hangar);
        Tidewake::Elements::ElementManager::Initialization(Boats().BoatID());
        return before - Tidewake::Data::Currencies::GetSoftCurrency();
    }

    // The cheapest improvement of the boat sailed that its parent allows, bought through the improvement
    // screen when it costs at most a share of the coins held; the coins it took (0 when none was bought).
    int Improve()
    {
        const int before = Tidewake::Data::Currencies::GetSoftCurrency();
        Show(CanvasType::Improvement);
        auto* screen = dynamic_cast<Tidewake::Interfaces::ImprovementCanvas*>(
            Screens().GetCanvas(CanvasType::Improvement));
        using Tidewake::Data::SectionType;
        using Tidewake::Interfaces::ImprovementElement;
        // The section is remembered with the node because the search moves on through the others,
        // and the right one has to be opened again for the purchase. An ID of -1 means that no
        // candidate has been found yet.
        SectionType bestSection = SectionType::Structure;
        int bestID = -1;
        int bestPrice = 0;
        for (const SectionType section :
             {SectionType::Structure, SectionType::Acastillage, SectionType::Engine, SectionType::Accessory})
        {
            screen->SectionButton_OnButtonClicked(section);
            Frames(2);
            auto* category = screen->m_ImprovementCategory.Get();
            for (const ImprovementElement* node :
                 category != nullptr ? category->Nodes() : std::vector<ImprovementElement*>{})
            {
                const int price =
                    node->Element() != nullptr ? node->Element()->_ElementImprovementData().m_SoftPrice : 0;
                // The comparison is strict, so of two nodes at the same price the one met first in
                // section order is kept. A node without an element has price 0 here and drops out.
                if (node->CurrentLook() == ImprovementElement::Look::Buyable && price > 0 &&
                    (bestID < 0 || price < bestPrice))
                {
                    bestSection = section;
                    bestID = node->ID();
                    bestPrice = price;
                }
            }
        }
        // The share is taken of the coins held on entry: with 5000 coins a price of 500 passes and
        // 501 does not. Testing the cheapest is enough, since the other candidates cost as much or
        // more.
        if (bestID >= 0 && bestPrice <= IMPROVEMENT_SHARE_MAX * before)
        {
            // The search ended on the Accessory section, so the chosen node's section is opened
            // again and its category fetched anew. The node is clicked before the buy button
            // because the button's handler takes no ID.
            screen->SectionButton_OnButtonClicked(bestSection);
            Frames(2);
            auto* category = screen->m_ImprovementCategory.Get();
            category->ImprovementElementButton_OnButtonClicked(bestID);
            Frames(2);
            Buy([category] { category->SoftBuyButton_OnButtonClicked(); });
            Frames(2);
        }
        Show(CanvasType::Hangar);
        Tidewake::Elements::ElementManager::Initialization(Boats().BoatID());
        // Comes to 0 when nothing was bought, which the caller reads as no improvement made.
        return before - Tidewake::Data::Currencies::GetSoftCurrency();
    }

    // A sailor wants a breeze and no storm: when today's forecast is a storm, a thunderstorm, fog or sun (too
    // little wind), the days up to the first one of few clouds, clouds or rain in the forecast are skipped
    // through the navigation window, when the tokens pay them. The days skipped.
    int SkipToWind()
    {
        auto* window = m_App.Scene().FindObjectOfType<Tidewake::Interfaces::NavigationWindow>();
        const auto* weathers = Tidewake::Gameplay::WeatherController::Instance();
        // Without the window or the weather controller there is no forecast to act on, so the
        // voyage leaves today and no token is spent.
        if (window == nullptr || weathers == nullptr)
        {
            return 0;
        }
        // A day without weather data counts as breezy. For today that means no skip, and for a
        // later day it makes that day the one to skip to.
        const auto breezy = [&](int day)
        {
            const auto weather = weathers->GetRandomWeather(day);
            return weather == nullptr || weather->Name() == "Weather_FewClouds" ||
                   weather->Name() == "Weather_Cloudy" || weather->Name() == "Weather_Rain";
        };
        if (breezy(0))
        {
            return 0;
        }
        // Day 0 is today, so the search starts at 1 and ends at the forecast's last day or at the
        // number of tokens held, a skip being reckoned at one token a day. With 3 tokens and 7
        // forecast entries, days 1 to 3 are examined.
        const int tokens = Tidewake::Data::Currencies::GetWeatherTokenCurrency();
        const int forecast = static_cast<int>(window->m_WeatherElements.size());
        for (int day = 1; day < forecast && day <= tokens; ++day)
        {
            if (breezy(day))
            {
                // The window is worked directly, without its canvas being shown, so it is
                // initialised before the day is set on its selector and stopped once the skip is
                // pressed.
                window->Initialization();
                window->OnSelectorValueChanged(static_cast<float>(day));
                Buy([window] { window->SkipButton_OnButtonClicked(); });
                window->Stop();
                // Counted from the tokens that really went, so a skip that did not go through is
                // reported as 0 days.
                return tokens - Tidewake::Data::Currencies::GetWeatherTokenCurrency();
            }
        }
        return 0;
    }

    // The first open mission whose journey is at most a medium one (a session's voyage), or -1.
    int OpenMission() const
    {
        const auto* missions = Save()._SaveMissionManager();
        const auto& library = *Tidewake::Game::LibraryManager::Instance();
        // The null test is part of the loop condition, so a missing mission manager ends the
        // search at once with -1.
        for (std::size_t i = 0; missions != nullptr && i < missions->_ElementMissions().size(); ++i)
        {
            const auto& mission = missions->_ElementMissions()[i];
            const auto* journey = library.GetJourney(mission.m_MissionJourneyId);
            // The journey is tested for null before Miles reads its distance. The index returned
            // is the mission's place in this list, and LaunchMission is given the same number.
            if (!mission.m_MissionValidated && journey != nullptr && Miles(*journey) <= MEDIUM_MILES_MAX &&
                Tidewake::Gameplay::LevelMission::IsPlayable(mission))
            {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // A new set of missions bought with diamonds through the missions screen; the diamonds it took.
    int RenewMissions()
    {
        // The fall in diamonds shows whether the set was bought; the caller counts a renewal only
        // when this is above 0.
        const int before = Tidewake::Data::Currencies::GetHardCurrency();
        Show(CanvasType::Mission);
        Buy([] { Tidewake::Interfaces::UpdateMissionButton::OnButtonClicked.Invoke(); });
        Frames(3);
        Show(CanvasType::Hangar);
        return before - Tidewake::Data::Currencies::GetHardCurrency();
    }

    // Mission `index` set up as its card launches it: its journey and its own boat.
    bool LaunchMission(int index)
    {
        // After a true result the caller sails the mission and must then call EndMission, or the
        // mission's index and boat would still be set when the next voyage begins.
        Show(CanvasType::Mission);
        return Tidewake::Interfaces::MissionCanvas::LaunchMission(index);
    }

    // Back to the player's own boat after a mission.
    void EndMission(int boat)
    {
        // The index is cleared before the Hangar is shown, and Select then undoes the launch's
        // change of boat. The boat passed in is the caller's current one, which may have been
        // bought just before the mission.
        Tidewake::Gameplay::LevelMission::SetMissionIndex(-1);
        Show(CanvasType::Hangar);
        Select(boat);
    }

    // Zones the general shop grants now, taken.
    std::vector<int> OpenZones()
    {
        std::vector<int> opened;
        for (const auto& zone : Tidewake::Game::LibraryManager::Instance()->m_GeneralShopGeographicalZones)
        {
            // BuyElement stands last because it is the step that changes the game: the tests
            // before it stop the chain, so it is not called for a zone that is coming soon, locked
            // or already bought.
            if (zone != nullptr && !zone->m_ComingSoon && !zone->ElementIsLocked() &&
                !zone->ElementIsAlreadyBought() &&
                zone->BuyElement() == Tidewake::Interfaces::GeneralShopBuyResult::Granted)
            {
                opened.push_back(zone->m_ID);
            }
        }
        return opened;
    }

    // The journey every voyage sails, to and fro, whatever its requirements (nothing: the player's choice).
    void Keep(const Tidewake::Journeys::JourneyScriptableObject* journey) { m_Kept = journey; }

    // The longest unlocked journey from the boat's harbour up to a medium length, or the shortest longer one.
    const Tidewake::Journeys::JourneyScriptableObject* ChooseJourney(int& destination)
    {
        const int harbour = Boats().GetLocationBoat();
        if (m_Kept != nullptr)
        {
            // A kept journey is sailed from whichever end the boat lies at, which gives the trips
            // to and fro. From any other harbour the result is null, and the caller ends the run.
            if (m_Kept->FirstIndex() != harbour && m_Kept->LastIndex() != harbour)
            {
                return nullptr;
            }
            destination = m_Kept->FirstIndex() == harbour ? m_Kept->LastIndex() : m_Kept->FirstIndex();
            return m_Kept;
        }
        const Tidewake::Journeys::JourneyScriptableObject* best = nullptr;
        for (const auto& journey : Tidewake::Game::LibraryManager::Instance()->m_JourneyScriptableObjects)
        {
            // Either end may be the harbour, since journeys are sailed both ways. Requirements
            // apply here, whereas a kept journey is returned above without looking at them.
            if ((journey->FirstIndex() != harbour && journey->LastIndex() != harbour) ||
                journey->Requirement().GetRequirementLocked())
            {
                continue;
            }
            const float miles = Miles(*journey);
            // Any journey within the limit beats one beyond it; within the limit the longer wins,
            // beyond it the shorter, and equal lengths keep the first found. Given 450, 250, 390
            // and 600 miles in that order, 450 is taken as the first, 250 replaces it, 390
            // replaces 250, and 600 is refused.
            const bool better =
                best == nullptr ||
                (miles <= MEDIUM_MILES_MAX ? Miles(*best) > MEDIUM_MILES_MAX || miles > Miles(*best)
                                           : Miles(*best) > MEDIUM_MILES_MAX && miles < Miles(*best));
            if (better)
            {
                best = journey.get();
            }
        }
        // The destination is the end opposite the harbour. It is left untouched when no journey is
        // returned, so callers must test the pointer first.
        if (best != nullptr)
        {
            destination = best->FirstIndex() == harbour ? best->LastIndex() : best->FirstIndex();
        }
        return best;
    }

private:
    GameApp& m_App;
    // Not owned: it points at a journey of the LibraryManager. Null leaves the choice to the
    // search in ChooseJourney.
    const Tidewake::Journeys::JourneyScriptableObject* m_Kept = nullptr;
};

} // namespace

// Most options are checked before the app starts, but --journey and --boat wait until the library
// is there to look them up in. Milestones, figures and JSON are printed only when all voyages were
// sailed; a harbour with no journey to take ends the run early with a failure status, after the
// rows already printed.
int RunBalanceCommand(const std::vector<std::string>& args)
{
    const OptionReader options(args);
    if (auto problem = options.Problem(
            {"--voyages", "--pilot", "--seed", "--repair", "--journey", "--boat", "--assets"}, {}))
    {
        return Refuse(*problem + "\n" + USAGE);
    }
    const auto voyages = Whole(options.Value("--voyages").value_or("40"));
    const auto seed = Whole(options.Value("--seed").value_or("1"));
    const std::string pilotName = options.Value("--pilot").value_or("trim");
    const std::string repair = options.Value("--repair").value_or("worn");
    // The tests for missing values come first because the others dereference them. The seed's
    // upper limit is the largest 32-bit unsigned value, so the cast for the random generator loses
    // nothing.
    if (!voyages || *voyages < 1 || *voyages > 10000 || !seed || *seed < 0 || *seed > 0xFFFFFFFFll)
    {
        return Refuse(std::string("--voyages needs a whole number from 1 to 10000 and --seed one from 0\n") +
                      USAGE);
    }
    VoyageAutopilot::Pilot pilot = VoyageAutopilot::Pilot::Trim;
    if (pilotName == "naive")
    {
        pilot = VoyageAutopilot::Pilot::Naive;
    }
    else if (pilotName == "noengine")
    {
        pilot = VoyageAutopilot::Pilot::NoEngine;
    }
    else if (pilotName != "trim")
    {
        return Refuse("--pilot is trim, naive or noengine\n" + std::string(USAGE));
    }
    if (repair != "worn" && repair != "never")
    {
        return Refuse("--repair is worn or never\n" + std::string(USAGE));
    }

    // A new player's game, in memory: nothing on disk is read or written.
    Engine::Preferences::Install(std::make_unique<Engine::MemoryPreferenceStore>());
    // Seeded before GameApp is built, so that random draws made while it starts depend on the seed
    // as well.
    Engine::Random::InitState(static_cast<std::uint32_t>(*seed));
    GameOptions gameOptions;
    gameOptions.m_Headless = true;
    gameOptions.m_UseInstalledStore = true;
    // The same step that Player::Frames passes to the app, which keeps simulated time independent
    // of the machine's speed.
    gameOptions.m_FixedDeltaTime = VoyageAutopilot::FRAME_SECONDS;
    gameOptions.m_AssetsDir = options.Value("--assets").value_or("");
    GameApp app(gameOptions);
    std::string error;
    if (const int status = app.Start(error); status != GameApp::EXIT_OK)
    {
        std::cerr << "tidewake balance: " << error << "\n";
        return status;
    }
    // The terms accepted and the lessons taken: the run measures the economy, not the first hour's guide.
    Save()._SavePlayerManager()->SetGTUVersion(100);
    if (auto* tutorial = Tidewake::Tutorial::TutorialManager::Instance())
    {
        tutorial->MarkAllPlayed();
    }
    Player player(app);
    if (const auto name = options.Value("--journey"))
    {
        // The option can be a name or an ID. For text that is not a number Whole gives nothing,
        // and the names alone are compared.
        const auto number = Whole(name);
        const Tidewake::Journeys::JourneyScriptableObject* kept = nullptr;
        for (const auto& journey : Tidewake::Game::LibraryManager::Instance()->m_JourneyScriptableObjects)
        {
            if (journey->Name() == *name || (number && journey->Id() == *number))
            {
                kept = journey.get();
            }
        }
        if (kept == nullptr)
        {
            return Refuse("no journey \"" + *name + "\"\n" + USAGE);
        }
        player.Keep(kept);
    }
    player.Frames(60);
    // With --boat, that catalogue boat is given and sailed alone (one rung of the price ladder measured);
    // otherwise the new player buys the first boat and climbs the ladder.
    const auto only = Whole(options.Value("--boat"));
    // Whole gives nothing both for an absent option and for bad text, so the option is read again
    // to refuse only the latter. The upper limit keeps the later cast to int in range.
    if (options.Value("--boat") && (!only || *only < 0 || *only > 1'000'000))
    {
        return Refuse("--boat needs a boat ID\n" + std::string(USAGE));
    }
    int boat = -1;
    if (only)
    {
        const auto* asset = Tidewake::Game::LibraryManager::Instance()->GetBoat(static_cast<int>(*only));
        if (asset == nullptr)
        {
            return Refuse("no boat " + std::to_string(*only) + "\n" + USAGE);
        }
        // The grant comes before Select, which looks the boat up among the unlocked ones.
        Tidewake::Boats::BoatGrant::Grant(*asset);
        boat = asset->Id();
        player.Select(boat);
    }
    else
    {
        boat = player.BuyFirstBoat();
    }
    if (boat < 0)
    {
        std::cerr << "tidewake balance: the new player could not buy a first boat\n";
        return GameApp::EXIT_FAILURE_STATUS;
    }

    // This JSON type keeps keys in the order they are added, so the report's layout follows the
    // order of the assignments below.
    nlohmann::ordered_json run;
    run["pilot"] = pilotName;
    run["repair"] = repair;
    run["seed"] = *seed;
    run["first_boat"] = boat;
    nlohmann::ordered_json milestones = nlohmann::ordered_json::object();
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    // These totals cover the player's own voyages. Missions have separate sums further down, so
    // the income and the minutes per voyage are not mixed with theirs.
    int won = 0;
    long long income = 0;
    long long repairs = 0;
    double seconds = 0.0;
    int firstBreak = -1;
    // Voyages of a medium length so far: the first break is counted in them too.
    int mediumVoyages = 0;
    // Adds up the token balance seen after each voyage, to be divided by the number of voyages for
    // mean_tokens; it is not a count of tokens earned.
    int tokensSum = 0;
    int daysSkipped = 0;
    // Missions sailed between the voyages, and the sets bought for them.
    int renewals = 0;
    int renewalDiamonds = 0;
    int missionVoyages = 0;
    int missionWon = 0;
    double missionSeconds = 0.0;
    long long missionCoinsSum = 0;
    long long missionDiamondsSum = 0;
    double missionForgone = 0.0;
    int improvements = 0;
    long long improvementCoins = 0;
    // Per boat sailed: voyages, seconds, pay and repairs, for the price ladder.
    struct BoatFigures
    {
        int m_Voyages = 0;
        double m_Seconds = 0.0;
        long long m_Pay = 0;
        long long m_Repairs = 0;
    };
    std::map<int, BoatFigures> perBoat;
    std::cout << "voyage  boat  journey                       miles  result  minutes   coins  repair  worst  "
                 "level  tokens  diamonds\n";
    for (int voyage = 1; voyage <= *voyages; ++voyage)
    {
        // Paid before the voyage and charged to the boat about to sail. The coin balance for the
        // voyage is read later, so repairs do not lower its earnings.
        const int repaid = repair == "worn" ? player.Repair() : 0;
        repairs += repaid;
        int destination = -1;
        const auto* journey = player.ChooseJourney(destination);
        if (journey == nullptr)
        {
            std::cerr << "tidewake balance: no journey of the run leaves harbour "
                      << Boats().GetLocationBoat() << "\n";
            return GameApp::EXIT_FAILURE_STATUS;
        }
        using Tidewake::Gameplay::LevelDestination;
        // The departure is wherever the boat lies now, so the harbour a voyage ends in decides
        // which journeys the next one can choose from.
        LevelDestination::SetDepartureID(Boats().GetLocationBoat());
        LevelDestination::SetDestinationID(destination);
        LevelDestination::SetRealDistance(LevelDestination::ToRealDistance(journey->m_JourneyDistance));
        const int skipped = player.SkipToWind();
        daysSkipped += skipped;
        // Through the departure's overview, as a player leaves: it fits on board what was bought since.
        player.Show(CanvasType::Overview);
        // Read after the repairs and the skipped days, so the difference taken after the voyage
        // leaves those payments out.
        const int coinsBefore = Tidewake::Data::Currencies::GetSoftCurrency();
        VoyageAutopilot autopilot(app, pilot);
        const auto result = autopilot.Sail(DAY_LIMIT, [](const nlohmann::ordered_json&) {});
        // The level is ended and frames are run before the coins are read again, so that pay
        // credited at that point is still counted in earned.
        if (auto* game = Tidewake::Game::GameManager::Instance())
        {
            game->EndLevel();
        }
        player.Frames(30);
        player.Show(CanvasType::Hangar);
        const int earned = Tidewake::Data::Currencies::GetSoftCurrency() - coinsBefore;
        income += earned;
        won += result.m_Won ? 1 : 0;
        seconds += result.m_Seconds;
        // Raised before the break is recorded, so the breaking voyage counts itself. If a medium,
        // a long and a medium voyage are sailed and the third is the first to break, the milestone
        // holds voyage 3 and medium voyage 2.
        mediumVoyages += Miles(*journey) >= MEDIUM_MILES_MIN && Miles(*journey) <= MEDIUM_MILES_MAX ? 1 : 0;
        if (result.m_Broke && firstBreak < 0)
        {
            firstBreak = voyage;
            milestones["first_break"] = {{"voyage", voyage}, {"medium_voyage", mediumVoyages}};
        }
        const auto* profile = Save()._SavePlayerManager();
        tokensSum += Tidewake::Data::Currencies::GetWeatherTokenCurrency();
        // Both levels are tested after each voyage, so a jump past 10 and 20 at once records both,
        // and the key test keeps the first date of each. The minutes are those of the player's own
        // voyages, without missions.
        for (const int level : {10, 20})
        {
            const std::string key = "level_" + std::to_string(level);
            if (profile->PlayerLevel() >= level && !milestones.contains(key))
            {
                milestones[key] = {{"voyage", voyage}, {"minutes", std::lround(seconds / 60.0)}};
            }
        }
        for (const int zone : player.OpenZones())
        {
            milestones["zone_" + std::to_string(zone)] = {{"voyage", voyage},
                                                          {"level", profile->PlayerLevel()}};
        }
        // The purchase below can change boat, while this voyage's row and per-boat figures belong
        // to the one that sailed. Indexing perBoat creates a zeroed entry on a boat's first
        // voyage.
        const int sailedBoat = boat;
        BoatFigures& sailed = perBoat[sailedBoat];
        ++sailed.m_Voyages;
        sailed.m_Seconds += result.m_Seconds;
        sailed.m_Pay += earned;
        sailed.m_Repairs += repaid;
        int improved = 0;
        // With --boat no other boat is bought, and -1 leads straight to Improve. Otherwise Improve
        // runs only if no boat was bought, so a voyage is followed by one kind of purchase at
        // most, and improved stays 0 after a new boat.
        if (const int bought = only ? -1 : player.BuyNextBoat(boat); bought >= 0)
        {
            boat = bought;
            if (!milestones.contains("second_boat"))
            {
                milestones["second_boat"] = {{"voyage", voyage}, {"boat", bought}};
            }
        }
        else if (improved = player.Improve(); improved > 0)
        {
            ++improvements;
            improvementCoins += improved;
            if (!milestones.contains("first_improvement"))
            {
                milestones["first_improvement"] = {
                    {"voyage", voyage}, {"minutes", std::lround(seconds / 60.0)}, {"price", improved}};
            }
        }
        // Then a mission, when one of a session's length is open; a new set bought with diamonds when
        // none is left and the diamonds pay it.
        const auto* renewal = app.Scene().FindObjectOfType<Tidewake::Interfaces::MissionUpdateController>();
        // A price of 0 also covers the case of no controller, and then no renewal is tried.
        const int renewalPrice = renewal != nullptr ? renewal->m_UpdateHardPrice : 0;
        if (player.OpenMission() < 0 && renewalPrice > 0 &&
            Tidewake::Data::Currencies::GetHardCurrency() >= renewalPrice)
        {
            const int spent = player.RenewMissions();
            // Counted only when diamonds were spent. The purchase is tried once a voyage at most,
            // even if the new set has no mission short enough to sail.
            renewals += spent > 0 ? 1 : 0;
            renewalDiamonds += spent;
        }
        // Null until a mission has been sailed, which is how the voyage line below knows whether
        // to carry a "mission" entry.
        nlohmann::ordered_json missionLine;
        // Searched again because a renewal may have changed the list; the launch is tried only for
        // an index that was found.
        if (const int index = player.OpenMission(); index >= 0 && player.LaunchMission(index))
        {
            const int coins = Tidewake::Data::Currencies::GetSoftCurrency();
            const int diamonds = Tidewake::Data::Currencies::GetHardCurrency();
            VoyageAutopilot missionPilot(app, pilot);
            // This name hides the BoatFigures reference of the outer scope, so a mission's result
            // stays out of the per-boat figures.
            const auto sailed = missionPilot.Sail(DAY_LIMIT, [](const nlohmann::ordered_json&) {});
            if (auto* game = Tidewake::Game::GameManager::Instance())
            {
                game->EndLevel();
            }
            player.Frames(30);
            player.EndMission(boat);
            const int missionCoins = Tidewake::Data::Currencies::GetSoftCurrency() - coins;
            const int missionDiamonds = Tidewake::Data::Currencies::GetHardCurrency() - diamonds;
            ++missionVoyages;
            missionWon += sailed.m_Won ? 1 : 0;
            missionSeconds += sailed.m_Seconds;
            missionCoinsSum += missionCoins;
            missionDiamondsSum += missionDiamonds;
            // What the same minutes would have paid on the player's own boat, at its pace so far.
            if (seconds > 0.0)
            {
                // Pay less repairs, per second, times the mission's length. With 1200 coins
                // earned, 200 spent on repairs and 500 seconds sailed, the pace is 2 coins a
                // second, so a mission of 60 seconds forgoes 120 coins.
                missionForgone += static_cast<double>(income - repairs) / seconds * sailed.m_Seconds;
            }
            missionLine["won"] = sailed.m_Won;
            missionLine["minutes"] = ShortestDouble(sailed.m_Seconds / 60.0f);
            missionLine["coins"] = missionCoins;
            missionLine["diamonds"] = missionDiamonds;
        }
        nlohmann::ordered_json line;
        line["voyage"] = voyage;
        line["boat"] = sailedBoat;
        line["journey"] = journey->Name();
        line["miles"] = std::lround(Miles(*journey));
        line["won"] = result.m_Won;
        line["reason"] = result.m_Reason;
        line["minutes"] = ShortestDouble(result.m_Seconds / 60.0f);
        line["coins"] = earned;
        line["repair"] = repaid;
        line["improvement"] = improved;
        line["days_skipped"] = skipped;
        if (!missionLine.is_null())
        {
            line["mission"] = missionLine;
        }
        // What sailed: the parts on board of each section (the overview's slots).
        using Tidewake::Data::SectionData;
        line["on_board"] = {
            {"structure",
             Boats().GetOverviewElements(&SectionData::_StructureData).value_or(std::vector<int>())},
            {"sails",
             Boats().GetOverviewElements(&SectionData::_AcastillageData).value_or(std::vector<int>())},
            {"engines", Boats().GetOverviewElements(&SectionData::_EngineData).value_or(std::vector<int>())},
            {"accessories",
             Boats().GetOverviewElements(&SectionData::_AccessoryData).value_or(std::vector<int>())}};
        // This and the level, tokens and diamonds are balances at the end of the turn, after
        // purchases and any mission, whereas "coins" is the pay of this voyage alone.
        line["coins_held"] = Tidewake::Data::Currencies::GetSoftCurrency();
        line["lowest_condition"] = ShortestDouble(static_cast<float>(result.m_LowestDrive));
        line["level"] = profile->PlayerLevel();
        line["tokens"] = Tidewake::Data::Currencies::GetWeatherTokenCurrency();
        line["diamonds"] = Tidewake::Data::Currencies::GetHardCurrency();
        lines.push_back(line);
        char text[200];
        // Journey names are padded or cut to 28 characters to keep the columns in line, and
        // snprintf holds the row to the buffer. The miles use %ld because lround returns a long.
        std::snprintf(text, sizeof(text),
                      "%6d  %4d  %-28.28s  %5ld  %-6s  %7.1f  %6d  %6d  %5.2f  %5d  %6d  %8d\n", voyage,
                      sailedBoat, journey->Name().c_str(), std::lround(Miles(*journey)),
                      result.m_Won ? "won" : result.m_Reason.c_str(), result.m_Seconds / 60.0f, earned,
                      repaid, result.m_LowestDrive, profile->PlayerLevel(),
                      Tidewake::Data::Currencies::GetWeatherTokenCurrency(),
                      Tidewake::Data::Currencies::GetHardCurrency());
        std::cout << text;
    }
    // At least 1 by the check on the options, so dividing by it needs no test, unlike the
    // divisions by income or seconds below.
    const double count = static_cast<double>(*voyages);
    nlohmann::ordered_json figures;
    figures["voyages"] = *voyages;
    figures["won"] = won;
    figures["win_rate"] = ShortestDouble(static_cast<float>(won) / static_cast<float>(*voyages));
    // Income is what the voyages paid; the repairs come out of it.
    figures["income_per_voyage"] = std::lround(static_cast<double>(income) / count);
    figures["repair_per_voyage"] = std::lround(static_cast<double>(repairs) / count);
    figures["repair_share"] =
        income > 0 ? ShortestDouble(static_cast<float>(repairs) / static_cast<float>(income)) : 0.0;
    figures["minutes_per_voyage"] = ShortestDouble(static_cast<float>(seconds / 60.0 / count));
    // Net of repairs but not of boats or improvements: 12000 coins of pay and 2000 of repairs over
    // 100 minutes give 100.
    figures["coins_per_minute"] =
        seconds > 0.0 ? std::lround(static_cast<double>(income - repairs) / (seconds / 60.0)) : 0;
    figures["improvements"] = improvements;
    figures["improvement_coins"] = improvementCoins;
    figures["level"] = Save()._SavePlayerManager()->PlayerLevel();
    figures["days_skipped"] = daysSkipped;
    figures["renewals"] = renewals;
    figures["renewal_diamonds"] = renewalDiamonds;
    figures["mission_voyages"] = missionVoyages;
    figures["missions_won"] = missionWon;
    figures["mission_minutes"] = ShortestDouble(static_cast<float>(missionSeconds / 60.0));
    figures["mission_coins"] = missionCoinsSum;
    figures["mission_diamonds"] = missionDiamondsSum;
    // A renewal's worth over its price: what its missions paid (diamonds at the coin packs' best rate)
    // beyond what the same minutes pay on the player's own boat.
    const double rate = CoinsPerDiamond();
    // Above 1 means that the missions brought in more than the renewals cost. At 100 coins a
    // diamond, missions paying 500 coins and 20 diamonds with 1000 coins forgone, against 10
    // diamonds spent, give (500 + 2000 - 1000) / 1000 = 1.5. It is 0 when no set was bought or no
    // pack gives a rate.
    figures["renewal_worth"] = renewalDiamonds > 0 && rate > 0.0
                                   ? ShortestDouble(static_cast<float>(
                                         (static_cast<double>(missionCoinsSum) +
                                          rate * static_cast<double>(missionDiamondsSum) - missionForgone) /
                                         (rate * static_cast<double>(renewalDiamonds))))
                                   : 0.0;
    figures["mean_tokens"] = ShortestDouble(static_cast<float>(tokensSum) / static_cast<float>(*voyages));
    figures["diamonds"] = Tidewake::Data::Currencies::GetHardCurrency();
    figures["coins"] = Tidewake::Data::Currencies::GetSoftCurrency();
    figures["boat"] = boat;
    nlohmann::ordered_json ladder = nlohmann::ordered_json::array();
    const auto& library = *Tidewake::Game::LibraryManager::Instance();
    // Pairs compare by price and then by ID, which orders the ladder and settles equal prices. A
    // boat no longer found in the library is listed at price 0.
    std::vector<std::pair<int, int>> byPrice;
    for (const auto& [id, sailed] : perBoat)
    {
        const auto* asset = library.GetBoat(id);
        byPrice.emplace_back(asset != nullptr ? asset->SoftPrice() : 0, id);
    }
    std::sort(byPrice.begin(), byPrice.end());
    for (const auto& [price, id] : byPrice)
    {
        const BoatFigures& sailed = perBoat[id];
        nlohmann::ordered_json entry;
        entry["boat"] = id;
        entry["price"] = price;
        entry["voyages"] = sailed.m_Voyages;
        entry["coins_per_minute"] = sailed.m_Seconds > 0.0
                                        ? std::lround(static_cast<double>(sailed.m_Pay - sailed.m_Repairs) /
                                                      (sailed.m_Seconds / 60.0))
                                        : 0;
        entry["repair_share"] =
            sailed.m_Pay > 0
                ? ShortestDouble(static_cast<float>(sailed.m_Repairs) / static_cast<float>(sailed.m_Pay))
                : 0.0;
        ladder.push_back(entry);
    }
    figures["boats"] = ladder;
    run["milestones"] = milestones;
    run["figures"] = figures;
    run["voyage_lines"] = lines;

    std::cout << "\nmilestones\n";
    for (const auto& [name, value] : milestones.items())
    {
        std::cout << "  " << name << ": " << value.dump() << "\n";
    }
    std::cout << "figures\n";
    for (const auto& [name, value] : figures.items())
    {
        std::cout << "  " << name << ": " << value.dump() << "\n";
    }
    // Without an indent argument dump writes everything on one line, so a script can pick the run
    // out after the readable part.
    std::cout << run.dump() << "\n";
    // Comes last because the figures above still read the library, the save and the currencies of
    // the running game.
    app.Quit();
    return GameApp::EXIT_OK;
}

} // namespace Tidewake::App
