/*
 * Drives the hangar's maintenance, improvement, customization, overview and rename screens inside
 * a running game and checks what they charge, save and display. The fixture puts a worn boat and
 * known balances in the save, then runs frames until the hangar is up. The tests built on it move
 * between canvases, call button handlers or invoke the buttons' shared click events, and compare
 * screen state, live element data and the save. Those events are static and several screens
 * subscribe to them, so the order of screen changes decides who reacts to a press. Opening a popup
 * or changing canvas needs frames to run before the result is checked, which is why such steps are
 * followed by a frame count. A few plain tests check pricing, layout and name rules without
 * starting the game.
 */
#include "Support/CommitLog.h"
#include "Support/GameHarness.h"
#include "Support/PurchaseQuestion.h"
#include "Support/TouchTargets.h"
#include "engine/Core/GameObject.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RichText.h"
#include "engine/UI/Text.h"
#include "game/Boats/BoatLooks.h"
#include "game/Boats/BoatSelector.h"
#include "game/Data/Currencies.h"
#include "game/Data/EnumerationNames.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveCustomizationManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Elements/ElementManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Buttons/HardBuyButton.h"
#include "game/Interfaces/Buttons/InfoElementButton.h"
#include "game/Interfaces/Buttons/InternButton.h"
#include "game/Interfaces/Buttons/SoftBuyButton.h"
#include "game/Interfaces/Customization/CustomizationCanvas.h"
#include "game/Interfaces/Customization/CustomizationCategory.h"
#include "game/Interfaces/Hangar/DetailBoat.h"
#include "game/Interfaces/Hangar/HangarCanvas.h"
#include "game/Interfaces/Improvement/ImprovementCanvas.h"
#include "game/Interfaces/Improvement/ImprovementCategory.h"
#include "game/Interfaces/Improvement/ImprovementElement.h"
#include "game/Interfaces/Kit/InformationPopup.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/PurchaseNotice.h"
#include "game/Interfaces/Kit/Style.h"
#include "game/Interfaces/Maintenance/MaintenanceCanvas.h"
#include "game/Interfaces/Maintenance/MaintenanceCategory.h"
#include "game/Interfaces/Maintenance/MaintenanceElement.h"
#include "game/Interfaces/Maintenance/MaintenanceHardBuyButton.h"
#include "game/Interfaces/Maintenance/MaintenanceSoftBuyButton.h"
#include "game/Interfaces/Overview/InfoElementOverviewButton.h"
#include "game/Interfaces/Overview/OverviewCanvas.h"
#include "game/Interfaces/Overview/OverviewElement.h"
#include "game/Interfaces/Overview/OverviewElementButton.h"
#include "game/Interfaces/Overview/OverviewElements.h"
#include "game/Interfaces/Overview/OverviewPopupElementButton.h"
#include "game/Interfaces/Profile/ChangeBoatNamePopup.h"
#include "game/Interfaces/Profile/InformationStatistic.h"
#include "game/Interfaces/Profile/ValidateBoatNameButton.h"
#include "game/Interfaces/Profile/ValidateBoatNameVisual.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Data::CanvasType;
using Data::SectionType;

// Id of the boat that the fixture adds, selects and wears down; the helpers below read this boat's
// record.
constexpr int BALI = 5;

// The real game in the hangar with one Bali 4.6 back from a voyage: its hull destroyed, its rudder at 0.35,
// its main sail at 0.5 and its first engine at 0.8.
class HangarScreens : public ::testing::Test
{
protected:
    // Builds the starting state by writing to the save first and running frames afterwards, so the
    // hangar comes up on data that is already complete. A fatal assertion failing here makes
    // GoogleTest skip the test body, so no test runs from a hangar that did not open on the Bali.
    void SetUp() override
    {
        m_Game.Activate();
        auto* save = Data::SaveManager::Instance();
        save->_SavePlayerManager()->SetGTUVersion(100);
        auto* boats = save->_SaveBoatManager();
        boats->AddBoat(BALI);
        boats->SetBoatID(BALI);
        boats->SetCurrentBoatID(0);
        // Elements are addressed by id within a section, and the pointer to member picks the
        // section. Id 0 therefore means the hull, the main sail and the first engine in the three
        // sections below, and id 1 in the structure is the rudder.
        boats->UpdateMaintenanceElement(BALI, 0, &Data::SectionData::_StructureData, 0.0f);
        boats->UpdateMaintenanceElement(BALI, 1, &Data::SectionData::_StructureData, 0.35f);
        boats->UpdateMaintenanceElement(BALI, 0, &Data::SectionData::_AcastillageData, 0.5f);
        boats->UpdateMaintenanceElement(BALI, 0, &Data::SectionData::_EngineData, 0.8f);
        // Many expected values are written against these figures: for instance, 20,000 coins less
        // an 8,000 coin hull repair must leave 12,000.
        SetBalances(20000, 200);
        m_Game.Frames(200);
        // These two checks pin down what the tests take for granted: the hangar is the open
        // canvas, and the element managers work on the boat that was just worn down.
        ASSERT_EQ(Manager().CurrentCanvasType(), CanvasType::Hangar);
        ASSERT_EQ(Elements::ElementManager::BoatID(), BALI);
    }
    // Overwrites both balances directly in the save rather than adding to them, so a test can
    // place a balance exactly one unit below a price.
    static void SetBalances(int coins, int diamonds)
    {
        Data::SaveManager::Instance()->_SavePlayerManager()->SetSoftCurrency(coins);
        Data::SaveManager::Instance()->_SavePlayerManager()->SetHardCurrency(diamonds);
    }
    Interfaces::InterfaceManager& Manager() { return *Interfaces::InterfaceManager::Instance(); }
    // T must be the class of the canvas registered under the given type, because the result of the
    // cast is dereferenced without a check. The canvas can be fetched while another one is
    // showing, which the tests on hidden screens depend on.
    template <typename T> T& Canvas(CanvasType type) { return *dynamic_cast<T*>(Manager().GetCanvas(type)); }
    // Changes canvas and lets 60 frames pass, so that what follows meets the new screen in place
    // and the old one hidden.
    void Go(CanvasType type)
    {
        Manager().ChangeCanvas(type);
        m_Game.Frames(60);
    }
    // Reads the live condition of an element, from 0 for destroyed to 1 for in order. The
    // improvement and maintenance lists run in parallel: the position of the id in the first is
    // the position of its condition in the second. The id must be owned, since for any other the
    // position is one past the last entry.
    static float Condition(SectionType section, int id)
    {
        const auto* manager = Elements::ElementManager::GetElementManager(section);
        const auto& owned = manager->GetImprovements();
        const auto at = std::find(owned.begin(), owned.end(), id) - owned.begin();
        return manager->GetMaintenances()[static_cast<std::size_t>(at)];
    }
    static bool Owns(SectionType section, int id)
    {
        const auto& owned = Elements::ElementManager::GetElementManager(section)->GetImprovements();
        return std::find(owned.begin(), owned.end(), id) != owned.end();
    }
    // The saved record, read back the way the next start of the game reads it.
    static Data::SectionData Saved()
    {
        // Returned by value, so a result kept by a test is a snapshot that later purchases do not
        // alter. The Bali must be in the save, because the record is dereferenced directly.
        return *Data::SaveManager::Instance()->_SaveBoatManager()->GetSectionData(BALI);
    }

