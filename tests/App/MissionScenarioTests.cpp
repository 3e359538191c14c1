#include "Support/GameProcess.h"
#include "Support/PlayedTutorial.h"
#include "Support/TempFolder.h"
#include "engine/Prefs/PreferenceStore.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

using TestSupport::Quoted;
using TestSupport::RunGame;

// The real game, headless, on a saved game the test edits between runs as time passing would: the
// missions' saved stop time moved, a set marked won, a mission set on the short journey to Toulon.
class MissionScenario : public ::testing::Test
{
protected:
    TestSupport::CommandResult Play(const std::string& commands)
    {
        const auto script = m_Folder / "script.txt";
        std::ofstream(script) << commands;
        return RunGame("--headless --size 540x960 --fixed-dt 0.1 --data-dir " + Quoted(m_Folder / "data") +
                       " --script " + Quoted(script));
    }

    nlohmann::json Prefs() const
    {
        const auto result = RunGame("prefs --data-dir " + Quoted(m_Folder / "data"), false);
        EXPECT_EQ(result.m_Status, 0);
        return nlohmann::json::parse(result.m_Output);
    }

    nlohmann::json Missions() const
    {
        return nlohmann::json::parse(Prefs()["MissionElements"].get<std::string>());
    }

    void Save(const std::string& key, const Engine::PreferenceValue& value) const
    {
        auto opened = Engine::SqlitePreferenceStore::Open(m_Folder / "data" / "prefs.sqlite3");
        opened.m_Store->Set(key, value);
    }

    void SaveMissions(const nlohmann::json& missions) const { Save("MissionElements", missions.dump()); }

    static bool AllWon(const nlohmann::json& missions)
    {
        bool all = !missions["m_MissionsData"].empty();
        for (const auto& mission : missions["m_MissionsData"])
        {
            all = all && mission["m_MissionValidated"] == true;
        }
        return all;
    }

    // The coins of the label printed by the script's `print-text NAME` ("+1,234 <sprite ...>").
    static int ShownCoins(const std::string& output, const std::string& name)
    {
        const std::string key = "/" + name + ": ";
        const auto at = output.find(key);
        if (at == std::string::npos)
        {
            ADD_FAILURE() << "no label " << name << " printed";
            return -1;
        }
        std::string digits;
        std::size_t i = at + key.size();
        const bool negative = i < output.size() && output[i] == '-';
        for (; i < output.size() && output[i] != '<' && output[i] != '\n'; ++i)
        {
            if (output[i] >= '0' && output[i] <= '9')
            {
                digits += output[i];
            }
        }
        return digits.empty() ? -1 : (negative ? -1 : 1) * std::stoi(digits);
    }

    TestSupport::TempFolder m_Folder;
};

constexpr const char* OPEN_MISSIONS = "wait 3\ntap MissionButton\nwait 1\nexpect-screen Mission\nquit\n";

TEST_F(MissionScenario, TheSetRenewsOnlyOnceItsCountdownHasRunOutAndAWonMissionPaysOnce)
{
    TestSupport::MarkTutorialPlayed(m_Folder / "data");
    ASSERT_EQ(
        Play(
            "wait 3\ntap AcceptGTUButton\nwait 1.5\ntap MissionButton\nwait 1\nexpect-screen Mission\nquit\n")
            .m_Status,
        0);
    Save("TutorialOrderID", 4);
    auto missions = Missions();
    for (auto& mission : missions["m_MissionsData"])
    {
        mission["m_MissionValidated"] = true;
    }
    SaveMissions(missions);

    // A stop time in the future is a clock set back: the set stays and the countdown keeps its length.
    Save("MissionStopPlayTime", std::string("01/01/2030 00:00:00"));
    auto run = Play(OPEN_MISSIONS);
    ASSERT_EQ(run.m_Status, 0) << run.m_Output;
    EXPECT_TRUE(AllWon(Missions())) << "no new set";
    const float kept = Prefs()["MissionUpdateTimer"];
    EXPECT_GT(kept, 0.0f);
    EXPECT_LE(kept, 21600.0f);

    // Years later the countdown has run out: a new set, none of it won.
    Save("MissionStopPlayTime", std::string("01/01/2020 00:00:00"));
    run = Play(OPEN_MISSIONS);
    ASSERT_EQ(run.m_Status, 0) << run.m_Output;
    missions = Missions();
    ASSERT_FALSE(missions["m_MissionsData"].empty());
    for (const auto& mission : missions["m_MissionsData"])
    {
        EXPECT_EQ(mission["m_MissionValidated"], false) << mission.dump();
    }

    // The first card, a charter, sails from Marseille to Toulon; won, it pays its coins and cannot be
    // launched again.
    missions["m_MissionsData"][0]["m_MissionId"] = 2;
    missions["m_MissionsData"][0]["m_MissionJourneyId"] = 1;
    missions["m_MissionsData"][0]["m_MissionDirection"] = true;
    SaveMissions(missions);
    const int before = Prefs()["PlayerSoftCurrency"];
    const std::size_t cards = missions["m_MissionsData"].size();
    run = Play(R"(wait 3
tap MissionButton
wait 1
tap LaunchMissionButton 0
wait 1.5
tap OverviewButton
wait 1
expect-screen Overview
tap StartButton
wait 2
expect-screen Level
tap MainSailButton
wait 0.6
drag 540 1300 340 1110 0.4
drag 165 1414 940 1414 0.5
wait-screen Win 600
print-text Total/Value
print-text Mission/Coins/Value
tap FinishButton
wait 2
)");
    ASSERT_EQ(run.m_Status, 0) << run.m_Output;
    const auto won = Prefs();
    EXPECT_EQ(nlohmann::json::parse(
                  won["MissionElements"].get<std::string>())["m_MissionsData"][0]["m_MissionValidated"],
              true);
    const int paid = won["PlayerSoftCurrency"];
    // The balance moved by exactly the card's total and the charter's 200 coins, paid once.
    const int total = ShownCoins(run.m_Output, "Total/Value");
    EXPECT_EQ(ShownCoins(run.m_Output, "Mission/Coins/Value"), 200) << run.m_Output;
    EXPECT_GT(total, 0) << run.m_Output;
    EXPECT_EQ(paid - before, total + 200) << run.m_Output;

    run = Play("wait 3\ntap MissionButton\nwait 1\ntap LaunchMissionButton " + std::to_string(cards - 1) +
               "\n");
    EXPECT_EQ(run.m_Status, 1) << "the won card has no launch button left";
    EXPECT_NE(run.m_Output.find("no visible, interactable button LaunchMissionButton"), std::string::npos)
        << run.m_Output;
    EXPECT_EQ(Prefs()["PlayerSoftCurrency"], paid);
}

} // namespace
