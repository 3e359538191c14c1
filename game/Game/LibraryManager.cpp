/*
 * Turns the game library asset into typed tables and answers lookups on them. Load reads the
 * tuning values first, then the wind, current, weather and sea presets, and last the catalogues of
 * boats, journeys, shop zones, customizations, missions and shop sections. Malformed data throws
 * during loading with the file and field at fault, so the const lookups need no error path and
 * report a missing entry as null or a default colour. Objects are held by shared pointers, while
 * the lookups return plain pointers that the library keeps alive.
 */
#include "game/Game/LibraryManager.h"

#include "game/Elements/ElementAssetCache.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace Brelto::Tidewake::Game
{

// Runs three passes over the same asset. LoadTuning must come first, because LoadPresets ends in
// ValidatePresets, which measures the preset lists against the thresholds read there. Members are
// overwritten as the passes go, so an exception halfway leaves the library partly filled.
void LibraryManager::Load(const Engine::AssetDatabase& assets)
{
    const Engine::DataAsset* library = assets.FindData(LIBRARY_ASSET_TYPE, LIBRARY_ASSET_NAME);
    // FindData reports a missing asset as null. The error then names the path where the file is
    // expected, which gives the reader of the message a place to look even though no asset was
    // found.
    if (library == nullptr)
    {
        throw Engine::AssetError((assets.Root() / "data" / LIBRARY_ASSET_TYPE / "Library.json").string(), "",
                                 "is missing: the game library asset named \"Library\" is needed");
    }
    const Engine::AssetReader reader(*library);
    LoadTuning(reader);
    LoadPresets(assets, reader);
    LoadCatalogues(assets, reader);
}

namespace
{
// Looks up each name of a list field as an asset of the given type and converts it with read,
// keeping the listed order. An absent field gives an empty list. A name listed twice is read
// twice, as results are not pooled here the way PresetPool does it for presets.
template <typename T, typename Read>
std::vector<std::shared_ptr<const T>> ReadNamedList(const Engine::AssetDatabase& assets,
                                                    const Engine::AssetReader& reader,
                                                    const std::string& field, const char* type, Read read)
{
    std::vector<std::shared_ptr<const T>> list;
    const auto names = reader.GetList<std::string>(field, {});
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        // The library's file and the path of the entry go along with the request, so that a failed
        // lookup can point to the name that caused it. For the third name, i is 2 and the path
        // ends in "[2]".
        const auto& asset = assets.RequireData(type, names[i], reader.File(),
                                               reader.FieldPath(field + "[" + std::to_string(i) + "]"));
        list.push_back(read(Engine::AssetReader(asset)));
    }
    return list;
}
} // namespace

