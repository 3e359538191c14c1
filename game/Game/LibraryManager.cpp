#include "game/Game/LibraryManager.h"

#include "game/Elements/ElementAssetCache.h"

#include <algorithm>
#include <cstdlib>

namespace Brelto::Tidewake::Game
{

void LibraryManager::Load(const Engine::AssetDatabase& assets)
{
    const Engine::DataAsset* library = assets.FindData(LIBRARY_ASSET_TYPE, LIBRARY_ASSET_NAME);
    if (library == nullptr)
    {
        throw Engine::AssetError((assets.Root() / "data" / LIBRARY_ASSET_TYPE / "Library.json").string(), "",
                                 "is missing: the game library asset named \"Library\" is needed");
    }
    const Engine::AssetReader reader(*library);
    LoadTuning(reader);
    LoadCatalogues(assets, reader);
}

namespace
{
template <typename T, typename Read>
std::vector<std::shared_ptr<const T>> ReadNamedList(const Engine::AssetDatabase& assets,
                                                    const Engine::AssetReader& reader,
                                                    const std::string& field, const char* type, Read read)
{
    std::vector<std::shared_ptr<const T>> list;
    const auto names = reader.GetList<std::string>(field, {});
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        const auto& asset = assets.RequireData(type, names[i], reader.File(),
                                               reader.FieldPath(field + "[" + std::to_string(i) + "]"));
        list.push_back(read(Engine::AssetReader(asset)));
    }
    return list;
}
} // namespace

void LibraryManager::LoadCatalogues(const Engine::AssetDatabase& assets, const Engine::AssetReader& reader)
{
    Elements::ElementAssetCache elements(assets);
    const auto resolve = elements.Resolver();
    const auto readBoat = [&resolve](const Engine::AssetReader& boat)
    {
        return Boats::BoatScriptableObject::FromAsset(boat, resolve);
    };
    m_BoatScriptableObjects = ReadNamedList<Boats::BoatScriptableObject>(
        assets, reader, "m_BoatScriptableObjects", Boats::BoatScriptableObject::ASSET_TYPE, readBoat);
    // A boat named in both lists is the same object, so the two lists never disagree about it.
    const auto shopOnlyNames = reader.GetList<std::string>("m_BoatInBoatShopOnlyScriptableObjects", {});
    m_BoatInBoatShopOnlyScriptableObjects.clear();
    for (std::size_t i = 0; i < shopOnlyNames.size(); ++i)
    {
        const auto known = std::find_if(m_BoatScriptableObjects.begin(), m_BoatScriptableObjects.end(),
                                        [&](const auto& boat) { return boat->Name() == shopOnlyNames[i]; });
        if (known == m_BoatScriptableObjects.end())
        {
            reader.Fail("m_BoatInBoatShopOnlyScriptableObjects[" + std::to_string(i) + "]",
                        "names \"" + shopOnlyNames[i] + "\", which is not in m_BoatScriptableObjects");
        }
        m_BoatInBoatShopOnlyScriptableObjects.push_back(*known);
    }
    m_JourneyScriptableObjects = ReadNamedList<Journeys::JourneyScriptableObject>(
        assets, reader, "m_JourneyScriptableObjects", Journeys::JourneyScriptableObject::ASSET_TYPE,
        [](const Engine::AssetReader& journey)
        { return Journeys::JourneyScriptableObject::FromAsset(journey); });
    m_GeneralShopGeographicalZones = ReadNamedList<Interfaces::GeneralShopGeographicalZoneScriptableObject>(
        assets, reader, "m_GeneralShopGeographicalZones",
        Interfaces::GeneralShopGeographicalZoneScriptableObject::ASSET_TYPE,
        [](const Engine::AssetReader& zone)
        { return Interfaces::GeneralShopGeographicalZoneScriptableObject::FromAsset(zone); });
}

int LibraryManager::GetOnlyShopBoatCount() const
{
    return static_cast<int>(std::count_if(m_BoatScriptableObjects.begin(), m_BoatScriptableObjects.end(),
                                          [](const auto& boat) { return boat->m_IsAccessInBoatShop; }));
}

