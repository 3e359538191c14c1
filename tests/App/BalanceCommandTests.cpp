/*
 * Runs the "balance" command as a separate process and checks the voyages it simulates. The last
 * line of its output is a JSON object with one entry per voyage and the figures drawn from them,
 * and the tests recompute or compare from those entries. Bad options end with status 2 and the
 * usage; a well-formed run that cannot be sailed ends with 1.
 */
#include "Support/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace
{

using TestSupport::RunGame;

// Keeps the last line that is not empty, so the text printed before it and a trailing blank line
// do no harm. Output with no such line makes the parse throw.
nlohmann::json LastLine(const std::string& output)
{
    std::istringstream in(output);
    std::string last;
    for (std::string line; std::getline(in, line);)
    {
        if (!line.empty())
        {
            last = line;
        }
    }
    return nlohmann::json::parse(last);
}

TEST(BalanceCommand, ANewPlayersRunIsTheSameTwiceAndItsFiguresAddUpFromItsVoyages)
{
    const auto first = RunGame("balance --voyages 3 --seed 7", false);
    const auto second = RunGame("balance --voyages 3 --seed 7", false);
    ASSERT_EQ(first.m_Status, 0) << first.m_Output;
    EXPECT_EQ(first.m_Output, second.m_Output) << "one date and one seed give one run";
    const auto run = LastLine(first.m_Output);
    const auto& lines = run["voyage_lines"];
    ASSERT_EQ(lines.size(), 3u);
    int won = 0;
    long long coins = 0;
    long long repairs = 0;
    for (const auto& line : lines)
    {
        won += line["won"].get<bool>() ? 1 : 0;
        coins += line["coins"].get<int>();
        repairs += line["repair"].get<int>();
        EXPECT_EQ(line["boat"], run["first_boat"]) << "three short hops buy no second boat";
    }
    const auto& figures = run["figures"];
    EXPECT_EQ(figures["won"], won);
    // The averages are rounded to the nearest whole coin: 100 coins over three voyages give 33.
    EXPECT_EQ(figures["income_per_voyage"], std::lround(static_cast<double>(coins) / 3.0));
    EXPECT_EQ(figures["repair_per_voyage"], std::lround(static_cast<double>(repairs) / 3.0));
    // The first boat came from the shop's grant of exactly its price: what is left is what the voyages
    // brought, less the repairs.
    EXPECT_EQ(figures["coins"], coins - repairs);
    EXPECT_NE(first.m_Output.find("milestones"), std::string::npos);
}

TEST(BalanceCommand, BadOptionsAreRefusedWithTheUsage)
{
    // In turn: a count below the range, a count that is no number, two unknown words, an unknown
    // option and an unknown journey.
    for (const std::string options :
         {"--voyages 0", "--voyages x", "--pilot lazy", "--repair sometimes", "--fast", "--journey Nowhere"})
    {
        const auto result = RunGame("balance " + options);
        EXPECT_EQ(result.m_Status, 2) << options;
        EXPECT_NE(result.m_Output.find("usage: tidewake balance"), std::string::npos)
            << options << result.m_Output;
    }
}

TEST(BalanceCommand, AKeptJourneyIsSailedEveryVoyageWhateverItsRequirements)
{
    const auto run =
        RunGame("balance --voyages 2 --repair never --journey Journey_007_Marseille_Barcelona", false);
    ASSERT_EQ(run.m_Status, 0) << run.m_Output;
    // Taken by value: the object LastLine returns is gone at the end of this statement, and a
    // reference into it would dangle.
    const auto lines = LastLine(run.m_Output)["voyage_lines"];
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines)
    {
        EXPECT_EQ(line["journey"], "Journey_007_Marseille_Barcelona")
            << "its requirements do not hold it back";
        EXPECT_EQ(line["repair"], 0);
    }
    // A journey that does not leave the first boat's harbour cannot be sailed from the start.
    const auto elsewhere = RunGame("balance --voyages 1 --journey Journey_002_Toulon_Nice");
    // The journey exists, so the options pass and the failure comes from the run itself: status 1,
    // not 2.
    EXPECT_EQ(elsewhere.m_Status, 1) << elsewhere.m_Output;
    EXPECT_NE(elsewhere.m_Output.find("no journey of the run leaves harbour 1"), std::string::npos)
        << elsewhere.m_Output;
}

TEST(BalanceCommand, AnImprovementBoughtAfterAVoyageSailsOnBoardTheNextOne)
{
    const auto run = RunGame("balance --voyages 5 --journey Journey_034_Palma_Marseille", false);
    ASSERT_EQ(run.m_Status, 0) << run.m_Output;
    const auto lines = LastLine(run.m_Output)["voyage_lines"];
    ASSERT_EQ(lines.size(), 5u);
    int bought = 0;
    // A purchase shows only in the following voyage's parts, so entries are compared in pairs:
    // five voyages give four pairs, and a purchase after the last one is not looked at.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    {
        if (lines[i]["improvement"].get<int>() == 0)
        {
            EXPECT_EQ(lines[i + 1]["on_board"], lines[i]["on_board"]) << "nothing bought, nothing changed";
            continue;
        }
        ++bought;
        // The departure's overview fits the new part: one more part on board, the others still there.
        std::size_t before = 0;
        std::size_t after = 0;
        for (const auto& [section, parts] : lines[i]["on_board"].items())
        {
            for (const int part : parts)
            {
                // A negative number is a slot with no part and is not counted: a section going
                // from [3, -1] to [3, 5] counts 1 before and 2 after.
                before += part >= 0 ? 1 : 0;
            }
            for (const int part : lines[i + 1]["on_board"][section])
            {
                after += part >= 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(after, before + 1) << "voyage " << i + 2;
    }
    // Without a purchase the loop would only have compared unchanged boats, and the test would
    // prove nothing about fitting a part.
    EXPECT_GT(bought, 0) << "three medium voyages pay a first improvement";
}

} // namespace
