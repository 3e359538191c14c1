#pragma once

namespace Brelto::Tidewake::Interfaces
{

// The three looks a price takes, named by the game library (m_NoCurrencyFontMaterial, ...): coins in gold,
// diamonds in diamond blue, and grey for a price the balance does not pay.
class CurrencyFontMaterials
{
public:
    static constexpr const char* NO_CURRENCY = "NoCurrency";
    static constexpr const char* SOFT_CURRENCY = "SoftCurrency";
    static constexpr const char* HARD_CURRENCY = "HardCurrency";

    // Registers the three materials with the text renderer; registering again changes nothing.
    static void Register();
};

} // namespace Brelto::Tidewake::Interfaces
