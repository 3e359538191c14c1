/*
 * Feeds small CSV texts to the nautical parsers and checks both the values looked up by location
 * and month and the place named when a cell is rejected. Text is split by CsvHelper, then loaded
 * by a Generate call into tables that NauticalCsvHelper holds statically, so a lookup sees
 * whatever was loaded last. Tests that read a table therefore load it first and finish by loading
 * an empty one. A separate test checks the preset lists of a LibraryManager, which report a bad
 * entry through the same AssetError.
 */
#include "engine/Assets/AssetDatabase.h"
#include "game/Game/LibraryManager.h"
#include "game/Game/NauticalCsvHelper.h"
#include "game/Tools/CsvHelper.h"

#include <gtest/gtest.h>

namespace Brelto::Tidewake::Tests
{

using Game::NauticalCsvHelper;

namespace
{
std::string Table(const std::string& firstLine, const std::string& cell)
{
    std::string text = "Location,Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec\n" + firstLine;
    text += "\nSecond";
    for (int month = 0; month < 12; ++month)
    {
        text += "," + cell;
    }
    return text;
}

// Loads both tables and turns a rejection into "file: field", or returns an empty string on
// success. A successful call leaves the tables loaded for later lookups. Only AssetError is
// caught, so another exception fails the calling test.
std::string ErrorOf(const std::string& power, const std::string& direction,
                    std::optional<std::size_t> count = {})
{
    try
    {
        NauticalCsvHelper::GenerateData(Tools::CsvHelper::GetValues(power),
                                        Tools::CsvHelper::GetValues(direction), "wind_power.csv",
                                        "wind_direction.csv", count);
    }
    catch (const Engine::AssetError& error)
    {
        return error.File() + ": " + error.Field();
    }
    return "";
}

// Month n holds the pair n;n+4, so a lookup of the wrong month shows up. December also carries a
// plus sign, spaces round both numbers and a carriage return, and must still read as 12 and 16.
const std::string GOOD_POWER_LINE = "First,1;5,2;6,3;7,4;8,5;9,6;10,7;11,8;12,9;13,10;14,11;15, +12 ; 16 \r";
const std::string GOOD_DIRECTION_LINE = "First,0,1,2,0,1,2,0,1,2,0,1,2\r";
} // namespace

TEST(NauticalTables, CellsAllowSignsSpacesAndATrailingCarriageReturn)
{
    // This call also loads the tables that the lookups below read, hence the ASSERT.
    ASSERT_EQ(ErrorOf(Table(GOOD_POWER_LINE, "3;4"), Table(GOOD_DIRECTION_LINE, "1")), "");
    EXPECT_EQ(NauticalCsvHelper::GetNauticalPowerDataWithLocationMonth("First", 12), std::make_pair(12, 16));
    EXPECT_EQ(NauticalCsvHelper::GetNauticalPowerDataWithLocationMonth("First", 1), std::make_pair(1, 5));
    EXPECT_EQ(NauticalCsvHelper::GetNauticalPowerDataWithLocationMonth("Second", 7), std::make_pair(3, 4));
    EXPECT_EQ(NauticalCsvHelper::GetNauticalDirectionDifficulty("First", 12), 2);
    EXPECT_EQ(NauticalCsvHelper::GetNauticalDirectionDifficulty("Second", 3), 1);
    EXPECT_EQ(NauticalCsvHelper::GetNauticalPowerData().size(), 2u);
    // Loading empty tables drops the earlier rows, and a power lookup that finds nothing gives the
    // pair 0, 0.
    NauticalCsvHelper::GenerateData({}, {});
    EXPECT_EQ(NauticalCsvHelper::GetNauticalPowerDataWithLocationMonth("First", 1), std::make_pair(0, 0));
}

TEST(NauticalTables, MalformedLinesAreRejectedWithTheirPlace)
{
    const std::string direction = Table(GOOD_DIRECTION_LINE, "1");
    const std::string power = Table(GOOD_POWER_LINE, "3;4");
    // The location and two months fill cells 1 to 3, so cell 4 is the first one missing.
    EXPECT_EQ(ErrorOf(Table("First,1;5,2;6", "3;4"), direction), "wind_power.csv: line 2, cell 4");
    EXPECT_EQ(ErrorOf(Table(GOOD_POWER_LINE, "3-4"), direction), "wind_power.csv: line 3, cell 2");
    EXPECT_EQ(ErrorOf(Table(GOOD_POWER_LINE, "3;x"), direction), "wind_power.csv: line 3, cell 2");
    EXPECT_EQ(ErrorOf(Table(GOOD_POWER_LINE, "3;4;5"), direction), "wind_power.csv: line 3, cell 2");
    // The extra newline makes an empty fourth line. Only the first 22 characters are compared,
    // which end at the line number and leave the cell open.
    EXPECT_EQ(ErrorOf(power + "\n", direction).substr(0, 22), "wind_power.csv: line 4");
    EXPECT_EQ(ErrorOf(power, Table(GOOD_DIRECTION_LINE, "1.5")), "wind_direction.csv: line 3, cell 2");
    // With a count of 5 the valid directions are 0 to 4: 5 is rejected here and 4 passes below.
    EXPECT_EQ(ErrorOf(power, Table(GOOD_DIRECTION_LINE, "5"), 5), "wind_direction.csv: line 3, cell 2");
    EXPECT_EQ(ErrorOf(power, Table(GOOD_DIRECTION_LINE, "4"), 5), "");
}

TEST(LibraryPresets, DrawsThatWouldIndexOutsideAListAreRejected)
{
    const auto weather = [](std::vector<int> probabilities)
    {
        auto preset = std::make_shared<Gameplay::WeatherScriptableObject>();
        preset->m_Name = "Weather";
        preset->m_Probabilities = std::move(probabilities);
        return preset;
    };
    // Gives the field named by the rejection, or an empty string when the library passes.
    const auto fieldOfError = [](const Game::LibraryManager& library)
    {
        try
        {
            library.ValidatePresets("Library.json");
        }
        catch (const Engine::AssetError& error)
        {
            return error.Field();
        }
        return std::string();
    };

    // Starts from a library that passes, then spoils one list at a time and puts it back, so each
    // expected field comes from a single change.
    Game::LibraryManager library;
    library.m_WeatherScriptableObjects = {weather({0, 1}), weather({1})};
    library.m_WeatherScriptableObjectsTutorial = {weather({0})};
    library.m_WeathersToMoveForward = {{10, {0, 1}, {library.m_WeatherScriptableObjects[0]}},
                                       {20, {1}, {library.m_WeatherScriptableObjects[1]}}};
    library.m_WeatherToMoveForwardTutorial = {5, {0}, {library.m_WeatherScriptableObjectsTutorial[0]}};
    library.m_NauticalPowers = {10, 20};
    // The three entries share one preset object, as resize copies the pointer; only the length of
    // the list matters here.
    library.m_NauticalScriptableObjects.resize(3, std::make_shared<Gameplay::NauticalScriptableObject>());
    EXPECT_EQ(fieldOfError(library), "");

    // Two powers pass with three nautical presets and are rejected with two.
    library.m_NauticalScriptableObjects.pop_back();
    EXPECT_EQ(fieldOfError(library), "m_NauticalScriptableObjects");
    library.m_NauticalScriptableObjects.push_back(library.m_NauticalScriptableObjects.front());

    // The value 2 is rejected where 0 and 1 passed above.
    library.m_WeathersToMoveForward[1].m_RandomDifficulties = {2};
    EXPECT_EQ(fieldOfError(library), "m_WeathersToMoveForward[1].m_RandomDifficulties");
    library.m_WeathersToMoveForward[1].m_RandomDifficulties = {1};

    library.m_WeatherToMoveForwardTutorial.m_RandomWeathers = {weather({1})};
    EXPECT_EQ(fieldOfError(library), "m_WeatherToMoveForwardTutorial.m_RandomWeathers");
    // An empty list of weathers is rejected too, as it leaves nothing to draw from. It replaces
    // the bad preset, so nothing has to be put back first.
    library.m_WeatherToMoveForwardTutorial.m_RandomWeathers.clear();
    EXPECT_EQ(fieldOfError(library), "m_WeatherToMoveForwardTutorial.m_RandomWeathers");
}

TEST(NauticalTables, CurrentCellsHoldTheWeakestAndStrongestCurrentInKnots)
{
    struct Case
    {
        const char* m_Cell;
        float m_Weakest;
        float m_Strongest;
    };
    // Both limits, 0 and 10 knots, are allowed, and so is a range whose two ends are equal.
    for (const Case& c : {Case{"0.2;1.2", 0.2f, 1.2f}, Case{" 0 ; 3.5\r", 0.0f, 3.5f},
                          Case{"2;2", 2.0f, 2.0f}, Case{"0;10", 0.0f, 10.0f}})
    {
        const auto range = NauticalCsvHelper::ParseCurrentCell(c.m_Cell);
        ASSERT_TRUE(range.has_value()) << c.m_Cell;
        EXPECT_FLOAT_EQ(range->m_Weakest, c.m_Weakest) << c.m_Cell;
        EXPECT_FLOAT_EQ(range->m_Strongest, c.m_Strongest) << c.m_Cell;
    }
    // Rejected are a range that runs downwards, values outside 0 to 10, a count of numbers other
    // than two, a decimal comma, and text that is not a finite number.
    for (const char* bad :
         {"1.2;0.2", "-0.1;1", "0;10.5", "1", "0;1;2", "0,5;1", "x;1", "nan;1", "0;inf", ";", ""})
    {
        EXPECT_FALSE(NauticalCsvHelper::ParseCurrentCell(bad).has_value()) << bad;
    }

    std::string table = "Location,Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec\nFirst";
    for (int month = 1; month <= 12; ++month)
    {
        // Half a knot more each month: January 0.5 to 1.5, December 6 to 7.
        table += "," + std::to_string(0.5 * month) + ";" + std::to_string(0.5 * month + 1.0);
    }
    // December is the thirteenth cell, after the location, and its range runs downwards.
    table += "\nSecond,0;1,0;1,0;1,0;1,0;1,0;1,0;1,0;1,0;1,0;1,0;1,3;1";
    try
    {
        NauticalCsvHelper::GenerateCurrents(Tools::CsvHelper::GetValues(table), "currents.csv");
        ADD_FAILURE() << "a range from 3 down to 1 was taken";
    }
    catch (const Engine::AssetError& error)
    {
        EXPECT_EQ(error.File() + ": " + error.Field(), "currents.csv: line 3, cell 13");
    }
    // Turning the last range round makes the same table valid, which shows that this cell alone
    // caused the rejection.
    table.replace(table.rfind("3;1"), 3, "1;3");
    NauticalCsvHelper::GenerateCurrents(Tools::CsvHelper::GetValues(table), "currents.csv");
    ASSERT_NE(NauticalCsvHelper::GetMonthCurrent("First", 7), nullptr);
    EXPECT_FLOAT_EQ(NauticalCsvHelper::GetMonthCurrent("First", 7)->m_Strongest, 4.5f);
    // An unknown location falls back on the first row: February there starts at 0.5 * 2 = 1, while
    // "Second" would give 0.
    EXPECT_FLOAT_EQ(NauticalCsvHelper::GetMonthCurrent("Unknown", 2)->m_Weakest, 1.0f);
    EXPECT_FLOAT_EQ(NauticalCsvHelper::GetMonthCurrent("Second", 12)->m_Strongest, 3.0f);
    // With no rows left there is nothing to fall back on, so the lookup returns null.
    NauticalCsvHelper::GenerateCurrents({});
    EXPECT_EQ(NauticalCsvHelper::GetMonthCurrent("First", 1), nullptr);
}

} // namespace Brelto::Tidewake::Tests