    // GoogleTest builds a new fixture object for each test, so each one gets its own harness and
    // goes through SetUp again.
    TestSupport::GameHarness m_Game;
};

// Price is the maximum times the missing condition, rounded up. At 0.35 with a maximum of 8 that
// is 0.65 x 8 = 5.2, so 6. At 0.999 the share is far below one unit and still costs 1, while an
// element in perfect order costs 0.
TEST(MaintenancePrice, IsTheWornShareOfTheFullPriceRoundedUp)
{
    struct Case
    {
        float m_Value;
        int m_Max;
        int m_Price;
    };
    // The first case also guards the rounding. 0.35f is stored slightly below 0.35, so the exact
    // product with 200 lies a hair above 130, and rounding that up would give 131. The calculation
    // must not let such float noise add a unit.
    for (const Case& c : {Case{0.35f, 200, 130}, Case{0.35f, 8, 6}, Case{0.999f, 200, 1}, Case{0.999f, 8, 1},
                          Case{1.0f, 200, 0}, Case{0.0f, 8000, 8000}})
    {
        EXPECT_EQ(Interfaces::MaintenanceElement::Price(c.m_Value, c.m_Max), c.m_Price) << c.m_Value;
    }
}

// Follows a single repair from press to save. The live condition is compared with the saved one to
// show that the repair is written at once, and the general price must drop by exactly the repaired
// row's share.
TEST_F(HangarScreens, RepairingARowChargesItOnceSavesItAndSlidesItToTheBottom)
{
    Go(CanvasType::Maintenance);
    auto& screen = Canvas<Interfaces::MaintenanceCanvas>(CanvasType::Maintenance);
    screen.SectionButton_OnButtonClicked(SectionType::Structure);
    auto& category = *screen.m_MaintenanceCategory.Get();
    // Fetched once and kept, so rows[0] goes on meaning the hull row after the repair has moved it
    // down on screen. The rows start with the most worn element.
    auto rows = category.Rows();
    ASSERT_EQ(rows.size(), 4u) << "hull, rudder, winch and mast";
    EXPECT_EQ(rows[0]->Value(), 0.0f);
    EXPECT_FLOAT_EQ(rows[1]->Value(), 0.35f);
    EXPECT_EQ(rows[0]->SoftPrice(), 8000);
    EXPECT_EQ(category.GeneralSoftPrice(), 8000 + rows[1]->SoftPrice());

    // The press alone changes nothing: a repair of this size raises a question, and the charge and
    // the repair happen only once it is answered. The condition is checked in between to catch a
    // repair made too early.
    Interfaces::MaintenanceSoftBuyButton::OnButtonClicked.Invoke(0);
    EXPECT_EQ(Condition(SectionType::Structure, 0), 0.0f) << "8,000 coins ask first";
    ASSERT_TRUE(TestSupport::AnswerPurchaseQuestion());
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 12000);
    EXPECT_EQ(Condition(SectionType::Structure, 0), 1.0f);
    EXPECT_EQ(Saved()._StructureData._Maintenances[0], 1.0f) << "written at once";
    // The worn rudder takes place 0, so the hull lands at place 1, ahead of the winch and the
    // mast, which were in order from the start.
    EXPECT_EQ(rows[0]->Place(), 1)
        << "the repaired row goes after the worn one, before the rows made earlier";
    EXPECT_EQ(category.GeneralSoftPrice(), rows[1]->SoftPrice());

    // The row keeps its last prices on display, but an element in order is not sold again.
    Interfaces::MaintenanceSoftBuyButton::OnButtonClicked.Invoke(0);
    // Both currencies are tried because each has its own button event. No question is answered
    // here, and the balances must stay at the 12,000 coins and 200 diamonds left by the repair.
    Interfaces::MaintenanceHardBuyButton::OnButtonClicked.Invoke(0);
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 12000);
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), 200);
    EXPECT_EQ(screen.m_Notice.Get()->LastKey(), "Maintenance_AlreadyRepaired");
}

// The general button uses the same shared buy events as the other screens, while a row has events
// of its own that carry a number. The test first tries with one diamond too few, then with enough,
// then presses again when nothing is left to repair.
TEST_F(HangarScreens, RepairAllChargesTheWornRowsOnceAndAShortBalanceChangesNothing)
{
    Go(CanvasType::Maintenance);
    auto& screen = Canvas<Interfaces::MaintenanceCanvas>(CanvasType::Maintenance);
    screen.SectionButton_OnButtonClicked(SectionType::Structure);
    auto& category = *screen.m_MaintenanceCategory.Get();
    const int hardTotal = category.GeneralHardPrice();
    // Each row is rounded up on its own before the sum is made. The rudder is 0.65 x 11 = 7.15, so
    // 8, and with 26 for the hull the total is 34.
    ASSERT_EQ(hardTotal, 26 + 8) << "ceil(26) for the hull, ceil(0.65 x 11) for the rudder";

    // With 33 diamonds against a price of 34 the whole repair is refused. Nothing is repaired in
    // part, even though the balance would cover the hull alone.
    SetBalances(20000, hardTotal - 1);
    Interfaces::HardBuyButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), hardTotal - 1);
    EXPECT_EQ(Condition(SectionType::Structure, 0), 0.0f);
    EXPECT_EQ(screen.m_Notice.Get()->LastKey(), "Purchase_NotEnoughDiamonds");

    SetBalances(20000, 200);
    Interfaces::HardBuyButton::OnButtonClicked.Invoke();
    ASSERT_TRUE(TestSupport::AnswerPurchaseQuestion()) << "34 diamonds ask first";
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), 200 - hardTotal);
    // The winch and the mast were already in order, so this also checks that repairing the worn
    // rows leaves the others at 1.
    for (auto* row : category.Rows())
    {
        EXPECT_EQ(row->Value(), 1.0f);
    }
    EXPECT_EQ(Saved()._StructureData._Maintenances[1], 1.0f);
    // With every row in order neither currency may be charged: the diamonds stay at 200 - 34 = 166
    // and the coins at 20,000.
    Interfaces::HardBuyButton::OnButtonClicked.Invoke();
    Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), 200 - hardTotal) << "a second press never charges again";
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 20000);
}

