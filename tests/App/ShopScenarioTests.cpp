/*
 * Plays purchases in the boat shop and the general shop through the game's command line and checks
 * what the saved game holds afterwards. A scenario first prepares its save with WithSavedGame,
 * which opens the folder's database in this process, then calls Play to run a script on the same
 * folder, and last reads the result with Prefs. Prices, quantities and ids are taken from the
 * shipped library while the harness is alive, so the expectations follow the content. The folder
 * is what links the steps: each one starts from the state the step before it saved.
 */
#include "Support/GameHarness.h"
#include "Support/GameProcess.h"
#include "Support/TempFolder.h"
#include "engine/Prefs/PreferenceStore.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Content/GeneralShopSoftScriptableObject.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Journeys/JourneyScriptableObject.h"
#include "game/Tutorial/TutorialManager.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

using TestSupport::CommandResult;
using TestSupport::Quoted;
using TestSupport::RunGame;

using namespace Brelto::Tidewake;

// The shops played headless by script on the real game, each scenario on its own saved game.
class ShopScenario : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the in-memory store is
        // installed while the folder of the database still exists.
        Engine::Preferences::Install(std::make_unique<Engine::MemoryPreferenceStore>());
    }

    CommandResult Play(const std::string& name, const std::string& script)
    {
        // The name separates the script files of one scenario; the data folder stays the same for
        // all its runs.
        const auto file = m_Folder / (name + ".txt");
        std::ofstream(file) << script;
        return RunGame("--headless --size 540x960 --fixed-dt 0.0166667 --data-dir " +
                       Quoted(m_Folder / "data") + " --script " + Quoted(file));
    }
    nlohmann::json Prefs()
    {
        const auto result = RunGame("prefs --data-dir " + Quoted(m_Folder / "data"), false);
        EXPECT_EQ(result.m_Status, 0) << result.m_Output;
        auto prefs = nlohmann::json::parse(result.m_Output);
        for (const char* balance : {"PlayerSoftCurrency", "PlayerHardCurrency", "PlayerWeatherCurrency"})
        {
            // Checked on every read, so no scenario can pass with an overdrawn balance. A missing
            // balance fails too: it reads as null, and get<int> throws on null.
            EXPECT_GE(prefs[balance].get<int>(), 0) << balance;
        }
        return prefs;
    }
    // Runs `work` on the saved game of this scenario through the real game scene (terms accepted).
    void WithSavedGame(const std::function<void(Data::SaveManager&)>& work)
    {
        // The game may not have run on this folder yet, so the directory is made before the
        // database is opened; on a second call it already exists, which is no error.
        std::filesystem::create_directories(m_Folder / "data");
        auto opened = Engine::SqlitePreferenceStore::Open(m_Folder / "data" / "prefs.sqlite3");
        TestSupport::GameHarness game(std::move(opened.m_Store));
        game.Activate();
        auto& save = *Data::SaveManager::Instance();
        // Without the accepted version the game would stay on the loading screen to ask for the
        // terms, and the scripts that expect the Hangar after 3 s would fail.
        save._SavePlayerManager()->SetGTUVersion(Game::LibraryManager::Instance()->m_GTUANDPPVersion);
        // The save manager and the library belong to the harness, so work must copy out whatever
        // the test needs later.
        work(save);
    }
    // A player past the tutorial, with a first boat.
    static void OwnFirstBoat(Data::SaveManager& save)
    {
        // Uses the managers' instances, so this is to be called from inside WithSavedGame, while
        // the harness is active.
        Tutorial::TutorialManager::Instance()->MarkAllPlayed();
        const int boat = Game::LibraryManager::Instance()->m_BoatScriptableObjects.front()->Id();
        save._SaveBoatManager()->AddBoat(boat);
        // Adding the boat makes it owned; this call makes it the chosen one.
        save._SaveBoatManager()->SetBoatID(boat);
    }
    static std::vector<int> OwnedBoats(const nlohmann::json& prefs)
    {
        std::vector<int> owned;
        // The preference is a string that itself holds JSON, so it takes a second parse. The ids
        // come back in saved order, and a comparison with a list checks that order as well.
        const auto boats = nlohmann::json::parse(prefs["BoatElements"].get<std::string>());
        for (const auto& boat : boats["m_BoatsData"])
        {
            owned.push_back(boat["_ID"].get<int>());
        }
        return owned;
    }

    // GoogleTest builds a new fixture object for each test, which is what gives every scenario a
    // fresh folder.
    TestSupport::TempFolder m_Folder;
};

// Brand check boxes of the filter panel, in reference pixels: all but Lagoon (the first of the second row).
const char* UNTICK_ALL_BUT_LAGOON = "tap 328 856\ntap 752 856\ntap 752 976\ntap 328 1096\ntap 752 1096\n"
                                    "tap 328 1216\ntap 752 1216\n";