const Interfaces::GeneralShopGeographicalZoneScriptableObject*
LibraryManager::GetGeographicalZoneID(Data::GeographicalZoneType geographicalZoneType) const
{
    for (const auto& zone : m_GeneralShopGeographicalZones)
    {
        if (zone->m_GeographicalZoneType == geographicalZoneType)
        {
            return zone.get();
        }
    }
    return nullptr;
}

const Boats::BoatScriptableObject* LibraryManager::GetBoat(int boatID) const
{
    for (const auto& boat : m_BoatScriptableObjects)
    {
        if (boat->m_Id == boatID)
        {
            return boat.get();
        }
    }
    return nullptr;
}

const Journeys::JourneyScriptableObject* LibraryManager::GetJourney(int journeyID) const
{
    for (const auto& journey : m_JourneyScriptableObjects)
    {
        if (journey->m_Id == journeyID)
        {
            return journey.get();
        }
    }
    return nullptr;
}

void LibraryManager::LoadTuning(const Engine::AssetReader& reader)
{
    m_FuelMaxValue = reader.Get<float>("m_FuelMaxValue", m_FuelMaxValue);
    m_CountryQG = reader.Get<int>("m_CountryQG", m_CountryQG);
    m_NauticalPowerColors = ReadColors(reader, "m_NauticalPowerColors");
    m_NauticalThresholds = reader.GetList<int>("m_NauticalThresholds", {});
    m_NauticalPowers = reader.GetList<int>("m_NauticalPowers", {});
    m_NauticalPowerOffset = reader.Get<int>("m_NauticalPowerOffset", m_NauticalPowerOffset);
    m_NauticalDirectionOffset = reader.Get<int>("m_NauticalDirectionOffset", m_NauticalDirectionOffset);
    m_CurrentPowerColors = ReadColors(reader, "m_CurrentPowerColors");
    m_CurrentThresholds = reader.GetList<float>("m_CurrentThresholds", {});
    m_CurrentPowerMin = reader.Get<float>("m_CurrentPowerMin", m_CurrentPowerMin);
    m_CurrentPowerMax = reader.Get<float>("m_CurrentPowerMax", m_CurrentPowerMax);
    m_CurrentPowerOffset = reader.Get<float>("m_CurrentPowerOffset", m_CurrentPowerOffset);
    m_CurrentDirectionOffset = reader.Get<int>("m_CurrentDirectionOffset", m_CurrentDirectionOffset);
    m_TimeDaySecondInGame = reader.Get<int>("m_TimeDaySecondInGame", m_TimeDaySecondInGame);
    m_TimeDaySecondInGameWear = reader.Get<int>("m_TimeDaySecondInGameWear", m_TimeDaySecondInGameWear);
    m_WeatherExperienceRatio = reader.GetList<float>("m_WeatherExperienceRatio", {});
    m_WeatherDayTutorial = reader.Get<int>("m_WeatherDayTutorial", m_WeatherDayTutorial);
    m_WeatherPowerMaxTutorial = reader.Get<int>("m_WeatherPowerMaxTutorial", m_WeatherPowerMaxTutorial);
    m_WeatherWaterThresholds = reader.GetList<int>("m_WeatherWaterThresholds", {});
    m_TravelledDistanceBonusExperienceValue =
        reader.Get<float>("m_TravelledDistanceBonusExperienceValue", m_TravelledDistanceBonusExperienceValue);
    m_TravelledDistanceCoinValue =
        reader.Get<float>("m_TravelledDistanceCoinValue", m_TravelledDistanceCoinValue);
    m_FuelUsedCoinValue = reader.Get<float>("m_FuelUsedCoinValue", m_FuelUsedCoinValue);
    m_BarColors = ReadColors(reader, "m_BarColors");
    m_BarThresholds = reader.GetList<float>("m_BarThresholds", {});
    m_NoPicture = reader.Get<std::string>("m_NoPicture", m_NoPicture);
    m_Pictures = reader.GetList<std::string>("m_Pictures", {});
    m_Flags = reader.GetList<std::string>("m_Flags", {});
    m_ExperienceOffset = reader.Get<int>("m_ExperienceOffset", m_ExperienceOffset);
    m_WeatherTokenMaxCount = reader.Get<int>("m_WeatherTokenMaxCount", m_WeatherTokenMaxCount);
    m_NoCurrencyFontMaterial = reader.Get<std::string>("m_NoCurrencyFontMaterial", m_NoCurrencyFontMaterial);
    m_SoftCurrencyFontMaterial =
        reader.Get<std::string>("m_SoftCurrencyFontMaterial", m_SoftCurrencyFontMaterial);
    m_HardCurrencyFontMaterial =
        reader.Get<std::string>("m_HardCurrencyFontMaterial", m_HardCurrencyFontMaterial);
    m_GTUANDPPVersion = reader.Get<int>("m_GTUANDPPVersion", m_GTUANDPPVersion);
}

