#include "Support/GameHarness.h"
#include "engine/Core/GameObject.h"
#include "game/Boats/BoatLooks.h"
#include "game/Boats/BoatSelector.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveCustomizationManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Elements/ElementManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/CustomizationCanvas.h"
#include "game/Interfaces/CustomizationCategory.h"
#include "game/Interfaces/HangarCanvas.h"
#include "game/Interfaces/HardBuyButton.h"
#include "game/Interfaces/ImprovementCanvas.h"
#include "game/Interfaces/ImprovementCategory.h"
#include "game/Interfaces/ImprovementElement.h"
#include "game/Interfaces/InterfaceManager.h"
#include "game/Interfaces/InternButton.h"
#include "game/Interfaces/MaintenanceCanvas.h"
#include "game/Interfaces/MaintenanceCategory.h"
#include "game/Interfaces/MaintenanceElement.h"
#include "game/Interfaces/MaintenanceHardBuyButton.h"
#include "game/Interfaces/MaintenanceSoftBuyButton.h"
#include "game/Interfaces/OverviewCanvas.h"
#include "game/Interfaces/OverviewElement.h"
#include "game/Interfaces/OverviewElementButton.h"
#include "game/Interfaces/OverviewElements.h"
#include "game/Interfaces/OverviewPopupElementButton.h"
#include "game/Interfaces/PurchaseNotice.h"
#include "game/Interfaces/SoftBuyButton.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Data::CanvasType;
using Data::SectionType;

constexpr int BALI = 5;

// The real game in the hangar with one Bali 4.6 back from a voyage: its hull destroyed, its rudder at 0.35,
// its main sail at 0.5 and its first engine at 0.8.
class HangarScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Game.Activate();
        auto* save = Data::SaveManager::Instance();
        save->_SavePlayerManager()->SetGTUVersion(100);
        auto* boats = save->_SaveBoatManager();
        boats->AddBoat(BALI);
        boats->SetBoatID(BALI);
        boats->SetCurrentBoatID(0);
        boats->UpdateMaintenanceElement(BALI, 0, &Data::SectionData::_StructureData, 0.0f);
        boats->UpdateMaintenanceElement(BALI, 1, &Data::SectionData::_StructureData, 0.35f);
        boats->UpdateMaintenanceElement(BALI, 0, &Data::SectionData::_AcastillageData, 0.5f);
        boats->UpdateMaintenanceElement(BALI, 0, &Data::SectionData::_EngineData, 0.8f);
        SetBalances(20000, 200);
        m_Game.Frames(200);
        ASSERT_EQ(Manager().CurrentCanvasType(), CanvasType::Hangar);
        ASSERT_EQ(Elements::ElementManager::BoatID(), BALI);
    }
    static void SetBalances(int coins, int diamonds)
    {
        Data::SaveManager::Instance()->_SavePlayerManager()->SetSoftCurrency(coins);
        Data::SaveManager::Instance()->_SavePlayerManager()->SetHardCurrency(diamonds);
    }
    Interfaces::InterfaceManager& Manager() { return *Interfaces::InterfaceManager::Instance(); }
    template <typename T> T& Canvas(CanvasType type) { return *dynamic_cast<T*>(Manager().GetCanvas(type)); }
    void Go(CanvasType type)
    {
        Manager().ChangeCanvas(type);
        m_Game.Frames(60);
    }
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
        return *Data::SaveManager::Instance()->_SaveBoatManager()->GetSectionData(BALI);
    }

    TestSupport::GameHarness m_Game;
};

TEST(MaintenancePrice, IsTheWornShareOfTheFullPriceRoundedUp)
{
    struct Case
    {
        float m_Value;
        int m_Max;
        int m_Price;
    };
    for (const Case& c : {Case{0.35f, 200, 130}, Case{0.35f, 8, 6}, Case{0.999f, 200, 1}, Case{0.999f, 8, 1},
                          Case{1.0f, 200, 0}, Case{0.0f, 8000, 8000}})
    {
        EXPECT_EQ(Interfaces::MaintenanceElement::Price(c.m_Value, c.m_Max), c.m_Price) << c.m_Value;
    }
}

