/*
 * Checks the general shop at two levels: by calling BuyElement on shop items, and by raising the
 * events through which a slot opens the popup and the buy button confirms. Coins, tokens, boats
 * and zones give their result at once, while a diamond pack only answers Pending and reports its
 * outcome through OnPurchaseFinished when the store is polled. A fake store, installed globally
 * and removed after each test, decides that outcome. Balances and unlocks live in the save
 * managers, so the steps within a test build on the state left by earlier ones.
 */
#include "Support/CommitLog.h"
#include "Support/GameHarness.h"
#include "Support/PurchaseQuestion.h"
#include "engine/Services/Localization.h"
#include "engine/Services/Store.h"
#include "engine/UI/Text.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Content/GeneralShopBoatScriptableObject.h"
#include "game/Content/GeneralShopGeographicalZoneScriptableObject.h"
#include "game/Content/GeneralShopHardScriptableObject.h"
#include "game/Content/GeneralShopSoftScriptableObject.h"
#include "game/Content/GeneralShopWeatherTokenScriptableObject.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveGeneralShopManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Shops/GeneralShopBuyButton.h"
#include "game/Interfaces/Shops/GeneralShopElement.h"
#include "game/Interfaces/Shops/GeneralShopGeographicalZoneElement.h"
#include "game/Interfaces/Shops/GeneralShopPopup.h"
#include "game/Journeys/JourneyScriptableObject.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Data::CanvasType;
using Data::GeographicalZoneType;
using Data::PopupType;
using Interfaces::GeneralShopBuyResult;

// A store that answers every purchase, at the next poll, with the status it was given.
class FakeStore : public Engine::Store
{
public:
    explicit FakeStore(Engine::StorePurchaseStatus status) : m_Status(status) {}
    bool IsAvailable() const override { return true; }
    std::vector<Engine::StoreProduct> ListProducts(const std::vector<std::string>& ids) const override
    {
        std::vector<Engine::StoreProduct> products;
        for (const auto& id : ids)
        {
            // Whatever ids are asked for come back as products, so no pack is missing from this
            // store.
            products.push_back({id, "€1.99"});
        }
        return products;
    }
    // Records the product and queues the answer instead of calling the handler, so a caller sees
    // the purchase as unanswered until Poll runs.
    void Buy(const std::string& productId, ResultHandler onResult) override
    {
        m_Bought.push_back(productId);
        // The id and the handler are copied into the closure because both parameters are
        // references that may be gone by the time of the poll. m_Status is read through `this`
        // when the answer runs, so the store has to be alive then.
        m_Pending.push_back([=, this] { onResult({productId, m_Status}); });
    }
    void Poll() override
    {
        // The queue is taken out before it is run. A handler that buys again then appends to the
        // emptied m_Pending, not to the vector being looped over, and gets its answer at the next
        // Poll.
        auto pending = std::move(m_Pending);
        // A moved-from vector is only guaranteed to be valid, not empty, so it is cleared
        // explicitly.
        m_Pending.clear();
        for (auto& answer : pending)
        {
            answer();
        }
    }
    Engine::StorePurchaseStatus m_Status;
    std::vector<std::string> m_Bought;
    std::vector<std::function<void()>> m_Pending;
};

// GoogleTest builds a new fixture object for each test, and with it a new game harness. The
// helpers return references into the running game's singletons, so they are usable only after
// SetUp has activated it.
class GeneralShopTest : public ::testing::Test
{
protected:
    void SetUp() override { m_Game.Activate(); }
    // The installed store is global and would otherwise outlive the test that put it there,
    // answering purchases in the next one.
    void TearDown() override { Engine::Store::Install(nullptr); }

