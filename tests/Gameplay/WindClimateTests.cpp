#include "Support/GameHarness.h"
#include "engine/Prefs/PreferenceStore.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/NauticalController.h"
#include "game/Gameplay/VoyageDay.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <string>

namespace Brelto::Tidewake::Tests
{

namespace
{
// What thirty years of forecast days give in one month, from one harbour.
struct MonthClimate
{
    int m_Days = 0;
    double m_PowerSum = 0.0;
    int m_Calm = 0;         // below the first band of the library (shown as calm)
    int m_UnderFresh = 0;   // below the third band (calm or a breeze: a lull between wind spells)
    int m_StrongOrMore = 0; // from the fourth band up

    double Mean() const { return m_Days > 0 ? m_PowerSum / m_Days : 0.0; }
    double Share(int count) const { return m_Days > 0 ? static_cast<double>(count) / m_Days : 0.0; }
};

using Climate = std::array<MonthClimate, 12>;

// Months numbered 1 to 12, pooled.
MonthClimate Pool(const Climate& climate, std::initializer_list<int> months)
{
    MonthClimate pooled;
    for (const int month : months)
    {
        const MonthClimate& one = climate[static_cast<std::size_t>(month - 1)];
        pooled.m_Days += one.m_Days;
        pooled.m_PowerSum += one.m_PowerSum;
        pooled.m_Calm += one.m_Calm;
        pooled.m_UnderFresh += one.m_UnderFresh;
        pooled.m_StrongOrMore += one.m_StrongOrMore;
    }
    return pooled;
}
} // namespace

// The shipped wind tables read through the real wind and weather draws, as the forecast shows them. Each
// case is a feature of the published climatology that assets/README.md describes; a table edit that loses
// it fails here.
class WindClimate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Game.Activate();
        m_Game.Frames(1);
        auto& store = Engine::Preferences::Store();
        store.SetString(Data::SavePlayerManager::PLAYER_DATE, "01/01/2001");
        store.SetString(Data::SavePlayerManager::PLAYER_CREATE_ACCOUNT_DATE, "01/01/2000");
        Data::SaveManager::Instance()->InitializeAllPreferences();
        const auto& bands = Game::LibraryManager::Instance()->m_NauticalPowers;
        ASSERT_GE(bands.size(), 3u);
        m_CalmBelow = bands[0];
        m_FreshFrom = bands[1];
        m_StrongFrom = bands[2];
    }

    void TearDown() override
    {
        Gameplay::LevelDestination::SetDepartureID(-1);
        Gameplay::LevelDestination::SetDestinationID(-1);
    }

    // Thirty years of days sailed from the harbour named `country` (a key of countries.csv), towards the
    // home port.
    const Climate& Of(const std::string& country)
    {
        const auto found = m_Climates.find(country);
        if (found != m_Climates.end())
        {
            return found->second;
        }
        const auto& names = Game::CsvHelperManager::Instance()->_CountriesCsvHelper()->Names();
        const auto index = std::find(names.begin(), names.end(), country) - names.begin();
        EXPECT_LT(static_cast<std::size_t>(index), names.size()) << country << " is not in countries.csv";
        Gameplay::LevelDestination::SetDepartureID(static_cast<int>(index));
        Gameplay::LevelDestination::SetDestinationID(index == 1 ? 0 : 1);

        Climate climate{};
        const auto* nautical = m_Game.Scene().FindObjectOfType<Gameplay::NauticalController>();
        for (int day = 0; day < 30 * 365; ++day)
        {
            const int power = nautical->GetNauticalPower(day);
            MonthClimate& month = climate[static_cast<std::size_t>(Gameplay::VoyageDay::Of(day).Month() - 1)];
            ++month.m_Days;
            month.m_PowerSum += power;
            month.m_Calm += power < m_CalmBelow ? 1 : 0;
            month.m_UnderFresh += power < m_FreshFrom ? 1 : 0;
            month.m_StrongOrMore += power >= m_StrongFrom ? 1 : 0;
        }
        return m_Climates.emplace(country, climate).first->second;
    }

    TestSupport::GameHarness m_Game;
    std::map<std::string, Climate> m_Climates;
    int m_CalmBelow = 0;
    int m_FreshFrom = 0;
    int m_StrongFrom = 0;
};

