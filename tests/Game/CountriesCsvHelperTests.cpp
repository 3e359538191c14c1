/*
 * Checks the path from CSV text to country records: CsvHelper drops the header and splits the rest
 * into rows of cells, and CountriesCsvHelper turns those rows into typed data or throws an error
 * naming the line and cell. A final test holds the shipped tables to the line-end format that this
 * splitting needs.
 */
#include "Support/GameHarness.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Tools/CsvHelper.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace
{

using namespace Brelto::Tidewake;

TEST(CsvHelper, SplitsLinesAndCellsAfterTheHeader)
{
    const auto rows = Tools::CsvHelper::GetValues("Name,A,B\nx,1,2\ny,,3");
    // The empty cell between two commas is kept, so later cells do not shift to the left.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"x", "1", "2"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"y", "", "3"}));
    EXPECT_TRUE(Tools::CsvHelper::GetValues("Header only").empty());
}

TEST(CountriesCsvHelper, ReadsRowsAndNamesEveryBadCell)
{
    Engine::Scene scene;
    // The scene is never activated, so the component does not wake and holds just what
    // GenerateData is given.
    auto& countries = scene.CreateGameObject("Countries").AddComponent<Game::CountriesCsvHelper>();
    countries.GenerateData(
        Tools::CsvHelper::GetValues("Name,Lat,Lon,Show,Location\nFrance,46.2,2.2,TRUE,Atlantic\nCape,36.0,-5."
                                    "6,true,Atlantic\nIsle,1,2,TRUE ,X"));
    const auto& france = countries.GetCountryDataByIndex(0);
    EXPECT_EQ(france.m_Name, "France");
    EXPECT_FLOAT_EQ(france.m_Latitude, 46.2f);
    EXPECT_FLOAT_EQ(france.m_Longitude, 2.2f);
    EXPECT_TRUE(france.m_Show);
    EXPECT_EQ(france.m_Location, "Atlantic");
    EXPECT_FALSE(countries.GetCountryDataByIndex(1).m_Show) << "lower case means hidden";
    EXPECT_FALSE(countries.GetCountryDataByIndex(2).m_Show) << "a trailing blank means hidden";
    EXPECT_EQ(countries.Names().size(), 3u);
    EXPECT_THROW(countries.GetCountryDataByIndex(3), std::out_of_range);
    EXPECT_THROW(countries.GetCountryDataByIndex(-1), std::out_of_range);

    struct Bad
    {
        const char* m_Text;
        const char* m_Field;
    };
    for (const Bad& bad :
         {Bad{"H\nFrance,46.2,2.2,TRUE", "line 2, cell 5"},
          Bad{"H\nFrance,46.2,2.2,TRUE,Atlantic\nSpain,4O.4,-3.7,TRUE,Med", "line 3, cell 2"},
          Bad{"H\nFrance,46.2,east,TRUE,Atlantic", "line 2, cell 3"},
          Bad{"H\nFrance,46.2,2.2,TRUE,Atlantic\n", "line 3, cell 1"}})
    {
        try
        {
            countries.GenerateData(Tools::CsvHelper::GetValues(bad.m_Text), "countries.csv");
            ADD_FAILURE() << bad.m_Text;
        }
        catch (const Engine::AssetError& error)
        {
            EXPECT_EQ(error.File(), "countries.csv");
            EXPECT_EQ(error.Field(), bad.m_Field) << bad.m_Text;
        }
    }
}

TEST(ShippedTables, EndWithoutLineFeedAndHoldNoCarriageReturn)
{
    const auto tables = TestSupport::ShippedAssets() / "tables";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(tables))
    {
        if (entry.path().extension() != ".csv")
        {
            continue;
        }
        // Binary mode matters here: a text stream on Windows would hide the carriage returns being
        // looked for.
        std::ifstream stream(entry.path(), std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        const std::string content = text.str();
        // Must be fatal, because calling back() on an empty string is undefined.
        ASSERT_FALSE(content.empty()) << entry.path();
        EXPECT_EQ(content.find('\r'), std::string::npos) << entry.path() << " holds a carriage return";
        EXPECT_NE(content.back(), '\n') << entry.path() << " ends with a line feed";
        ++checked;
    }
    // Without this the test would pass on a folder that holds no tables.
    EXPECT_GE(checked, 1);
}

} // namespace
