/*
 * Turns the rows of the monthly sea-area tables into static tables and answers lookups by location
 * and month. Initialization is the entry point: it insists on the two wind tables, treats climate
 * and currents as optional, and hands the split rows to GenerateData, GenerateClimate and
 * GenerateCurrents in that order. Each of these parses into local vectors and replaces the static
 * ones only once every cell has passed, so a throw leaves its own tables as they were. The lookups
 * share FindLocation and MonthIndex and find nothing until the tables are built. Pointers they
 * return lead into the static tables and dangle once those are rebuilt.
 */
#include "game/Game/NauticalCsvHelper.h"

#include "game/Game/LibraryManager.h"
#include "game/Tools/CsvHelper.h"

#include <charconv>
#include <cmath>

namespace Brelto::Tidewake::Game
{

namespace
{
// Trimmed around whole numbers and current values. The scale and shape of a climate cell are not
// trimmed, so white space there makes the cell malformed.
constexpr const char* WHITE_SPACE = " \t\r\n\v\f";

// Clamps instead of failing, so the result can index a twelve-month array whatever the caller
// passes: 0 gives 0, 4 gives 3 and 13 gives 11.
std::size_t MonthIndex(int month)
{
    return static_cast<std::size_t>(month < 1 ? 0 : (month > 12 ? 11 : month - 1));
}

// Linear search with an exact comparison, so case and spaces count, and the first of two rows with
// the same location wins. The result is null for an empty table only.
template <typename Data> const Data* FindLocation(const std::vector<Data>& table, const std::string& location)
{
    if (table.empty())
    {
        return nullptr;
    }
    for (const Data& data : table)
    {
        if (data.m_Location == location)
        {
            return &data;
        }
    }
    // Row order matters here: the first row of each table doubles as the default for locations it
    // does not list.
    return &table.front();
}
} // namespace

std::optional<int> NauticalCsvHelper::ParseCellInt(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string::npos)
    {
        return std::nullopt;
    }
    // Cannot fail, because the search above already found a character that is not white space.
    const std::size_t last = text.find_last_not_of(WHITE_SPACE);
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over by hand.
    if (*begin == '+')
    {
        ++begin;
    }
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Requiring the parse to stop at the end rejects "12x" and "3.5", which would otherwise read
    // as 12 and 3. A number too large for int comes back as an error and is rejected too.
    if (error != std::errc() || stop != end || begin == end)
    {
        return std::nullopt;
    }
    return value;
}

// Exactly one semicolon is required: "5;20" gives (5, 20), while "5" and "5;20;30" give nothing.
std::optional<std::pair<int, int>> NauticalCsvHelper::ParsePowerCell(const std::string& text)
{
    const std::size_t separator = text.find(';');
    if (separator == std::string::npos || text.find(';', separator + 1) != std::string::npos)
    {
        return std::nullopt;
    }
    const auto lowest = ParseCellInt(text.substr(0, separator));
    const auto highest = ParseCellInt(text.substr(separator + 1));
    if (!lowest || !highest)
    {
        return std::nullopt;
    }
    return std::make_pair(*lowest, *highest);
}

// Splits on semicolons, then reads two decimals and five whole percents. For example,
// "12.5;2;30;5;20;5;1" gives scale 12.5, shape 2 and shares that total 61, which leaves 39 percent
// of fair days.
std::optional<NauticalCsvHelper::MonthClimate> NauticalCsvHelper::ParseClimateCell(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t split = text.find(';', start);
        // Empty pieces are kept, so a trailing semicolon yields an eighth part and the count check
        // below rejects the cell.
        parts.push_back(text.substr(start, split == std::string::npos ? std::string::npos : split - start));
        if (split == std::string::npos)
        {
            break;
        }
        start = split + 1;
    }
    if (parts.size() != 7)
    {
        return std::nullopt;
    }
    MonthClimate climate;
    for (int i = 0; i < 2; ++i)
    {
        const std::string& part = parts[static_cast<std::size_t>(i)];
        float value = 0.0f;
        const auto [stop, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // std::from_chars also reads "inf" and "nan". The finite test is needed because NaN would
        // pass the comparison with 0.
        if (error != std::errc() || stop != part.data() + part.size() || !std::isfinite(value) ||
            value <= 0.0f)
        {
            return std::nullopt;
        }
        (i == 0 ? climate.m_Scale : climate.m_Shape) = value;
    }
    int total = 0;
    // The order must match that of the cell: shares[i] receives parts[i + 2], after the scale and
    // shape.
    int* shares[] = {&climate.m_Cloudy, &climate.m_Fog, &climate.m_Rain, &climate.m_Thunder,
                     &climate.m_Storm};
    for (std::size_t i = 0; i < 5; ++i)
    {
        const auto share = ParseCellInt(parts[i + 2]);
        if (!share || *share < 0 || *share > 100)
        {
            return std::nullopt;
        }
        *shares[i] = *share;
        total += *share;
    }
    if (total > 100)
    {
        return std::nullopt;
    }
    return climate;
}

