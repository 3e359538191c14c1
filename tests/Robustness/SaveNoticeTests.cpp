/*
 * Checks how notices about the saved game reach the player, then plays the real program at random.
 * The first two tests run the game in this process: notices gather in Engine::Preferences, the
 * frames played let SaveNoticeBanner pick them up, and its text is read back. Those notices are
 * not tied to one game, so both tests empty them before building their harness. The last test
 * starts the built executable and judges it by its output and exit status.
 */
#include "Support/GameHarness.h"
#include "Support/GameProcess.h"
#include "Support/TempFolder.h"
#include "game/Interfaces/Kit/SaveNoticeBanner.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{

using Brelto::Tidewake::Interfaces::SaveNoticeBanner;

TEST(SaveNotice, TheBannerTellsInThePlayersLanguageWhatWasKeptAsideThenGoes)
{
    for (const auto& [language, recordName] : {std::pair{"en", "your boats"}, std::pair{"fr", "vos bateaux"}})
    {
        auto store = std::make_unique<Engine::MemoryPreferenceStore>();
        // The array is cut off after its opening bracket, so the boats cannot be parsed; the
        // banner has to name that record in the player's language.
        store->SetString("BoatElements", R"({"m_BoatsData":[)");
        store->SetString("PlayerLocalesCode", language);
        Engine::Preferences::TakeNotices();
        TestSupport::GameHarness game(std::move(store));
        game.Activate();
        game.Frames(120);
        auto* banner = game.Scene().FindObjectOfType<SaveNoticeBanner>();
        ASSERT_NE(banner, nullptr);
        ASSERT_TRUE(banner->IsShowing()) << language;
        EXPECT_NE(banner->ShownText().find(recordName), std::string::npos) << banner->ShownText();
        EXPECT_NE(banner->ShownText().find("unreadable-"), std::string::npos) << banner->ShownText();
        // The banner's showing time in frames at 60 a second, plus 10 to spare: 5 seconds would
        // make 310 frames.
        game.Frames(static_cast<int>(SaveNoticeBanner::SHOW_SECONDS * 60.0f) + 10);
        EXPECT_FALSE(banner->IsShowing());
    }
}

TEST(SaveNotice, SavingThatFailsAndRecoversIsToldOnceEach)
{
    Engine::Preferences::TakeNotices();
    TestSupport::GameHarness game;
    game.Activate();
    game.Frames(10);
    auto* banner = game.Scene().FindObjectOfType<SaveNoticeBanner>();
    ASSERT_NE(banner, nullptr);
    Engine::Preferences::PostNotice(
        {Engine::PreferenceNotice::Kind::SaveFailing, "", "prefs.sqlite3", "locked"});
    game.Frames(2);
    // The expected text is built without the file name and the reason, so neither may show in the
    // banner.
    EXPECT_EQ(banner->ShownText(),
              SaveNoticeBanner::TextOf({Engine::PreferenceNotice::Kind::SaveFailing, "", "", ""}));
    Engine::Preferences::PostNotice({Engine::PreferenceNotice::Kind::SaveRecovered, "", "", ""});
    // Lasts past the failure notice's full showing time, so the recovery text must have taken its
    // place by then.
    game.Frames(static_cast<int>(SaveNoticeBanner::SHOW_SECONDS * 60.0f) + 10);
    EXPECT_EQ(banner->ShownText(),
              SaveNoticeBanner::TextOf({Engine::PreferenceNotice::Kind::SaveRecovered, "", "", ""}));
}

TEST(Monkey, PlaysAtRandomAimedAtTheButtonsAndEndsNormally)
{
    TestSupport::TempFolder data;
    std::ofstream(data / "monkey.txt") << "monkey 60 3\nexpect-screen Hangar\n";
    const auto run = TestSupport::RunGame("--headless --size 270x480 --fixed-dt 0.05 --data-dir " +
                                          TestSupport::Quoted(data / "data") + " --script " +
                                          TestSupport::Quoted(data / "monkey.txt"));
    // The monkey may end anywhere: only the run itself and its summary matter here.
    EXPECT_NE(run.m_Output.find("monkey: "), std::string::npos) << run.m_Output;
    EXPECT_NE(run.m_Output.find("tap "), std::string::npos) << run.m_Output;
    EXPECT_NE(run.m_Output.find("| outcomes: purchases="), std::string::npos) << run.m_Output;
    // The first start shows the terms over the loading screen.
    EXPECT_NE(run.m_Output.find(" Loading+GTUANDPP="), std::string::npos) << run.m_Output;
    EXPECT_EQ(run.m_Output.find("Sanitizer"), std::string::npos) << run.m_Output;
    // A word where the number of actions belongs must be refused with status 2 and the expected
    // form.
    std::ofstream(data / "bad.txt") << "monkey many 3\n";
    const auto bad = TestSupport::RunGame("--headless --data-dir " + TestSupport::Quoted(data / "data") +
                                          " --script " + TestSupport::Quoted(data / "bad.txt"));
    EXPECT_EQ(bad.m_Status, 2);
    EXPECT_NE(bad.m_Output.find("monkey wants ACTIONS SEED"), std::string::npos) << bad.m_Output;
}

} // namespace