// Two lists depend on earlier ones: the shop-only boats are searched among the loaded boats, and
// the shop sections look up zones by name. Boats and zones therefore have to be read before them.
void LibraryManager::LoadCatalogues(const Engine::AssetDatabase& assets, const Engine::AssetReader& reader)
{
    // The resolver is obtained from this cache and readBoat captures the resolver by reference, so
    // all three must stay in scope until the boats have been read.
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
    // This list grows by push_back, so without the clear a second Load would append to the old
    // entries. The lists returned by ReadNamedList are assigned whole and need no clear.
    m_BoatInBoatShopOnlyScriptableObjects.clear();
    for (std::size_t i = 0; i < shopOnlyNames.size(); ++i)
    {
        const auto known = std::find_if(m_BoatScriptableObjects.begin(), m_BoatScriptableObjects.end(),
                                        [&](const auto& boat) { return boat->Name() == shopOnlyNames[i]; });
        // Fail does not return, so the dereference of known below is reached only with a boat that
        // was found.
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
    m_CustomizationScriptableObjects.clear();
    // Customizations are not named in the library asset. Each asset of the type is taken, in the
    // order in which the database returns them, so adding a file is enough to add a catalogue.
    for (const auto* asset : assets.DataOfType(Interfaces::CustomizationScriptableObject::ASSET_TYPE))
    {
        m_CustomizationScriptableObjects.push_back(
            Interfaces::CustomizationScriptableObject::FromAsset(Engine::AssetReader(*asset)));
    }
    m_MissionElements = ReadNamedList<Interfaces::MissionElementScriptableObject>(
        assets, reader, "m_MissionElements", Interfaces::MissionElementScriptableObject::ASSET_TYPE,
        [](const Engine::AssetReader& mission)
        { return Interfaces::MissionElementScriptableObject::FromAsset(mission); });
    // Requiring the id to equal the position rules out gaps and duplicates and lets an id serve as
    // an index into the list. The third mission, at position 2, must have m_Id 2; inserting one in
    // the middle means renumbering those after it.
    for (std::size_t i = 0; i < m_MissionElements.size(); ++i)
    {
        if (m_MissionElements[i]->m_Id != static_cast<int>(i))
        {
            reader.Fail("m_MissionElements[" + std::to_string(i) + "]",
                        "names a mission whose m_Id is " + std::to_string(m_MissionElements[i]->m_Id) +
                            "; it must equal its position " + std::to_string(i));
        }
    }
    // The return type is spelled out because the two return statements have different types, a
    // shared pointer and nullptr, from which the compiler could not deduce one. An unknown name
    // gives a null item, and the section's FromAsset receives it as such.
    const auto findZone =
        [this](const std::string& name) -> Interfaces::GeneralShopElementScriptableObject::Item
    {
        for (const auto& zone : m_GeneralShopGeographicalZones)
        {
            if (zone->Name() == name)
            {
                return zone;
            }
        }
        return nullptr;
    };
    // The lambda captures findZone and the assets by reference, which works because ReadNamedList
    // calls it before returning and does not store it.
    m_GeneralShopElements = ReadNamedList<Interfaces::GeneralShopElementScriptableObject>(
        assets, reader, "m_GeneralShopElements", Interfaces::GeneralShopElementScriptableObject::ASSET_TYPE,
        [&](const Engine::AssetReader& section)
        { return Interfaces::GeneralShopElementScriptableObject::FromAsset(assets, section, findZone); });
}

// Counts the boats in the main list whose m_IsAccessInBoatShop flag is set. It does not consult
// m_BoatInBoatShopOnlyScriptableObjects, so its result need not equal that list's size.
int LibraryManager::GetOnlyShopBoatCount() const
{
    return static_cast<int>(std::count_if(m_BoatScriptableObjects.begin(), m_BoatScriptableObjects.end(),
                                          [](const auto& boat) { return boat->m_IsAccessInBoatShop; }));
}

// Returns the zone object, not a number: the first one in list order with this type, or null when
// there is none. The library owns it, so the pointer should not be kept across another Load, which
// replaces the list.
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

// Searches by m_Id because a boat's id, unlike a mission's, is not tied to its position. If two
// boats share an id, the one listed first is returned; an unknown id gives null, which callers
// have to handle.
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

// Works like GetBoat, on the journeys: the first match in list order, or null for an unknown id.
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

// When two catalogues have the same type, the one the database returned first is used. Null means
// that no asset of that type was loaded.
const Interfaces::CustomizationScriptableObject*
LibraryManager::GetCustomization(Data::CustomizationType type) const
{
    for (const auto& catalogue : m_CustomizationScriptableObjects)
    {
        if (catalogue->m_CustomizationType == type)
        {
            return catalogue.get();
        }
    }
    return nullptr;
}

// Single values pass the member's present value as the default, so an absent field leaves the
// member unchanged. Lists pass an empty default, so an absent list becomes empty. On a second
// load, a file without m_FuelMaxValue keeps the earlier number, while one without m_Pictures
// clears the pictures.
void LibraryManager::LoadTuning(const Engine::AssetReader& reader)
{
    m_FuelMaxValue = reader.Get<float>("m_FuelMaxValue", m_FuelMaxValue);
    m_CountryQG = reader.Get<int>("m_CountryQG", m_CountryQG);
    m_NauticalPowerColors = ReadColors(reader, "m_NauticalPowerColors");
    // Entry i goes with entry i of m_NauticalPowerColors in LerpNauticalColors, so the two lists
    // have to be edited together.
    m_NauticalThresholds = reader.GetList<int>("m_NauticalThresholds", {});
    // Not the colour thresholds above: these are the limits that ValidatePresets matches against
    // the number of wind presets.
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
    m_SailFlogWear = reader.Get<float>("m_SailFlogWear", m_SailFlogWear);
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
    // Listed from high to low, as LerpBarColors needs it, the reverse of the current and sea
    // thresholds.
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

// Accepts a hex string or an array of three or four numbers. Every other JSON value reaches the
// Fail at the end, which does not return; that is why the function can end without a return
// statement.
Engine::Color LibraryManager::ReadColor(const Engine::AssetReader& reader,
                                        const nlohmann::ordered_json& value, const std::string& field)
{
    if (value.is_string())
    {
        const std::string text = value.get<std::string>();
        // The lengths include the '#', so 7 means six digits and 9 means eight. Checking each
        // digit beforehand matters because strtoul stops quietly at the first character it can't
        // read and would return a shortened number.
        const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!shaped)
        {
            reader.Fail(field, "\"" + text + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
        }
        // The + 1 skips the '#'. Eight hex digits fill 32 bits, which unsigned long has on every
        // platform.
        const unsigned long bits = std::strtoul(text.c_str() + 1, nullptr, 16);
        if (text.size() == 7)
        {
            return Engine::Color::FromHex(static_cast<unsigned>(bits));
        }
        // The alpha sits in the lowest byte. For #11223380, shifting by 8 leaves 0x112233 for the
        // colour, and the mask leaves 0x80, which is 128 and gives an alpha of 128 / 255, about
        // 0.5.
        return Engine::Color::FromHex(static_cast<unsigned>(bits >> 8),
                                      static_cast<float>(bits & 0xFF) / 255.0f);
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4))
    {
        // Checked before conversion, because get<float> on a string would throw a JSON exception
        // that does not name the field of the asset.
        for (const auto& component : value)
        {
            if (!component.is_number())
            {
                reader.Fail(field, "colour components must be numbers from 0 to 1");
            }
        }
        // Three components mean an opaque colour: the alpha becomes 1.
        return Engine::Color{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                             value.size() == 4 ? value[3].get<float>() : 1.0f};
    }
    reader.Fail(field, "is not a colour (#RRGGBB, #RRGGBBAA or [r, g, b, a] from 0 to 1)");
}

// An absent field gives an empty list, in line with the other lists of LoadTuning, but a field
// that is present and not an array is an error. Each entry is reported under its own index, such
// as m_BarColors[1].
std::vector<Engine::Color> LibraryManager::ReadColors(const Engine::AssetReader& reader,
                                                      std::string_view field)
{
    std::vector<Engine::Color> colors;
    if (!reader.Has(field))
    {
        return colors;
    }
    // On a const object, nlohmann's operator[] must not be given a key that is absent, so the Has
    // test above has to come first.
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
    // Takes the first threshold that is not below the value, so each threshold belongs to its own
    // band. With thresholds 3, 6 and 10, a value of 6 gets colour 1 and 7 gets colour 2. The loop
    // ends at the shorter list, so lists of unequal length are not read past their end.
    for (std::size_t i = 0; i < m_NauticalThresholds.size() && i < m_NauticalPowerColors.size(); ++i)
    {
        if (m_NauticalThresholds[i] >= value)
        {
            return m_NauticalPowerColors[i];
        }
    }
    // Values above the last threshold get the last colour, so a colour list one longer than the
    // thresholds has a band for them. An empty colour list gives a default colour.
    return m_NauticalPowerColors.empty() ? Engine::Color{} : m_NauticalPowerColors.back();
}

// Follows the same rule as LerpNauticalColors, with float thresholds and the upper limit included.
// It relies on ascending thresholds, which ValidatePresets enforces for this list. NaN fails each
// comparison and ends up with the last colour.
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

// Band i reaches from threshold i, included, down to threshold i + 1, excluded. With thresholds 1,
// 0.5, 0.2 and 0, a value of 0.5 is not above 0.5, so it misses band 0 and gets colour 1. A value
// above the first threshold or not above the last one matches no band and gets the last colour.
Engine::Color LibraryManager::LerpBarColors(float value) const
{
    // Written as i + 1 < size because size() - 1 would wrap around to a huge number for an empty
    // list. A band needs two neighbours, so n bands take n + 1 thresholds.
    for (std::size_t i = 0; i + 1 < m_BarThresholds.size() && i < m_BarColors.size(); ++i)
    {
        if (m_BarThresholds[i] >= value && value > m_BarThresholds[i + 1])
        {
            return m_BarColors[i];
        }
    }
    return m_BarColors.empty() ? Engine::Color{} : m_BarColors.back();
}

// Divides TIME_DAY_SECOND by the tuned length of a day: a setting equal to it gives 1, and half of
// it gives 2. The casts avoid an integer division, which would drop the fraction. A setting of
// zero or less gives 0 instead of dividing by it.
float LibraryManager::GetTimeDaySecondRatio() const
{
    return m_TimeDaySecondInGame > 0
               ? static_cast<float>(TIME_DAY_SECOND) / static_cast<float>(m_TimeDaySecondInGame)
               : 0.0f;
}

// The same formula with a separate setting, so the pace of wear can be tuned without changing the
// pace of the day.
float LibraryManager::GetTimeDaySecondWearRatio() const
{
    return m_TimeDaySecondInGameWear > 0
               ? static_cast<float>(TIME_DAY_SECOND) / static_cast<float>(m_TimeDaySecondInGameWear)
               : 0.0f;
}

namespace
{
// Loads each named preset once, so that every list naming it shares the same object: a weather drawn from a
// difficulty list is then the very preset found in the weather array.
template <typename T> class PresetPool
{
public:
    explicit PresetPool(const Engine::AssetDatabase& assets) : m_Assets(assets) {}

    // The name alone is the key, which is enough because a pool serves a single preset type. When
    // the name is already loaded, the file and field are not used; they are there to locate the
    // error of a first lookup that fails.
    std::shared_ptr<const T> Get(const std::string& name, const std::string& fromFile,
                                 const std::string& field)
    {
        if (const auto found = m_Loaded.find(name); found != m_Loaded.end())
        {
            return found->second;
        }
        const Engine::DataAsset& asset = m_Assets.RequireData(T::ASSET_TYPE, name, fromFile, field);
        auto preset = std::make_shared<const T>(T::Load(Engine::AssetReader(asset)));
        m_Loaded.emplace(name, preset);
        return preset;
    }

    // Keeps the order and the repeats of the list: a name listed twice gives two entries that
    // point to one object.
    std::vector<std::shared_ptr<const T>> List(const Engine::AssetReader& reader, std::string_view field)
    {
        const std::vector<std::string> names = reader.GetList<std::string>(field, {});
        std::vector<std::shared_ptr<const T>> presets;
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            presets.push_back(
                Get(names[i], reader.File(), reader.FieldPath(field) + "[" + std::to_string(i) + "]"));
        }
        return presets;
    }

private:
    // Held by reference, so a pool must not outlive the database. The pools are locals of
    // LoadPresets; the presets they hand out live on through the shared pointers in the library's
    // lists.
    const Engine::AssetDatabase& m_Assets;
    std::map<std::string, std::shared_ptr<const T>> m_Loaded;
};

// The caller passes its pool in, so these weathers are the same objects as those in the weather
// arrays. Absent fields give an offset of 0 and empty lists, and ValidatePresets then decides
// whether an empty list is acceptable.
LibraryManager::WeatherToMoveForward
ReadWeatherToMoveForward(const Engine::AssetReader& reader,
                         PresetPool<Gameplay::WeatherScriptableObject>& pool)
{
    LibraryManager::WeatherToMoveForward entry;
    entry.m_Offset = reader.Get<int>("m_Offset", 0);
    entry.m_RandomDifficulties = reader.GetList<int>("m_RandomDifficulties", {});
    entry.m_RandomWeathers = pool.List(reader, "m_RandomWeathers");
    return entry;
}

// The order is strict: 3, 3 is refused, while an empty list or a single value passes. Negating the
// less-than test also refuses a NaN next to another value, which a test for greater-or-equal would
// let through.
template <typename T> bool IsAscending(const std::vector<T>& values)
{
    for (std::size_t i = 1; i < values.size(); ++i)
    {
        if (!(values[i - 1] < values[i]))
        {
            return false;
        }
    }
    return true;
}

// Builds the form used in error messages: the field "m_WeathersToMoveForward" with index 2 becomes
// m_WeathersToMoveForward[2].
std::string Indexed(const char* field, std::size_t index)
{
    return std::string(field) + "[" + std::to_string(index) + "]";
}
} // namespace