// The maintenance and improvement categories subscribe to the same static buy event. A section
// left open on a hidden screen must therefore unsubscribe, or one press would buy an element and
// repair the boat as well. The test leaves both sections open and counts the subscribers to prove
// it.
TEST_F(HangarScreens, HiddenScreensNeverTakeAPurchaseMadeElsewhereAndListenOnceAgain)
{
    Go(CanvasType::Maintenance);
    auto& maintenance = Canvas<Interfaces::MaintenanceCanvas>(CanvasType::Maintenance);
    maintenance.SectionButton_OnButtonClicked(SectionType::Structure);
    auto* repairs = maintenance.m_MaintenanceCategory.Get();
    Go(CanvasType::Improvement);
    auto& improvement = Canvas<Interfaces::ImprovementCanvas>(CanvasType::Improvement);
    improvement.SectionButton_OnButtonClicked(SectionType::Structure);
    auto* trees = improvement.m_ImprovementCategory.Get();
    // Element 4 costs 3,350 coins, and at this balance the purchase goes through without a
    // question. The expected 16,650 coins left would be lower if the hidden section had also
    // charged for the worn hull and rudder.
    trees->SelectElement(4);

    EXPECT_FALSE(repairs->IsListening()) << "the open maintenance section is hidden";
    Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Condition(SectionType::Structure, 0), 0.0f) << "nothing repaired behind the improvement screen";
    EXPECT_TRUE(Owns(SectionType::Structure, 4));
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 20000 - 3350) << "charged once, for the element only";

    // Through the boat shop and back: the open section listens again, once.
    Go(CanvasType::BoatShop);
    EXPECT_FALSE(trees->IsListening());
    Go(CanvasType::Improvement);
    Go(CanvasType::BoatShop);
    Go(CanvasType::Improvement);
    EXPECT_TRUE(trees->IsListening());
    EXPECT_EQ(Interfaces::SoftBuyButton::OnButtonClicked.SubscriberCount(trees), 1u);
    EXPECT_EQ(Interfaces::SoftBuyButton::OnButtonClicked.SubscriberCount(repairs), 0u);
}

// The open section was built from the Bali's elements. If the element managers move to another
// boat while the screen is hidden, coming back must close that section, since a press would
// otherwise sell from the wrong boat's list.
TEST_F(HangarScreens, ASectionOpenForAnotherBoatIsClosedRatherThanSoldFrom)
{
    Go(CanvasType::Improvement);
    auto& screen = Canvas<Interfaces::ImprovementCanvas>(CanvasType::Improvement);
    screen.SectionButton_OnButtonClicked(SectionType::Structure);
    Go(CanvasType::BoatShop);
    Data::SaveManager::Instance()->_SaveBoatManager()->AddBoat(2);
    // Switches the element managers to boat 2 while the improvement screen is hidden behind the
    // boat shop, so the screen can only notice the change when it is shown again.
    Elements::ElementManager::Initialization(2);
    Go(CanvasType::Improvement);
    EXPECT_FALSE(screen.m_ImprovementCategory.Get()->IsInitialized());
    Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 20000);
}

// Walks through the reasons a purchase is refused, in turn: the parent is not owned, the balance
// is one coin short, the element is already owned. The one successful purchase in between must
// unlock the child.
TEST_F(HangarScreens, AnElementIsSoldOnlyOnceAndOnlyBehindAnOwnedParent)
{
    Go(CanvasType::Improvement);
    auto& screen = Canvas<Interfaces::ImprovementCanvas>(CanvasType::Improvement);
    screen.SectionButton_OnButtonClicked(SectionType::Acastillage);
    auto& category = *screen.m_ImprovementCategory.Get();
    EXPECT_EQ(category.LastElementID(), 0) << "opening a section selects element 0";
    // Looks follow ownership of the parent: element 3 hangs below element 2, which is not owned
    // yet, while element 2 can be bought straight away.
    EXPECT_EQ(category.Node(3)->CurrentLook(), Interfaces::ImprovementElement::Look::Locked);
    EXPECT_EQ(category.Node(2)->CurrentLook(), Interfaces::ImprovementElement::Look::Buyable);

    category.SelectElement(3);
    Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
    EXPECT_FALSE(Owns(SectionType::Acastillage, 3)) << "the genoa needs the solent first";
    EXPECT_EQ(screen.m_Notice.Get()->LastKey(), "Improvement_ParentFirst");

    // The price is 4,000 coins, so 3,999 is one short. The selection survives the refusal, which
    // is why the next press, made after the balance is raised to 4,150, buys element 2 without
    // selecting it again and leaves 150.
    SetBalances(3999, 200);
    category.SelectElement(2);
    Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
    EXPECT_FALSE(Owns(SectionType::Acastillage, 2));
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 3999);
    SetBalances(4150, 200);
    Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
    ASSERT_TRUE(TestSupport::AnswerPurchaseQuestion()) << "most of the balance asks first";
    EXPECT_TRUE(Owns(SectionType::Acastillage, 2));
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 150);
    EXPECT_EQ(category.Node(3)->CurrentLook(), Interfaces::ImprovementElement::Look::Buyable)
        << "the child of the element bought can be bought";
    // A bought element is appended, so it is the last entry of the saved list. The count further
    // down makes sure that it is there only once.
    EXPECT_EQ(Saved()._AcastillageData._Improvements.back(), 2);

    Interfaces::HardBuyButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), 200) << "an owned element is not sold again";
    const auto owned = Saved()._AcastillageData._Improvements;
    EXPECT_EQ(std::count(owned.begin(), owned.end(), 2), 1);
}

// Checks the static layout and text helpers alone, with no screen open. The y of -350 passed to
// the group height is the one the position helper gives for row value 1. A positive bonus gets an
// explicit plus, a negative one keeps its own minus, and zero has no sign.
TEST(ImprovementGrid, PlacesElementsAndSizesGroupsAndSignsBonuses)
{
    EXPECT_EQ(Interfaces::ImprovementCategory::ElementPosition(2.0f, 1.0f), glm::vec2(325.0f, -350.0f));
    EXPECT_EQ(Interfaces::ImprovementCategory::GroupHeight(-350.0f), 820.0f);
    EXPECT_EQ(Interfaces::ImprovementCategory::BonusText(1.5f), "+1.5");
    EXPECT_EQ(Interfaces::ImprovementCategory::BonusText(-0.5f), "-0.5");
    EXPECT_EQ(Interfaces::ImprovementCategory::BonusText(0.0f), "0");
}

