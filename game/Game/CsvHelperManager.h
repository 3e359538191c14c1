#pragma once

#include "engine/Core/Ref.h"
#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Game
{

class CountriesCsvHelper;
class NauticalCsvHelper;

// Owns the readers of the comma-separated tables.
class CsvHelperManager : public Patterns::SingletonComponent<CsvHelperManager>
{
public:
    void SetHelpers(CountriesCsvHelper* countries, NauticalCsvHelper* nautical);
    // Builds the countries table, then the nautical tables.
    void Initialization();

    CountriesCsvHelper* _CountriesCsvHelper() const { return m_CountriesCsvHelper.Get(); }
    NauticalCsvHelper* _NauticalCsvHelper() const { return m_NauticalCsvHelper.Get(); }

private:
    Engine::Ref<CountriesCsvHelper> m_CountriesCsvHelper;
    Engine::Ref<NauticalCsvHelper> m_NauticalCsvHelper;
};

} // namespace Brelto::Tidewake::Game
