#pragma once

#include "engine/Core/Event.h"

namespace Brelto::Tidewake::Data
{

// Earning and spending of the three currencies: coins (soft), diamonds (hard) and weather tokens.
// The balances live in the player record. Spending more than the balance changes nothing and returns false.
// Gains saturate at the largest balance instead of wrapping round to a negative one.
class Currencies
{
public:
    static inline Engine::Event<> OnSoftCurrencyUpdated;
    static inline Engine::Event<> OnHardCurrencyUpdated;

    static int GetSoftCurrency();
    static int GetHardCurrency();
    static int GetWeatherTokenCurrency();

    static void AddSoftCurrency(int addValue);
    static bool RemoveSoftCurrency(int removeValue);
    // Adds a gain that may be negative; the balance never goes below 0.
    static void GainSoftCurrency(int gainValue);
    static void AddHardCurrency(int addValue);
    static bool RemoveHardCurrency(int removeValue);
    // An ordinary gain (forceAdded false) stops at the token cap and never lowers a balance that a purchase
    // raised above it; a purchase (forceAdded true) always adds.
    static void AddWeatherTokenCurrency(int addValue, bool forceAdded);
    static bool RemoveWeatherTokenCurrency(int removeValue);

private:
    static void UpdateSoftCurrency(int value);
    static void UpdateHardCurrency(int value);
    static void UpdateWeatherTokenCurrency(int value);
};

} // namespace Brelto::Tidewake::Data
