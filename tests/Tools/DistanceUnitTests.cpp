/*
 * Plays the game twice on one SQLite preference file: the first run changes the unit, the second
 * expects to find it changed. The first harness sits in an inner block, so it is destroyed before
 * the same file is opened again. Both runs read the hangar's label and give the same numbers to
 * the DistanceUnit formatters.
 */
#include "Support/GameHarness.h"
#include "Support/TempFolder.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/UI/Text.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Hangar/DetailBoat.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Profile/ChangeUnitButton.h"
#include "game/Tools/DistanceUnit.h"
#include "game/Tutorial/TutorialManager.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;

// The real game on a saved game file, started once to choose kilometres in the profile, then again.
TEST(DistanceUnit, TheChoiceInTheProfileHoldsAcrossARestartForEveryDistanceAndSpeed)
{
    TestSupport::TempFolder folder;
    const auto file = folder / "prefs.sqlite3";
    const auto hangarDistance = [](TestSupport::GameHarness& game)
    {
        return game.Scene().FindObjectsOfType<Interfaces::DetailBoat>().front()->m_Distance.Get()->m_Text;
    };
    {
        TestSupport::GameHarness game(Engine::SqlitePreferenceStore::Open(file).m_Store);
        game.Activate();
        auto* save = Data::SaveManager::Instance();
        // Saved before the first frame runs, so the frames below start with boat 5 chosen and the
        // tutorials marked as played.
        save->_SavePlayerManager()->SetGTUVersion(Game::LibraryManager::Instance()->m_GTUANDPPVersion);
        save->_SaveBoatManager()->AddBoat(5);
        save->_SaveBoatManager()->SetBoatID(5);
        Tutorial::TutorialManager::Instance()->MarkAllPlayed();
        game.Frames(200);
        EXPECT_EQ(hangarDistance(game), "0 NM sailed");
        EXPECT_EQ(Tools::DistanceUnit::Distance(46.0f), "46 NM");
        EXPECT_EQ(Tools::DistanceUnit::Speed(5.3f), "5.3 kn");
        EXPECT_EQ(Tools::DistanceUnit::Wind(17.0f), "17 kn");

        auto& interfaces = *Interfaces::InterfaceManager::Instance();
        interfaces.OpenPopup(Data::PopupType::Profil);
        game.Frames(30);
        // Raises the button's event directly rather than tapping it. No frame runs before the next
        // check, so the label has to change within this call.
        Interfaces::ChangeUnitButton::OnButtonClicked.Invoke();
        EXPECT_EQ(hangarDistance(game), "0 km sailed") << "the hangar under the profile follows at once";
        interfaces.CloseCurrentPopup();
        game.Frames(30);
    }
    TestSupport::GameHarness game(Engine::SqlitePreferenceStore::Open(file).m_Store);
    game.Activate();
    game.Frames(200);
    ASSERT_EQ(Interfaces::InterfaceManager::Instance()->CurrentCanvasType(), Data::CanvasType::Hangar);
    EXPECT_EQ(hangarDistance(game), "0 km sailed") << "kept across the restart";
    // The numbers of the first run in the other unit: 46 x 1.852 = 85.19 shows 85, 5.3 x 1.852 =
    // 9.82 shows 9.8, and 17 x 1.852 = 31.48 shows 31.
    EXPECT_EQ(Tools::DistanceUnit::Distance(46.0f), "85 km");
    EXPECT_EQ(Tools::DistanceUnit::Speed(5.3f), "9.8 km/h");
    EXPECT_EQ(Tools::DistanceUnit::Wind(17.0f), "31 km/h") << "a wind in whole units";
}

} // namespace