// Keeps apart the two saved lists: unlocked looks are owned, added looks are worn. Buying fills
// both, removing empties only the second, and adding again must cost nothing because the first
// still holds the look.
TEST_F(HangarScreens, LooksAreChargedOnceAndAddedAgainForFree)
{
    // Pages are counted by rounding up: 11 looks at 5 a page need 5 + 5 + 1, so 3 pages. An empty
    // catalogue still has one page, so the page index has a valid value.
    EXPECT_EQ(Interfaces::CustomizationCategory::PageCount(11, 5), 3);
    EXPECT_EQ(Interfaces::CustomizationCategory::PageCount(0, 5), 1);
    Go(CanvasType::Customization);
    auto& screen = Canvas<Interfaces::CustomizationCanvas>(CanvasType::Customization);
    screen.CustomizationButton_OnButtonClicked(Data::CustomizationType::Sail);
    auto& category = *screen.m_CustomizationCategory.Get();
    auto& records = *Data::SaveManager::Instance()->_SaveCustomizationManager();
    const auto* sails = Game::LibraryManager::Instance()->GetCustomization(Data::CustomizationType::Sail);
    // The category shows six looks a page, with one dot for each page.
    ASSERT_EQ(category.DotCount(), Interfaces::CustomizationCategory::PageCount(sails->Count(), 6));

    const int price = sails->Find(0)->m_SoftPrice;
    // No look is selected by hand: opening the kind leaves look 0 selected, so the press buys that
    // one.
    Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 20000 - price) << "a look is charged the price it shows";
    EXPECT_EQ(records.GetUnlockedCustomization(Data::CustomizationType::Sail), std::vector<int>{0});
    EXPECT_EQ(records.GetAddedCustomization(Data::CustomizationType::Sail), std::vector<int>{0});
    EXPECT_TRUE(Boats::BoatLooks::FromSave().m_Sail.has_value()) << "the boat wears it";

    // After the removal the look is still unlocked. Adding it back and pressing buy again must
    // both leave the coins where the first purchase put them.
    category.RemoveButton_OnButtonClicked();
    EXPECT_TRUE(records.GetAddedCustomization(Data::CustomizationType::Sail).empty());
    EXPECT_EQ(records.GetUnlockedCustomization(Data::CustomizationType::Sail), std::vector<int>{0});
    category.AddButton_OnButtonClicked();
    Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 20000 - price)
        << "adding again is free, buying again refused";
    EXPECT_EQ(records.GetAddedCustomization(Data::CustomizationType::Sail), std::vector<int>{0});

    // A look sold for diamonds the balance does not cover changes nothing.
    SetBalances(20000, 0);
    // The number passed is a slot on the current page. On the first page slot 4 is also look 4,
    // which the next assertion requires to have a price in diamonds, so that a balance of 0 really
    // falls short.
    category.ElementButton_OnButtonClicked(4);
    ASSERT_GT(sails->Find(4)->m_HardPrice, 0);
    Interfaces::HardBuyButton::OnButtonClicked.Invoke();
    EXPECT_EQ(records.GetUnlockedCustomization(Data::CustomizationType::Sail), std::vector<int>{0});
    EXPECT_EQ(screen.m_Notice.Get()->LastKey(), "Purchase_NotEnoughDiamonds");

    // The last page: slots past the end of the catalogue show no look and cannot be selected.
    category.ChangeElementsButton_OnButtonClicked(false);
    category.ChangeElementsButton_OnButtonClicked(false);
    EXPECT_EQ(category.DotIndex(), category.DotCount() - 1);
    // Slot 5 lies past the end of the catalogue on this page, so the press is ignored and the
    // selection stays on slot 0.
    category.ElementButton_OnButtonClicked(5);
    EXPECT_EQ(category.LastElementID(), 0);
    EXPECT_EQ(category.SelectedLook(), 6);
}

// The same presses are made for both kinds, and only the rule for the kind differs. A sail look
// replaces the one worn, leaving {1}, while equipment looks collect in the order they were added,
// leaving {0, 1}.
TEST_F(HangarScreens, ApplyingASailLookTakesTheOtherOffWhileDeckPiecesAddUp)
{
    auto& records = *Data::SaveManager::Instance()->_SaveCustomizationManager();
    // The looks are unlocked directly in the records, so the add button finds them owned and no
    // coins are involved.
    for (const int look : {0, 1})
    {
        records.AddUnlockedCustomization(Data::CustomizationType::Sail, look);
        records.AddUnlockedCustomization(Data::CustomizationType::Equipment, look);
    }
    Go(CanvasType::Customization);
    auto& screen = Canvas<Interfaces::CustomizationCanvas>(CanvasType::Customization);
    auto& category = *screen.m_CustomizationCategory.Get();
    for (const auto type : {Data::CustomizationType::Sail, Data::CustomizationType::Equipment})
    {
        screen.CustomizationButton_OnButtonClicked(type);
        category.ElementButton_OnButtonClicked(0);
        category.AddButton_OnButtonClicked();
        category.ElementButton_OnButtonClicked(1);
        category.AddButton_OnButtonClicked();
        screen.CloseCustomizationButton_OnButtonClicked();
    }
    EXPECT_EQ(records.GetAddedCustomization(Data::CustomizationType::Sail), std::vector<int>{1});
    EXPECT_EQ(records.GetAddedCustomization(Data::CustomizationType::Equipment), (std::vector<int>{0, 1}));
    EXPECT_EQ(Boats::BoatLooks::FromSave().m_Equipment.size(), 2u);
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 20000) << "owned looks are applied for free";
}

// A look that is not owned can be shown on the boat as a preview, which lives only in the boat
// selector. The test starts a preview, ends it in three different ways and checks that the boat,
// the records and the coins are as before, then buys the look and checks that it stays.
TEST_F(HangarScreens, ALookNotOwnedIsTriedOnTheBoatUntilTheChoiceEndsAndNothingIsSavedBeforeItIsPaid)
{
    using Data::CustomizationType;
    auto& records = *Data::SaveManager::Instance()->_SaveCustomizationManager();
    records.AddUnlockedCustomization(CustomizationType::Sail, 0);
    records.AddAddedCustomization(CustomizationType::Sail, 0);
    const auto* sails = Game::LibraryManager::Instance()->GetCustomization(CustomizationType::Sail);
    // Look 2, a sand sail, tried on over look 0, a white one.
    constexpr int TRIED = 2;
    const Engine::Color tried = sails->Find(TRIED)->m_Color;
    // The test tells the looks apart by colour alone, so the tried colour must differ from both
    // colours of the sail worn. Otherwise the boat would seem to wear look 2 from the start.
    ASSERT_NE(sails->Find(0)->m_Color, tried);
    ASSERT_NE(sails->Find(0)->m_SecondColor, tried);
    Go(CanvasType::Customization);
    auto& screen = Canvas<Interfaces::CustomizationCanvas>(CanvasType::Customization);
    auto& category = *screen.m_CustomizationCategory.Get();
    auto& selector = *Boats::BoatSelector::Instance();
    // The colours of the main sail the hangar boat wears (a model built again shows after the frame).
    const auto wears = [&](Engine::Color color)
    {
        m_Game.Frames(1);
        for (auto* renderer : selector.CurrentBoat()->GetComponentsInChildren<Engine::MeshRenderer>())
        {
            if (renderer->GetGameObject().GetName() == "MainSailCloth")
            {
                const auto& colors = renderer->GetMesh()->GetColors();
                return std::find(colors.begin(), colors.end(), color) != colors.end();
            }
        }
        return false;
    };
    const auto savedSails = [&]
    {
        return std::pair(records.GetUnlockedCustomization(CustomizationType::Sail),
                         records.GetAddedCustomization(CustomizationType::Sail));
    };
    const auto before = savedSails();
    ASSERT_FALSE(wears(tried));

    // Starts a preview from whatever state the previous ending left behind. It returns to the
    // customization screen if that was left, opens the sail kind, and presses the tried look while
    // recording commits to the store, of which there must be none.
    const auto tryOn = [&]
    {
        if (Manager().CurrentCanvasType() != CanvasType::Customization)
        {
            Go(CanvasType::Customization);
        }
        screen.CustomizationButton_OnButtonClicked(CustomizationType::Sail);
        const auto commits = TestSupport::Commits([&] { category.ElementButton_OnButtonClicked(TRIED); });
        EXPECT_TRUE(commits.empty()) << "trying a look on saves nothing";
        EXPECT_TRUE(selector.IsPreviewing());
        EXPECT_TRUE(wears(tried));
        EXPECT_EQ(savedSails(), before);
    };
    // Back to an owned look, the kind closed, the screen left: each gives the boat back its own look.
    const std::vector<std::pair<const char*, std::function<void()>>> endings{
        {"an owned look selected",
         [&]
         {
             category.ElementButton_OnButtonClicked(0);
         }},
        {"the kind closed",
         [&]
         {
             screen.CloseCustomizationButton_OnButtonClicked();
         }},
        {"the screen left",
         [&]
         {
             Go(CanvasType::Hangar);
         }},
    };
    for (const auto& [name, end] : endings)
    {
        // Adds the name of the ending to any failure message, since the three passes share the
        // same assertions.
        SCOPED_TRACE(name);
        tryOn();
        end();
        EXPECT_FALSE(selector.IsPreviewing());
        EXPECT_FALSE(wears(tried));
        EXPECT_EQ(savedSails(), before);
        EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 20000);
    }

    // Paid for: it is owned and applied, and worn as the boat's own.
    tryOn();
    Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
    EXPECT_FALSE(selector.IsPreviewing());
    EXPECT_TRUE(wears(tried));
    EXPECT_EQ(records.GetAddedCustomization(CustomizationType::Sail), std::vector<int>{TRIED});
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 20000 - sails->Find(TRIED)->m_SoftPrice);
    // Leaving the screen took a previewed look off earlier in this test, so the colour still
    // showing in the hangar proves that it now comes from the save.
    Go(CanvasType::Hangar);
    EXPECT_TRUE(wears(tried));
}

