/*
 * Changes the balances held in the player record. Each public change reads the balance, works out
 * the new one and hands it to an Update method, which stores it. Soft and hard currency then fire
 * their event, whereas weather tokens have none. A refused spend returns before the store, so
 * neither the balance nor the listeners are touched.
 */
#include "game/Data/Currencies.h"

#include "engine/Math/Mathf.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Brelto::Tidewake::Data
{

namespace
{
// The save manager must exist before any currency call, since its pointer is dereferenced
// directly.
SavePlayerManager& Player()
{
    return *SaveManager::Instance()->_SavePlayerManager();
}

// The balance left after spending, or nothing when the balance does not cover the price.
std::optional<int> AfterSpending(int balance, int price)
{
    // Widened so that the subtraction itself cannot overflow. A balance of 10 and a price of 15
    // give -5 and are refused; a negative price that would push the result past the int range is
    // refused too.
    const long long remaining = static_cast<long long>(balance) - price;
    if (remaining < 0 || remaining > std::numeric_limits<int>::max())
    {
        return std::nullopt;
    }
    return static_cast<int>(remaining);
}

} // namespace

int Currencies::GetSoftCurrency()
{
    return Player().PlayerSoftCurrency();
}

int Currencies::GetHardCurrency()
{
    return Player().PlayerHardCurrency();
}

int Currencies::GetWeatherTokenCurrency()
{
    return Player().PlayerWeatherTokenCurrency();
}

void Currencies::AddSoftCurrency(int addValue)
{
    UpdateSoftCurrency(Engine::Mathf::SaturatingAdd(GetSoftCurrency(), addValue));
}

bool Currencies::RemoveSoftCurrency(int removeValue)
{
    const auto remaining = AfterSpending(GetSoftCurrency(), removeValue);
    if (!remaining)
    {
        return false;
    }
    UpdateSoftCurrency(*remaining);
    return true;
}

void Currencies::GainSoftCurrency(int gainValue)
{
    // A balance of 30 with a gain of -50 gives -20, which is stored as 0.
    UpdateSoftCurrency(std::max(0, Engine::Mathf::SaturatingAdd(GetSoftCurrency(), gainValue)));
}

void Currencies::AddHardCurrency(int addValue)
{
    UpdateHardCurrency(Engine::Mathf::SaturatingAdd(GetHardCurrency(), addValue));
}

bool Currencies::RemoveHardCurrency(int removeValue)
{
    const auto remaining = AfterSpending(GetHardCurrency(), removeValue);
    if (!remaining)
    {
        return false;
    }
    UpdateHardCurrency(*remaining);
    return true;
}

void Currencies::AddWeatherTokenCurrency(int addValue, bool forceAdded)
{
    const auto* library = Game::LibraryManager::Instance();
    // The cap falls back to 10 while no library manager exists.
    const int cap = library != nullptr ? library->m_WeatherTokenMaxCount : 10;
    const int current = GetWeatherTokenCurrency();
    const int sum = Engine::Mathf::SaturatingAdd(current, addValue);
    int balance = sum;
    if (!forceAdded && sum > cap)
    {
        // With a cap of 10, 8 + 5 stops at 10, while 12 + 5 stays at 12.
        balance = current < cap ? cap : current;
    }
    UpdateWeatherTokenCurrency(balance);
}

bool Currencies::RemoveWeatherTokenCurrency(int removeValue)
{
    const auto remaining = AfterSpending(GetWeatherTokenCurrency(), removeValue);
    if (!remaining)
    {
        return false;
    }
    UpdateWeatherTokenCurrency(*remaining);
    return true;
}

void Currencies::UpdateSoftCurrency(int value)
{
    Player().SetSoftCurrency(value);
    // Fired after the store, so listeners that read the balance get the new one.
    OnSoftCurrencyUpdated.Invoke();
}

void Currencies::UpdateHardCurrency(int value)
{
    Player().SetHardCurrency(value);
    OnHardCurrencyUpdated.Invoke();
}

void Currencies::UpdateWeatherTokenCurrency(int value)
{
    Player().SetWeatherTokenCurrency(value);
}

} // namespace Brelto::Tidewake::Data
