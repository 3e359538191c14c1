/*
 * Loads the player's record from the preference store into members and keeps the two in step: a
 * change sets the member first, then writes that member under its key. Getters read the members
 * alone, so InitializeAllPreferences has to run before they mean anything. Limits such as the
 * volume range apply on loading; the setters store what they are given.
 */
#include "game/Data/SavePlayerManager.h"

#include "engine/Calendar/DateTime.h"
#include "engine/Math/Mathf.h"
#include "game/Data/SavePreferencesManager.h"
#include "game/Game/LibraryManager.h"

namespace Brelto::Tidewake::Data
{

void SavePlayerManager::InitializeAllPreferences()
{
    // One string serves both dates below, so on a first run the in-game date and the account date
    // agree even if midnight passes meanwhile.
    const std::string today = Engine::DateTime::Today().Format(DATE_FORMAT);
    m_PlayerName = SavePreferencesManager::InitializeStringValue(PLAYER_NAME, "");
    m_PlayerPictureID = SavePreferencesManager::InitializeIntValue(PLAYER_PICTURE_ID, -1, -1);
    m_PlayerLocalesCode = SavePreferencesManager::InitializeStringValue(PLAYER_LOCALES_CODE, "");
    // A stored level outside 1 to PLAYER_LEVEL_MAX is pulled back into that range; experience is
    // loaded on its own and is not adjusted to match.
    m_PlayerLevel = SavePreferencesManager::InitializeIntValue(PLAYER_LEVEL, 1, 1,
                                                               Game::LibraryManager::PLAYER_LEVEL_MAX);
    m_PlayerExperience = SavePreferencesManager::InitializeIntValue(PLAYER_EXPERIENCE, 0, 0);
    m_PlayerDate = SavePreferencesManager::InitializeStringValue(PLAYER_DATE, today);
    m_PlayerCreateAccountDate =
        SavePreferencesManager::InitializeStringValue(PLAYER_CREATE_ACCOUNT_DATE, today);
    m_PlayerTotalHours = SavePreferencesManager::InitializeFloatValue(PLAYER_TOTAL_HOURS, 0.0f, 0.0f);
    m_PlayerSoftCurrency = SavePreferencesManager::InitializeIntValue(PLAYER_SOFT_CURRENCY, 0, 0);
    m_PlayerHardCurrency = SavePreferencesManager::InitializeIntValue(PLAYER_HARD_CURRENCY, 0, 0);
    // A new player starts with 10 weather tokens, while the two other balances start at 0.
    m_PlayerWeatherTokenCurrency =
        SavePreferencesManager::InitializeIntValue(PLAYER_WEATHER_TOKEN_CURRENCY, 10, 0);
    m_PlayerMasterVolumeValue =
        SavePreferencesManager::InitializeFloatValue(PLAYER_MASTER_VOLUME_NAME, 0.5f, 0.0f, 1.0f);
    m_PlayerMusicVolumeValue =
        SavePreferencesManager::InitializeFloatValue(PLAYER_MUSIC_VOLUME_NAME, 0.5f, 0.0f, 1.0f);
    m_PlayerVibrationEnabled = SavePreferencesManager::InitializeIntValue(PLAYER_VIBRATION_NAME, 1, 0, 1);
    m_PlayerGTUANDPPVersion =
        SavePreferencesManager::InitializeIntValue(PLAYER_GTUANDPP_VERSION_NAME, -1, -1);
    m_PlayerAnalytics = SavePreferencesManager::InitializeSwitchValue(PLAYER_ANALYTICS_NAME, 0);
    m_PlayerDistanceUnit = SavePreferencesManager::InitializeSwitchValue(PLAYER_DISTANCE_UNIT_NAME, 0);
}

void SavePlayerManager::ChangePlayerName(const std::string& newName)
{
    m_PlayerName = newName;
    SavePreferencesManager::SetStringValue(PLAYER_NAME, m_PlayerName);
}

void SavePlayerManager::ChangePlayerPictureID(int id)
{
    m_PlayerPictureID = id;
    SavePreferencesManager::SetIntValue(PLAYER_PICTURE_ID, m_PlayerPictureID);
}

void SavePlayerManager::ChangePlayerLocalesCode(const std::string& code)
{
    m_PlayerLocalesCode = code;
    SavePreferencesManager::SetStringValue(PLAYER_LOCALES_CODE, m_PlayerLocalesCode);
}

void SavePlayerManager::AddPlayerLevel()
{
    // Checks no highest level; GainExperience does that before it calls this.
    m_PlayerLevel = Engine::Mathf::SaturatingAdd(m_PlayerLevel, 1);
    SavePreferencesManager::SetIntValue(PLAYER_LEVEL, m_PlayerLevel);
}

void SavePlayerManager::AddPlayerExperience(int experienceAdded)
{
    m_PlayerExperience = Engine::Mathf::SaturatingAdd(m_PlayerExperience, experienceAdded);
    SavePreferencesManager::SetIntValue(PLAYER_EXPERIENCE, m_PlayerExperience);
}

// Experience is a running total that is not reset on a level-up. Level L starts at offset x L x (L
// - 1) / 2 and needs L x offset more. With an offset of 100, level 3 starts at 300 and ends at
// 600, so a player with 550 who gains 60 has 310 beyond the start and rises to level 4. A larger
// gain still raises one level; the surplus stays in the total and counts at the next call.
bool SavePlayerManager::GainExperience(int experienceGained, int experienceOffset, int levelMax)
{
    if (m_PlayerLevel >= levelMax)
    {
        return false;
    }
    // The sums are done in long long because the product of offset, level and level - 1 can pass
    // the range of int.
    const long long level = m_PlayerLevel;
    const long long levelStart = static_cast<long long>(experienceOffset) * level * (level - 1) / 2;
    const bool levelUp = static_cast<long long>(m_PlayerExperience) + experienceGained - levelStart >=
                         level * experienceOffset;
    if (levelUp)
    {
        AddPlayerLevel();
    }
    // Added only after the threshold test above, which already counts the gain; adding it earlier
    // would count it twice.
    AddPlayerExperience(experienceGained);
    return levelUp;
}

void SavePlayerManager::AddDay(int dayCount)
{
    // The stored text is parsed with the same DATE_FORMAT that wrote it, so changing the format
    // would make existing dates unreadable and send them to the fallback.
    const auto date =
        Engine::DateTime::ParseExact(m_PlayerDate, DATE_FORMAT).value_or(Engine::DateTime::Today());
    m_PlayerDate = date.AddDays(dayCount).Format(DATE_FORMAT);
    SavePreferencesManager::SetStringValue(PLAYER_DATE, m_PlayerDate);
}

void SavePlayerManager::ResetDay()
{
    // Goes back to the day the account was created, not to today; the creation date itself is left
    // as it is.
    m_PlayerDate = m_PlayerCreateAccountDate;
    SavePreferencesManager::SetStringValue(PLAYER_DATE, m_PlayerDate);
}

void SavePlayerManager::AddTotalHours(float totalHoursAdded)
{
    m_PlayerTotalHours += totalHoursAdded;
    SavePreferencesManager::SetFloatValue(PLAYER_TOTAL_HOURS, m_PlayerTotalHours);
}

void SavePlayerManager::SetSoftCurrency(int softCurrencyValue)
{
    m_PlayerSoftCurrency = softCurrencyValue;
    SavePreferencesManager::SetIntValue(PLAYER_SOFT_CURRENCY, m_PlayerSoftCurrency);
}

void SavePlayerManager::SetHardCurrency(int hardCurrencyValue)
{
    m_PlayerHardCurrency = hardCurrencyValue;
    SavePreferencesManager::SetIntValue(PLAYER_HARD_CURRENCY, m_PlayerHardCurrency);
}

void SavePlayerManager::SetWeatherTokenCurrency(int weatherTokenCurrency)
{
    m_PlayerWeatherTokenCurrency = weatherTokenCurrency;
    SavePreferencesManager::SetIntValue(PLAYER_WEATHER_TOKEN_CURRENCY, m_PlayerWeatherTokenCurrency);
}

void SavePlayerManager::SetMasterVolumeValue(float value)
{
    m_PlayerMasterVolumeValue = value;
    SavePreferencesManager::SetFloatValue(PLAYER_MASTER_VOLUME_NAME, m_PlayerMasterVolumeValue);
}

void SavePlayerManager::SetMusicVolumeValue(float value)
{
    m_PlayerMusicVolumeValue = value;
    SavePreferencesManager::SetFloatValue(PLAYER_MUSIC_VOLUME_NAME, m_PlayerMusicVolumeValue);
}

void SavePlayerManager::SetVibration(bool isActive)
{
    // Kept as 1 or 0 because the value is stored as an integer; the getter treats 1 alone as on.
    m_PlayerVibrationEnabled = isActive ? 1 : 0;
    SavePreferencesManager::SetIntValue(PLAYER_VIBRATION_NAME, m_PlayerVibrationEnabled);
}

void SavePlayerManager::SetUsesKilometres(bool kilometres)
{
    m_PlayerDistanceUnit = kilometres ? 1 : 0;
    SavePreferencesManager::SetIntValue(PLAYER_DISTANCE_UNIT_NAME, m_PlayerDistanceUnit);
}

void SavePlayerManager::SetGTUVersion(int GTUANDPPVersion)
{
    m_PlayerGTUANDPPVersion = GTUANDPPVersion;
    SavePreferencesManager::SetIntValue(PLAYER_GTUANDPP_VERSION_NAME, m_PlayerGTUANDPPVersion);
}

void SavePlayerManager::SetAnalytics(bool isActive)
{
    m_PlayerAnalytics = isActive ? 1 : 0;
    SavePreferencesManager::SetIntValue(PLAYER_ANALYTICS_NAME, m_PlayerAnalytics);
}

} // namespace Brelto::Tidewake::Data
