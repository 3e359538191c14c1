#include "app/ScreenCatalogue.h"

#include "app/ScreenStage.h"
#include "engine/UI/Slider.h"
#include "game/Cameras/WorldCameraData.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveCustomizationManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Data/SaveTutorialManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Interfaces/Destinations/DestinationElement.h"
#include "game/Interfaces/Destinations/DestinationElementButton.h"
#include "game/Interfaces/Improvement/ImprovementCanvas.h"
#include "game/Interfaces/Improvement/ImprovementCategory.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Voyage/MainSailElement.h"

#include <algorithm>
#include <utility>

namespace Tidewake::App
{

namespace
{
using Brelto::Tidewake::Data::CanvasType;
using Brelto::Tidewake::Data::PopupType;
using Page = Brelto::Tidewake::Interfaces::GalleryCanvas::Page;

// From the hangar of a saved game with a few boats, through one tap on a button, to the screen it opens.
auto FromHangar(const std::string& steps)
{
    // The steps are captured by value, because the function is kept in the catalogue and runs long
    // after the text passed in here is gone.
    return [steps](ScreenStage& stage)
    {
        stage.StartInHangar();
        stage.Play(steps);
    };
}

// As FromHangar, on a fleet whose selected boat came back from a voyage worn (its hull destroyed, its
// rudder, main sail and first engine worn) and wears a sail, a hull and two deck looks.
void StartWornInHangar(ScreenStage& stage, int coins = -1)
{
    // The saved game is changed before Start, so the game comes up with the worn boat already in
    // it and the hangar shows the wear from its first frame.
    stage.SaveFleet();
    stage.SaveGame(
        [coins](Brelto::Tidewake::Data::SaveManager& save)
        {
            using namespace Brelto::Tidewake::Data;
            // The default of -1 keeps the coins the fleet's save already has, while 0 would set an
            // empty purse. The screen for too few coins passes 100.
            if (coins >= 0)
            {
                save._SavePlayerManager()->SetSoftCurrency(coins);
            }
            auto* boats = save._SaveBoatManager();
            const int boat = boats->BoatID();
            // The member pointer picks the section and the number before it the element inside
            // that section: structure elements 0 and 1 get 0 and 0.35, the first sail element 0.5
            // and the first engine 0.8.
            boats->UpdateMaintenanceElement(boat, 0, &SectionData::_StructureData, 0.0f);
            boats->UpdateMaintenanceElement(boat, 1, &SectionData::_StructureData, 0.35f);
            boats->UpdateMaintenanceElement(boat, 0, &SectionData::_AcastillageData, 0.5f);
            boats->UpdateMaintenanceElement(boat, 0, &SectionData::_EngineData, 0.8f);
            auto* looks = save._SaveCustomizationManager();
            // Only the first pair spells out its type; the braces after it are converted to the
            // same one. Equipment appears twice because two deck looks are worn at once.
            for (const auto& [type, look] : {std::pair{CustomizationType::Sail, 1},
                                             {CustomizationType::Hull, 0},
                                             {CustomizationType::Equipment, 0},
                                             {CustomizationType::Equipment, 2}})
            {
                // Each look is first unlocked and then put on, so the save never holds a worn look
                // that the player does not own.
                looks->AddUnlockedCustomization(type, look);
                looks->AddAddedCustomization(type, look);
            }
        });
    stage.Start();
    stage.Play("wait 3\nexpect-screen Hangar\n");
}

auto FromWornHangar(const std::string& steps, int coins = -1)
{
    // Both values are copied into the function, so one catalogue entry can have its own purse
    // without touching the others.
    return [steps, coins](ScreenStage& stage)
    {
        StartWornInHangar(stage, coins);
        stage.Play(steps);
    };
}

auto WornHangarCanvas(CanvasType type, const std::string& steps)
{
    // The canvas is opened by its type and not through the hangar's buttons, so the steps start on
    // that canvas and must not tap anything that belongs to the hangar.
    return [type, steps](ScreenStage& stage)
    {
        StartWornInHangar(stage);
        stage.ShowCanvas(type);
        stage.Play(steps);
    };
}

auto HangarCanvas(CanvasType type)
{
    // The same shortcut on the plain fleet without wear, with no steps afterwards: the canvas is
    // left as it opens.
    return [type](ScreenStage& stage)
    {
        stage.StartInHangar();
        stage.ShowCanvas(type);
    };
}

// From the hangar through the destinations to the navigation window of the first open journey (or, for
// `locked`, to the requirements of the first locked one).
void ToJourney(ScreenStage& stage, bool locked)
{
    // The fleet must be saved first, since the change for the locked case edits the boat that
    // SaveFleet puts there.
    stage.SaveFleet();
    if (locked)
    {
        // A boat without its autopilot: every journey asks for one.
        stage.SaveGame(
            [](Brelto::Tidewake::Data::SaveManager& save)
            {
                auto* boats = save._SaveBoatManager();
                // This is a copy of the section, so erasing from it changes nothing in the save
                // until SetSectionData stores it again.
                auto section = *boats->GetSectionData(boats->BoatID());
                auto& types = section._AccessoryData._ElementTypeIDs;
                // Takes out each accessory with ID 0, not just the first: 0, 3, 0, 5 becomes 3, 5.
                // The remove call only moves the kept IDs to the front, and erase then cuts off
                // the tail.
                types.erase(std::remove(types.begin(), types.end(), 0), types.end());
                boats->SetSectionData(boats->BoatID(), section);
            });
    }
    stage.Start();
    stage.Play("wait 3\nexpect-screen Hangar\n");
    stage.Play("tap PlayButton\nwait 1\nexpect-screen Destination\n");
    // Looks for the first row whose lock state fits and that has the matching button. The button
    // is pressed through its own method, so the row does not have to be at a known place on the
    // screen.
    for (auto* row : stage.Scene().FindObjectsOfType<Brelto::Tidewake::Interfaces::DestinationElement>())
    {
        auto* button = locked ? row->m_DestinationLockButton.Get() : row->m_DestinationUnlockButton.Get();
        if (row->IsLocked() == locked && button != nullptr)
        {
            button->ButtonClicked();
            stage.Play("wait 0.8\n");
            return;
        }
    }
    // Reached only when no row fits. Throwing ends the entry here, because going on would leave
    // the destination list on show in place of the window that was asked for.
    throw ScreenStage::Failure(locked ? "no locked journey from the boat's harbour" : "no open journey");
}

// A voyage under way on the longest (or the shortest) journey, then the satellite view of its route.
std::function<void(ScreenStage&)> SatelliteOf(bool longest)
{
    return [longest](ScreenStage& stage)
    {
        stage.StartInHangar();
        const auto& journeys = Brelto::Tidewake::Game::LibraryManager::Instance()->m_JourneyScriptableObjects;
        // One pass finds both ends of the list. Among equal distances the first shortest and the
        // last longest are taken: for 12, 40, 12, 40 these are the first and the fourth journey.
        const auto [shortest, longestJourney] = std::minmax_element(
            journeys.begin(), journeys.end(),
            [](const auto& a, const auto& b) { return a->JourneyDistance() < b->JourneyDistance(); });
        // For an empty list both results are the end iterator, which must not be dereferenced; the
        // departure and destination then stay as they were.
        if (const auto chosen = longest ? longestJourney : shortest; chosen != journeys.end())
        {
            // Both ends of the route are set before the voyage canvas is shown, so the voyage
            // starts on the chosen journey.
            Brelto::Tidewake::Gameplay::LevelDestination::SetDepartureID((*chosen)->FirstIndex());
            Brelto::Tidewake::Gameplay::LevelDestination::SetDestinationID((*chosen)->LastIndex());
        }
        stage.ShowCanvas(CanvasType::Level);
        // The voyage gets 60 frames to come up before the satellite view is opened over it, and
        // that view gets 5 more to lay out its route.
        stage.Frames(60);
        Brelto::Tidewake::Game::GameManager::Instance()->OpenSatelite();
        stage.Frames(5);
    };
}

// The main sail's panel opened and its slider set full.
void SetMainSailFull(ScreenStage& stage)
{
    // The tap has to come first: the next line uses the panel's element and its slider without a
    // null check, so the panel must be in the scene by then. The value is set directly, with no
    // drag.
    stage.Play("tap MainSailButton\nwait 0.6\n");
    stage.Scene().FindObjectOfType<Brelto::Tidewake::Interfaces::MainSailElement>()->m_Slider.Get()->SetValue(
        6.0f);
}

// Under full main sail until the harbour is reached, then the result screen once it has come up.
void SailToWin(ScreenStage& stage)
{
    SetMainSailFull(stage);
    auto* interfaces = Brelto::Tidewake::Interfaces::InterfaceManager::Instance();
    // Advances one frame at a time and stops as soon as the result screen is current. The limit of
    // 60 * 600 is 36000 frames, ten minutes at 60 frames a second, so a boat that never arrives
    // cannot hang the run. The script after the loop expects the Win screen in either case.
    for (int frame = 0; frame < 60 * 600 && interfaces->CurrentCanvasType() != CanvasType::Win; ++frame)
    {
        stage.Frames(1);
    }
    stage.Play("wait 1.5\nexpect-screen Win\n");
}

// The main sail let out full and turned off the wind through its panel, the panel closed.
constexpr const char* MAIN_SAIL_SET = "tap MainSailButton\nwait 0.6\ndrag 160 1414 920 1414 0.4\nwait 0.2\n"
                                      "drag 538 1090 420 1150 0.4\nwait 0.2\ntap 952 996\nwait 0.4\n";
// Under way as a player sails: the main sail and the first front sail let out full and turned off the
// wind through their panels, then a few seconds to fill and gather way.
constexpr const char* SAILS_SET = "tap MainSailButton\nwait 0.6\ndrag 160 1414 920 1414 0.4\nwait 0.2\n"
                                  "drag 538 1090 420 1150 0.4\nwait 0.2\ntap 952 996\nwait 0.4\n"
                                  "tap FrontSailButton\nwait 0.6\ntap FrontSailElementButton 0\nwait 0.3\n"
                                  "drag 160 1468 920 1468 0.4\nwait 0.2\ndrag 538 1160 420 1220 0.4\n"
                                  "wait 0.2\ntap 952 996\nwait 4\n";

// At sea on the first open journey, `steps` played once the voyage screen shows.
auto AtSea(const std::string& steps)
{
    return [steps](ScreenStage& stage)
    {
        // The steps are added behind the check for the Level screen, so they can count on the
        // voyage being under way. An empty text simply stops at the start of the voyage.
        ToJourney(stage, false);
        stage.Play(
            "tap OverviewButton\nwait 1\nexpect-screen Overview\ntap StartButton\nwait 2\nexpect-screen "
            "Level\n" +
            steps);
    };
}

auto Gallery(Page page)
{
    // Needs no fleet and no tour through the hangar: the page is shown directly.
    return [page](ScreenStage& stage)
    {
        stage.ShowGallery(page);
    };
}

// The shops of a saved game with a few boats, six voyages made (the North Atlantic can be opened) and
// `diamonds` diamonds, through the hangar's buttons.
auto Shops(const std::string& steps, int diamonds = 340)
{
    return [steps, diamonds](ScreenStage& stage)
    {
        stage.SaveFleet();
        stage.SaveGame(
            [diamonds](Brelto::Tidewake::Data::SaveManager& save)
            {
                save._SavePlayerManager()->SetHardCurrency(diamonds);
                // One voyage more than the North Atlantic asks for: its grant is on offer, the next zone's
                // not.
                const auto* atlantic =
                    Brelto::Tidewake::Game::LibraryManager::Instance()->GetGeographicalZoneID(
                        Brelto::Tidewake::Data::GeographicalZoneType::NorthAtlantic);
                const int voyages = atlantic != nullptr ? atlantic->m_JourneyCount + 1 : 6;
                for (int voyage = 0; voyage < voyages; ++voyage)
                {
                    save._SaveJourneyManager()->AddJourneyCount();
                }
            });
        stage.Start();
        stage.Play("wait 3\nexpect-screen Hangar\n" + steps);
    };
}
// The boat shop on its fourth boat, the first one this fleet does not own.
const std::string BOAT_SHOP = "tap InternButton 3\nwait 1\nexpect-screen BoatShop\n"
                              "drag 860 760 220 760 0.4\nwait 0.6\ndrag 860 760 220 760 0.4\nwait 0.6\n"
                              "drag 860 760 220 760 0.4\nwait 1\n";
// The filter panel with every brand but Lagoon unticked.
const std::string LAGOON_ONLY = "tap FilterButton\nwait 0.4\ntap 328 856\ntap 752 856\ntap 752 976\n"
                                "tap 328 1096\ntap 752 1096\ntap 328 1216\ntap 752 1216\nwait 0.4\n";
const std::string GENERAL_SHOP = "tap ShopButton\nwait 1\nexpect-screen GeneralShop\n";
const std::string SHOP_BOTTOM = "drag 540 1700 540 200 0.3\ndrag 540 1700 540 200 0.3\nwait 2.5\n";

// The boat's name editor opened from the hangar, with `typed` typed into its field, then `steps`.
auto RenameBoat(const std::string& typed, const std::string& steps = "")
{
    // The old name is cleared before typing, or the new text would be added to it. The line break
    // after the typed text ends that command, so the name itself must not contain one.
    return FromHangar("tap ChangeBoatNameButton\nwait 1\ntap 540 937\nclear-field\ntype " + typed +
                      "\nwait 0.2\n" + steps);
}

auto HangarPopup(PopupType type)
{
    // The popup is opened by its type over the hangar, without the taps that lead a player to it.
    return [type](ScreenStage& stage)
    {
        stage.StartInHangar();
        stage.OpenPopup(type);
    };
}
} // namespace

const std::vector<ScreenCatalogue::Entry>& ScreenCatalogue::Entries()
{
    static const std::vector<Entry> entries{
        {"Loading",
         [](ScreenStage& stage)
         {
             stage.Start();
             stage.Frames(40);
         }},
        {"TermsPopup",
         [](ScreenStage& stage)
         {
             stage.Start();
             stage.Play("wait 3\nexpect-screen Loading\n");
         }},
        {"TermsText",
         [](ScreenStage& stage)
         {
             stage.Start();
             stage.Play("wait 3\ntap OpenGTUButton\nwait 1\n");
         }},
        {"PrivacyText",
         [](ScreenStage& stage)
         {
             stage.Start();
             stage.Play("wait 3\ntap OpenPPButton\nwait 1\n");
         }},
        {"Hangar",
         [](ScreenStage& stage)
         {
             stage.StartInHangar();
         }},
        {"Maintenance", FromHangar("tap InternButton 0\nwait 1\nexpect-screen Maintenance\n")},
        {"Improvement", FromHangar("tap InternButton 1\nwait 1\nexpect-screen Improvement\n")},
        {"Customization", FromHangar("tap InternButton 2\nwait 1\nexpect-screen Customization\n")},
        {"HangarWornWithLooks", FromWornHangar("")},
        {"MaintenanceSection", FromWornHangar("tap InternButton 0\nwait 1\ntap SectionButton 0\nwait 1.5\n")},
        {"MaintenanceRepaired",
         FromWornHangar(
             "tap InternButton 0\nwait 1\ntap SectionButton 0\nwait 1\ntap MaintenanceSoftBuyButton 1\n"
             "wait 1.5\n")},
        {"MaintenanceNotEnoughCoins",
         FromWornHangar(
             "tap InternButton 0\nwait 1\ntap SectionButton 0\nwait 1\ntap MaintenanceSoftBuyButton 0\n"
             "wait 0.5\n",
             100)},
        {"ImprovementSection", FromWornHangar("tap InternButton 1\nwait 1\ntap SectionButton 1\nwait 1.5\n")},
        {"ImprovementLocked",
         FromWornHangar(
             "tap InternButton 1\nwait 1\ntap SectionButton 0\nwait 1\ntap ImprovementElementButton 5\n"
             "wait 1\n")},
        {"CustomizationSails",
         FromWornHangar("tap InternButton 2\nwait 1\ntap CustomizationButton 0\nwait 1\n")},
        // A sail look not owned, tried on the boat before it is paid for.
        {"CustomizationSailTried",
         FromWornHangar("tap InternButton 2\nwait 1\ntap CustomizationButton 0\nwait "
                        "0.5\ntap ElementButton 2\nwait 1\n")},
        {"CustomizationHullPage2",
         FromWornHangar(
             "tap InternButton 2\nwait 1\ntap CustomizationButton 1\nwait 0.5\ntap ChangeElementsButton\n"
             "wait 1\n")},
        {"CustomizationEquipment", FromWornHangar("tap InternButton 2\nwait 1\ntap CustomizationButton "
                                                  "2\nwait 0.5\ntap ElementButton 3\nwait 1\n")},
        {"OverviewWorn", WornHangarCanvas(CanvasType::Overview, "wait 0.5\n")},
        {"OverviewSailChoice",
         WornHangarCanvas(CanvasType::Overview, "tap OverviewElementButton 1\nwait 1\n")},
        {"BoatShop", Shops(BOAT_SHOP)},
        {"BoatShopOwned", Shops("tap InternButton 3\nwait 1\nexpect-screen BoatShop\n")},
        {"BoatShopDescription", Shops(BOAT_SHOP + "tap DescriptionButton\nwait 0.5\n")},
        // A boat for diamonds: a dear price asks before it is paid.
        {"PurchaseConfirmation", Shops(BOAT_SHOP + "tap HardBuyButton\nwait 0.8\n")},
        {"BoatShopFilter", Shops(BOAT_SHOP + LAGOON_ONLY)},
        {"BoatShopFiltered", Shops(BOAT_SHOP + LAGOON_ONLY + "tap ValidateButton\nwait 1\n")},
        {"BoatShopNoBoat",
         Shops(BOAT_SHOP +
               "tap FilterButton\nwait 0.4\ntap 328 624\ntap 752 624\ntap ValidateButton\nwait 1\n")},
        {"GeneralShop", Shops(GENERAL_SHOP)},
        {"GeneralShopZoneGranted",
         Shops(GENERAL_SHOP + "tap GeneralShopButton 4\nwait 0.6\ntap GeneralShopBuyButton\nwait 1\n")},
        {"GeneralShopZones", Shops(GENERAL_SHOP + "drag 540 1400 540 1000 0.25\nwait 3\n")},
        {"GeneralShopMore", Shops(GENERAL_SHOP + SHOP_BOTTOM)},
        {"GeneralShopPopup", Shops(GENERAL_SHOP + "tap GeneralShopButton 1\nwait 0.8\n")},
        {"GeneralShopPopupZone", Shops(GENERAL_SHOP + "tap GeneralShopButton 4\nwait 0.8\n")},
        {"GeneralShopPopupLocked", Shops(GENERAL_SHOP + "tap GeneralShopButton 5\nwait 0.8\n")},
        {"GeneralShopNotEnoughDiamonds",
         Shops(GENERAL_SHOP + "tap GeneralShopButton 2\nwait 0.8\ntap GeneralShopBuyButton\nwait 0.5\n", 30)},
        {"GeneralShopStoreUnavailable",
         Shops(GENERAL_SHOP + SHOP_BOTTOM +
               "tap GeneralShopButton 9\nwait 0.8\ntap GeneralShopBuyButton\nwait 0.5\n")},
        {"GeneralShopPopupBoat", Shops(GENERAL_SHOP + SHOP_BOTTOM + "tap GeneralShopButton 13\nwait 0.8\n")},
        {"Mission", FromHangar("tap MissionButton\nwait 1\nexpect-screen Mission\n")},
        {"World", FromHangar("tap WorldButton\nwait 1.5\nexpect-screen World\n")},
        {"WorldHarbours",
         [](ScreenStage& stage)
         {
             // Eight harbours reached, the fourth one selected: the dots' window shows the second to
             // the sixth, its two ends drawn small.
             stage.SaveFleet();
             stage.SaveGame(
                 [](Brelto::Tidewake::Data::SaveManager& save)
                 {
                     for (const int harbour : {2, 3, 7, 22, 23, 43, 59})
                     {
                         save._SaveJourneyManager()->AddReachedID(harbour);
                     }
                 });
             stage.Start();
             stage.Play("wait 3\nexpect-screen Hangar\ntap WorldButton\nwait 1.5\nexpect-screen World\n"
                        "tap ChangeElementsButton 0\nwait 0.2\ntap ChangeElementsButton 1\nwait 0.2\n"
                        "tap ChangeElementsButton 1\nwait 1\n");
         }},
        {"WorldZoomed",
         [](ScreenStage& stage)
         {
             // The globe turned and zoomed in to the Mediterranean, as two fingers would.
             stage.StartInHangar();
             stage.Play("tap WorldButton\nwait 1.5\nexpect-screen World\n");
             if (auto* camera = stage.Scene().FindObjectOfType<Brelto::Tidewake::Cameras::WorldCameraData>())
             {
                 camera->LookAtCoordinates(40.0f, 12.0f);
                 camera->Zoom(camera->LimitZoomMax() - camera->_Zoom());
             }
             stage.Frames(5);
         }},
        // A voyage under way on the longest journey and on the shortest (its view comes close, over the
        // sharp coasts), then the satellite view of its route.
        {"Satellite", SatelliteOf(true)},
        {"SatelliteShortest", SatelliteOf(false)},
        {"Destination", FromHangar("tap PlayButton\nwait 1\nexpect-screen Destination\n")},
        {"Overview", HangarCanvas(CanvasType::Overview)},
        {"Navigation",
         [](ScreenStage& stage)
         {
             ToJourney(stage, false);
         }},
        // A few seconds into the voyage, both sails drawing.
        {"Level", AtSea(SAILS_SET)},
        // The sail panels with their sail let out full and turned off the wind, the panel left open: the
        // readout above it shows the speed gained and how well the sail draws. The front sails' pictures
        // have the main sail set and drawing first, as a player would.
        {"LevelMainSail", AtSea("tap MainSailButton\nwait 0.6\ndrag 160 1414 920 1414 0.4\nwait 0.2\n"
                                "drag 538 1090 420 1150 0.4\nwait 2\n")},
        {"LevelFrontSails", AtSea(std::string(MAIN_SAIL_SET) + "tap FrontSailButton\nwait 0.6\n")},
        {"LevelFrontSailTrim",
         AtSea(std::string(MAIN_SAIL_SET) +
               "tap FrontSailButton\nwait 0.6\ntap FrontSailElementButton 0\nwait 0.3\n"
               "drag 160 1468 920 1468 0.4\nwait 0.2\ndrag 538 1160 420 1220 0.4\nwait 2\n")},
        {"LevelEngines", AtSea("tap EnginesButton\nwait 0.6\ntap EngineElementButton 0\nwait 0.3\n")},
        {"LevelWeather", AtSea("tap WeatherButton\nwait 0.6\n")},
        {"LevelStructure", AtSea("tap StructureButton\nwait 0.6\n")},
        {"LevelAccessories", AtSea("tap AccessoryButton\nwait 0.6\n")},
        {"LevelSOS", AtSea("tap SOSActionButton\nwait 0.6\n")},
        {"LevelSettings", AtSea(std::string(SAILS_SET) + "tap ProfilButton\nwait 0.8\n")},
        {"Win",
         [](ScreenStage& stage)
         {
             AtSea("")(stage);
             SailToWin(stage);
         }},
        {"WinMission",
         [](ScreenStage& stage)
         {
             // A charter (coins and weather tokens, no diamonds) from Marseille to Toulon, launched from
             // the mission screen and sailed to its harbour.
             stage.SaveFleet();
             stage.SaveGame(
                 [](Brelto::Tidewake::Data::SaveManager& save)
                 {
                     auto* boats = save._SaveBoatManager();
                     auto* missions = save._SaveMissionManager();
                     missions->ClearAllMissions();
                     missions->AddNewMission(2, boats->BoatID(), *boats->GetSectionData(boats->BoatID()), 1,
                                             false);
                 });
             stage.Start();
             stage.Play("wait 3\nexpect-screen Hangar\n");
             stage.Play("tap MissionButton\nwait 1\nexpect-screen Mission\ntap LaunchMissionButton\nwait "
                        "1\nexpect-screen Destination\ntap OverviewButton\nwait 1\nexpect-screen "
                        "Overview\ntap StartButton\nwait 2\nexpect-screen Level\n");
             SailToWin(stage);
         }},
        {"Lose", AtSea("tap SOSActionButton\nwait 0.6\ntap SOSButton\nwait 0.6\ntap SOSYesButton\nwait "
                       "2\nexpect-screen Lose\n")},
        {"ProfilPopup", FromHangar("tap ProfilButton\nwait 1\n")},
        {"ProfilPictures", FromHangar("tap ProfilButton\nwait 1\ntap OpenPictureButton\nwait 0.5\n")},
        {"ProfilLanguages", FromHangar("tap ProfilButton\nwait 1\ntap OpenFlagButton\nwait 0.5\n")},
        {"ProfilTerms", FromHangar("tap ProfilButton\nwait 1\ntap OpenGTUButton\nwait 0.5\n")},
        {"MissionWon",
         [](ScreenStage& stage)
         {
             stage.StartInHangar();
             stage.Play("tap MissionButton\nwait 1\nexpect-screen Mission\n");
             Brelto::Tidewake::Data::SaveManager::Instance()->_SaveMissionManager()->SetMissionToValidated(0);
             stage.Play("tap CloseButton\nwait 1\ntap MissionButton\nwait 1\nexpect-screen Mission\n");
         }},
        {"ManualPopup", FromHangar("tap ManualButton\nwait 1\n")},
        {"LeaveGamePopup", FromHangar("key back\nwait 1\n")},
        {"InformationPopup",
         FromWornHangar(
             "tap InternButton 0\nwait 1\ntap SectionButton 2\nwait 1\ntap InfoElementButton 0\nwait 1\n")},
        {"InformationImpacted",
         [](ScreenStage& stage)
         {
             // The catalytic converter of the engine tree: a speed loss, a fuel cost and a longer engine
             // life.
             StartWornInHangar(stage);
             stage.Play("tap InternButton 1\nwait 1\ntap SectionButton 2\nwait 1\n");
             auto* screen = dynamic_cast<Brelto::Tidewake::Interfaces::ImprovementCanvas*>(
                 Brelto::Tidewake::Interfaces::InterfaceManager::Instance()->GetCanvas(
                     CanvasType::Improvement));
             if (screen == nullptr || screen->m_ImprovementCategory.Get() == nullptr)
             {
                 throw ScreenStage::Failure("no improvement section");
             }
             screen->m_ImprovementCategory.Get()->SelectElement(8);
             stage.Play("wait 0.3\ntap InfoElementButton\nwait 1\n");
         }},
        {"InformationOverview",
         WornHangarCanvas(CanvasType::Overview, "tap InfoElementOverviewButton 4\nwait 1\n")},
        {"GeneralShopPopupOverHangar", HangarPopup(PopupType::GeneralShop)},
        {"DestinationPopup",
         [](ScreenStage& stage)
         {
             ToJourney(stage, true);
         }},
        {"OverviewPopup", WornHangarCanvas(CanvasType::Overview, "tap OverviewElementButton 0\nwait 1\n")},
        {"ChangeBoatNamePopup", RenameBoat("<sprite name=\"Coin\">Mist")},
        {"ChangeBoatNameTooLong", RenameBoat("The Long Voyage of the Northern Seas")},
        {"HangarRenamed",
         RenameBoat("<color=red>Sea Mist", "tap ValidateBoatNameButton\nwait 1\nexpect-screen Hangar\n")},
        {"SOSPopup", AtSea("tap SOSActionButton\nwait 0.6\ntap SOSButton\nwait 0.8\n")},
        {"TutorialWelcome",
         [](ScreenStage& stage)
         {
             stage.Start();
             stage.Play("wait 3\ntap AcceptGTUButton\nwait 2\n");
         }},
        {"TutorialFirstBoat",
         [](ScreenStage& stage)
         {
             stage.Start();
             stage.Play("wait 3\ntap AcceptGTUButton\nwait 2\ntap NextMessageButton\nwait 1\n");
         }},
        {"TutorialDestination",
         [](ScreenStage& stage)
         {
             stage.Start();
             stage.Play("wait 3\ntap AcceptGTUButton\nwait 2\ntap NextMessageButton\nwait 0.5\ntap-pointer\n"
                        "wait 1.5\ntap-pointer\nwait 1.5\ntap NextMessageButton\nwait 0.5\ntap-pointer\n"
                        "wait 1.5\ntap NextMessageButton\nwait 0.5\ntap-pointer\nwait 2\n"
                        "expect-screen Destination\n");
         }},
        {"TutorialMaintenance",
         [](ScreenStage& stage)
         {
             stage.SaveFleet();
             stage.SaveGame([](Brelto::Tidewake::Data::SaveManager& save)
                            { save._SaveTutorialManager()->ChangeTutorialOrderID(2); });
             stage.Start();
             stage.Play("wait 3\nwait 2\n");
         }},
        {"TutorialImprovement",
         [](ScreenStage& stage)
         {
             stage.SaveFleet();
             stage.SaveGame([](Brelto::Tidewake::Data::SaveManager& save)
                            { save._SaveTutorialManager()->ChangeTutorialOrderID(3); });
             stage.Start();
             stage.Play("wait 3\nwait 2\n");
         }},
        {"GalleryWidgets", Gallery(Page::Widgets)},
        {"GalleryTexts", Gallery(Page::Texts)},
        {"GalleryList", Gallery(Page::List)},
        {"GalleryPopup", Gallery(Page::Popup)},
    };
    return entries;
}

} // namespace Tidewake::App
