#pragma once

#include "engine/Core/Component.h"

#include <string>

namespace Brelto::Tidewake::Data
{

// The player's own record: name, picture, language, level, dates, play time, balances and settings.
// Every change is written to the preference store at once.
class SavePlayerManager : public Engine::Component
{
public:
    static constexpr const char* PLAYER_NAME = "PlayerName";
    static constexpr const char* PLAYER_PICTURE_ID = "PlayerID";
    static constexpr const char* PLAYER_LOCALES_CODE = "PlayerLocalesCode";
    static constexpr const char* PLAYER_LEVEL = "PlayerLevel";
    static constexpr const char* PLAYER_EXPERIENCE = "PlayerExperience";
    static constexpr const char* PLAYER_DATE = "PlayerDate";
    static constexpr const char* PLAYER_CREATE_ACCOUNT_DATE = "PlayerCreateAccountDate";
    static constexpr const char* PLAYER_TOTAL_HOURS = "PlayerTotalHours";
    static constexpr const char* PLAYER_SOFT_CURRENCY = "PlayerSoftCurrency";
    static constexpr const char* PLAYER_HARD_CURRENCY = "PlayerHardCurrency";
    static constexpr const char* PLAYER_WEATHER_TOKEN_CURRENCY = "PlayerWeatherCurrency";
    static constexpr const char* PLAYER_MASTER_VOLUME_NAME = "PlayerMasterVolume";
    static constexpr const char* PLAYER_MUSIC_VOLUME_NAME = "PlayerMusicVolume";
    static constexpr const char* PLAYER_VIBRATION_NAME = "PlayerVibration";
    static constexpr const char* PLAYER_GTUANDPP_VERSION_NAME = "PlayerGTUVersion";
    static constexpr const char* PLAYER_ANALYTICS_NAME = "PlayerAnalytics";
    // 0: distances in nautical miles and speeds in knots; 1: kilometres and km/h.
    static constexpr const char* PLAYER_DISTANCE_UNIT_NAME = "PlayerDistanceUnit";
    static constexpr const char* DATE_FORMAT = "dd/MM/yyyy";

    void InitializeAllPreferences();
    void Initialization() { InitializeAllPreferences(); }

    const std::string& PlayerName() const { return m_PlayerName; }
    int PlayerPictureID() const { return m_PlayerPictureID; }
    const std::string& PlayerLocalesCode() const { return m_PlayerLocalesCode; }
    int PlayerLevel() const { return m_PlayerLevel; }
    int PlayerExperience() const { return m_PlayerExperience; }
    const std::string& PlayerDate() const { return m_PlayerDate; }
    const std::string& PlayerCreateAccountDate() const { return m_PlayerCreateAccountDate; }
    float PlayerTotalHours() const { return m_PlayerTotalHours; }
    int PlayerSoftCurrency() const { return m_PlayerSoftCurrency; }
    int PlayerHardCurrency() const { return m_PlayerHardCurrency; }
    int PlayerWeatherTokenCurrency() const { return m_PlayerWeatherTokenCurrency; }
    float PlayerMasterVolumeValue() const { return m_PlayerMasterVolumeValue; }
    float PlayerMusicVolumeValue() const { return m_PlayerMusicVolumeValue; }
    bool PlayerVibrationEnabled() const { return m_PlayerVibrationEnabled == 1; }
    bool PlayerUsesKilometres() const { return m_PlayerDistanceUnit == 1; }
    int PlayerGTUANDPPVersion() const { return m_PlayerGTUANDPPVersion; }
    int PlayerAnalytics() const { return m_PlayerAnalytics; }

    void ChangePlayerName(const std::string& newName);
    void ChangePlayerPictureID(int id);
    void ChangePlayerLocalesCode(const std::string& code);
    void AddPlayerLevel();
    void AddPlayerExperience(int experienceAdded);
    // A voyage's experience gain with its level-up: the level rises by exactly one when the gain reaches
    // the next level's threshold (level L needs L x offset beyond the start of L), and experience is only
    // gained below the highest level. Returns true when the level rose.
    bool GainExperience(int experienceGained, int experienceOffset, int levelMax);
    // Moves the in-game date on by whole days. A stored date that does not read as "dd/MM/yyyy" is
    // replaced by today's date first, so the calendar can always move on.
    void AddDay(int dayCount);
    void ResetDay();
    void AddTotalHours(float totalHoursAdded);
    void SetSoftCurrency(int softCurrencyValue);
    void SetHardCurrency(int hardCurrencyValue);
    void SetWeatherTokenCurrency(int weatherTokenCurrency);
    void SetMasterVolumeValue(float value);
    void SetMusicVolumeValue(float value);
    void SetVibration(bool isActive);
    void SetUsesKilometres(bool kilometres);
    void SetGTUVersion(int GTUANDPPVersion);
    void SetAnalytics(bool isActive);

private:
    std::string m_PlayerName;
    int m_PlayerPictureID = -1;
    std::string m_PlayerLocalesCode;
    int m_PlayerLevel = 1;
    int m_PlayerExperience = 0;
    std::string m_PlayerDate;
    std::string m_PlayerCreateAccountDate;
    float m_PlayerTotalHours = 0.0f;
    int m_PlayerSoftCurrency = 0;
    int m_PlayerHardCurrency = 0;
    int m_PlayerWeatherTokenCurrency = 0;
    float m_PlayerMasterVolumeValue = 0.0f;
    float m_PlayerMusicVolumeValue = 0.0f;
    int m_PlayerVibrationEnabled = 1;
    int m_PlayerGTUANDPPVersion = -1;
    int m_PlayerAnalytics = 0;
    int m_PlayerDistanceUnit = 0;
};

} // namespace Brelto::Tidewake::Data
