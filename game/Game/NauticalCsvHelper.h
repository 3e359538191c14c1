#pragma once

#include "engine/Assets/AssetDatabase.h"
#include "engine/Core/Component.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Brelto::Tidewake::Game
{

// The monthly tables of the sea areas: the range of the day winds, the wind-direction difficulty, the
// climate (the spread of the day winds and the share of each weather) and the range of the day currents of
// each month. The tables are read
// once at start and shared by every query of the run.
class NauticalCsvHelper : public Engine::Component
{
public:
    static constexpr std::size_t CELL_COUNT = 13;
    static constexpr std::size_t MONTH_COUNT = 12;

    struct NauticalPowerData
    {
        std::string m_Location;
        // "lo;hi" per month, January first, kept as written and read at each lookup.
        std::array<std::string, MONTH_COUNT> m_MonthPowers;
    };

    struct NauticalDirectionData
    {
        std::string m_Location;
        std::array<std::string, MONTH_COUNT> m_MonthDirections;
    };

    // One month of an area's climate: the day winds follow a Weibull distribution of this scale (knots)
    // and shape, and the shares (percent of the days) of each weather; the rest of the days are fair.
    struct MonthClimate
    {
        float m_Scale = 0.0f;
        float m_Shape = 0.0f;
        int m_Cloudy = 0;
        int m_Fog = 0;
        int m_Rain = 0;
        int m_Thunder = 0;
        int m_Storm = 0;
    };

    struct ClimateData
    {
        std::string m_Location;
        std::array<MonthClimate, MONTH_COUNT> m_Months;
    };

    // The weakest and strongest day current of one month of an area, knots.
    struct CurrentRange
    {
        float m_Weakest = 0.0f;
        float m_Strongest = 0.0f;
    };

    struct CurrentData
    {
        std::string m_Location;
        std::array<CurrentRange, MONTH_COUNT> m_Months;
    };

    // The highest current a table may give, knots (the strongest tidal races run at about 8).
    static constexpr float CURRENT_MAX = 10.0f;

    void SetTextAssets(const Engine::TextAsset* weatherPower,
                       const Engine::TextAsset* weatherDirectionDifficulty,
                       const Engine::TextAsset* climate = nullptr,
                       const Engine::TextAsset* currents = nullptr)
    {
        m_WeatherPower = weatherPower;
        m_WeatherDirectionDifficulty = weatherDirectionDifficulty;
        m_Climate = climate;
        m_Currents = currents;
    }

    // Builds both tables; throws Engine::AssetError naming the file, line and cell of a malformed line, or
    // a difficulty that the library has no entry for.
    void Initialization();
    // Builds the tables from already split rows (header removed). A difficulty count, when given, is the
    // number of direction difficulties the library knows.
    static void GenerateData(const std::vector<std::vector<std::string>>& powerRows,
                             const std::vector<std::vector<std::string>>& directionRows,
                             const std::string& powerFile = "wind_power",
                             const std::string& directionFile = "wind_direction",
                             std::optional<std::size_t> difficultyCount = std::nullopt);

    // Builds the climate table from already split rows (header removed); throws Engine::AssetError naming the
    // file, line and cell of a malformed cell. No rows leave the game without a climate table.
    static void GenerateClimate(const std::vector<std::vector<std::string>>& rows,
                                const std::string& file = "climate");
    // A climate cell "scale;shape;cloudy;fog;rain;thunder;storm"; nothing when it is malformed or out of
    // range (scale and shape above 0, shares whole percents that add up to 100 at most).
    static std::optional<MonthClimate> ParseClimateCell(const std::string& text);
    // Builds the currents table from already split rows (header removed); throws Engine::AssetError naming
    // the file, line and cell of a malformed cell. No rows leave the currents to the library's range.
    static void GenerateCurrents(const std::vector<std::vector<std::string>>& rows,
                                 const std::string& file = "currents");
    // A currents cell "weakest;strongest", knots, 0 <= weakest <= strongest <= CURRENT_MAX; nothing when it
    // is malformed or out of range.
    static std::optional<CurrentRange> ParseCurrentCell(const std::string& text);
    // The current range of a month 1 to 12 (an unknown location reads the first line); none without a
    // currents table.
    static const CurrentRange* GetMonthCurrent(const std::string& location, int month);
    static const std::vector<CurrentData>& GetCurrentData() { return m_CurrentData; }

    static const std::vector<NauticalPowerData>& GetNauticalPowerData() { return m_NauticalPowerData; }
    static const std::vector<ClimateData>& GetClimateData() { return m_ClimateData; }
    // The climate of a month 1 to 12 (an unknown location reads the first line); none without a climate
    // table.
    static const MonthClimate* GetMonthClimate(const std::string& location, int month);
    static const std::vector<NauticalDirectionData>& GetNauticalDirectionData()
    {
        return m_NauticalDirectionData;
    }

    // (lowest, highest) wind power in knots of a month 1 to 12. An unknown location reads the first line;
    // an empty table gives (0, 0).
    static std::pair<int, int> GetNauticalPowerDataWithLocationMonth(const std::string& location, int month);
    // Direction difficulty of a month 1 to 12, with the same fallbacks (0 for an empty table).
    static int GetNauticalDirectionDifficulty(const std::string& location, int month);

    // Integer of a table cell: optional sign, white space around it allowed (a carriage return left at the
    // end of a line is white space). Nothing when the text is not a whole number.
    static std::optional<int> ParseCellInt(const std::string& text);
    static std::optional<std::pair<int, int>> ParsePowerCell(const std::string& text);

private:
    const Engine::TextAsset* m_WeatherPower = nullptr;
    const Engine::TextAsset* m_WeatherDirectionDifficulty = nullptr;
    const Engine::TextAsset* m_Climate = nullptr;
    const Engine::TextAsset* m_Currents = nullptr;

    static inline std::vector<NauticalPowerData> m_NauticalPowerData;
    static inline std::vector<NauticalDirectionData> m_NauticalDirectionData;
    static inline std::vector<ClimateData> m_ClimateData;
    static inline std::vector<CurrentData> m_CurrentData;
};

} // namespace Brelto::Tidewake::Game