namespace Brelto::Tidewake::Tests
{

TEST(NauticalTables, ClimateCellsHoldAWeibullSpreadAndWeatherSharesThatFitInAMonth)
{
    // A cell holds scale, shape, then whole percentages for cloudy, fog, rain, thunder and storm.
    // The trailing carriage return is accepted.
    const auto good = NauticalCsvHelper::ParseClimateCell("14.62;1.8;22;2;16;2;4\r");
    ASSERT_TRUE(good.has_value());
    EXPECT_FLOAT_EQ(good->m_Scale, 14.62f);
    EXPECT_FLOAT_EQ(good->m_Shape, 1.8f);
    EXPECT_EQ(good->m_Cloudy, 22);
    EXPECT_EQ(good->m_Fog, 2);
    EXPECT_EQ(good->m_Rain, 16);
    EXPECT_EQ(good->m_Thunder, 2);
    EXPECT_EQ(good->m_Storm, 4);
    // The five shares may add up to exactly 100; 50 + 50 + 1 = 101 is rejected below.
    EXPECT_TRUE(NauticalCsvHelper::ParseClimateCell("5;2;0;0;0;0;100").has_value());
    // A cell needs exactly seven numbers, a scale and a shape above zero, and whole shares that
    // are not negative.
    for (const char* bad : {"14.6;1.8;22;2;16;2", "14.6;1.8;22;2;16;2;4;1", "0;1.8;0;0;0;0;0",
                            "12;-1;0;0;0;0;0", "12;2;50;50;1;0;0", "12;2;-1;0;0;0;0", "12;2;1.5;0;0;0;0",
                            "x;2;0;0;0;0;0", "12,5;2;0;0;0;0;0", "nan;2;0;0;0;0;0", ""})
    {
        EXPECT_FALSE(NauticalCsvHelper::ParseClimateCell(bad).has_value()) << bad;
    }

    // In the first row the scale equals the month number, so a lookup shows which month it read.
    // The last cell of "Second" has a rain share of 200.
    const std::string table = "Location,Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec\n"
                              "First,1;2;0;0;0;0;0,2;2;0;0;0;0;0,3;2;0;0;0;0;0,4;2;0;0;0;0;0,5;2;0;0;0;0;0,"
                              "6;2;0;0;0;0;0,7;2;0;0;0;0;0,8;2;0;0;0;0;0,9;2;0;0;0;0;0,10;2;0;0;0;0;0,"
                              "11;2;0;0;0;0;0,12;2;0;0;0;0;0\n"
                              "Second,1;2;0;0;0;0;0,1;2;0;0;0;0;0,1;2;0;0;0;0;0,1;2;0;0;0;0;0,1;2;0;0;0;0;0,"
                              "1;2;0;0;0;0;0,1;2;0;0;0;0;0,1;2;0;0;0;0;0,1;2;0;0;0;0;0,1;2;0;0;0;0;0,"
                              "1;2;0;0;0;0;0,1;2;0;0;200;0;0";
    try
    {
        NauticalCsvHelper::GenerateClimate(Tools::CsvHelper::GetValues(table), "climate.csv");
        ADD_FAILURE() << "a share of 200 % was taken";
    }
    catch (const Engine::AssetError& error)
    {
        EXPECT_EQ(error.File() + ": " + error.Field(), "climate.csv: line 3, cell 13");
    }
    std::string fixed = table;
    fixed.replace(fixed.rfind("200"), 3, "20");
    NauticalCsvHelper::GenerateClimate(Tools::CsvHelper::GetValues(fixed), "climate.csv");
    ASSERT_NE(NauticalCsvHelper::GetMonthClimate("First", 12), nullptr);
    EXPECT_FLOAT_EQ(NauticalCsvHelper::GetMonthClimate("First", 12)->m_Scale, 12.0f);
    // The fallback to the first row holds for the climate as well: March gives 3 there, where
    // "Second" would give 1.
    EXPECT_FLOAT_EQ(NauticalCsvHelper::GetMonthClimate("Unknown", 3)->m_Scale, 3.0f);
    EXPECT_EQ(NauticalCsvHelper::GetMonthClimate("Second", 12)->m_Rain, 20);
    NauticalCsvHelper::GenerateClimate({});
    EXPECT_EQ(NauticalCsvHelper::GetMonthClimate("First", 1), nullptr);
}

} // namespace Brelto::Tidewake::Tests