// Calls the hangar's own handler with a boat id of -1, the slot for buying a boat, and expects the
// four shortcuts to go off together. It then sets the buttons for a boat obtained outside the
// shop, where only the one leading to maintenance stays enabled.
TEST_F(HangarScreens, ShortcutsFollowTheSelectedBoat)
{
    auto& hangar = Canvas<Interfaces::HangarCanvas>(CanvasType::Hangar);
    ASSERT_EQ(hangar.InternButtons().size(), 4u);
    for (const auto& button : hangar.InternButtons())
    {
        EXPECT_TRUE(button.Get()->IsEnabled()) << "customization is offered like the other sections";
    }
    hangar.BoatSelector_OnBoatChanged(-1, 1);
    for (const auto& button : hangar.InternButtons())
    {
        EXPECT_FALSE(button.Get()->IsEnabled()) << "nothing to look after on the buy slot";
    }
    for (const auto& button : hangar.InternButtons())
    {
        button.Get()->ManageVisual(true, true);
        EXPECT_EQ(button.Get()->IsEnabled(), button.Get()->m_TargetCanvasType == CanvasType::Maintenance)
            << "a boat from outside the shop is only maintained";
    }
}

// Opening the overview has side effects that are tested here: better elements unlocked since the
// last visit are fitted, and the list of new elements is emptied. The swaps afterwards go through
// the popup's event directly, without opening the popup.
TEST_F(HangarScreens, OverviewFitsSailsLocksFurlerSlotsAndRecordsASwap)
{
    // A laminate main sail unlocked since the last overview: same kind, higher rank, so it is fitted.
    Elements::ElementManager::UnlockElement(SectionType::Acastillage, 4, 0);
    Go(CanvasType::Overview);
    auto& overview = Canvas<Interfaces::OverviewCanvas>(CanvasType::Overview);
    auto* sails = overview.m_Blocks[1].Get();
    ASSERT_EQ(sails->m_SectionType, SectionType::Acastillage);
    ASSERT_FALSE(sails->Fitted().empty());
    EXPECT_EQ(sails->Fitted()[0]._ID, 4);
    EXPECT_TRUE(Elements::ElementManager::GetNewElements(&Data::SectionData::_AcastillageData).empty());
    EXPECT_TRUE(sails->IsElementLocked(2)) << "no second furler on board";
    EXPECT_TRUE(sails->IsElementLocked(3));
    EXPECT_FALSE(overview.IsStartOn()) << "the hull is destroyed";

    // The candidates for a slot are limited to its kind of sail, so the two are elements 0 and 4,
    // and the solent or the genoa would not be among them.
    const auto mains = sails->Candidates(0);
    EXPECT_EQ(mains.size(), 2u) << "only main sails are offered for the main sail";
    // The event carries the block, the slot and the id of the new element. The first call puts
    // element 0 back in slot 0 and is recorded. The second aims at slot 2, which is locked, and
    // must leave the recorded slot 0 untouched.
    Interfaces::OverviewPopupElementButton::OnButtonClicked.Invoke(sails, 0, 0);
    EXPECT_EQ(Elements::ElementManager::GetOverviewElements(&Data::SectionData::_AcastillageData)[0], 0);
    Interfaces::OverviewPopupElementButton::OnButtonClicked.Invoke(sails, 2, 1);
    EXPECT_EQ(Elements::ElementManager::GetOverviewElements(&Data::SectionData::_AcastillageData)[0], 0)
        << "a locked slot takes nothing";
}

// Makes the swap as a player would: the card's button opens the popup, and the candidate's button
// applies the choice and closes it. Frames run after both presses, because the popup type is read
// only once the change has gone through.
TEST_F(HangarScreens, ASailIsSwappedThroughItsCardAndThePopupAndSavedAtOnce)
{
    Elements::ElementManager::UnlockElement(SectionType::Acastillage, 2,
                                            static_cast<int>(Data::SailType::Solent));
    Go(CanvasType::Overview);
    auto& overview = Canvas<Interfaces::OverviewCanvas>(CanvasType::Overview);
    auto* sails = overview.m_Blocks[1].Get();
    ASSERT_GE(sails->m_OverviewElements.size(), 2u);
    auto* change = sails->m_OverviewElements[1].Get()->m_OverviewElementButton.Get();
    ASSERT_TRUE(change->IsHandlerRegistered()) << "a front sail slot can be changed";
    change->ButtonClicked();
    m_Game.Frames(30);
    ASSERT_EQ(Manager().CurrentPopupType(), Data::PopupType::Overview);
    // The popup holds one button for each sail offered, so the solent is picked by its element id
    // of 2 rather than by position.
    Interfaces::OverviewPopupElementButton* solent = nullptr;
    for (auto* candidate : Manager()
                               .GetPopup(Data::PopupType::Overview)
                               ->GetGameObject()
                               .GetComponentsInChildren<Interfaces::OverviewPopupElementButton>())
    {
        solent = candidate->m_NewID == 2 ? candidate : solent;
    }
    ASSERT_NE(solent, nullptr) << "the solent is offered for the front slot";
    solent->ButtonClicked();
    m_Game.Frames(30);
    EXPECT_EQ(Manager().CurrentPopupType(), Data::PopupType::Null);
    // Slot 1 is the front sail. The swap is read from the save, along with the list of new
    // elements, from which the chosen sail must have gone.
    EXPECT_EQ(Saved()._AcastillageData._Overviews[1], 2);
    const auto news = Saved()._AcastillageData._NewElementIDs;
    EXPECT_EQ(std::find(news.begin(), news.end(), 2), news.end()) << "no longer flagged new";
}

