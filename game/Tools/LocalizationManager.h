#pragma once

#include "engine/Core/Routine.h"
#include "game/Patterns/SingletonComponent.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{
class AssetDatabase;
}

namespace Brelto::Tidewake::Tools
{

// Chooses the interface language: the device's language on first start (English when it is neither of the
// game's two), the player's saved choice afterwards, and a new choice from the profile's flag list.
class LocalizationManager : public Patterns::SingletonComponent<LocalizationManager>
{
public:
    // Device language (ISO 639 code) -> locale code, in the order of the flag list.
    using LanguageMapping = std::vector<std::pair<std::string, std::string>>;
    static constexpr const char* DEFAULT_LOCALE_CODE = "en";

    // Loads the string tables of assets/localization into the localization service; throws AssetError.
    static void LoadTables(const Engine::AssetDatabase& assets);
    // A count, balance or number of hours in the "#,0" pattern of the selected language.
    static std::string FormatBigNumber(long long value);
    // A change of a balance: the magnitude of value grouped as above behind "+" or "-" (negative), and
    // "0" for nothing, never "+0" or "-0".
    static std::string FormatSignedNumber(long long value, bool negative);
    // `magnitude` behind "+" or "-" (negative).
    static std::string WithSign(const std::string& magnitude, bool negative);

    void Initialization();
    // Ignored while another change is in progress. An empty code, or one no locale has, selects nothing.
    void ChangeLocales(const std::string& code, bool withSave);
    std::string ComputeSystemLocaleCode() const;
    const LanguageMapping& LanguageMappings() const { return m_LanguageMappings; }
    // The locale codes of the mapping, in its order.
    std::vector<std::string> LanguageCodes() const;
    bool IsChanging() const { return m_IsActive; }

protected:
    void WakeUp() override;

private:
    Engine::Routine CO_ChangeLocales(std::string code, bool withSave);
    bool IsKnownCode(const std::string& code) const;

    bool m_IsActive = false;
    LanguageMapping m_LanguageMappings;
};

} // namespace Brelto::Tidewake::Tools
