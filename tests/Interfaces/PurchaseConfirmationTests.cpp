/*
 * Checks when a purchase stops to ask for confirmation, and that nothing is spent or saved until
 * the answer is yes. A table of prices and balances covers the rule by itself. The fixture then
 * plays the flow in the boat shop: a press on a price raises the question, and the test answers
 * it, cancels it, goes back or leaves the shop. Each outcome is read from the saved boats and the
 * balances, and for the purchase itself also from the log of commits.
 */
#include "Support/CommitLog.h"
#include "Support/GameHarness.h"
#include "Support/PurchaseQuestion.h"
#include "engine/UI/Text.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Buttons/HardBuyButton.h"
#include "game/Interfaces/Buttons/SoftBuyButton.h"
#include "game/Interfaces/Kit/BackNavigation.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/PurchaseConfirmation.h"
#include "game/Interfaces/Kit/PurchaseConfirmationPopup.h"
#include "game/Interfaces/Shops/BoatShopCanvas.h"
#include "game/Tools/LocalizationManager.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Data::CanvasType;
using Data::PopupType;
using Interfaces::PurchaseConfirmation;
using Currency = PurchaseConfirmation::Currency;

TEST(PurchaseConfirmation, AsksAtItsCurrencysThresholdOrForHalfTheBalanceOrMore)
{
    struct Case
    {
        Currency m_Currency;
        int m_Price;
        int m_Balance;
        bool m_Asks;
    };
    // A price asks from 5000 coins, 10 diamonds or 3 tokens, or from half the balance: 250 of 500
    // asks, 249 does not. A free item and a price above the balance never ask, even past the
    // threshold, as with 6000 of 5999. The last row would overflow an int if the price were simply
    // doubled for the comparison with the balance.
    const Case cases[] = {
        {Currency::Coins, 4999, 100000, false},
        {Currency::Coins, 5000, 100000, true},
        {Currency::Coins, 75000, 1000000, true},
        {Currency::Coins, 249, 500, false},
        {Currency::Coins, 250, 500, true},
        {Currency::Coins, 300, 300, true},
        {Currency::Coins, 6000, 5999, false},
        {Currency::Coins, 0, 100, false},
        {Currency::Diamonds, 9, 340, false},
        {Currency::Diamonds, 10, 340, true},
        {Currency::Diamonds, 5, 9, true},
        {Currency::Tokens, 2, 10, false},
        {Currency::Tokens, 3, 10, true},
        {Currency::Tokens, 1, 2, true},
        {Currency::Coins, 2147483647, 2147483647, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(PurchaseConfirmation::Asks(c.m_Currency, c.m_Price, c.m_Balance), c.m_Asks)
            << static_cast<int>(c.m_Currency) << ": " << c.m_Price << " of " << c.m_Balance;
    }
}

// The real game in the boat shop with 100,000 coins and 340 diamonds, and no boat yet.
class PurchaseConfirmationFlow : public ::testing::Test
{
protected:
    // The last two assertions keep the fixture meaningful: the boat on show must cost enough to
    // raise the question and still be affordable. A change of catalogue prices that breaks this
    // stops the tests here, with the cause in view.
    void SetUp() override
    {
        m_Game.Activate();
        auto& player = *Data::SaveManager::Instance()->_SavePlayerManager();
        player.SetGTUVersion(100);
        player.SetSoftCurrency(COINS);
        player.SetHardCurrency(DIAMONDS);
        m_Game.Frames(200);
        Manager().ChangeCanvas(CanvasType::BoatShop);
        m_Game.Frames(60);
        ASSERT_EQ(Manager().CurrentCanvasType(), CanvasType::BoatShop);
        m_Boat = Game::LibraryManager::Instance()->GetBoat(Shop().BoatID());
        ASSERT_NE(m_Boat, nullptr);
        ASSERT_GE(m_Boat->SoftPrice(), PurchaseConfirmation::COINS_THRESHOLD);
        ASSERT_LE(m_Boat->SoftPrice(), COINS);
    }
    static Interfaces::InterfaceManager& Manager() { return *Interfaces::InterfaceManager::Instance(); }
    static Interfaces::BoatShopCanvas& Shop()
    {
        return *static_cast<Interfaces::BoatShopCanvas*>(Manager().GetCanvas(CanvasType::BoatShop));
    }
    bool Owned() const
    {
        return Data::SaveManager::Instance()->_SaveBoatManager()->IsBoatUnlocked(m_Boat->Id());
    }
    // A press on the coin price: the question shows and nothing is written yet.
    void PressAndExpectTheQuestion()
    {
        // The frames run inside the recorded action, so a save made a little after the press is
        // caught as well.
        const auto commits = TestSupport::Commits(
            [this]
            {
                Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
                m_Game.Frames(30);
            });
        EXPECT_TRUE(commits.empty()) << "nothing saved before the yes";
        ASSERT_EQ(Manager().CurrentPopupType(), PopupType::PurchaseConfirmation);
        ASSERT_NE(TestSupport::PurchaseQuestion(), nullptr);
        EXPECT_EQ(Data::Currencies::GetSoftCurrency(), COINS);
        EXPECT_FALSE(Owned());
    }

    static constexpr int COINS = 100000;
    static constexpr int DIAMONDS = 340;
    TestSupport::GameHarness m_Game;
    // The boat the shop is showing, looked up in SetUp. Owned and the price checks dereference it,
    // so they are valid only after that.
    const Boats::BoatScriptableObject* m_Boat = nullptr;
};

// Plays four rounds on one game: cancel, back, leaving the shop, then buying. The first three must
// leave the balance and the boats untouched, because each following round starts by checking
// exactly that.
TEST_F(PurchaseConfirmationFlow, ADearBoatIsBoughtOnlyOnBuyAndCancelBackOrLeavingBuyNothing)
{
    PressAndExpectTheQuestion();
    const auto* popup = TestSupport::PurchaseQuestion();
    EXPECT_EQ(popup->m_Text.Get()->m_Text,
              Interfaces::PurchaseConfirmationPopup::Question(Currency::Coins, m_Boat->SoftPrice(), COINS));
    EXPECT_NE(popup->m_Text.Get()->m_Text.find(
                  Tools::LocalizationManager::FormatBigNumber(COINS - m_Boat->SoftPrice())),
              std::string::npos)
        << "the balance left after is stated";

    // A second press while it asks does not stack a second purchase.
    Interfaces::SoftBuyButton::OnButtonClicked.Invoke();
    // One refusal has to clear the screen. If the second press had queued another question, a
    // popup would still be showing after these frames.
    EXPECT_TRUE(TestSupport::AnswerPurchaseQuestion(false));
    m_Game.Frames(30);
    EXPECT_EQ(Manager().CurrentPopupType(), PopupType::Null);
    EXPECT_FALSE(Owned());

    PressAndExpectTheQuestion();
    ASSERT_TRUE(Interfaces::BackNavigation::Press(m_Game.Scene()));
    m_Game.Frames(30);
    EXPECT_EQ(Manager().CurrentPopupType(), PopupType::Null) << "back closes the question";
    EXPECT_EQ(Manager().CurrentCanvasType(), CanvasType::BoatShop) << "and only the question";
    EXPECT_EQ(TestSupport::PurchaseQuestion(), nullptr);

    PressAndExpectTheQuestion();
    // The shop is left with the question still open. The answer below returns true, so there is
    // still a question to accept, but accepting it must not buy from a screen that is gone.
    Manager().ChangeCanvas(CanvasType::Hangar);
    m_Game.Frames(60);
    EXPECT_TRUE(TestSupport::AnswerPurchaseQuestion());
    EXPECT_FALSE(Owned()) << "a yes once the shop is gone buys nothing";
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), COINS);

    Manager().ChangeCanvas(CanvasType::BoatShop);
    m_Game.Frames(60);
    PressAndExpectTheQuestion();
    // Only the answer is recorded here. Boat and price must land in one commit: with two, a game
    // stopped between them could keep the boat unpaid or the price without the boat.
    const auto commits = TestSupport::Commits([] { ASSERT_TRUE(TestSupport::AnswerPurchaseQuestion()); });
    EXPECT_TRUE(Owned());
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), COINS - m_Boat->SoftPrice());
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), DIAMONDS);
    ASSERT_EQ(commits.size(), 1u) << "the boat and its price together";
    EXPECT_TRUE(commits[0].contains("BoatElements") && commits[0].contains("PlayerSoftCurrency"));
    m_Game.Frames(30);
    EXPECT_EQ(Manager().CurrentPopupType(), PopupType::Null);
}

TEST_F(PurchaseConfirmationFlow, APriceTheBalanceCannotPayIsRefusedAtOnceWithoutAQuestion)
{
    // One diamond short of the price, the tightest case of a balance that cannot pay. The refusal
    // has to leave that balance exactly as it is.
    Data::SaveManager::Instance()->_SavePlayerManager()->SetHardCurrency(m_Boat->HardPrice() - 1);
    Interfaces::HardBuyButton::OnButtonClicked.Invoke();
    m_Game.Frames(30);
    EXPECT_EQ(Manager().CurrentPopupType(), PopupType::Null);
    EXPECT_FALSE(Owned());
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), m_Boat->HardPrice() - 1);
}

} // namespace