// The name is trimmed before it is judged: two spaces before and one after Aurore still make the
// current name and are refused, while 24 letters with a space at both ends are 26 characters and
// pass. The comparison respects case, so aurore counts as new. Markup is not forbidden here, as
// the display handles it.
TEST(BoatName, IsKeptOnlyWhenNewNotBlankAndShortEnough)
{
    struct Case
    {
        std::string m_Name;
        bool m_Correct;
    };
    const std::string current = "Aurore";
    for (const Case& c :
         {Case{"Mist", true}, Case{"Aurore", false}, Case{"  Aurore ", false}, Case{"", false},
          Case{"    ", false}, Case{"aurore", true}, Case{std::string(24, 'x'), true},
          Case{std::string(25, 'x'), false}, Case{" " + std::string(24, 'x') + " ", true},
          // Letters, not bytes, are counted: 24 accented letters take 48 bytes.
          Case{[]
               {
                   std::string s;
                   for (int i = 0; i < 24; ++i)
                       s += "é";
                   return s;
               }(),
               true},
          Case{"<sprite name=\"Coin\">", true}})
    {
        EXPECT_EQ(Interfaces::ChangeBoatNamePopup::IsNameCorrect(c.m_Name, current), c.m_Correct)
            << "\"" << c.m_Name << "\"";
    }
}

// Takes the rename popup through an unchanged, an empty, a too long and a valid name. Confirming
// is tried both through the button's event and with Enter, since the two must refuse and accept
// the same names.
TEST_F(HangarScreens, TheBoatIsRenamedInPlaceShownLiterallyAndSavedAtOnce)
{
    auto& hangar = Canvas<Interfaces::HangarCanvas>(CanvasType::Hangar);
    const auto& shown = *hangar.m_DetailBoat.Get()->m_BoatName.Get();
    const std::string before = shown.m_Text;
    ASSERT_FALSE(before.empty());
    Manager().OpenPopup(Data::PopupType::ChangeBoatName);
    m_Game.Frames(30);
    auto& popup =
        *dynamic_cast<Interfaces::ChangeBoatNamePopup*>(Manager().GetPopup(Data::PopupType::ChangeBoatName));
    auto& field = *popup.m_BoatNameInputField.Get();
    auto& visual = *popup.m_ValidateBoatNameVisual.Get();
    EXPECT_EQ(field.GetText(), before) << "the field opens on the boat's name";
    EXPECT_TRUE(field.IsFocused()) << "and with the focus: the phone's keyboard comes up";
    EXPECT_FALSE(visual.IsEnabled()) << "the same name cannot be kept";
    // Invoking the event bypasses the disabled look of the button, so the popup itself has to
    // refuse the name. It stays open as the sign of that.
    Interfaces::ValidateBoatNameButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Manager().CurrentPopupType(), Data::PopupType::ChangeBoatName);
    Engine::UI::EventSystem::Current()->SubmitKey(Engine::UI::EditKey::Submit);
    m_Game.Frames(30);
    EXPECT_EQ(Manager().CurrentPopupType(), Data::PopupType::ChangeBoatName) << "nor by Enter";
    EXPECT_FALSE(field.IsFocused()) << "Enter ends the edit";

    // Enter ended the edit without closing the popup, so the field has to be focused again before
    // it can be changed. The loop then ends only because each call removes a character before the
    // caret.
    field.ActivateInputField();
    while (!field.GetText().empty())
    {
        field.DeleteBackward();
    }
    EXPECT_FALSE(visual.IsEnabled()) << "an empty name cannot be kept";
    field.InsertText("The Long Voyage of the North");
    EXPECT_FALSE(visual.IsEnabled()) << "28 characters are too many";
    Interfaces::ValidateBoatNameButton::OnButtonClicked.Invoke();
    // The saved name is still empty, although the hangar shows one: the boat has never been
    // renamed, and the refused attempts have stored nothing.
    EXPECT_EQ(Data::SaveManager::Instance()->_SaveBoatManager()->GetBoatName(), "");

    while (!field.GetText().empty())
    {
        field.DeleteBackward();
    }
    // The tag counts as ordinary characters: 20 for the sprite tag and 4 for Mist make exactly the
    // 24 allowed.
    const std::string name = "<sprite name=\"Coin\">Mist";
    field.InsertText(name);
    EXPECT_TRUE(visual.IsEnabled());
    Engine::UI::EventSystem::Current()->SubmitKey(Engine::UI::EditKey::Submit);
    m_Game.Frames(30);
    EXPECT_EQ(Manager().CurrentPopupType(), Data::PopupType::Null) << "Enter confirms and closes the popup";
    EXPECT_EQ(shown.m_Text, name) << "the hangar shows the new name at once";
    // Rich text is off on this label, so parsing must give only plain text segments. With it on,
    // the tag in the name could turn into a sprite.
    EXPECT_FALSE(shown.m_RichText);
    const auto segments = Engine::UI::RichText::Parse(shown.m_Text, shown.m_RichText);
    EXPECT_TRUE(std::all_of(segments.begin(), segments.end(),
                            [](const auto& segment)
                            { return segment.m_Kind == Engine::UI::RichText::Segment::Kind::Text; }))
        << "a name with markup is shown as typed";
    // Written to the store at once: the next start of the game reads it back even after a kill.
    const auto stored = Engine::Preferences::Store().GetString(Data::SaveBoatManager::BOAT_ELEMENTS_KEY);
    ASSERT_TRUE(stored.has_value());
    EXPECT_NE(stored->find("Mist"), std::string::npos);
    EXPECT_EQ(Data::SaveManager::Instance()->_SaveBoatManager()->GetBoatName(), name);

    // A second opening must start from the saved name, not from what the field held before, and
    // that name is now the current one, so it cannot be confirmed.
    Manager().OpenPopup(Data::PopupType::ChangeBoatName);
    m_Game.Frames(30);
    EXPECT_EQ(field.GetText(), name) << "opened again on the new name";
    EXPECT_FALSE(visual.IsEnabled());
    Manager().CloseCurrentPopup();
    m_Game.Frames(30);
    EXPECT_FALSE(field.IsFocused());
}

// The element information popup as it shows `element`: the text of each statistic row shown, "" for a hidden
// one, in the order speed, fuel, lifespan, wind, optimal wind, current, impacted lifespan.
std::vector<std::string> Statistics(const Interfaces::InformationPopup& popup)
{
    std::vector<std::string> texts;
    for (const auto* ref :
         {&popup.m_StatisticSpeed, &popup.m_StatisticFuelConsumption, &popup.m_StatisticDurability,
          &popup.m_StatisticWindResistance, &popup.m_StatisticOptimalWind,
          &popup.m_StatisticWaterCurrentResistance, &popup.m_StatisticImpactedDurability})
    {
        const auto* row = ref->Get();
        texts.push_back(row->IsShown() ? row->Text() : "");
    }
    return texts;
}

