#pragma once

#include "engine/Assets/AssetDatabase.h"
#include "engine/Core/Component.h"

#include <string>
#include <vector>

namespace Brelto::Tidewake::Game
{

// The countries table: one harbour (or a hidden waypoint) per line, its ID being its line number from 0
// after the header.
class CountriesCsvHelper : public Engine::Component
{
public:
    static constexpr std::size_t CELL_COUNT = 5;

    struct CountryData
    {
        std::string m_Name;
        float m_Longitude = 0.0f;
        float m_Latitude = 0.0f;
        bool m_Show = false;
        std::string m_Location;
    };

    void SetTextAsset(const Engine::TextAsset* countryLongitudeAndLatitude)
    {
        m_CountryLongitudeAndLatitude = countryLongitudeAndLatitude;
    }

    // Builds the table; throws Engine::AssetError naming the file, line and cell of a malformed line.
    void Initialization();
    void GenerateData(const std::vector<std::vector<std::string>>& values,
                      const std::string& file = "countries");

    const std::vector<CountryData>& GetCountryData();
    // Throws std::out_of_range for an index outside the table.
    const CountryData& GetCountryDataByIndex(int index);
    const std::vector<CountryData>& CountryDataList() const { return m_CountryData; }
    const std::vector<std::string>& Names() const { return m_Names; }
    bool IsBuilt() const { return m_IsBuilt; }

private:
    const Engine::TextAsset* m_CountryLongitudeAndLatitude = nullptr;
    std::vector<CountryData> m_CountryData;
    std::vector<std::string> m_Names;
    bool m_IsBuilt = false;
};

} // namespace Brelto::Tidewake::Game
