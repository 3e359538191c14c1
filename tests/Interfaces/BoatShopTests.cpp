/*
 * Plays the boat shop through its real canvas: buying with either currency, filtering by brand and
 * choosing a range of sizes. Purchases and filter choices are sent as the static events of the
 * buttons, so a handler is tested even when its button is hidden. Results are read from the saved
 * currencies and boats, from the texts and roots of the buy block, and from what was committed or
 * reported on the way. The tests enter the shop themselves through ToBoatShop(), so that a test
 * can set up its listeners before the shop opens.
 */
#include "Support/CommitLog.h"
#include "Support/GameHarness.h"
#include "Support/PurchaseQuestion.h"
#include "engine/Core/GameObject.h"
#include "engine/Services/Analytics.h"
#include "engine/Services/Localization.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Boats/BoatSelector.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Buttons/HardBuyButton.h"
#include "game/Interfaces/Buttons/SoftBuyButton.h"
#include "game/Interfaces/Buttons/ValidateButton.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Shops/BoatShopBuyCoordinator.h"
#include "game/Interfaces/Shops/BoatShopCanvas.h"
#include "game/Interfaces/Shops/BoatShopCheckBoxBrandElement.h"
#include "game/Interfaces/Shops/BoatShopFilterVisual.h"
#include "game/Interfaces/Shops/BoatShopScrollElements.h"
#include "game/Interfaces/Shops/BoatShopSliderElement.h"
#include "game/Interfaces/Shops/ResetButton.h"
#include "game/Tools/DoubleSliders.h"
#include "game/Tools/SingleSlider.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Data::CanvasType;

// The real game in the boat shop, for a player who owns no boat yet.
class BoatShopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Game.Activate();
        Player().SetGTUVersion(100);
        m_Game.Frames(200);
        ASSERT_EQ(Manager().CurrentCanvasType(), CanvasType::Hangar);
    }
    void ToBoatShop()
    {
        Manager().ChangeCanvas(CanvasType::BoatShop);
        m_Game.Frames(60);
        ASSERT_EQ(Manager().CurrentCanvasType(), CanvasType::BoatShop);
    }
    Data::SavePlayerManager& Player() { return *Data::SaveManager::Instance()->_SavePlayerManager(); }
    Data::SaveBoatManager& Boats() { return *Data::SaveManager::Instance()->_SaveBoatManager(); }
    Interfaces::InterfaceManager& Manager() { return *Interfaces::InterfaceManager::Instance(); }
    Interfaces::BoatShopCanvas& Shop()
    {
        return *static_cast<Interfaces::BoatShopCanvas*>(Manager().GetCanvas(CanvasType::BoatShop));
    }
    Interfaces::BoatShopBuyCoordinator& Buy() { return *Shop().m_BoatShopBuyCoordinator.Get(); }
    Boats::BoatSelector& Selector() { return *Boats::BoatSelector::Instance(); }
    const Boats::BoatScriptableObject& FirstShopBoat()
    {
        // Looks for the boat by its place in the shop, since its ID may be another number. Without
        // one it throws, which ends the test with a message instead of handing out a null boat.
        for (const auto& boat : Game::LibraryManager::Instance()->m_BoatScriptableObjects)
        {
            if (boat->PositionId() == 0)
            {
                return *boat;
            }
        }
        throw std::runtime_error("no boat at position 0");
    }
    std::string Message() { return Buy().m_MessageText.Get()->m_Text; }

    TestSupport::GameHarness m_Game;
};

