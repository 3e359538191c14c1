// The comma-separated tables: countries and the two nautical tables, read as the game reads them.
#include "FuzzSupport.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/NauticalCsvHelper.h"
#include "game/Tools/CsvHelper.h"

using namespace Brelto::Tidewake;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Engine::TextAsset table{"table", "table.csv", FuzzSupport::Text(data, size)};
    try
    {
        const auto rows = Tools::CsvHelper::GetValues(table);
        // The countries reader has its own handler, so that rows it rejects still reach the
        // nautical reader below.
        try
        {
            Game::CountriesCsvHelper countries;
            countries.GenerateData(rows, "countries.csv");
            for (int i = 0; i < static_cast<int>(countries.CountryDataList().size()); ++i)
            {
                countries.GetCountryDataByIndex(i);
            }
        }
        catch (const Engine::AssetError&)
        {
        }
        // The same rows serve as both tables. An AssetError is the accepted answer to bad input;
        // any other exception leaves the function and counts as a finding for the fuzzer.
        Game::NauticalCsvHelper::GenerateData(rows, rows, "wind_power.csv", "wind_direction.csv", 4);
    }
    catch (const Engine::AssetError&)
    {
    }
    return 0;
}