TEST_F(HangarScreens, RepairingARowChargesItOnceSavesItAndSlidesItToTheBottom)
{
    Go(CanvasType::Maintenance);
    auto& screen = Canvas<Interfaces::MaintenanceCanvas>(CanvasType::Maintenance);
    screen.SectionButton_OnButtonClicked(SectionType::Structure);
    auto& category = *screen.m_MaintenanceCategory.Get();
    auto rows = category.Rows();
    ASSERT_EQ(rows.size(), 4u) << "hull, rudder, winch and mast";
    EXPECT_EQ(rows[0]->Value(), 0.0f);
    EXPECT_FLOAT_EQ(rows[1]->Value(), 0.35f);
    EXPECT_EQ(rows[0]->SoftPrice(), 8000);
    EXPECT_EQ(category.GeneralSoftPrice(), 8000 + rows[1]->SoftPrice());

    Interfaces::MaintenanceSoftBuyButton::OnButtonClicked.Invoke(0);
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 12000);
    EXPECT_EQ(Condition(SectionType::Structure, 0), 1.0f);
    EXPECT_EQ(Saved()._StructureData._Maintenances[0], 1.0f) << "written at once";
    EXPECT_EQ(rows[0]->Place(), 1)
        << "the repaired row goes after the worn one, before the rows made earlier";
    EXPECT_EQ(category.GeneralSoftPrice(), rows[1]->SoftPrice());

    // The row keeps its last prices on display, but an element in order is not sold again.
    Interfaces::MaintenanceSoftBuyButton::OnButtonClicked.Invoke(0);
    Interfaces::MaintenanceHardBuyButton::OnButtonClicked.Invoke(0);
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 12000);
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), 200);
    EXPECT_EQ(screen.m_Notice.Get()->LastKey(), "Maintenance_AlreadyRepaired");
}

TEST_F(HangarScreens, RepairAllChargesTheWornRowsOnceAndAShortBalanceChangesNothing)
{
    Go(CanvasType::Maintenance);
    auto& screen = Canvas<Interfaces::MaintenanceCanvas>(CanvasType::Maintenance);
    screen.SectionButton_OnButtonClicked(SectionType::Structure);
    auto& category = *screen.m_MaintenanceCategory.Get();
    const int hardTotal = category.GeneralHardPrice();
    ASSERT_EQ(hardTotal, 26 + 8) << "ceil(26) for the hull, ceil(0.65 x 11) for the rudder";

    SetBalances(20000, hardTotal - 1);
    Interfaces::HardBuyButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), hardTotal - 1);
    EXPECT_EQ(Condition(SectionType::Structure, 0), 0.0f);
    EXPECT_EQ(screen.m_Notice.Get()->LastKey(), "Purchase_NotEnoughDiamonds");

    SetBalances(20000, 200);
    Interfaces::HardBuyButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), 200 - hardTotal);
    for (auto* row : category.Rows())
    {
        EXPECT_EQ(row->Value(), 1.0f);
    }
    EXPECT_EQ(Saved()._StructureData._Maintenances[1], 1.0f);
    Interfaces::HardBuyButton::OnButtonClicked.Invoke();
    Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), 200 - hardTotal) << "a second press never charges again";
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 20000);
}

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

TEST_F(HangarScreens, ASectionOpenForAnotherBoatIsClosedRatherThanSoldFrom)
{
    Go(CanvasType::Improvement);
    auto& screen = Canvas<Interfaces::ImprovementCanvas>(CanvasType::Improvement);
    screen.SectionButton_OnButtonClicked(SectionType::Structure);
    Go(CanvasType::BoatShop);
    Data::SaveManager::Instance()->_SaveBoatManager()->AddBoat(2);
    Elements::ElementManager::Initialization(2);
    Go(CanvasType::Improvement);
    EXPECT_FALSE(screen.m_ImprovementCategory.Get()->IsInitialized());
    Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 20000);
}

TEST_F(HangarScreens, AnElementIsSoldOnlyOnceAndOnlyBehindAnOwnedParent)
{
    Go(CanvasType::Improvement);
    auto& screen = Canvas<Interfaces::ImprovementCanvas>(CanvasType::Improvement);
    screen.SectionButton_OnButtonClicked(SectionType::Acastillage);
    auto& category = *screen.m_ImprovementCategory.Get();
    EXPECT_EQ(category.LastElementID(), 0) << "opening a section selects element 0";
    EXPECT_EQ(category.Node(3)->CurrentLook(), Interfaces::ImprovementElement::Look::Locked);
    EXPECT_EQ(category.Node(2)->CurrentLook(), Interfaces::ImprovementElement::Look::Buyable);

    category.SelectElement(3);
    Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
    EXPECT_FALSE(Owns(SectionType::Acastillage, 3)) << "the genoa needs the solent first";
    EXPECT_EQ(screen.m_Notice.Get()->LastKey(), "Improvement_ParentFirst");

    SetBalances(3999, 200);
    category.SelectElement(2);
    Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
    EXPECT_FALSE(Owns(SectionType::Acastillage, 2));
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 3999);
    SetBalances(4150, 200);
    Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
    EXPECT_TRUE(Owns(SectionType::Acastillage, 2));
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 150);
    EXPECT_EQ(category.Node(3)->CurrentLook(), Interfaces::ImprovementElement::Look::Buyable)
        << "the child of the element bought can be bought";
    EXPECT_EQ(Saved()._AcastillageData._Improvements.back(), 2);

    Interfaces::HardBuyButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), 200) << "an owned element is not sold again";
    const auto owned = Saved()._AcastillageData._Improvements;
    EXPECT_EQ(std::count(owned.begin(), owned.end(), 2), 1);
}