TEST_F(BoatShopTest, AFirstBoatIsPaidByTheTutorialGrantAndBoughtOnceForItsExactPrice)
{
    const auto& first = FirstShopBoat();
    // Installed before the shop opens, so the events of both purchases are kept in memory and can
    // be counted.
    Engine::Analytics::Install(std::make_unique<Engine::MemoryAnalyticsBackend>());
    Engine::Analytics::Backend().StartDataCollection();
    // Holds the boat ID and whether coins paid for it: true for the soft currency, false for the
    // hard one. It is declared before the subscription because the handler writes to it by
    // reference.
    std::vector<std::pair<int, bool>> bought;
    auto subscription = Interfaces::BoatShopCanvas::OnBoatBought.Subscribe(
        [&](int boatID, bool withCoins) { bought.emplace_back(boatID, withCoins); });
    ToBoatShop();
    EXPECT_EQ(Shop().BoatID(), first.Id());
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), first.SoftPrice())
        << "the grant pays exactly the first boat";
    // True while the boat is still to be bought; the purchase below turns it false.
    EXPECT_TRUE(Buy().IsLock());
    Shop().BuyBoatTutorial();
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), first.SoftPrice()) << "only a balance of 0 is topped up";

    // The click and the answer both belong inside the recorded block, because nothing is paid
    // until the question is answered. The ASSERT inside leaves the lambda only, and the checks
    // after it still run.
    const auto commits = TestSupport::Commits(
        [&first]
        {
            Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
            EXPECT_EQ(Data::Currencies::GetSoftCurrency(), first.SoftPrice())
                << "nothing paid before the yes";
            ASSERT_TRUE(TestSupport::AnswerPurchaseQuestion()) << "the whole balance asks first";
        });
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 0);
    EXPECT_EQ(Boats().GetUnlockedBoats(), std::vector<int>{first.Id()});
    // With two commits, a game stopped between them could keep the boat without the payment or the
    // payment without the boat.
    ASSERT_EQ(commits.size(), 1u) << "the boat and its price reach the disk together";
    EXPECT_TRUE(commits[0].contains("BoatElements") && commits[0].contains("PlayerSoftCurrency"));
    EXPECT_FALSE(Buy().IsLock()) << "the owned mark replaces the prices";
    EXPECT_EQ(bought, (std::vector<std::pair<int, bool>>{{first.Id(), true}}));
    const auto events = Engine::Analytics::Backend().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].m_Name, "hasBoatBought");
    EXPECT_EQ(events[0].m_Parameters,
              (Engine::AnalyticsParameters{{"SailingCount", 0.0f}, {"BoatID", first.Id()}}));
    // The balance is exactly the price, so only the ownership can be the reason for refusing the
    // purchase.
    Player().SetHardCurrency(first.HardPrice());
    Interfaces::HardBuyButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), first.HardPrice()) << "an owned boat is not bought again";
    EXPECT_EQ(Boats().GetUnlockedBoats().size(), 1u);

    // Another boat, one diamond short: nothing changes and the block says what is missing.
    const int other = Selector().AllAccessBoats().at(1);
    // Calls the handler directly with the boat ID and its place in the row, which is 1 for the
    // second boat.
    Shop().BoatSelector_OnBoatChanged(other, 1);
    const auto* boat = Game::LibraryManager::Instance()->GetBoat(other);
    // For a price of 50 the balance would be 49, and the message has to name the difference, 50 -
    // 49 = 1.
    Player().SetHardCurrency(boat->HardPrice() - 1);
    Interfaces::HardBuyButton::OnButtonClicked.Invoke();
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), boat->HardPrice() - 1);
    EXPECT_FALSE(Boats().IsBoatUnlocked(other));
    EXPECT_EQ(Message(), Engine::Localization::Instance().GetString("BoatShop_NotEnoughDiamonds", {"1"}));
    EXPECT_EQ(Buy().m_HardText.Get()->m_FontMaterial,
              Game::LibraryManager::Instance()->m_NoCurrencyFontMaterial);
    // No frame runs between this line and the check, so the text has to change with the balance
    // itself and not on a later update.
    Data::Currencies::AddHardCurrency(1);
    EXPECT_EQ(Buy().m_HardText.Get()->m_FontMaterial,
              Game::LibraryManager::Instance()->m_HardCurrencyFontMaterial)
        << "the price takes the currency's look as soon as the balance pays it";
    const auto hardCommits = TestSupport::Commits(
        []
        {
            Interfaces::HardBuyButton::OnButtonClicked.Invoke();
            ASSERT_TRUE(TestSupport::AnswerPurchaseQuestion());
        });
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), 0);
    EXPECT_TRUE(Boats().IsBoatUnlocked(other));
    ASSERT_EQ(hardCommits.size(), 1u);
    // The same rule as for coins: the boat and the reduced balance share the one commit.
    EXPECT_TRUE(hardCommits[0].contains("BoatElements") && hardCommits[0].contains("PlayerHardCurrency"));
    EXPECT_EQ(bought.back(), std::make_pair(other, false));
    EXPECT_EQ(Engine::Analytics::Backend().Events().size(), 2u) << "one event per boat bought";
    // Install() sets the backend for the whole program, so the one with these events is taken out
    // again before other tests run.
    Engine::Analytics::Install(nullptr);
}

