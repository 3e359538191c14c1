#include "Support/GameProcess.h"
#include "Support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{

std::vector<std::string> LinesStarting(const std::string& output, const std::string& start)
{
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);)
    {
        if (line.starts_with(start))
        {
            lines.push_back(line);
        }
    }
    return lines;
}

std::string RunMonkey(const TestSupport::TempFolder& folder, const std::string& actions,
                      const std::string& more)
{
    std::ofstream(folder / "monkey.txt") << "monkey " << actions << " 5\nquit\n";
    return TestSupport::RunGame("--headless --size 270x480 --fixed-dt 0.05 --data-dir " +
                                TestSupport::Quoted(folder / "data") + " --script " +
                                TestSupport::Quoted(folder / "monkey.txt") + more)
        .m_Output;
}

// A long run says now and then how far it got (counts only, no clock, so that runs compare); a run that
// ends before the monkey does (here at the frame limit, as when the game is told to stop) still says what
// it did.
TEST(Monkey, SaysHowFarItGotOnTheWayAndWhenStopped)
{
    TestSupport::TempFolder first;
    const std::string output = RunMonkey(first, "50", "");
    const std::vector<std::string> progress = LinesStarting(output, "monkey: ");
    ASSERT_EQ(progress.size(), 5u) << output; // at 10, 20, 30 and 40 actions, then the summary
    EXPECT_TRUE(progress[0].starts_with("monkey: 10/50 actions, ")) << progress[0];
    EXPECT_TRUE(progress[3].starts_with("monkey: 40/50 actions, ")) << progress[3];
    EXPECT_NE(progress[3].find("| purchases="), std::string::npos) << progress[3];
    EXPECT_NE(progress[3].find(" voyages="), std::string::npos) << progress[3];
    EXPECT_NE(progress[3].find("| on "), std::string::npos) << progress[3];
    EXPECT_TRUE(progress[4].starts_with("monkey: actions: ")) << progress[4];

    TestSupport::TempFolder stopped;
    const std::string cut = RunMonkey(stopped, "100000", " --frames 120");
    const std::vector<std::string> lines = LinesStarting(cut, "monkey: ");
    ASSERT_GE(lines.size(), 2u) << cut;
    EXPECT_TRUE(lines[lines.size() - 2].starts_with("monkey: stopped after ")) << cut;
    EXPECT_NE(lines[lines.size() - 2].find(" of 100000 actions"), std::string::npos) << cut;
    EXPECT_TRUE(lines.back().starts_with("monkey: actions: ")) << cut;
    EXPECT_NE(lines.back().find("| outcomes: purchases="), std::string::npos) << cut;
}

} // namespace