std::optional<NauticalCsvHelper::CurrentRange> NauticalCsvHelper::ParseCurrentCell(const std::string& text)
{
    const std::size_t separator = text.find(';');
    if (separator == std::string::npos || text.find(';', separator + 1) != std::string::npos)
    {
        return std::nullopt;
    }
    // Takes its own copy of the text so that it can be trimmed in place. Unlike ParseCellInt, it
    // does not accept a leading plus.
    const auto number = [](std::string part) -> std::optional<float>
    {
        const std::size_t first = part.find_first_not_of(WHITE_SPACE);
        if (first == std::string::npos)
        {
            return std::nullopt;
        }
        part = part.substr(first, part.find_last_not_of(WHITE_SPACE) - first + 1);
        float value = 0.0f;
        const auto [stop, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || stop != part.data() + part.size() || !std::isfinite(value))
        {
            return std::nullopt;
        }
        return value;
    };
    const auto weakest = number(text.substr(0, separator));
    const auto strongest = number(text.substr(separator + 1));
    // The missing values are tested first because the later comparisons dereference both. Equal
    // ends are allowed, so "2;2" describes a constant current.
    if (!weakest || !strongest || *weakest < 0.0f || *strongest < *weakest || *strongest > CURRENT_MAX)
    {
        return std::nullopt;
    }
    return CurrentRange{*weakest, *strongest};
}

void NauticalCsvHelper::GenerateCurrents(const std::vector<std::vector<std::string>>& rows,
                                         const std::string& file)
{
    // Must come before the loops, which read cells 0 to 12 of each row without a bounds check.
    Tools::CsvHelper::RequireCells(rows, CELL_COUNT, file);
    std::vector<CurrentData> table;
    for (std::size_t row = 0; row < rows.size(); ++row)
    {
        CurrentData data;
        data.m_Location = rows[row][0];
        for (std::size_t month = 0; month < MONTH_COUNT; ++month)
        {
            // Cell 0 holds the location, so January (month 0) sits in cell 1 and December in cell
            // 12.
            const std::string& cell = rows[row][month + 1];
            const auto range = ParseCurrentCell(cell);
            if (!range)
            {
                throw Engine::AssetError(
                    file, Tools::CsvHelper::Position(row, month + 1),
                    "\"" + cell + "\" is not a current range \"weakest;strongest\" in knots (0 to " +
                        std::to_string(static_cast<int>(CURRENT_MAX)) + ", the weakest first)");
            }
            data.m_Months[month] = *range;
        }
        table.push_back(std::move(data));
    }
    // Replaces the whole table rather than adding to it, so empty rows clear what an earlier call
    // had built.
    m_CurrentData = std::move(table);
}

const NauticalCsvHelper::CurrentRange* NauticalCsvHelper::GetMonthCurrent(const std::string& location,
                                                                          int month)
{
    const CurrentData* data = FindLocation(m_CurrentData, location);
    return data != nullptr ? &data->m_Months[MonthIndex(month)] : nullptr;
}

void NauticalCsvHelper::GenerateClimate(const std::vector<std::vector<std::string>>& rows,
                                        const std::string& file)
{
    Tools::CsvHelper::RequireCells(rows, CELL_COUNT, file);
    std::vector<ClimateData> table;
    for (std::size_t row = 0; row < rows.size(); ++row)
    {
        ClimateData data;
        data.m_Location = rows[row][0];
        for (std::size_t month = 0; month < MONTH_COUNT; ++month)
        {
            const std::string& cell = rows[row][month + 1];
            const auto climate = ParseClimateCell(cell);
            if (!climate)
            {
                throw Engine::AssetError(
                    file, Tools::CsvHelper::Position(row, month + 1),
                    "\"" + cell +
                        "\" is not a climate \"scale;shape;cloudy;fog;rain;thunder;storm\" "
                        "(scale and shape above 0, whole percents adding up to 100 at most)");
            }
            data.m_Months[month] = *climate;
        }
        table.push_back(std::move(data));
    }
    // Reached only when every row has parsed; pointers handed out earlier by GetMonthClimate are
    // invalid from here on.
    m_ClimateData = std::move(table);
}

const NauticalCsvHelper::MonthClimate* NauticalCsvHelper::GetMonthClimate(const std::string& location,
                                                                          int month)
{
    const ClimateData* data = FindLocation(m_ClimateData, location);
    return data != nullptr ? &data->m_Months[MonthIndex(month)] : nullptr;
}