TEST_F(WindClimate, MistralBlowsInSpellsWithCalmsBetweenAsHardInSpringAsInWinter)
{
    for (const char* harbour : {"Country_Marseille", "Country_LaGrandeMotte"})
    {
        const Climate& climate = Of(harbour);
        const MonthClimate winter = Pool(climate, {12, 1, 2});
        const MonthClimate spring = Pool(climate, {3, 4});
        // Mistral on about one day in three, calm or light air on some days between the spells.
        EXPECT_GE(winter.Share(winter.m_StrongOrMore), 0.25) << harbour;
        EXPECT_LE(winter.Share(winter.m_StrongOrMore), 0.60) << harbour;
        EXPECT_GE(winter.Share(winter.m_Calm), 0.04) << harbour;
        EXPECT_GE(spring.Share(spring.m_StrongOrMore), 0.25) << harbour;
        EXPECT_GE(spring.Mean(), winter.Mean() - 1.0) << harbour;
        // The mistral still blows on some summer days, but summer is the quiet season.
        EXPECT_LT(Pool(climate, {6, 7, 8}).Mean(), winter.Mean() - 3.0) << harbour;
    }
}

TEST_F(WindClimate, MeltemiBlowsAcrossTheAegeanInJulyAndAugustWithLulls)
{
    // Rhodes and Heraklion lie in the meltemi belt as much as the Cyclades.
    for (const char* harbour : {"Country_Piraeus", "Country_Mykonos", "Country_Rhodes", "Country_Heraklion"})
    {
        const Climate& climate = Of(harbour);
        const MonthClimate meltemi = Pool(climate, {7, 8});
        EXPECT_GE(meltemi.Mean(), 16.0) << harbour;
        EXPECT_GE(meltemi.Share(meltemi.m_StrongOrMore), 0.25) << harbour;
        EXPECT_GE(meltemi.Share(meltemi.m_UnderFresh), 0.10) << harbour << ": no lull between the spells";
        EXPECT_LE(meltemi.Share(meltemi.m_UnderFresh), 0.45) << harbour;
        EXPECT_GT(meltemi.Mean(), Pool(climate, {4, 5}).Mean() + 4.0) << harbour;
    }
    // The Levant east of the belt keeps its light summer.
    EXPECT_LT(Pool(Of("Country_Limassol"), {7, 8}).Mean(), Pool(Of("Country_Rhodes"), {7, 8}).Mean() - 3.0);
}

TEST_F(WindClimate, TheStraitOfBonifacioFunnelsTheSummerWind)
{
    const MonthClimate strait = Pool(Of("Country_Bonifacio"), {6, 7, 8});
    const MonthClimate riviera = Pool(Of("Country_Nice"), {6, 7, 8});
    EXPECT_GE(strait.Mean(), 15.0);
    EXPECT_GE(strait.Share(strait.m_StrongOrMore), 0.15);
    EXPECT_GT(strait.Mean(), riviera.Mean() + 6.0);
}

TEST_F(WindClimate, TradeWindsPeakInTheirSeason)
{
    // Southern Caribbean (the low-level jet): the strongest trades from December to April.
    const Climate& caribbean = Of("Country_Willemstad");
    double weakestOfSeason = 1e9;
    double strongestOutside = 0.0;
    for (int month = 1; month <= 12; ++month)
    {
        const double mean = caribbean[static_cast<std::size_t>(month - 1)].Mean();
        if (month == 12 || month <= 4)
        {
            weakestOfSeason = std::min(weakestOfSeason, mean);
        }
        else
        {
            strongestOutside = std::max(strongestOutside, mean);
        }
    }
    EXPECT_GT(weakestOfSeason, strongestOutside);
    // Cape Verde: strongest from December to April, weakest when the tropical waves pass, August to October.
    const Climate& capeVerde = Of("Country_Mindelo");
    EXPECT_GT(Pool(capeVerde, {12, 1, 2, 3, 4}).Mean(), Pool(capeVerde, {8, 9, 10}).Mean() + 4.0);
    // Canaries: the trades are steadiest and strongest in summer.
    const Climate& canaries = Of("Country_LasPalmas");
    EXPECT_GT(Pool(canaries, {6, 7, 8}).Mean(), Pool(canaries, {11, 12, 1}).Mean() + 2.0);
    EXPECT_EQ(Pool(canaries, {6, 7, 8}).m_Calm, 0);
}

} // namespace Brelto::Tidewake::Tests