TEST_F(BoatShopTest, AFilterThatLeavesNoBoatShowsAnEmptyResultWhereNothingCanBeBought)
{
    ToBoatShop();
    auto& look = *Shop().m_BoatShopFilterVisual.Get();
    // More than enough coins, so that a missing balance cannot be what stops the purchase below.
    Player().SetSoftCurrency(10000000);
    for (auto* box : m_Game.Scene().FindObjectsOfType<Interfaces::BoatShopCheckBoxBrandElement>())
    {
        box->m_Toggle.Get()->SetIsOn(false);
    }
    // With every brand unticked no brand flag is left. The choice is then applied through the
    // event of the validate button.
    EXPECT_EQ(static_cast<int>(Shop().m_BoatShopScrollElements.Get()->BoatBrands()), 0);
    Interfaces::ValidateButton::OnButtonClicked.Invoke();
    EXPECT_FALSE(Shop().IsFilterOpen());
    EXPECT_TRUE(Selector().IsFilterActive());
    EXPECT_TRUE(look.IsActive());
    // -1 means that no boat is shown.
    EXPECT_EQ(Shop().BoatID(), -1);
    EXPECT_TRUE(Buy().IsEmpty());
    EXPECT_TRUE(Buy().m_EmptyRoot.Get()->IsActiveSelf());
    EXPECT_FALSE(Buy().m_PriceRoot.Get()->IsActiveSelf()) << "neither the last prices nor the owned mark";
    EXPECT_EQ(Shop().m_NameText.Get()->m_Text, "");
    // The event reaches its handlers even though the prices are hidden, so the handler itself has
    // to refuse.
    Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
    EXPECT_TRUE(Boats().GetUnlockedBoats().empty()) << "the boat shown before the filter is not bought";
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 10000000);

    Interfaces::ResetButton::OnButtonClicked.Invoke();
    EXPECT_FALSE(look.IsActive());
    EXPECT_FALSE(Selector().IsFilterActive());
    // The reset brings back the full shop row, counted without the boats the shop does not sell,
    // and the canvas returns to the boat at position 0.
    EXPECT_EQ(Selector().CurrentCount(), Game::LibraryManager::Instance()->GetOnlyShopBoatCount());
    EXPECT_FALSE(Buy().IsEmpty());
    EXPECT_TRUE(Buy().m_PriceRoot.Get()->IsActiveSelf());
    EXPECT_EQ(Shop().BoatID(), FirstShopBoat().Id());

    // A filter that keeps every shop boat is no filter, though the rare boats stay hidden.
    Interfaces::ValidateButton::OnButtonClicked.Invoke();
    // The event is the same as in the first half. What differs is the boats that remain, and these
    // decide whether the filter counts as active.
    EXPECT_FALSE(look.IsActive());
}

TEST_F(BoatShopTest, TheSizeRangeKeepsItsThumbsApartAndStaysStillWithASingleSize)
{
    ToBoatShop();
    auto& slider = *m_Game.Scene().FindObjectOfType<Interfaces::BoatShopSliderElement>();
    auto& sliders = *slider.m_DoubleSliders.Get();
    auto& minThumb = *sliders.m_MinSlider.Get()->m_Slider.Get();
    auto& maxThumb = *sliders.m_MaxSlider.Get()->m_Slider.Get();
    // Collects each reported range in order, so back() is the latest one.
    std::vector<std::pair<int, int>> reported;
    auto subscription = Interfaces::BoatShopSliderElement::OnSliderValueChanged.Subscribe(
        [&](int minSize, int maxSize) { reported.emplace_back(minSize, maxSize); });

    // The sizes are exchanged between Stop() and Initialization(), which builds the slider anew on
    // a known list.
    slider.Stop();
    slider.m_Sizes = {30, 40, 50, 60};
    // Even with an offset of 0 the thumbs have to stay one step apart, as the checks below show.
    sliders.m_SliderNeighborOffset = 0;
    slider.Initialization();
    // The thumbs start at the two ends, indices 0 and 3, which are the sizes 30 and 60.
    EXPECT_EQ(reported.back(), std::make_pair(30, 60));
    // A thumb's value is an index into the sizes, not a size: 1 stands for 40 and 2 for 50.
    minThumb.SetValue(1.0f);
    maxThumb.SetValue(2.0f);
    EXPECT_EQ(reported.back(), std::make_pair(40, 50)) << "the bounds are inclusive";
    // Asks for a place beyond the max thumb, which stands at 2, so the min thumb is held at 2 - 1
    // = 1.
    minThumb.SetValue(3.0f);
    EXPECT_EQ(sliders.MinIndex(), 1) << "the min thumb stops one step before the max thumb";
    EXPECT_FLOAT_EQ(minThumb.Value(), 1.0f);
    // The same from the other side: the min thumb stands at 1, so the max thumb is held at 2 and
    // the range stays 40 to 50.
    maxThumb.SetValue(0.0f);
    EXPECT_EQ(sliders.MaxIndex(), 2);
    EXPECT_EQ(reported.back(), std::make_pair(40, 50));
    EXPECT_GT(sliders.Offset(), 0.0f);

    // One size: the band cannot be divided into steps; nothing moves and the range is that size.
    slider.Stop();
    // Cleared so that the comparison below also counts the events: a single size is reported
    // exactly once.
    reported.clear();
    slider.m_Sizes = {44};
    slider.Initialization();
    EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{44, 44}}));
    EXPECT_FALSE(sliders.IsMovable());
    // A single size leaves 1 - 1 = 0 steps, and a width divided by that would be infinite or not a
    // number, which isfinite() catches.
    EXPECT_TRUE(std::isfinite(sliders.Offset()));
    EXPECT_FALSE(minThumb.IsInteractable());
    // A thumb the player cannot drag can still be set from code, so both directions are tried.
    minThumb.SetValue(1.0f);
    maxThumb.SetValue(-1.0f);
    EXPECT_EQ(reported.back(), std::make_pair(44, 44));
    const auto* band = sliders.m_FillArea.Get();
    EXPECT_TRUE(std::isfinite(band->OffsetMin().x) && std::isfinite(band->OffsetMax().x));
}

} // namespace
