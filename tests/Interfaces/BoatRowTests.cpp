/*
 * Steps through the row of boats with the arrows of the hangar and of the boat shop, and checks
 * the selected boat, the arrows still shown and the dots after each step. The helpers turn arrows
 * and dots into short strings, so one expected literal describes a whole row. Press() clicks an
 * arrow and runs the frames the screens get to follow, so a test reads the state only after it
 * returns. The hangar row ends in a slot for buying a boat, while the shop row holds boats only.
 */
#include "Support/GameHarness.h"
#include "engine/Core/GameObject.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Boats/BoatSelector.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Interfaces/Buttons/BoatRowButton.h"
#include "game/Interfaces/Hangar/HangarCanvas.h"
#include "game/Interfaces/Kit/Dot.h"
#include "game/Interfaces/Kit/DotCoordinator.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Shops/BoatShopCanvas.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

using namespace Brelto::Tidewake;
using Data::CanvasType;

// These are boat IDs, not places in the row: boat 5 is the second of the two owned boats and takes
// the second dot.
constexpr int FIRST = 0;
constexpr int BALI = 5;

// The real game in the hangar with two boats, the first of them selected.
class BoatRow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Game.Activate();
        auto* save = Data::SaveManager::Instance();
        save->_SavePlayerManager()->SetGTUVersion(100);
        auto* boats = save->_SaveBoatManager();
        boats->AddBoat(FIRST);
        boats->AddBoat(BALI);
        boats->SetBoatID(FIRST);
        boats->SetCurrentBoatID(0);
        m_Game.Frames(200);
        ASSERT_EQ(Manager().CurrentCanvasType(), CanvasType::Hangar);
    }
    Interfaces::InterfaceManager& Manager() { return *Interfaces::InterfaceManager::Instance(); }
    Interfaces::HangarCanvas& Hangar()
    {
        // The cast is unchecked, so the type named here has to match the canvas that
        // CanvasType::Hangar stands for.
        return *static_cast<Interfaces::HangarCanvas*>(Manager().GetCanvas(CanvasType::Hangar));
    }
    Interfaces::BoatShopCanvas& Shop()
    {
        return *static_cast<Interfaces::BoatShopCanvas*>(Manager().GetCanvas(CanvasType::BoatShop));
    }
    Boats::BoatSelector& Selector() { return *Boats::BoatSelector::Instance(); }
    // The arrows as "<>", "<", ">" or "" (the ones shown).
    static std::string Arrows(const Interfaces::BoatRowButton::Pair& pair)
    {
        return std::string(pair.m_Left.Get()->IsActiveSelf() ? "<" : "") +
               (pair.m_Right.Get()->IsActiveSelf() ? ">" : "");
    }
    // The shown dots: 'o' a boat, 'O' the selected one, '.' one drawn small (more boats beyond it), '+' the
    // buy slot and '#' the buy slot selected.
    static std::string Dots(const Interfaces::DotCoordinator& dots)
    {
        // A hidden row reads as empty whatever dots it still holds.
        if (!dots.GetGameObject().IsActiveSelf())
        {
            return "";
        }
        std::string row;
        for (const auto& ref : dots.m_Dots)
        {
            const Interfaces::Dot* dot = ref.Get();
            // The order of the questions matters: the buy slot never reads as small, and a
            // selected dot reads as 'O' even if it is reduced.
            if (dot->IsNew())
            {
                row += dot->IsSelected() ? '#' : '+';
            }
            else
            {
                row += dot->IsSelected() ? 'O' : (dot->IsReduced() ? '.' : 'o');
            }
        }
        return row;
    }
    void Press(const Interfaces::BoatRowButton::Pair& pair, bool left)
    {
        const Engine::GameObject* arrow = (left ? pair.m_Left : pair.m_Right).Get();
        // A failed ASSERT leaves Press() only. The calling test goes on, and its own expectations
        // then report the step that was not made.
        ASSERT_TRUE(arrow->IsActiveSelf()) << (left ? "left" : "right") << " arrow hidden";
        // The click goes straight to the component and not through a touch, so nothing but the
        // check above would notice a hidden arrow.
        arrow->GetComponent<Interfaces::BoatRowButton>()->ButtonClicked();
        m_Game.Frames(40);
    }

    TestSupport::GameHarness m_Game;
};

