#include "Support/GameProcess.h"
#include "Support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

// The real game, headless, on its own saved game; each run plays one script.
class TutorialScenario : public ::testing::Test
{
protected:
    int Play(const std::string& name, const std::string& commands)
    {
        const auto script = m_Folder / name;
        std::ofstream(script) << commands;
        const auto result = TestSupport::RunGame("--headless --size 270x480 --fixed-dt 0.02 --script " +
                                                 TestSupport::Quoted(script) + DataDir());
        EXPECT_EQ(result.m_Status, 0) << result.m_Output;
        return result.m_Status;
    }
    std::string DataDir() const { return " --data-dir " + TestSupport::Quoted(m_Folder.Path()); }
    nlohmann::json Prefs() const
    {
        return nlohmann::json::parse(TestSupport::RunGame("prefs" + DataDir(), false).m_Output);
    }
    TestSupport::TempFolder m_Folder;
};

TEST_F(TutorialScenario, ANewPlayerTapsWhatThePointerShowsAndAFinishedTutorialStaysFinished)
{
    // The welcome, then the pointer at the button that leads to the shipyard.
    Play("first.txt", "wait 3\ntap AcceptGTUButton\nwait 1.5\ntap NextMessageButton\nwait 0.5\n"
                      "tap PlayButton\nwait 1.5\nexpect-screen BoatShop\nquit\n");
    EXPECT_EQ(Prefs()["TutorialOrderID"], 0) << "a tutorial left half-way plays again from its start";

    // With a first boat (the shipyard's gift), the shipyard's tutorial is over and the next one shows the
    // way to sea.
    ASSERT_EQ(TestSupport::RunGame("grant boat 0" + DataDir()).m_Status, 0);
    Play("second.txt", "wait 3\ntap NextMessageButton\nwait 0.5\ntap PlayButton\nwait 1.5\n"
                       "expect-screen Destination\nquit\n");
    EXPECT_EQ(Prefs()["TutorialOrderID"], 1) << "the welcome is not shown again";
}

} // namespace
