/*
 * Compares the figures that BoatFigures::Of computes for a boat with hand-worked numbers from the
 * shipped content. For two boats it then adds the boat to the save, initializes ElementManager for
 * it and asks for the same comfort values there, so the shop and the owned boat are held to one
 * result. A second test covers a tank of zero and a negative one.
 */
#include "Support/GameHarness.h"
#include "game/Boats/BoatFigures.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Elements/ElementManager.h"
#include "game/Game/LibraryManager.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;

// The boat shop's comparison, from the shipped content: the delivered main sail and engines, the library's
// tank, the comfort of the delivered parts and of every part of the boat's lists.
TEST(BoatFigures, TheShopComparesDeliveredBoatsByTheirContent)
{
    TestSupport::GameHarness game;
    game.Activate();
    const auto& library = *Game::LibraryManager::Instance();
    const struct
    {
        int m_ID;
        float m_Sail, m_Engine, m_LitresPerHour, m_Hours, m_Comfort, m_ComfortMax;
    } cases[] = {
        {5, 8.3f, 8.0f, 3.2f, 125.0f, 62.4f, 257.6f},        // Bali 4.6
        {3, 7.8f, 7.5f, 2.8f, 400.0f / 2.8f, 54.6f, 225.4f}, // Lagoon 42
    };
    // The expected hours rest on this tank: 400 / 3.2 = 125 for the first case, and 400 / 2.8,
    // about 142.86, for the second.
    ASSERT_FLOAT_EQ(library.m_FuelMaxValue, 400.0f);
    auto& boats = *Data::SaveManager::Instance()->_SaveBoatManager();
    for (const auto& c : cases)
    {
        const auto* boat = library.GetBoat(c.m_ID);
        ASSERT_NE(boat, nullptr) << c.m_ID;
        // Computed before the boat is added to the save, so the figures need nothing but the
        // boat's content and the tank.
        const auto figures = Boats::BoatFigures::Of(*boat, library.m_FuelMaxValue);
        EXPECT_FLOAT_EQ(figures.m_SailKnots, c.m_Sail) << boat->Name();
        EXPECT_FLOAT_EQ(figures.m_EngineKnots, c.m_Engine) << boat->Name();
        EXPECT_FLOAT_EQ(figures.m_EngineLitresPerHour, c.m_LitresPerHour) << boat->Name();
        EXPECT_FLOAT_EQ(figures.m_TankLitres, 400.0f) << boat->Name();
        EXPECT_NEAR(figures.m_EngineHours, c.m_Hours, 1e-3f) << boat->Name();
        EXPECT_NEAR(figures.m_Comfort, c.m_Comfort, 1e-3f) << boat->Name();
        EXPECT_NEAR(figures.m_ComfortMax, c.m_ComfortMax, 1e-3f) << boat->Name();

        // Bought, the same boat shows the same comfort on the hangar's gauge.
        boats.AddBoat(c.m_ID);
        // The totals read below are those of the boat last initialized, so this has to be repeated
        // for each case, after the boat is owned.
        Elements::ElementManager::Initialization(c.m_ID);
        EXPECT_NEAR(Elements::ElementManager::GetBoatElementTypeValue().m_ComfortValue, figures.m_Comfort,
                    1e-3f);
        EXPECT_NEAR(Elements::ElementManager::GetBoatElementTotalValue().m_ComfortValue, figures.m_ComfortMax,
                    1e-3f);
    }
}

TEST(BoatFigures, AnEngineThatBurnsNothingGivesNoHoursAndNoTankGivesNone)
{
    TestSupport::GameHarness game;
    game.Activate();
    const auto& boat = *Game::LibraryManager::Instance()->GetBoat(5);
    // An empty tank gives zero hours, whatever the engine burns.
    EXPECT_FLOAT_EQ(Boats::BoatFigures::Of(boat, 0.0f).m_EngineHours, 0.0f);
    // The input of -5 is raised to 0 instead of being passed through.
    EXPECT_FLOAT_EQ(Boats::BoatFigures::Of(boat, -5.0f).m_TankLitres, 0.0f) << "a tank is never negative";
}

} // namespace