    Data::SavePlayerManager& Player() { return *Data::SaveManager::Instance()->_SavePlayerManager(); }
    Data::SaveBoatManager& Boats() { return *Data::SaveManager::Instance()->_SaveBoatManager(); }
    Data::SaveGeneralShopManager& Zones()
    {
        return *Data::SaveManager::Instance()->_SaveGeneralShopManager();
    }
    Interfaces::InterfaceManager& Manager() { return *Interfaces::InterfaceManager::Instance(); }
    const Game::LibraryManager& Library() { return *Game::LibraryManager::Instance(); }
    // Can only raise the count, one journey at a time: asking for fewer than are already recorded
    // changes nothing. A test must therefore go through its thresholds in ascending order.
    void SetJourneyCount(int count)
    {
        auto& journeys = *Data::SaveManager::Instance()->_SaveJourneyManager();
        while (journeys.JourneyCount() < static_cast<float>(count))
        {
            journeys.AddJourneyCount();
        }
    }
    // The shipped item of that name, from the general shop's sections.
    template <typename T> const T& Item(const std::string& name)
    {
        for (const auto& section : Library().m_GeneralShopElements)
        {
            for (const auto& item : section->m_GeneralShopElements)
            {
                if (item->Name() == name)
                {
                    // A cast to a reference throws std::bad_cast when the item is of another type,
                    // so a wrong T fails the test instead of yielding a bad object.
                    return dynamic_cast<const T&>(*item);
                }
            }
        }
        // There is no null to return from a function that gives a reference, so an unknown name
        // ends the test with an exception.
        throw std::runtime_error("no shop item " + name);
    }
    const Interfaces::GeneralShopGeographicalZoneScriptableObject& Zone(GeographicalZoneType type)
    {
        return *Library().GetGeographicalZoneID(type);
    }
    // The assertion at the end leaves only this helper when it fails; the calling test carries on.
    // The frames after ChangeCanvas give the new canvas time to become current before it is
    // checked.
    void ToGeneralShop()
    {
        Player().SetGTUVersion(100);
        m_Game.Frames(200);
        Manager().ChangeCanvas(CanvasType::GeneralShop);
        m_Game.Frames(60);
        ASSERT_EQ(Manager().CurrentCanvasType(), CanvasType::GeneralShop);
    }
    Interfaces::GeneralShopPopup& Popup()
    {
        // The cast is unchecked and relies on the popup registered under PopupType::GeneralShop
        // being a GeneralShopPopup.
        return *static_cast<Interfaces::GeneralShopPopup*>(Manager().GetPopup(PopupType::GeneralShop));
    }
    // Opens the popup of `item` through its slot, as a tap does, and presses the grant button.
    void Grant(const Interfaces::GeneralShopSubElementScriptableObject& item)
    {
        // The event carries the item's address, and the popup is expected to hold that same
        // object, so a copy with equal fields would not pass the check below. The item has to stay
        // alive while the popup shows it.
        Interfaces::GeneralShopElement::OnButtonClicked.Invoke(&item);
        m_Game.Frames(30);
        ASSERT_EQ(Manager().CurrentPopupType(), PopupType::GeneralShop);
        ASSERT_EQ(Popup().CurrentItem(), &item);
        Interfaces::GeneralShopBuyButton::OnButtonClicked.Invoke();
        m_Game.Frames(30);
        // A dear price asks first; the player says yes.
        if (TestSupport::AnswerPurchaseQuestion())
        {
            m_Game.Frames(30);
        }
    }
    std::string PopupMessage() { return Popup().m_MessageText.Get()->m_Text; }
    std::string Text(const std::string& key, const std::vector<std::string>& arguments = {})
    {
        return Engine::Localization::Instance().GetString(key, arguments);
    }

    TestSupport::GameHarness m_Game;
};