// One popup object is filled four times in a row, so a row left over from the previous element
// would show up as a wrong entry. The engine shows a current of 4 kn, for example, and the
// prefilter after it must hide that row.
TEST_F(HangarScreens, TheInformationPopupSignsAndColoursEachFigureAndHidesTheEmptyOnes)
{
    auto& popup = *Interfaces::InformationPopup::Find();
    const auto& engines = Elements::ElementManager::GetElementManager(SectionType::Engine)->GetElements();
    const auto& sails = Elements::ElementManager::GetElementManager(SectionType::Acastillage)->GetElements();
    const Engine::Color good = Interfaces::Style::SUCCESS;
    const Engine::Color bad = Interfaces::Style::WARNING;
    struct Case
    {
        const Elements::ElementScriptableObject* m_Element;
        std::vector<std::string> m_Rows;
        // Compared only when the row is shown. For the prefilter, which has no speed, and the
        // sail, which has no fuel figure, the value given is not looked at.
        Engine::Color m_Speed, m_Fuel;
    };
    // The Bali's port engine, its diesel prefilter, its catalytic converter and its dacron main sail.
    for (const Case& c :
         {Case{engines[0].get(), {"+8 kn", "+3.2 L/h", "0.3 years", "", "", "4 kn", ""}, good, bad},
          Case{engines[2].get(), {"", "-0.32 L/h", "0.45 years", "", "", "", "+0.5 years"}, good, good},
          Case{engines[8].get(), {"-0.1 kn", "+0.16 L/h", "0.6 years", "", "", "", "+0.5 years"}, bad, bad},
          Case{sails[0].get(), {"+8.3 kn", "", "0.45 years", "35 kn", "16 kn", "", ""}, good, good}})
    {
        popup.Initialization(*c.m_Element);
        EXPECT_EQ(Statistics(popup), c.m_Rows) << c.m_Element->Name();
        if (popup.m_StatisticSpeed.Get()->IsShown())
        {
            EXPECT_EQ(popup.m_StatisticSpeed.Get()->m_TextValue.Get()->m_Color, c.m_Speed)
                << c.m_Element->Name();
        }
        if (popup.m_StatisticFuelConsumption.Get()->IsShown())
        {
            EXPECT_EQ(popup.m_StatisticFuelConsumption.Get()->m_TextValue.Get()->m_Color, c.m_Fuel)
                << c.m_Element->Name();
        }
        // The block about the impacted element appears only together with its lifespan figure, the
        // last of the seven rows.
        EXPECT_EQ(popup.m_ImpactedElementRoot.Get()->IsActiveSelf(), !c.m_Rows.back().empty());
    }
    // The loop ended on the main sail, which affects no other element, so the converter is loaded
    // again before its block is read.
    popup.Initialization(*engines[8]);
    EXPECT_EQ(popup.m_ImpactedElement.Get()->m_Text, "Both engines: lifespan");
    EXPECT_EQ(popup.m_StatisticImpactedDurability.Get()->m_TextValue.Get()->m_Color, good);
    EXPECT_EQ(popup.m_LocalizationTitle.Get()->m_Text, "Catalytic converter");
}

// Goes through the information buttons of maintenance, improvement and overview, and of the sail
// choice popup. They share one popup, so its title shows which element was opened. At the end the
// events are invoked from the hangar to show that the hidden screens no longer answer.
TEST_F(HangarScreens, EveryInformationButtonOpensItsElementOnlyWhileItsScreenShows)
{
    auto& popup = *Interfaces::InformationPopup::Find();
    const auto title = [&popup]
    {
        return popup.m_LocalizationTitle.Get()->m_Text;
    };
    const auto open = [this]
    {
        return Manager().CurrentPopupType() == Data::PopupType::Information;
    };
    const auto close = [this]
    {
        Manager().CloseCurrentPopup();
        m_Game.Frames(30);
    };

    Go(CanvasType::Maintenance);
    auto& maintenance = Canvas<Interfaces::MaintenanceCanvas>(CanvasType::Maintenance);
    maintenance.SectionButton_OnButtonClicked(SectionType::Engine);
    // The first row is the most worn one, here the port engine that SetUp left at 0.8.
    auto* row = maintenance.m_MaintenanceCategory.Get()->Rows()[0];
    row->m_InfoElementButton.Get()->ButtonClicked();
    m_Game.Frames(30);
    EXPECT_TRUE(open());
    EXPECT_EQ(title(), "Port engine") << "the most worn engine part";
    close();

    Go(CanvasType::Improvement);
    auto& improvement = Canvas<Interfaces::ImprovementCanvas>(CanvasType::Improvement);
    improvement.SectionButton_OnButtonClicked(SectionType::Engine);
    auto& category = *improvement.m_ImprovementCategory.Get();
    // Element 8 is still locked. Selecting and reading about it must work all the same, because
    // only buying depends on the parent.
    category.SelectElement(8);
    category.m_InfoElementButton.Get()->ButtonClicked();
    m_Game.Frames(30);
    EXPECT_TRUE(open());
    EXPECT_EQ(title(), "Catalytic converter") << "a locked element can be read about too";
    close();

    // A laminate main sail bought: the overview fits it, and offers the dacron one beside it.
    Elements::ElementManager::UnlockElement(SectionType::Acastillage, 4, 0);
    Go(CanvasType::Overview);
    auto& overview = Canvas<Interfaces::OverviewCanvas>(CanvasType::Overview);
    auto* card = overview.m_Blocks[1].Get()->m_OverviewElements[0].Get();
    auto* info = card->m_InfoElementOverviewButton.Get();
    ASSERT_TRUE(info->IsHandlerRegistered());
    info->ButtonClicked();
    m_Game.Frames(30);
    EXPECT_TRUE(open());
    EXPECT_EQ(title(), "Laminate main sail");
    close();
    // Over the sail choice, each candidate tells about itself and closing returns to the choice.
    card->m_OverviewElementButton.Get()->ButtonClicked();
    m_Game.Frames(30);
    ASSERT_EQ(Manager().CurrentPopupType(), Data::PopupType::Overview);
    auto candidates = Manager()
                          .GetPopup(Data::PopupType::Overview)
                          ->GetGameObject()
                          .GetComponentsInChildren<Interfaces::InfoElementOverviewButton>();
    ASSERT_EQ(candidates.size(), 2u);
    candidates.front()->ButtonClicked();
    m_Game.Frames(30);
    EXPECT_TRUE(open());
    EXPECT_EQ(title(), "Dacron main sail");
    close();
    EXPECT_EQ(Manager().CurrentPopupType(), Data::PopupType::Overview);
    close();
    EXPECT_FALSE(overview.m_Blocks[1]
                     .Get()
                     ->m_OverviewElements[2]
                     .Get()
                     ->m_InfoElementOverviewButton.Get()
                     ->IsHandlerRegistered())
        << "a locked slot has nothing to tell";

    // Back in the hangar no screen listens: an information press elsewhere opens nothing.
    Go(CanvasType::Hangar);
    // The two events are invoked directly because the buttons themselves belong to screens that
    // are now hidden. If one of those screens were still subscribed, the popup would open over the
    // hangar.
    Interfaces::InfoElementButton::OnButtonClicked.Invoke(0);
    Interfaces::InfoElementOverviewButton::OnButtonClicked.Invoke(overview.m_Blocks[1].Get(), 0);
    m_Game.Frames(30);
    EXPECT_FALSE(open());
}

