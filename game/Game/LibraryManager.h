#pragma once

#include "engine/Assets/AssetDatabase.h"
#include "engine/Math/Mathf.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Content/CustomizationScriptableObject.h"
#include "game/Content/GeneralShopElementScriptableObject.h"
#include "game/Content/GeneralShopGeographicalZoneScriptableObject.h"
#include "game/Content/MissionElementScriptableObject.h"
#include "game/Data/Enumerations.h"
#include "game/Elements/ElementScriptableObject.h"
#include "game/Gameplay/CurrentScriptableObject.h"
#include "game/Gameplay/NauticalScriptableObject.h"
#include "game/Gameplay/WeatherScriptableObject.h"
#include "game/Gameplay/WeatherWaterScriptableObject.h"
#include "game/Journeys/JourneyScriptableObject.h"
#include "game/Patterns/SingletonComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Game
{

// The game's numeric balance and catalogues, read from assets/data/library/Library.json and the assets it
// names. The code only reads them.
class LibraryManager : public Patterns::SingletonComponent<LibraryManager>
{
public:
    // Kilometres and nautical miles: Tools::Distance.
    static constexpr float METER_PER_SECOND_TO_KNOT = 1.94384f;
    static constexpr float KILOMETER_PER_HOUR_TO_METER_PER_SECOND = 0.2777778f;
    static constexpr float METER_PER_SECOND_TO_KILOMETER_PER_HOUR = 3.6f;
    static constexpr float MILLE_VALUE_MAX = 9999999.0f;
    static constexpr float JOURNEY_COUNT_MAX = 9999999.0f;
    static constexpr float TIME_YEAR_SECOND = 31536000.0f;
    static constexpr const char* BIG_NUMBER_FORMAT = "#,0";
    static constexpr int PLAYER_LEVEL_MAX = 375;
    static constexpr int TIME_DAY_HOUR = 24;
    static constexpr int TIME_DAY_SECOND = 86400;

    static constexpr const char* LIBRARY_ASSET_TYPE = "library";
    static constexpr const char* LIBRARY_ASSET_NAME = "Library";

    // An element taken on board or shown in the boat overview, with its ID, rank and condition.
    struct ElementParameter
    {
        std::shared_ptr<const Elements::ElementScriptableObject> _Element;
        int _ID = 0;
        int _Rank = 0;
        float _MaintenanceValue = 0.0f;
    };

    // How far the wind turns away from the course on a day of one direction difficulty, and what weather
    // such a day may bring.
    struct WeatherToMoveForward
    {
        int m_Offset = 0;
        std::vector<int> m_RandomDifficulties;
        std::vector<std::shared_ptr<const Gameplay::WeatherScriptableObject>> m_RandomWeathers;
    };

    // Resolves the wind, current, weather and sea presets named by the library and checks that the draws
    // made from them can never index outside a list.
    void LoadPresets(const Engine::AssetDatabase& assets, const Engine::AssetReader& reader);
    // The same checks on presets set up in code; throws Engine::AssetError naming `file`.
    void ValidatePresets(const std::string& file) const;
    // Reads the tuning values, the presets and the catalogues; throws Engine::AssetError naming the file and
    // field of a bad value or of a name that does not resolve.
    void Load(const Engine::AssetDatabase& assets);
    void LoadTuning(const Engine::AssetReader& reader);
    // The boats (with their elements), journeys and zone items the library asset names, in its order.
    void LoadCatalogues(const Engine::AssetDatabase& assets, const Engine::AssetReader& reader);

    // Number of boats sold in the boat shop.
    int GetOnlyShopBoatCount() const;
    // The zone item of that zone; none when the shop has no item for it.
    const Interfaces::GeneralShopGeographicalZoneScriptableObject*
    GetGeographicalZoneID(Data::GeographicalZoneType geographicalZoneType) const;
    // The boat with that ID; none for an ID the catalogue does not know (a saved boat whose content was
    // withdrawn, for instance).
    const Boats::BoatScriptableObject* GetBoat(int boatID) const;
    // The first journey with that ID; none when there is no such journey.
    const Journeys::JourneyScriptableObject* GetJourney(int journeyID) const;
    // The first catalogue of looks of that kind; none when the content has none.
    const Interfaces::CustomizationScriptableObject* GetCustomization(Data::CustomizationType type) const;

    Engine::Color LerpNauticalColors(int value) const;
    Engine::Color LerpCurrentColors(float value) const;
    Engine::Color LerpBarColors(float value) const;
    // In-game seconds per real second during a voyage; 0 while the day length is not set.
    float GetTimeDaySecondRatio() const;
    // Wear seconds per real second during a voyage; 0 while the wear day length is not set.
    float GetTimeDaySecondWearRatio() const;

    // A distance or count as shown: never above the display cap.
    static float CapDisplayedValue(float value, float cap = MILLE_VALUE_MAX)
    {
        return value > cap ? cap : value;
    }

    std::vector<std::shared_ptr<const Boats::BoatScriptableObject>> m_BoatScriptableObjects;
    // The catalogues of looks, one per kind, from every asset of that type.
    std::vector<std::shared_ptr<const Interfaces::CustomizationScriptableObject>>
        m_CustomizationScriptableObjects;
    std::vector<std::shared_ptr<const Boats::BoatScriptableObject>> m_BoatInBoatShopOnlyScriptableObjects;
    float m_FuelMaxValue = 100.0f;
    std::vector<std::shared_ptr<const Journeys::JourneyScriptableObject>> m_JourneyScriptableObjects;
    std::vector<std::shared_ptr<const Interfaces::GeneralShopGeographicalZoneScriptableObject>>
        m_GeneralShopGeographicalZones;
    // The general shop's sections in display order; their zone items are the objects above.
    std::vector<std::shared_ptr<const Interfaces::GeneralShopElementScriptableObject>> m_GeneralShopElements;
    int m_CountryQG = 0;
    // Mission templates; each one's m_Id is its position here.
    std::vector<std::shared_ptr<const Interfaces::MissionElementScriptableObject>> m_MissionElements;
    std::vector<Engine::Color> m_NauticalPowerColors;
    std::vector<int> m_NauticalThresholds;
    std::vector<int> m_NauticalPowers;
    int m_NauticalPowerOffset = 10;
    int m_NauticalDirectionOffset = 45;
    std::vector<Engine::Color> m_CurrentPowerColors;
    std::vector<float> m_CurrentThresholds;
    float m_CurrentPowerMin = 0.6f;
    float m_CurrentPowerMax = 7.2f;
    float m_CurrentPowerOffset = 0.6f;
    int m_CurrentDirectionOffset = 45;
    int m_TimeDaySecondInGame = 0;
    int m_TimeDaySecondInGameWear = 0;
    std::vector<float> m_WeatherExperienceRatio;
    int m_WeatherDayTutorial = 7;
    int m_WeatherPowerMaxTutorial = 80;
    std::vector<int> m_WeatherWaterThresholds;
    float m_TravelledDistanceBonusExperienceValue = 0.0f;
    float m_TravelledDistanceCoinValue = 0.0f;
    float m_FuelUsedCoinValue = 0.0f;
    std::vector<Engine::Color> m_BarColors;
    std::vector<float> m_BarThresholds;
    std::string m_NoPicture;
    std::vector<std::string> m_Pictures;
    std::vector<std::string> m_Flags;
    int m_ExperienceOffset = 1;
    int m_WeatherTokenMaxCount = 10;
    std::string m_NoCurrencyFontMaterial;
    std::string m_SoftCurrencyFontMaterial;
    std::string m_HardCurrencyFontMaterial;
    int m_GTUANDPPVersion = 1;

    std::vector<std::shared_ptr<const Gameplay::NauticalScriptableObject>> m_NauticalScriptableObjects;
    std::vector<std::shared_ptr<const Gameplay::CurrentScriptableObject>> m_CurrentScriptableObjects;
    std::vector<std::shared_ptr<const Gameplay::WeatherScriptableObject>> m_WeatherScriptableObjects;
    std::vector<std::shared_ptr<const Gameplay::WeatherScriptableObject>> m_WeatherScriptableObjectsTutorial;
    std::vector<WeatherToMoveForward> m_WeathersToMoveForward;
    WeatherToMoveForward m_WeatherToMoveForwardTutorial;
    std::vector<std::shared_ptr<const Gameplay::WeatherWaterScriptableObject>>
        m_WeatherWaterScriptableObjects;

    static Engine::Color ReadColor(const Engine::AssetReader& reader, const nlohmann::ordered_json& value,
                                   const std::string& field);
    static std::vector<Engine::Color> ReadColors(const Engine::AssetReader& reader, std::string_view field);
};

} // namespace Brelto::Tidewake::Game