TEST(ImprovementGrid, PlacesElementsAndSizesGroupsAndSignsBonuses)
{
    EXPECT_EQ(Interfaces::ImprovementCategory::ElementPosition(2.0f, 1.0f), glm::vec2(325.0f, -350.0f));
    EXPECT_EQ(Interfaces::ImprovementCategory::GroupHeight(-350.0f), 820.0f);
    EXPECT_EQ(Interfaces::ImprovementCategory::BonusText(1.5f), "+1.5");
    EXPECT_EQ(Interfaces::ImprovementCategory::BonusText(-0.5f), "-0.5");
    EXPECT_EQ(Interfaces::ImprovementCategory::BonusText(0.0f), "0");
}

TEST_F(HangarScreens, LooksAreChargedOnceAndAddedAgainForFree)
{
    EXPECT_EQ(Interfaces::CustomizationCategory::PageCount(11, 5), 3);
    EXPECT_EQ(Interfaces::CustomizationCategory::PageCount(0, 5), 1);
    Go(CanvasType::Customization);
    auto& screen = Canvas<Interfaces::CustomizationCanvas>(CanvasType::Customization);
    screen.CustomizationButton_OnButtonClicked(Data::CustomizationType::Sail);
    auto& category = *screen.m_CustomizationCategory.Get();
    auto& records = *Data::SaveManager::Instance()->_SaveCustomizationManager();
    const auto* sails = Game::LibraryManager::Instance()->GetCustomization(Data::CustomizationType::Sail);
    ASSERT_EQ(category.DotCount(), Interfaces::CustomizationCategory::PageCount(sails->Count(), 6));

    const int price = sails->Find(0)->m_SoftPrice;
    Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 20000 - price) << "a look is charged the price it shows";
    EXPECT_EQ(records.GetUnlockedCustomization(Data::CustomizationType::Sail), std::vector<int>{0});
    EXPECT_EQ(records.GetAddedCustomization(Data::CustomizationType::Sail), std::vector<int>{0});
    EXPECT_TRUE(Boats::BoatLooks::FromSave().m_Sail.has_value()) << "the boat wears it";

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
    category.ElementButton_OnButtonClicked(4);
    ASSERT_GT(sails->Find(4)->m_HardPrice, 0);
    Interfaces::HardBuyButton::OnButtonClicked.Invoke();
    EXPECT_EQ(records.GetUnlockedCustomization(Data::CustomizationType::Sail), std::vector<int>{0});
    EXPECT_EQ(screen.m_Notice.Get()->LastKey(), "Purchase_NotEnoughDiamonds");

    // The last page: slots past the end of the catalogue show no look and cannot be selected.
    category.ChangeElementsButton_OnButtonClicked(false);
    category.ChangeElementsButton_OnButtonClicked(false);
    EXPECT_EQ(category.DotIndex(), category.DotCount() - 1);
    category.ElementButton_OnButtonClicked(5);
    EXPECT_EQ(category.LastElementID(), 0);
    EXPECT_EQ(category.SelectedLook(), 6);
}

TEST_F(HangarScreens, ApplyingASailLookTakesTheOtherOffWhileDeckPiecesAddUp)
{
    auto& records = *Data::SaveManager::Instance()->_SaveCustomizationManager();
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

    const auto mains = sails->Candidates(0);
    EXPECT_EQ(mains.size(), 2u) << "only main sails are offered for the main sail";
    Interfaces::OverviewPopupElementButton::OnButtonClicked.Invoke(sails, 0, 0);
    EXPECT_EQ(Elements::ElementManager::GetOverviewElements(&Data::SectionData::_AcastillageData)[0], 0);
    Interfaces::OverviewPopupElementButton::OnButtonClicked.Invoke(sails, 2, 1);
    EXPECT_EQ(Elements::ElementManager::GetOverviewElements(&Data::SectionData::_AcastillageData)[0], 0)
        << "a locked slot takes nothing";
}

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
    EXPECT_EQ(Saved()._AcastillageData._Overviews[1], 2);
    const auto news = Saved()._AcastillageData._NewElementIDs;
    EXPECT_EQ(std::find(news.begin(), news.end(), 2), news.end()) << "no longer flagged new";
}

} // namespace