// Visits the screens and popups in turn and measures the buttons in the scene at each stop. Popups
// and sections are opened as well, since they add buttons over those already there, where one
// could take another's press.
TEST_F(HangarScreens, EveryButtonIsAFingerWideAndTakesNoPressFromAnother)
{
    // Lets 30 frames pass before measuring, so that the layout of what was just opened has
    // settled. The text names the stop in a failure message.
    const auto check = [this](const std::string& where)
    {
        m_Game.Frames(30);
        TestSupport::ExpectFingerSized(m_Game.Scene(), where);
    };
    // Closes the popup again and waits, so the next stop is measured without it on top.
    const auto popup = [this, &check](Data::PopupType type, const std::string& where)
    {
        Manager().OpenPopup(type);
        check(where);
        Manager().CloseCurrentPopup();
        m_Game.Frames(30);
    };
    check("hangar");
    popup(Data::PopupType::ChangeBoatName, "rename");
    popup(Data::PopupType::Profil, "profile");

    Go(CanvasType::Maintenance);
    check("maintenance");
    auto& maintenance = Canvas<Interfaces::MaintenanceCanvas>(CanvasType::Maintenance);
    for (SectionType section : {SectionType::Structure, SectionType::Engine})
    {
        maintenance.SectionButton_OnButtonClicked(section);
        check("maintenance section " + Data::EnumerationNames::Name(section));
        maintenance.m_MaintenanceCategory.Get()->Rows()[0]->m_InfoElementButton.Get()->ButtonClicked();
        check("information over maintenance");
        Manager().CloseCurrentPopup();
        // The section is closed before the next one is opened, so the second pass starts from the
        // same list of sections as the first.
        maintenance.CloseMaintenanceButton_OnButtonClicked();
    }

    Go(CanvasType::Improvement);
    check("improvement");
    auto& improvement = Canvas<Interfaces::ImprovementCanvas>(CanvasType::Improvement);
    improvement.SectionButton_OnButtonClicked(SectionType::Acastillage);
    check("improvement section");

    Go(CanvasType::Customization);
    check("customization");
    Canvas<Interfaces::CustomizationCanvas>(CanvasType::Customization)
        .CustomizationButton_OnButtonClicked(Data::CustomizationType::Sail);
    check("customization sails");

    // Gives slot 0 a second main sail, so that the card's button opens a real choice between two
    // sails.
    Elements::ElementManager::UnlockElement(SectionType::Acastillage, 4, 0);
    Go(CanvasType::Overview);
    check("overview");
    auto& overview = Canvas<Interfaces::OverviewCanvas>(CanvasType::Overview);
    overview.m_Blocks[1].Get()->m_OverviewElements[0].Get()->m_OverviewElementButton.Get()->ButtonClicked();
    check("sail choice");
}

// A boat from outside the shop cannot have its missing elements bought, so it is given them when
// its saved version is behind the library's. The test wears two elements, marks the record as old
// and checks that the upgrade adds what is missing without repairing what was there.
TEST_F(HangarScreens, ASpecialBoatSavedWithOlderContentGetsItAllKeepingItsConditions)
{
    constexpr int CATANA = 12; // obtained outside the shop
    auto* boats = Data::SaveManager::Instance()->_SaveBoatManager();
    const auto* catana = Game::LibraryManager::Instance()->GetBoat(CATANA);
    ASSERT_FALSE(catana->IsAccessInBoatShop());
    ASSERT_GT(catana->Version(), 0);
    boats->AddBoat(CATANA);
    // Version 0 is below the library's version, which was just checked to be above 0. This
    // difference is what makes the record due for an upgrade.
    boats->SetBoatVersion(CATANA, 0);
    boats->UpdateMaintenanceElement(CATANA, 1, &Data::SectionData::_StructureData, 0.35f);
    boats->UpdateMaintenanceElement(CATANA, 0, &Data::SectionData::_EngineData, 0.0f);
    // Copied out of the save, so the sizes can be compared after the upgrade has changed the
    // record.
    const auto before = *boats->GetSectionData(CATANA);

    Interfaces::HangarCanvas::ManageSpecialBoat(CATANA);
    const auto after = *boats->GetSectionData(CATANA);
    const auto full = catana->ComputeSectionData(1.0f, 1.0f);
    EXPECT_EQ(after._StructureData._Improvements, full._StructureData._Improvements);
    EXPECT_EQ(after._AccessoryData._Improvements, full._AccessoryData._Improvements);
    EXPECT_GT(after._StructureData._Improvements.size(), before._StructureData._Improvements.size());
    // Looks the id up in the improvement list and reads the condition at the same position. The
    // section must contain the id, since the index is used as it comes.
    const auto condition = [](const Data::BaseSectionData& section, int id)
    {
        return section._Maintenances[static_cast<std::size_t>(section.IndexOfImprovement(id))];
    };
    EXPECT_FLOAT_EQ(condition(after._StructureData, 1), 0.35f) << "an element it had keeps its condition";
    EXPECT_EQ(condition(after._EngineData, 0), 0.0f);
    EXPECT_EQ(condition(after._StructureData, 0), 1.0f);
    // The upgrade made the list longer, and its last entry is taken as one of the elements added.
    // These arrive at condition 1, while the rudder keeps its 0.35 and the engine its 0.
    const int added = after._StructureData._Improvements.back();
    EXPECT_EQ(condition(after._StructureData, added), 1.0f) << "a new element comes in order";
    // A reference to the live list, so the last check of the test, which searches it again, sees
    // the version written by then.
    const auto& owned = boats->ElementBoats();
    const auto saved =
        std::find_if(owned.begin(), owned.end(), [](const auto& b) { return b._ID == CATANA; });
    EXPECT_EQ(saved->_Version, catana->Version());

    // Done once: wear after the upgrade is kept, and a shop boat is never touched.
    boats->UpdateMaintenanceElement(CATANA, added, &Data::SectionData::_StructureData, 0.5f);
    Interfaces::HangarCanvas::ManageSpecialBoat(CATANA);
    EXPECT_FLOAT_EQ(condition(boats->GetSectionData(CATANA)->_StructureData, added), 0.5f);
    const auto bali = *boats->GetSectionData(BALI);
    Interfaces::HangarCanvas::ManageSpecialBoat(BALI);
    EXPECT_EQ(*boats->GetSectionData(BALI), bali);

    // The hangar does it when it shows the boat.
    boats->SetBoatVersion(CATANA, 0);
    boats->SetBoatID(CATANA);
    Go(CanvasType::Maintenance);
    Go(CanvasType::Hangar);
    EXPECT_EQ(
        std::find_if(owned.begin(), owned.end(), [](const auto& b) { return b._ID == CATANA; })->_Version,
        catana->Version());
}

} // namespace