// Uses one pool per preset type. The weather pool serves the ordinary array, the tutorial array
// and the move-forward entries, so it must be created once for all of them; a pool per list would
// break the sharing.
void LibraryManager::LoadPresets(const Engine::AssetDatabase& assets, const Engine::AssetReader& reader)
{
    PresetPool<Gameplay::NauticalScriptableObject> nautical(assets);
    PresetPool<Gameplay::CurrentScriptableObject> currents(assets);
    PresetPool<Gameplay::WeatherScriptableObject> weathers(assets);
    PresetPool<Gameplay::WeatherWaterScriptableObject> waters(assets);
    m_NauticalScriptableObjects = nautical.List(reader, "m_NauticalScriptableObjects");
    m_CurrentScriptableObjects = currents.List(reader, "m_CurrentScriptableObjects");
    m_WeatherScriptableObjects = weathers.List(reader, "m_WeatherScriptableObjects");
    m_WeatherScriptableObjectsTutorial = weathers.List(reader, "m_WeatherScriptableObjectsTutorial");
    m_WeatherWaterScriptableObjects = waters.List(reader, "m_WeatherWaterScriptableObjects");
    m_WeathersToMoveForward.clear();
    for (const Engine::AssetReader& entry : reader.OptionalArray("m_WeathersToMoveForward"))
    {
        m_WeathersToMoveForward.push_back(ReadWeatherToMoveForward(entry, weathers));
    }
    // The empty entry is assigned explicitly, so that a library without the tutorial field does
    // not keep the entry of an earlier load.
    m_WeatherToMoveForwardTutorial =
        reader.Has("m_WeatherToMoveForwardTutorial")
            ? ReadWeatherToMoveForward(reader.Child("m_WeatherToMoveForwardTutorial"), weathers)
            : WeatherToMoveForward{};
    // Comes last because the checks compare the finished lists with one another.
    ValidatePresets(reader.File());
}