TEST_F(BoatRow, TheHangarArrowsStepThroughTheBoatsToTheBuySlotAndTheDotsFollow)
{
    Interfaces::HangarCanvas& hangar = Hangar();
    const auto& dots = *hangar.m_BoatDots.Get();
    const auto& saved = *Data::SaveManager::Instance()->_SaveBoatManager();
    struct Step
    {
        // True presses the left arrow, false the right one.
        bool m_Left;
        int m_BoatID;
        const char* m_Arrows;
        const char* m_Dots;
        const char* m_Action;
    };
    EXPECT_EQ(Arrows(hangar.m_BoatArrows), ">");
    EXPECT_EQ(Dots(dots), "Oo+");
    // The row has three places: boat 0, boat 5 and the buy slot, which has the ID -1. Two steps
    // right reach the slot, where the right arrow goes away, and two steps left return to boat 0,
    // where the left one does.
    for (const Step& step :
         {Step{false, BALI, "<>", "oO+", "Hangar_Play"}, Step{false, -1, "<", "oo#", "Hangar_Buy"},
          Step{true, BALI, "<>", "oO+", "Hangar_Play"}, Step{true, FIRST, ">", "Oo+", "Hangar_Play"}})
    {
        Press(hangar.m_BoatArrows, step.m_Left);
        EXPECT_EQ(Selector().BoatID(), step.m_BoatID);
        // This holds on the buy slot too, where the saved ID becomes -1.
        EXPECT_EQ(saved.BoatID(), step.m_BoatID) << "the boat the game will sail is saved at once";
        EXPECT_EQ(Arrows(hangar.m_BoatArrows), step.m_Arrows);
        EXPECT_EQ(Dots(dots), step.m_Dots);
        EXPECT_EQ(hangar.m_PlayTitle.Get()->m_Text,
                  Engine::Localization::Instance().GetString(step.m_Action));
    }
}

// Uses no fixture, because the SetUp() of BoatRow would give the player two boats.
TEST(BoatRowFirstStart, ANewPlayerSeesNoArrowsNorDotsOnTheBuySlotAlone)
{
    TestSupport::GameHarness game;
    game.Activate();
    Data::SaveManager::Instance()->_SavePlayerManager()->SetGTUVersion(100);
    game.Frames(200);
    auto& manager = *Interfaces::InterfaceManager::Instance();
    ASSERT_EQ(manager.CurrentCanvasType(), CanvasType::Hangar);
    const auto& hangar = *static_cast<Interfaces::HangarCanvas*>(manager.GetCanvas(CanvasType::Hangar));
    EXPECT_FALSE(hangar.m_BoatArrows.m_Left.Get()->IsActiveSelf());
    EXPECT_FALSE(hangar.m_BoatArrows.m_Right.Get()->IsActiveSelf());
    EXPECT_FALSE(hangar.m_BoatDots.Get()->GetGameObject().IsActiveSelf());
}

TEST_F(BoatRow, TheShopArrowsStepThroughTheShopRowWithFiveDotsAtMost)
{
    Manager().ChangeCanvas(CanvasType::BoatShop);
    m_Game.Frames(60);
    ASSERT_EQ(Manager().CurrentCanvasType(), CanvasType::BoatShop);
    Interfaces::BoatShopCanvas& shop = Shop();
    const std::vector<int> row = Selector().AllAccessBoats();
    // With five boats or fewer all dots would fit, and none would be drawn small.
    ASSERT_GT(row.size(), 5u);
    const auto& dots = *shop.m_PositionDots.Get();
    EXPECT_EQ(Arrows(shop.m_RowArrows), ">");
    EXPECT_EQ(Dots(dots), "Oooo.");
    Press(shop.m_RowArrows, false);
    EXPECT_EQ(shop.BoatID(), row[1]);
    EXPECT_EQ(Arrows(shop.m_RowArrows), "<>");
    // The selection moved, but the five dots still begin at the first boat, so only the right end
    // is small.
    EXPECT_EQ(Dots(dots), "oOoo.");
    // Starts at 2 because one step is already made. For a row of six boats, k runs from 2 to 5,
    // and these four presses end on the last boat, row[5].
    for (std::size_t k = 2; k < row.size(); ++k)
    {
        Press(shop.m_RowArrows, false);
    }
    EXPECT_EQ(shop.BoatID(), row.back());
    EXPECT_EQ(Arrows(shop.m_RowArrows), "<");
    // The dots now cover the last five boats, so the small one is on the left.
    EXPECT_EQ(Dots(dots), ".oooO");
    Press(shop.m_RowArrows, true);
    EXPECT_EQ(shop.BoatID(), row[row.size() - 2]);
}

} // namespace