void NauticalCsvHelper::Initialization()
{
    // Both wind assets are checked before any table is built, since they are dereferenced below.
    if (m_WeatherPower == nullptr)
    {
        throw Engine::AssetError("tables/wind_power.csv", "", "the wind power table is missing");
    }
    if (m_WeatherDirectionDifficulty == nullptr)
    {
        throw Engine::AssetError("tables/wind_direction.csv", "", "the wind direction table is missing");
    }
    // Stays empty when there is no library or its list has no entries, and the difficulties are
    // then not range-checked. The library must be loaded before this call for the check to take
    // place.
    std::optional<std::size_t> difficultyCount;
    if (const LibraryManager* library = LibraryManager::Instance();
        library != nullptr && !library->m_WeathersToMoveForward.empty())
    {
        difficultyCount = library->m_WeathersToMoveForward.size();
    }
    GenerateData(Tools::CsvHelper::GetValues(*m_WeatherPower),
                 Tools::CsvHelper::GetValues(*m_WeatherDirectionDifficulty), m_WeatherPower->m_File.string(),
                 m_WeatherDirectionDifficulty->m_File.string(), difficultyCount);
    // An absent asset becomes an empty row list, which also clears a climate left in the static
    // table by an earlier run. The wind tables have already been replaced at this point, even if a
    // climate cell then throws.
    GenerateClimate(m_Climate != nullptr ? Tools::CsvHelper::GetValues(*m_Climate)
                                         : std::vector<std::vector<std::string>>{},
                    m_Climate != nullptr ? m_Climate->m_File.string() : "climate");
    GenerateCurrents(m_Currents != nullptr ? Tools::CsvHelper::GetValues(*m_Currents)
                                           : std::vector<std::vector<std::string>>{},
                     m_Currents != nullptr ? m_Currents->m_File.string() : "currents");
}

// Builds both wind tables before storing either, so a bad direction cell also leaves the previous
// power table in place.
void NauticalCsvHelper::GenerateData(const std::vector<std::vector<std::string>>& powerRows,
                                     const std::vector<std::vector<std::string>>& directionRows,
                                     const std::string& powerFile, const std::string& directionFile,
                                     std::optional<std::size_t> difficultyCount)
{
    Tools::CsvHelper::RequireCells(powerRows, CELL_COUNT, powerFile);
    Tools::CsvHelper::RequireCells(directionRows, CELL_COUNT, directionFile);

    std::vector<NauticalPowerData> powers;
    for (std::size_t row = 0; row < powerRows.size(); ++row)
    {
        NauticalPowerData data;
        data.m_Location = powerRows[row][0];
        for (std::size_t month = 0; month < MONTH_COUNT; ++month)
        {
            const std::string& cell = powerRows[row][month + 1];
            // The parsed pair is used only as a check. The text itself is stored, and
            // GetNauticalPowerDataWithLocationMonth parses it again.
            if (!ParsePowerCell(cell))
            {
                throw Engine::AssetError(powerFile, Tools::CsvHelper::Position(row, month + 1),
                                         "\"" + cell +
                                             "\" is not a wind range \"lowest;highest\" in whole knots");
            }
            data.m_MonthPowers[month] = cell;
        }
        powers.push_back(std::move(data));
    }

    std::vector<NauticalDirectionData> directions;
    for (std::size_t row = 0; row < directionRows.size(); ++row)
    {
        NauticalDirectionData data;
        data.m_Location = directionRows[row][0];
        for (std::size_t month = 0; month < MONTH_COUNT; ++month)
        {
            const std::string& cell = directionRows[row][month + 1];
            const auto difficulty = ParseCellInt(cell);
            if (!difficulty)
            {
                throw Engine::AssetError(directionFile, Tools::CsvHelper::Position(row, month + 1),
                                         "\"" + cell + "\" is not a whole number");
            }
            // With a count of 4, difficulties 0 to 3 pass, while -1 and 4 throw. Without a count,
            // any whole number is accepted.
            if (difficultyCount &&
                (*difficulty < 0 || static_cast<std::size_t>(*difficulty) >= *difficultyCount))
            {
                throw Engine::AssetError(directionFile, Tools::CsvHelper::Position(row, month + 1),
                                         "difficulty " + std::to_string(*difficulty) +
                                             " has no entry in the library's m_WeathersToMoveForward (0 to " +
                                             std::to_string(*difficultyCount - 1) + ")");
            }
            data.m_MonthDirections[month] = cell;
        }
        directions.push_back(std::move(data));
    }

    m_NauticalPowerData = std::move(powers);
    m_NauticalDirectionData = std::move(directions);
}

std::pair<int, int> NauticalCsvHelper::GetNauticalPowerDataWithLocationMonth(const std::string& location,
                                                                             int month)
{
    const NauticalPowerData* data = FindLocation(m_NauticalPowerData, location);
    if (data == nullptr)
    {
        return {0, 0};
    }
    // GenerateData stores only cells that parse, so the fallback pair is a guard and (0, 0) from a
    // filled table means the cell says so.
    return ParsePowerCell(data->m_MonthPowers[MonthIndex(month)]).value_or(std::make_pair(0, 0));
}

// A result of 0 can be a real difficulty or the sign of an empty table; the caller cannot tell
// them apart from the value alone.
int NauticalCsvHelper::GetNauticalDirectionDifficulty(const std::string& location, int month)
{
    const NauticalDirectionData* data = FindLocation(m_NauticalDirectionData, location);
    if (data == nullptr)
    {
        return 0;
    }
    return ParseCellInt(data->m_MonthDirections[MonthIndex(month)]).value_or(0);
}

} // namespace Brelto::Tidewake::Game