// Checks how the lists relate to each other, which reading them one by one can't show, and throws
// at the first rule that is broken. It changes nothing. Empty preset lists skip the size checks,
// so a library may leave them out, but the thresholds must be ascending even then.
void LibraryManager::ValidatePresets(const std::string& file) const
{
    const auto fail = [&file](const std::string& field, const std::string& reason)
    {
        throw Engine::AssetError(file, field, reason);
    };

    if (!IsAscending(m_NauticalPowers))
    {
        fail("m_NauticalPowers", "the wind power thresholds must be in ascending order");
    }
    // Limits cut a range into one band more than their own number: with the limits 10 and 20 there
    // are three bands, so exactly three presets are required. Adding a limit means adding a
    // preset.
    if (!m_NauticalScriptableObjects.empty() &&
        m_NauticalScriptableObjects.size() != m_NauticalPowers.size() + 1)
    {
        fail("m_NauticalScriptableObjects", "must hold one preset more than m_NauticalPowers (" +
                                                std::to_string(m_NauticalPowers.size() + 1) + "), it holds " +
                                                std::to_string(m_NauticalScriptableObjects.size()));
    }
    if (!IsAscending(m_CurrentThresholds))
    {
        fail("m_CurrentThresholds", "the current thresholds must be in ascending order");
    }
    // Here the thresholds set a minimum, without the extra preset that the wind needs: three
    // thresholds accept three or more presets and refuse two.
    if (!m_CurrentScriptableObjects.empty() && m_CurrentScriptableObjects.size() < m_CurrentThresholds.size())
    {
        fail("m_CurrentScriptableObjects", "must hold one preset per threshold of m_CurrentThresholds (" +
                                               std::to_string(m_CurrentThresholds.size()) + ")");
    }
    if (!IsAscending(m_WeatherWaterThresholds))
    {
        fail("m_WeatherWaterThresholds", "the sea thresholds must be in ascending order");
    }
    // The exact count applies as it does for the wind. With no thresholds at all, a list that
    // isn't empty must hold one preset.
    if (!m_WeatherWaterScriptableObjects.empty() &&
        m_WeatherWaterScriptableObjects.size() != m_WeatherWaterThresholds.size() + 1)
    {
        fail("m_WeatherWaterScriptableObjects", "must hold one preset more than m_WeatherWaterThresholds (" +
                                                    std::to_string(m_WeatherWaterThresholds.size() + 1) +
                                                    ")");
    }

    // A sub-period weather is an index into the array of the day's weather: the tutorial array on tutorial
    // days, the ordinary one otherwise.
    const auto checkProbabilities = [&](const Gameplay::WeatherScriptableObject& weather,
                                        std::size_t arraySize, const std::string& field,
                                        const char* arrayName)
    {
        for (const int index : weather.m_Probabilities)
        {
            // With five presets, the indexes 0 to 4 pass and 5 is refused. Catching this at load
            // time keeps a bad index from surfacing later, on the day when that weather is drawn.
            if (index < 0 || static_cast<std::size_t>(index) >= arraySize)
            {
                fail(field, "weather \"" + weather.m_Name + "\" lists sub-period weather " +
                                std::to_string(index) + ", outside " + arrayName + " (" +
                                std::to_string(arraySize) + " presets)");
            }
        }
    };
    for (std::size_t i = 0; i < m_WeatherScriptableObjects.size(); ++i)
    {
        checkProbabilities(*m_WeatherScriptableObjects[i], m_WeatherScriptableObjects.size(),
                           Indexed("m_WeatherScriptableObjects", i), "m_WeatherScriptableObjects");
    }
    // A weather named in both arrays is one object but is checked against each array's size, so
    // its indexes have to fit the shorter of the two.
    for (std::size_t i = 0; i < m_WeatherScriptableObjectsTutorial.size(); ++i)
    {
        checkProbabilities(*m_WeatherScriptableObjectsTutorial[i], m_WeatherScriptableObjectsTutorial.size(),
                           Indexed("m_WeatherScriptableObjectsTutorial", i),
                           "m_WeatherScriptableObjectsTutorial");
    }

    // Starting from 0 means that the first offset can't be negative. Equal neighbours are allowed:
    // 0, 2, 2, 5 passes, while 0, 3, 2 fails at the third entry.
    int previousOffset = 0;
    for (std::size_t i = 0; i < m_WeathersToMoveForward.size(); ++i)
    {
        const WeatherToMoveForward& entry = m_WeathersToMoveForward[i];
        const std::string field = Indexed("m_WeathersToMoveForward", i);
        if (entry.m_Offset < previousOffset)
        {
            fail(field + ".m_Offset", "the offsets must not decrease from one difficulty to the next");
        }
        previousOffset = entry.m_Offset;
        if (entry.m_RandomDifficulties.empty())
        {
            fail(field + ".m_RandomDifficulties", "must list at least one difficulty");
        }
        // The difficulties are indexes into the very list being checked, so an entry may name
        // itself or a later one. Removing an entry from the end can break the ones before it that
        // refer to it.
        for (const int difficulty : entry.m_RandomDifficulties)
        {
            if (difficulty < 0 || static_cast<std::size_t>(difficulty) >= m_WeathersToMoveForward.size())
            {
                fail(field + ".m_RandomDifficulties", "difficulty " + std::to_string(difficulty) +
                                                          " is not an entry of m_WeathersToMoveForward");
            }
        }
        if (entry.m_RandomWeathers.empty())
        {
            fail(field + ".m_RandomWeathers", "must list at least one weather");
        }
        // These weathers need not be members of the ordinary array, so the loop over that array
        // above does not cover them. Their indexes still refer to it.
        for (const auto& weather : entry.m_RandomWeathers)
        {
            checkProbabilities(*weather, m_WeatherScriptableObjects.size(), field + ".m_RandomWeathers",
                               "m_WeatherScriptableObjects");
        }
    }
    // The tutorial entry is required as soon as ordinary entries exist. Its weathers are checked,
    // but its offset and difficulties are not.
    if (!m_WeathersToMoveForward.empty() && m_WeatherToMoveForwardTutorial.m_RandomWeathers.empty())
    {
        fail("m_WeatherToMoveForwardTutorial.m_RandomWeathers", "must list at least one weather");
    }
    // The tutorial entry's indexes are measured against the tutorial array, whose size may differ
    // from the ordinary one.
    for (const auto& weather : m_WeatherToMoveForwardTutorial.m_RandomWeathers)
    {
        checkProbabilities(*weather, m_WeatherScriptableObjectsTutorial.size(),
                           "m_WeatherToMoveForwardTutorial.m_RandomWeathers",
                           "m_WeatherScriptableObjectsTutorial");
    }
}

} // namespace Brelto::Tidewake::Game