TEST_F(GeneralShopTest, CoinAndTokenPacksAreTakenForTheirPriceInDiamondsAgainAndAgain)
{
    const auto& coins = Item<Interfaces::GeneralShopSoftScriptableObject>("Pack_Coins_5000");
    const auto& tokens = Item<Interfaces::GeneralShopWeatherTokenScriptableObject>("Pack_Tokens_20");
    ASSERT_GT(coins.m_HardPrice, 0);
    // Exactly two packs' worth: the loop spends it all and the third purchase has to fail.
    Player().SetHardCurrency(2 * coins.m_HardPrice);
    Player().SetSoftCurrency(7);
    for (int i = 1; i <= 2; ++i)
    {
        const auto commits =
            TestSupport::Commits([&] { EXPECT_EQ(coins.BuyElement(), GeneralShopBuyResult::Granted); });
        EXPECT_EQ(commits, (std::vector<std::set<std::string>>{{"PlayerHardCurrency", "PlayerSoftCurrency"}}))
            << "the coins and their price reach the disk together";
        // Starting from 7 rather than 0 shows that coins are added to the balance, not written
        // over it: after the second pack it is 7 plus twice the quantity, with no diamonds left.
        EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 7 + i * coins.m_Quantity);
        EXPECT_EQ(Data::Currencies::GetHardCurrency(), (2 - i) * coins.m_HardPrice);
    }
    EXPECT_EQ(coins.BuyElement(), GeneralShopBuyResult::NotEnoughDiamonds) << "the price is taken first";
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 7 + 2 * coins.m_Quantity);
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), 0);

    // A token pack goes beyond the usual maximum.
    Player().SetWeatherTokenCurrency(8);
    // One diamond short is the closest failing case; the exact price, set further down, is the
    // smallest one that succeeds.
    Player().SetHardCurrency(tokens.m_HardPrice - 1);
    EXPECT_EQ(tokens.BuyElement(), GeneralShopBuyResult::NotEnoughDiamonds);
    EXPECT_EQ(Data::Currencies::GetWeatherTokenCurrency(), 8);
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), tokens.m_HardPrice - 1);
    Player().SetHardCurrency(tokens.m_HardPrice);
    EXPECT_EQ(TestSupport::Commits([&] { EXPECT_EQ(tokens.BuyElement(), GeneralShopBuyResult::Granted); }),
              (std::vector<std::set<std::string>>{{"PlayerHardCurrency", "PlayerWeatherCurrency"}}));
    EXPECT_EQ(Data::Currencies::GetWeatherTokenCurrency(), 8 + tokens.m_Quantity);
    // Confirms that the case is a real one: the total has to exceed the maximum, or the previous
    // check would also pass with a capped balance.
    EXPECT_GT(8 + tokens.m_Quantity, Library().m_WeatherTokenMaxCount);
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), 0);
}

