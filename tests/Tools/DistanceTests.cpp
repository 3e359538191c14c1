#include "Support/GameHarness.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Tools/Distance.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace Brelto::Tidewake::Tests
{

// Every journey's miles are its kilometres over 1.852 rounded once, halves to even, and the kilometres
// shown back from those miles are the nearest whole kilometres: the same figures wherever they are shown.
TEST(Distance, EveryJourneyHasOneFigureInMilesAndInKilometres)
{
    TestSupport::GameHarness game;
    game.Activate();
    game.Frames(1);
    const auto& journeys = Game::LibraryManager::Instance()->m_JourneyScriptableObjects;
    ASSERT_FALSE(journeys.empty());
    for (const auto& journey : journeys)
    {
        const double exact = static_cast<double>(journey->m_JourneyDistance) / 1.852;
        const double nearest = std::nearbyint(exact); // the default rounding takes halves to even
        EXPECT_EQ(Gameplay::LevelDestination::ToRealDistance(journey->m_JourneyDistance),
                  static_cast<int>(nearest))
            << journey->Name();
        EXPECT_EQ(Tools::Distance::WholeMiles(journey->m_JourneyDistance), static_cast<int>(nearest))
            << journey->Name();
        EXPECT_FLOAT_EQ(Tools::Distance::KilometresToMiles(journey->m_JourneyDistance),
                        static_cast<float>(exact));
    }
    EXPECT_EQ(Tools::Distance::WholeKilometres(100.0f), 185);
    EXPECT_FLOAT_EQ(Tools::Distance::KnotsToKilometresPerHour(10.0f), 18.52f);
}

// The conversion is written once: no other source file of the game multiplies or divides by 1.852 itself.
TEST(Distance, TheConversionIsWrittenOnlyInTheDistanceHelper)
{
    const std::regex FACTOR(R"((^|[^0-9.])(1\.852|1852)([^0-9]|$))");
    const std::filesystem::path root(TIDEWAKE_SOURCE_DIR);
    for (const char* folder : {"game", "app", "engine"})
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
        {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h") ||
                entry.path().filename() == "Distance.h")
            {
                continue;
            }
            std::ifstream file(entry.path());
            std::string line;
            int number = 0;
            while (std::getline(file, line))
            {
                ++number;
                const bool comment = line.find("//") != std::string::npos &&
                                     line.find("//") < line.find_first_of("0123456789");
                EXPECT_TRUE(comment || !std::regex_search(line, FACTOR))
                    << entry.path().lexically_relative(root).string() << ":" << number
                    << " converts kilometres and miles itself; use Tools::Distance: " << line;
            }
        }
    }
}

} // namespace Brelto::Tidewake::Tests
