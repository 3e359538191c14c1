/*
 * Keeps references to the two table readers and runs their builds, countries first, when
 * GameManager wakes.
 */
#include "game/Game/CsvHelperManager.h"

#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/NauticalCsvHelper.h"

namespace Brelto::Tidewake::Game
{

void CsvHelperManager::SetHelpers(CountriesCsvHelper* countries, NauticalCsvHelper* nautical)
{
    // A null helper leaves the reference empty, and Initialization then skips that table rather
    // than failing.
    m_CountriesCsvHelper = countries != nullptr ? countries->SelfRef<CountriesCsvHelper>() : nullptr;
    m_NauticalCsvHelper = nautical != nullptr ? nautical->SelfRef<NauticalCsvHelper>() : nullptr;
}

void CsvHelperManager::Initialization()
{
    if (auto* countries = m_CountriesCsvHelper.Get())
    {
        countries->Initialization();
    }
    if (auto* nautical = m_NauticalCsvHelper.Get())
    {
        nautical->Initialization();
    }
}

} // namespace Brelto::Tidewake::Game