TEST_F(GeneralShopTest, ADiamondPackIsGrantedOnlyWhenTheStoreSaysItWasPaid)
{
    const auto& pack = Item<Interfaces::GeneralShopHardScriptableObject>("Pack_Diamonds_100");
    struct Row
    {
        Engine::StorePurchaseStatus m_Status;
        GeneralShopBuyResult m_Result;
        int m_Gain;
    };
    // One row per store status. Failed and Cancelled both map to StoreFailed, and only Purchased
    // brings a gain.
    for (const Row& row :
         {Row{Engine::StorePurchaseStatus::Purchased, GeneralShopBuyResult::Granted, pack.m_Quantity},
          Row{Engine::StorePurchaseStatus::Failed, GeneralShopBuyResult::StoreFailed, 0},
          Row{Engine::StorePurchaseStatus::Cancelled, GeneralShopBuyResult::StoreFailed, 0},
          Row{Engine::StorePurchaseStatus::Unavailable, GeneralShopBuyResult::StoreUnavailable, 0}})
    {
        auto owned = std::make_unique<FakeStore>(row.m_Status);
        // Installing moves the ownership away, so a reference is kept to poll the fake and read
        // its purchases. It is good until another store is installed, which the next round does.
        FakeStore& store = *owned;
        Engine::Store::Install(std::move(owned));
        Player().SetHardCurrency(3);
        std::vector<std::pair<std::string, GeneralShopBuyResult>> finished;
        // Declared after `finished`, so it is destroyed before the vector that its handler writes
        // to.
        auto subscription = Interfaces::GeneralShopHardScriptableObject::OnPurchaseFinished.Subscribe(
            [&](const std::string& name, GeneralShopBuyResult result)
            { finished.emplace_back(name, result); });

        // Pending comes back for every status, Unavailable included: the return value never tells
        // how the purchase ended, only the event does.
        EXPECT_EQ(pack.BuyElement(), GeneralShopBuyResult::Pending);
        EXPECT_EQ(store.m_Bought, std::vector<std::string>{pack.m_ProductId});
        EXPECT_TRUE(finished.empty()) << "the answer comes later";
        EXPECT_EQ(Data::Currencies::GetHardCurrency(), 3);
        store.Poll();
        EXPECT_EQ(finished,
                  (std::vector<std::pair<std::string, GeneralShopBuyResult>>{{pack.Name(), row.m_Result}}));
        EXPECT_EQ(Data::Currencies::GetHardCurrency(), 3 + row.m_Gain);
    }

    // The desktop has no store: the answer is "unavailable" and nothing is charged or given.
    Engine::Store::Install(nullptr);
    EXPECT_FALSE(Engine::Store::Instance().IsAvailable());
    EXPECT_TRUE(Engine::Store::Instance().ListProducts({pack.m_ProductId}).empty());
    // Starts at a value the check does not expect, so an answer that never arrives fails the test.
    GeneralShopBuyResult answer = GeneralShopBuyResult::Granted;
    auto subscription = Interfaces::GeneralShopHardScriptableObject::OnPurchaseFinished.Subscribe(
        [&](const std::string&, GeneralShopBuyResult result) { answer = result; });
    EXPECT_EQ(pack.BuyElement(), GeneralShopBuyResult::Pending);
    Engine::Store::Instance().Poll();
    EXPECT_EQ(answer, GeneralShopBuyResult::StoreUnavailable);
    // The 3 is what the last row left behind, since an unavailable store added 0.
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), 3);
}

TEST_F(GeneralShopTest, ThePopupClosesOnAGrantAndOtherwiseSaysWhyNothingChanged)
{
    ToGeneralShop();
    const auto& coins = Item<Interfaces::GeneralShopSoftScriptableObject>("Pack_Coins_25000");
    // Five diamonds short, which is the number the popup's message must name.
    Player().SetHardCurrency(coins.m_HardPrice - 5);
    Grant(coins);
    EXPECT_EQ(Manager().CurrentPopupType(), PopupType::GeneralShop) << "an unaffordable pack keeps the popup";
    EXPECT_EQ(PopupMessage(), Text("GeneralShop_NotEnoughDiamonds", {"5"}));
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 0);
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), coins.m_HardPrice - 5);
    Manager().CloseCurrentPopup();
    m_Game.Frames(30);

    // The desktop store: the popup waits for its answer, then says the store is not there.
    const auto& diamonds = Item<Interfaces::GeneralShopHardScriptableObject>("Pack_Diamonds_550");
    Grant(diamonds);
    EXPECT_TRUE(Popup().IsWaitingForStore());
    EXPECT_EQ(PopupMessage(), Text("GeneralShop_StorePending"));
    Interfaces::GeneralShopBuyButton::OnButtonClicked.Invoke();
    // Grant has already run its frames and the popup is still waiting, so the answer has to be
    // fetched by polling the store directly.
    Engine::Store::Instance().Poll();
    EXPECT_FALSE(Popup().IsWaitingForStore());
    EXPECT_EQ(PopupMessage(), Text("GeneralShop_StoreUnavailable"));
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), coins.m_HardPrice - 5)
        << "a second press bought nothing more";
    Manager().CloseCurrentPopup();
    m_Game.Frames(30);

    // A store that succeeds: the diamonds arrive and the popup closes.
    Engine::Store::Install(std::make_unique<FakeStore>(Engine::StorePurchaseStatus::Purchased));
    Grant(diamonds);
    Engine::Store::Instance().Poll();
    // The diamonds are credited by the poll; the frames are there for the popup to close.
    m_Game.Frames(30);
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), coins.m_HardPrice - 5 + diamonds.m_Quantity);
    EXPECT_EQ(Manager().CurrentPopupType(), PopupType::Null);

    // The balance now stands at the coin price minus 5 plus the diamond pack, so the purchase
    // refused at the start of the test can go through.
    Grant(coins);
    EXPECT_EQ(Manager().CurrentPopupType(), PopupType::Null) << "a paid pack closes the popup";
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), coins.m_Quantity);
}