TEST_F(ShopScenario, ANewPlayerFiltersTheBoatShopToOneBrandAndBackAndBuysABoatWithTheGrant)
{
    // The grant pays the first boat of the shop; of the two Lagoons the first costs more, the second less.
    struct Boat
    {
        int m_Id;
        int m_SoftPrice;
    };
    // Set from the price of the shop's first boat, so the balance check at the end also proves
    // that the grant equals that price.
    int grant = 0;
    // Copies: the catalogue goes with the game that read it.
    std::vector<Boat> lagoons;
    // No boat is added here: the script relies on the player owning none, so that PlayButton leads
    // to the BoatShop.
    WithSavedGame(
        [&](Data::SaveManager&)
        {
            // The filter is the subject, not the shipyard's tutorial, which holds the shop for its button.
            Tutorial::TutorialManager::Instance()->MarkAllPlayed();
            std::vector<const Boats::BoatScriptableObject*> shop;
            for (const auto& boat : Game::LibraryManager::Instance()->m_BoatScriptableObjects)
            {
                if (boat->IsAccessInBoatShop())
                {
                    shop.push_back(boat.get());
                }
            }
            // The library's order need not be the shop's, so the boats are sorted by position;
            // lagoons then lists the two in the order in which the drag goes through them.
            std::sort(shop.begin(), shop.end(),
                      [](const auto* a, const auto* b) { return a->PositionId() < b->PositionId(); });
            grant = shop.front()->SoftPrice();
            for (const auto* boat : shop)
            {
                if (boat->_BoatBrand() == Data::BoatBrand::Lagoon)
                {
                    lagoons.push_back({boat->Id(), boat->SoftPrice()});
                }
            }
        });
    // These three checks guard the script's assumptions: if the content changes, the test stops
    // here instead of failing somewhere in the taps.
    ASSERT_EQ(lagoons.size(), 2u);
    ASSERT_GT(lagoons[0].m_SoftPrice, grant);
    ASSERT_LE(lagoons[1].m_SoftPrice, grant);
    // Unticking seven of the eight brands leaves the two Lagoons. The first is too dear, so its
    // buy tap must not lead to a purchase; the drag moves on to the second, which is bought and
    // confirmed. After the reset the first boat costs the whole grant, more than what is left, so
    // the last tap must buy nothing either.
    const auto run =
        Play("shop", std::string("wait 3\nexpect-screen Hangar\ntap PlayButton\nwait 1\n"
                                 "expect-screen BoatShop\ntap FilterButton\nwait 0.5\n") +
                         UNTICK_ALL_BUT_LAGOON +
                         "tap ValidateButton\nwait 0.6\n"
                         "tap SoftBuyButton\nwait 0.3\n"
                         "drag 860 760 220 760 0.4\nwait 1\n"
                         "tap SoftBuyButton\nwait 0.6\ntap PurchaseConfirmYesButton\nwait 0.6\n"
                         "tap FilterButton\nwait 0.5\ntap ResetButton 1\ntap CloseFilterButton\nwait 0.5\n"
                         "tap SoftBuyButton\nwait 0.6\nexpect-screen BoatShop\n"
                         "tap CloseButton\nwait 1.2\nexpect-screen Hangar\n");
    ASSERT_EQ(run.m_Status, 0) << run.m_Output;
    const auto prefs = Prefs();
    EXPECT_EQ(OwnedBoats(prefs), std::vector<int>{lagoons[1].m_Id})
        << "the dear Lagoon and, after the reset, the first boat were refused: only the second Lagoon was "
           "bought";
    // The grant is paid out once and charged once: with a grant of 100 and a boat at 80, 20 would
    // remain.
    EXPECT_EQ(prefs["PlayerSoftCurrency"], grant - lagoons[1].m_SoftPrice);
    EXPECT_EQ(prefs["BoatID"], lagoons[1].m_Id) << "the hangar opens on the new boat";
}

