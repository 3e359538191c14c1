/*
 * Turns the text of the countries table into records and a parallel list of names, on demand. The
 * first GetCountryData call builds the table through Initialization and GenerateData, and later
 * calls return the stored vector. Lookup by index goes the same way, so it can also trigger the
 * build and pass on its errors.
 */
#include "game/Game/CountriesCsvHelper.h"

#include "game/Tools/CsvHelper.h"

#include <stdexcept>

namespace Brelto::Tidewake::Game
{

void CountriesCsvHelper::Initialization()
{
    if (m_CountryLongitudeAndLatitude == nullptr)
    {
        throw Engine::AssetError("countries", "", "the countries table is not assigned");
    }
    GenerateData(Tools::CsvHelper::GetValues(*m_CountryLongitudeAndLatitude),
                 m_CountryLongitudeAndLatitude->m_File.string());
}

void CountriesCsvHelper::GenerateData(const std::vector<std::vector<std::string>>& values,
                                      const std::string& file)
{
    // The loop indexes cells 0 to 4 unchecked, so it relies on this check.
    Tools::CsvHelper::RequireCells(values, CELL_COUNT, file);
    // Filled on the side, so a number that fails to parse leaves the previous table and names
    // untouched.
    std::vector<CountryData> countries;
    countries.reserve(values.size());
    for (std::size_t row = 0; row < values.size(); ++row)
    {
        const auto& cells = values[row];
        CountryData country;
        country.m_Name = cells[0];
        // Latitude comes before longitude in the row, the reverse of the struct's order.
        country.m_Latitude = Tools::CsvHelper::ParseFloat(cells[1], file, row, 1);
        country.m_Longitude = Tools::CsvHelper::ParseFloat(cells[2], file, row, 2);
        // The comparison is exact: "true" or "1" would hide the country.
        country.m_Show = cells[3] == "TRUE";
        country.m_Location = cells[4];
        countries.push_back(std::move(country));
    }
    m_CountryData = std::move(countries);
    m_Names.clear();
    for (const auto& country : m_CountryData)
    {
        m_Names.push_back(country.m_Name);
    }
    m_IsBuilt = true;
}

const std::vector<CountriesCsvHelper::CountryData>& CountriesCsvHelper::GetCountryData()
{
    if (!m_IsBuilt)
    {
        Initialization();
    }
    return m_CountryData;
}

const CountriesCsvHelper::CountryData& CountriesCsvHelper::GetCountryDataByIndex(int index)
{
    const auto& countries = GetCountryData();
    if (index < 0 || static_cast<std::size_t>(index) >= countries.size())
    {
        throw std::out_of_range("country index " + std::to_string(index) +
                                " is outside the countries table (" + std::to_string(countries.size()) +
                                " rows)");
    }
    return countries[static_cast<std::size_t>(index)];
}

} // namespace Brelto::Tidewake::Game