TEST_F(GeneralShopTest, ABoatIsSoldOnceForItsDiamondPriceAsNewAndAMissingBoatIsNeverReportedAsGranted)
{
    ToGeneralShop();
    const auto& item = Item<Interfaces::GeneralShopBoatScriptableObject>("ShopBoat_Catana70");
    const auto* boat = item.Boat();
    ASSERT_NE(boat, nullptr);
    EXPECT_FALSE(boat->IsAccessInBoatShop());
    // Its price is the catalogue's diamond price; one diamond short buys nothing.
    ASSERT_GT(item.HardPrice(), 0);
    EXPECT_EQ(item.HardPrice(), boat->HardPrice());
    // Counts on a starting balance of zero: adding the price minus one leaves it one short, and
    // the single diamond added later makes it exact, which is why nothing remains after the grant.
    Data::Currencies::AddHardCurrency(item.HardPrice() - 1);
    EXPECT_EQ(item.BuyElement(), GeneralShopBuyResult::NotEnoughDiamonds);
    EXPECT_FALSE(Boats().IsBoatUnlocked(boat->Id()));
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), item.HardPrice() - 1);
    Data::Currencies::AddHardCurrency(1);
    Grant(item);
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), 0);
    EXPECT_EQ(Manager().CurrentPopupType(), PopupType::Null);
    ASSERT_TRUE(Boats().IsBoatUnlocked(boat->Id()));
    // Comparing the whole list also shows that no other boat was unlocked before or along with
    // this one.
    EXPECT_EQ(Boats().GetUnlockedBoats(), std::vector<int>{boat->Id()});
    const auto& saved = Boats().ElementBoats().front();
    EXPECT_EQ(saved._Version, boat->Version());
    EXPECT_EQ(saved._BoatName, Text(item.m_LocalizationTitleKey));
    // The saved sections must equal those computed from the boat with both factors at 1.0, the
    // state the test's name calls new.
    EXPECT_EQ(Boats().GetSectionData(boat->Id()), boat->ComputeSectionData(1.0f, 1.0f));
    EXPECT_TRUE(item.ElementIsAlreadyBought());
    // The balance is 0 here, yet the result is not NotEnoughDiamonds: ownership is decided ahead
    // of the price.
    EXPECT_EQ(item.BuyElement(), GeneralShopBuyResult::AlreadyBought);
    EXPECT_EQ(Boats().GetUnlockedBoats().size(), 1u);

    // An item whose boat left the catalogue grants nothing, and the popup says so instead of closing.
    Interfaces::GeneralShopBoatScriptableObject missing;
    // Built by hand because no shipped item names a boat that cannot be found. Grant raises the
    // slot's event itself, so the item needs no slot on screen.
    missing.m_Name = "ShopBoat_Gone";
    missing.m_BoatScriptableObject = "Boat_Gone";
    EXPECT_EQ(missing.BuyElement(), GeneralShopBuyResult::Unavailable);
    Grant(missing);
    EXPECT_EQ(Manager().CurrentPopupType(), PopupType::GeneralShop);
    EXPECT_EQ(PopupMessage(), Text("GeneralShop_Unavailable"));
    EXPECT_EQ(Boats().GetUnlockedBoats().size(), 1u);
}