TEST_F(ShopScenario, APlayerWithDiamondsBuysACoinPackAndIsRefusedWhatTheDiamondsOrTheStoreCannotPay)
{
    int price = 0;
    int quantity = 0;
    WithSavedGame(
        [&](Data::SaveManager& save)
        {
            OwnFirstBoat(save);
            // Balances are fixed so that the results can be computed: 30 diamonds to pay with, and
            // 250 coins to tell an addition from an overwrite.
            save._SavePlayerManager()->SetHardCurrency(30);
            save._SavePlayerManager()->SetSoftCurrency(250);
            const auto& coins =
                Game::LibraryManager::Instance()->m_GeneralShopElements.front()->m_GeneralShopElements;
            // The cast to a reference throws if the first element of the first section is not a
            // coin pack, so a reordered shop fails here and not in the sums below.
            const auto& pack =
                dynamic_cast<const Interfaces::GeneralShopSoftScriptableObject&>(*coins.front());
            price = pack.m_HardPrice;
            quantity = pack.m_Quantity;
        });
    // The first pack must be affordable, or the script would find no purchase to confirm.
    ASSERT_LE(price, 30);
    // The first coin pack, then the dearest one, then a diamond pack at the bottom of the shop.
    const auto run =
        Play("packs", "wait 3\nexpect-screen Hangar\ntap ShopButton\nwait 1\nexpect-screen GeneralShop\n"
                      "tap GeneralShopButton 0\nwait 0.6\ntap GeneralShopBuyButton\nwait 0.6\n"
                      "tap PurchaseConfirmYesButton\nwait 0.8\n"
                      "tap GeneralShopButton 2\nwait 0.6\ntap GeneralShopBuyButton\nwait 0.3\n"
                      "tap ClosePopupButton\nwait 0.6\n"
                      "drag 540 1700 540 200 0.3\ndrag 540 1700 540 200 0.3\nwait 2.5\n"
                      "tap GeneralShopButton 9\nwait 0.6\ntap GeneralShopBuyButton\nwait 0.5\n"
                      "tap ClosePopupButton\nwait 0.6\nexpect-screen GeneralShop\n");
    ASSERT_EQ(run.m_Status, 0) << run.m_Output;
    const auto prefs = Prefs();
    // One purchase may show in the balances. Had the dearest pack gone through as well, both sums
    // would be off.
    EXPECT_EQ(prefs["PlayerSoftCurrency"], 250 + quantity);
    EXPECT_EQ(prefs["PlayerHardCurrency"], 30 - price)
        << "the dear pack and the store's diamonds took and gave nothing";
}

TEST_F(ShopScenario, APlayerWithEnoughVoyagesOpensTheNextZoneAndItsJourneysOpen)
{
    WithSavedGame(
        [&](Data::SaveManager& save)
        {
            OwnFirstBoat(save);
            const auto* atlantic = Game::LibraryManager::Instance()->GetGeographicalZoneID(
                Data::GeographicalZoneType::NorthAtlantic);
            // ASSERT returns from the lambda, so a missing zone is not dereferenced by the loop
            // below.
            ASSERT_NE(atlantic, nullptr);
            for (int voyage = 0; voyage < atlantic->m_JourneyCount; ++voyage)
            {
                // Counts voyages one by one up to exactly the zone's requirement, the lowest
                // number that has to be enough.
                save._SaveJourneyManager()->AddJourneyCount();
            }
            for (const auto& journey : Game::LibraryManager::Instance()->m_JourneyScriptableObjects)
            {
                if (journey->Requirement().m_GeographicalZoneType ==
                    Data::GeographicalZoneType::NorthAtlantic)
                {
                    // Enough voyages alone do not open the journeys; the zone still has to be
                    // acquired in the shop.
                    EXPECT_FALSE(journey->Requirement().IsZoneMet()) << journey->Name();
                }
            }
        });
    // Button 5 is looked at and closed again without a buy tap, then button 4 is opened and
    // bought.
    const auto run =
        Play("zone", "wait 3\nexpect-screen Hangar\ntap ShopButton\nwait 1\nexpect-screen GeneralShop\n"
                     "tap GeneralShopButton 5\nwait 0.6\ntap ClosePopupButton\nwait 0.6\n"
                     "tap GeneralShopButton 4\nwait 0.6\ntap GeneralShopBuyButton\nwait 0.8\n"
                     "expect-screen GeneralShop\n");
    ASSERT_EQ(run.m_Status, 0) << run.m_Output;
    const auto prefs = Prefs();
    // The preference holds JSON as text, so the whole string is compared: ids 0 and 1, in that
    // order and with nothing after them.
    EXPECT_EQ(prefs["GeographicalZonePurchasedID"], "{\"m_Array\":[0,1]}")
        << "the North Atlantic opened; the Caribbean, looked at first, offered no grant";
    // Opens the database again after the run, so the zones are judged from what the game saved and
    // not from the objects of the first harness.
    WithSavedGame(
        [&](Data::SaveManager&)
        {
            int open = 0;
            for (const auto& journey : Game::LibraryManager::Instance()->m_JourneyScriptableObjects)
            {
                const auto zone = journey->Requirement().m_GeographicalZoneType;
                if (zone == Data::GeographicalZoneType::NorthAtlantic)
                {
                    EXPECT_TRUE(journey->Requirement().IsZoneMet()) << journey->Name();
                    ++open;
                }
                if (zone == Data::GeographicalZoneType::CaribbeanSea)
                {
                    EXPECT_FALSE(journey->Requirement().IsZoneMet()) << journey->Name();
                }
            }
            // Without a journey in the zone the loop would check nothing and still pass.
            EXPECT_GT(open, 0);
        });
}

} // namespace