Engine::Color LibraryManager::ReadColor(const Engine::AssetReader& reader,
                                        const nlohmann::ordered_json& value, const std::string& field)
{
    if (value.is_string())
    {
        const std::string text = value.get<std::string>();
        const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!shaped)
        {
            reader.Fail(field, "\"" + text + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
        }
        const unsigned long bits = std::strtoul(text.c_str() + 1, nullptr, 16);
        if (text.size() == 7)
        {
            return Engine::Color::FromHex(static_cast<unsigned>(bits));
        }
        return Engine::Color::FromHex(static_cast<unsigned>(bits >> 8),
                                      static_cast<float>(bits & 0xFF) / 255.0f);
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4))
    {
        for (const auto& component : value)
        {
            if (!component.is_number())
            {
                reader.Fail(field, "colour components must be numbers from 0 to 1");
            }
        }
        return Engine::Color{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                             value.size() == 4 ? value[3].get<float>() : 1.0f};
    }
    reader.Fail(field, "is not a colour (#RRGGBB, #RRGGBBAA or [r, g, b, a] from 0 to 1)");
}

std::vector<Engine::Color> LibraryManager::ReadColors(const Engine::AssetReader& reader,
                                                      std::string_view field)
{
    std::vector<Engine::Color> colors;
    if (!reader.Has(field))
    {
        return colors;
    }
    const auto& list = reader.Json()[std::string(field)];
    if (!list.is_array())
    {
        reader.Fail(field, "must be a list of colours");
    }
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        colors.push_back(ReadColor(reader, list[i], std::string(field) + "[" + std::to_string(i) + "]"));
    }
    return colors;
}

// The three colour lookups step through their tables: no blending between bands.
Engine::Color LibraryManager::LerpNauticalColors(int value) const
{
    for (std::size_t i = 0; i < m_NauticalThresholds.size() && i < m_NauticalPowerColors.size(); ++i)
    {
        if (m_NauticalThresholds[i] >= value)
        {
            return m_NauticalPowerColors[i];
        }
    }
    return m_NauticalPowerColors.empty() ? Engine::Color{} : m_NauticalPowerColors.back();
}

Engine::Color LibraryManager::LerpCurrentColors(float value) const
{
    for (std::size_t i = 0; i < m_CurrentThresholds.size() && i < m_CurrentPowerColors.size(); ++i)
    {
        if (value <= m_CurrentThresholds[i])
        {
            return m_CurrentPowerColors[i];
        }
    }
    return m_CurrentPowerColors.empty() ? Engine::Color{} : m_CurrentPowerColors.back();
}

Engine::Color LibraryManager::LerpBarColors(float value) const
{
    for (std::size_t i = 0; i + 1 < m_BarThresholds.size() && i < m_BarColors.size(); ++i)
    {
        if (m_BarThresholds[i] >= value && value > m_BarThresholds[i + 1])
        {
            return m_BarColors[i];
        }
    }
    return m_BarColors.empty() ? Engine::Color{} : m_BarColors.back();
}

float LibraryManager::GetTimeDaySecondRatio() const
{
    return m_TimeDaySecondInGame > 0
               ? static_cast<float>(TIME_DAY_SECOND) / static_cast<float>(m_TimeDaySecondInGame)
               : 0.0f;
}

float LibraryManager::GetTimeDaySecondWearRatio() const
{
    return m_TimeDaySecondInGameWear > 0
               ? static_cast<float>(TIME_DAY_SECOND) / static_cast<float>(m_TimeDaySecondInGameWear)
               : 0.0f;
}

} // namespace Brelto::Tidewake::Game