TEST_F(GeneralShopTest, AZoneOpensAtItsVoyageCountOnceTheZoneBeforeIsGrantedAndNeverWhileComingSoon)
{
    const auto& atlantic = Zone(GeographicalZoneType::NorthAtlantic);
    const auto& caribbean = Zone(GeographicalZoneType::CaribbeanSea);
    ASSERT_EQ(atlantic.m_GeographicalZoneRequirement, GeographicalZoneType::Mediterranean);
    ASSERT_EQ(caribbean.m_GeographicalZoneRequirement, GeographicalZoneType::NorthAtlantic);
    // One journey below the requirement, the last count at which the zone must still be locked.
    SetJourneyCount(atlantic.m_JourneyCount - 1);
    EXPECT_TRUE(atlantic.ElementIsLocked());
    EXPECT_EQ(atlantic.BuyElement(), GeneralShopBuyResult::Locked);
    EXPECT_FALSE(Zones().GeographicalZonePurchased(atlantic.m_ID));
    // Raising the count to the Caribbean's own figure also satisfies the North Atlantic, so the
    // only thing still holding the Caribbean back is the zone before it.
    SetJourneyCount(caribbean.m_JourneyCount);
    EXPECT_FALSE(atlantic.ElementIsLocked());
    EXPECT_TRUE(caribbean.ElementIsLocked()) << "its journeys are met, the North Atlantic is not granted";

    // A coming-soon zone cannot be granted, whatever its requirements.
    Interfaces::GeneralShopGeographicalZoneScriptableObject soon = atlantic;
    // The copy differs from the original only in this flag, and the original has just been shown
    // to be unlocked, so the flag alone accounts for the lock. The copy keeps the same ID, hence
    // the check on atlantic.m_ID.
    soon.m_ComingSoon = true;
    EXPECT_TRUE(soon.ElementIsLocked());
    EXPECT_EQ(soon.BuyElement(), GeneralShopBuyResult::Locked);
    EXPECT_FALSE(Zones().GeographicalZonePurchased(atlantic.m_ID));

    // Granting redraws every zone slot: the Caribbean loses its lock at once.
    ToGeneralShop();
    std::vector<Interfaces::GeneralShopGeographicalZoneElement*> slots;
    for (auto* slot : m_Game.Scene().FindObjectsOfType<Interfaces::GeneralShopGeographicalZoneElement>())
    {
        // Slots are matched by address, which works because they point at the library's own zone
        // objects.
        if (slot->Item() == &caribbean)
        {
            slots.push_back(slot);
        }
    }
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_TRUE(slots[0]->m_LockVisual.Get()->IsActiveSelf());
    const Journeys::JourneyScriptableObject* journey = nullptr;
    for (const auto& candidate : Library().m_JourneyScriptableObjects)
    {
        if (candidate->Requirement().m_GeographicalZoneType == GeographicalZoneType::NorthAtlantic)
        {
            journey = candidate.get();
            break;
        }
    }
    ASSERT_NE(journey, nullptr);
    // Checked before the grant as well, so that the later check proves a change.
    EXPECT_FALSE(journey->Requirement().IsZoneMet());
    Grant(atlantic);
    EXPECT_TRUE(journey->Requirement().IsZoneMet()) << "the zone's journeys open";
    EXPECT_TRUE(Zones().GeographicalZonePurchased(atlantic.m_ID));
    // The slot pointer was taken before the grant and the canvas is not reopened, so the existing
    // slot itself must have been redrawn.
    EXPECT_FALSE(slots[0]->m_LockVisual.Get()->IsActiveSelf());
    EXPECT_TRUE(slots[0]->m_OpenVisual.Get()->IsActiveSelf());
    EXPECT_EQ(atlantic.BuyElement(), GeneralShopBuyResult::AlreadyBought);
    // Order counts in this comparison: 0, which nothing in this test bought, stands ahead of the
    // new ID, and the refused second purchase must not have added a duplicate.
    EXPECT_EQ(Zones()._GeographicalZonePurchasedIDs(), (std::vector<int>{0, atlantic.m_ID}));
}

} // namespace
