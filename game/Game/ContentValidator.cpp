/*
 * Reads a whole content folder and gathers everything wrong with it as a list of problems, rather
 * than stopping at the first. Each risky load runs through Attempt, which turns an exception into
 * a list entry, while the plain rule checks append their own entries. One Validation object
 * carries the state from check to check: counts taken from the library, the countries table, the
 * zones and the text keys met on the way. The checks therefore depend on their order: library
 * arrays come before presets, presets before the wind tables, zones before journeys. Text keys are
 * compared with the two language files after the content checks, and last the game's own scene is
 * built to catch what the earlier checks did not report.
 */
#include "game/Game/ContentValidator.h"

#include "engine/Assets/BoundedFile.h"
#include "engine/Math/Mathf.h"
#include "engine/Render/Image.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Content/CustomizationScriptableObject.h"
#include "game/Content/GeneralShopGeographicalZoneScriptableObject.h"
#include "game/Data/EnumerationNames.h"
#include "game/Earth/GlobeBuilder.h"
#include "game/Elements/AcastillageElementScriptableObject.h"
#include "game/Elements/ElementAssetCache.h"
#include "game/Elements/EngineElementScriptableObject.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/GameScene.h"
#include "game/Game/LibraryManager.h"
#include "game/Game/NauticalCsvHelper.h"
#include "game/Game/ShopContentValidator.h"
#include "game/Gameplay/SeaClimate.h"
#include "game/Interfaces/Voyage/Element.h"
#include "game/Journeys/JourneyScriptableObject.h"
#include "game/Tools/CsvHelper.h"
#include "game/Tools/Distance.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <queue>
#include <set>
#include <sstream>

namespace Brelto::Tidewake::Game
{

namespace
{
using Problems = std::vector<Engine::AssetError>;
using Json = nlohmann::ordered_json;

// Builds the path of one list entry for a problem's field, so that Indexed("m_GroupsKey", 2) gives
// "m_GroupsKey[2]". The index counts from 0, as in the JSON array.
std::string Indexed(const std::string& field, std::size_t i)
{
    return field + "[" + std::to_string(i) + "]";
}

// Runs one loading step and turns its failure into a problem, so that the checks go on with the next asset.
template <typename Step> bool Attempt(Problems& problems, Step step)
{
    // The first exception ends the step, so one call adds at most one problem by this way.
    // Whatever the step had already stored before it threw stays as it is, which callers must
    // allow for. The returned flag tells them whether the results can be used.
    try
    {
        step();
        return true;
    }
    catch (const Engine::AssetError& error)
    {
        // An AssetError already names its file and field, so it is kept whole. Another exception
        // has only its message, and becomes a problem with an empty file and field.
        problems.push_back(error);
    }
    catch (const std::exception& error)
    {
        problems.emplace_back("", "", error.what());
    }
    return false;
}

// The texts of both languages, and the places that use each key.
class TextKeys
{
public:
    // Only records the use. The key is looked up in Check, so callers can register keys at a time
    // when no language file has been read.
    void Use(const std::string& key, const std::string& file, const std::string& field)
    {
        m_Uses.push_back({key, file, field});
    }

    // Reports keys that one language has and the other lacks, then the recorded uses whose key is
    // empty or absent. It has to run after the last Use, since later uses would not be looked at.
    void Check(const std::filesystem::path& root, Problems& problems) const
    {
        const auto en = Read(root / "localization" / "en.json", problems);
        const auto fr = Read(root / "localization" / "fr.json", problems);
        // Both files are read before this test, so a fault in each is reported in the same run.
        // With one language unreadable, going on would report every key as missing and bury the
        // real cause.
        if (!en || !fr)
        {
            return;
        }
        // CompareKeys looks one way only, so it is called twice with the roles swapped. The
        // problem is placed in the file that lacks the key, which is where the text has to be
        // added.
        CompareKeys(*en, *fr, root / "localization" / "fr.json", "en.json", problems);
        CompareKeys(*fr, *en, root / "localization" / "en.json", "fr.json", problems);
        for (const auto& use : m_Uses)
        {
            // An empty key gets its own message and skips the lookup, which would otherwise add a
            // second complaint for each language.
            if (use.m_Key.empty())
            {
                problems.emplace_back(use.m_File, use.m_Field, "is an empty text key");
                continue;
            }
            // The pairs hold pointers to the parsed texts, so that the list does not copy two
            // whole JSON objects for each use. A key absent from both languages gives two
            // problems, one for each.
            for (const auto& [language, texts] : {std::pair{"en.json", &*en}, std::pair{"fr.json", &*fr}})
            {
                if (!texts->contains(use.m_Key))
                {
                    problems.emplace_back(use.m_File, use.m_Field,
                                          "the text key \"" + use.m_Key + "\" is missing from " + language);
                }
            }
        }
    }

private:
    // One place in the content that needs a text. The file and field are kept so that a missing
    // key is reported where it is used.
    struct KeyUse
    {
        std::string m_Key;
        std::string m_File;
        std::string m_Field;
    };

    // Gives nothing when the file cannot be read, is not valid JSON or is not an object. A single
    // value of the wrong type is reported but does not discard the file, so the comparison of the
    // keys still goes on.
    static std::optional<Json> Read(const std::filesystem::path& file, Problems& problems)
    {
        std::string error;
        const auto text = Engine::BoundedFile::Read(file, Engine::BoundedFile::CONTENT_LIMIT, error);
        if (!text)
        {
            problems.emplace_back(file.string(), "", error);
            return std::nullopt;
        }
        auto parsed = Engine::Json::Parse(*text, &error);
        // Worded as the game's own loader words them, so that its refusal is not reported twice.
        if (!parsed)
        {
            problems.emplace_back(file.string(), "", "is not valid JSON (" + error + ")");
            return std::nullopt;
        }
        if (!parsed->is_object())
        {
            problems.emplace_back(file.string(), "", "must be an object of key -> text");
            return std::nullopt;
        }
        Json json = std::move(*parsed);
        for (const auto& [key, value] : json.items())
        {
            if (!value.is_string())
            {
                problems.emplace_back(file.string(), key, "must be a text");
            }
        }
        return json;
    }

    // Reports each key of `from` that `to` lacks. The values are not compared, and keys that only
    // `to` has are left to the call in the other direction.
    static void CompareKeys(const Json& from, const Json& to, const std::filesystem::path& toFile,
                            const std::string& fromName, Problems& problems)
    {
        for (const auto& [key, value] : from.items())
        {
            if (!to.contains(key))
            {
                problems.emplace_back(toFile.string(), key, "is missing (" + fromName + " has it)");
            }
        }
    }

    std::vector<KeyUse> m_Uses;
};

// State of a single validation. Run moves the collected problems out at its end, so an object
// serves for one Run only.
class Validation
{
public:
    explicit Validation(const std::filesystem::path& root) : m_Root(root) {}

    // The order of the calls below matters, because several checks leave results in members that
    // later ones read.
    Problems Run()
    {
        std::unique_ptr<Engine::AssetDatabase> assets;
        // Without the asset database there is nothing to check, so its failure is the single
        // problem returned.
        if (!Attempt(
                m_Problems, [&]
                { assets = std::make_unique<Engine::AssetDatabase>(Engine::AssetDatabase::Load(m_Root)); }))
        {
            return std::move(m_Problems);
        }
        // A borrowed pointer into the local `assets`, valid only until Run returns.
        m_Assets = assets.get();
        m_ElementCache = std::make_unique<Elements::ElementAssetCache>(*m_Assets);
        // The path where the library is expected, needed for the message when it is missing. Once
        // the asset is found, the reader's own file name replaces it.
        m_LibraryFile = (m_Root / "data" / LibraryManager::LIBRARY_ASSET_TYPE / "Library.json").string();
        const Engine::DataAsset* library =
            m_Assets->FindData(LibraryManager::LIBRARY_ASSET_TYPE, LibraryManager::LIBRARY_ASSET_NAME);
        // Comes before the library checks, because the home port, the nautical tables and the
        // journeys are all compared with the countries read here. It needs no library, so it runs
        // even when that is missing.
        CheckCountries();
        if (library == nullptr)
        {
            m_Problems.emplace_back(m_LibraryFile, "",
                                    "is missing: the game library asset named \"Library\" is needed");
        }
        else
        {
            const Engine::AssetReader reader(*library);
            m_LibraryFile = reader.File();
            LibraryManager tuning;
            // A failure here is reported and the checks go on with whatever values `tuning` then
            // holds, so a broken library can give further problems about the same fields.
            Attempt(m_Problems, [&] { tuning.LoadTuning(reader); });
            m_CoinsPerMile = tuning.m_TravelledDistanceCoinValue;
            // Seconds of play that wear a part by one year. A ratio of 0 or less gives 0 instead
            // of a division by zero, and CheckAllElements then computes a life of 0 seconds, which
            // stays below its limit.
            m_WearSecondsPerYear =
                tuning.GetTimeDaySecondWearRatio() > 0.0f
                    ? Interfaces::Element::TIME_YEAR_SECOND / tuning.GetTimeDaySecondWearRatio()
                    : 0.0f;
            // Stores the home port and the list sizes that CheckPresets, CheckNauticalTables and
            // CheckJourneys compare with. CheckPresets in turn stores the number of difficulties
            // for the wind direction cells, and CheckZones fills the zones that CheckJourneys
            // searches.
            CheckLibraryArrays(reader, tuning);
            CheckPresets(reader);
            CheckNauticalTables(reader);
            CheckZones(reader);
            CheckBoats(reader);
            CheckJourneys(reader);
            CheckShop(reader);
        }
        // From here on the checks look through the assets by type or by path, so they are also
        // worth running without a library.
        CheckAllElements();
        CheckCustomizations();
        CheckEarth();
        // Must follow every check that registers a text key, or the keys registered later would go
        // unchecked.
        m_Texts.Check(m_Root, m_Problems);
        // Comes last because it drops a refusal that is already in the list, and so needs the list
        // complete.
        CheckGameLoads();
        // A member is not moved implicitly on return, so without std::move the whole list would be
        // copied.
        return std::move(m_Problems);
    }

private:
    // Names listed under `field` of the library, each resolving to an asset of `type`.
    std::vector<const Engine::DataAsset*> NamedAssets(const Engine::AssetReader& library,
                                                      const std::string& field, const std::string& type)
    {
        // Names that do not resolve are reported and left out. The result can therefore be shorter
        // than the list in the library, and a position in it matches the library's position only
        // when every name before it resolved.
        std::vector<const Engine::DataAsset*> found;
        std::vector<std::string> names;
        if (!Attempt(m_Problems, [&] { names = library.GetList<std::string>(field); }))
        {
            return found;
        }
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            // Each name has its own Attempt, so one unknown name does not hide the next ones.
            Attempt(m_Problems,
                    [&] {
                        found.push_back(
                            &m_Assets->RequireData(type, names[i], library.File(), Indexed(field, i)));
                    });
        }
        return found;
    }

    // The globe's picture: a readable PNG twice as wide as it is high (longitude by latitude).
    void CheckEarth()
    {
        // A picture of 2048 x 1024 passes, since 2048 is 2 x 1024. One of 2048 x 1000 is reported
        // with both sizes. The ratio is tested only when the picture could be read.
        const std::filesystem::path file = m_Root / Earth::GlobeBuilder::TEXTURE_FILE;
        std::string error;
        const auto image = Engine::Image::LoadPng(file.string(), &error);
        if (!image)
        {
            m_Problems.emplace_back(file.string(), "", "cannot be read: " + error);
        }
        else if (image->GetWidth() != 2 * image->GetHeight())
        {
            m_Problems.emplace_back(file.string(), "",
                                    "is " + std::to_string(image->GetWidth()) + " x " +
                                        std::to_string(image->GetHeight()) +
                                        ": the Earth's picture must be twice as wide as it is high");
        }
    }

    // Fills m_Countries and registers each country's name as a text key. The other checks must
    // look at m_HasCountries before they trust the table to hold rows.
    void CheckCountries()
    {
        Attempt(m_Problems,
                [&]
                {
                    const auto& table = m_Assets->RequireText("countries");
                    m_CountriesFile = table.m_File.string();
                    m_Countries.GenerateData(Tools::CsvHelper::GetValues(table), m_CountriesFile);
                    // Set as the last step, so it stays false when the table is missing or a row
                    // of it cannot be read.
                    m_HasCountries = true;
                });
        if (!m_HasCountries)
        {
            return;
        }
        const auto& rows = m_Countries.CountryDataList();
        if (rows.empty())
        {
            m_Problems.emplace_back(m_CountriesFile, "",
                                    "holds no country: at least the home port is needed");
        }
        for (std::size_t row = 0; row < rows.size(); ++row)
        {
            const auto& country = rows[row];
            // Points to the row's first cell, which stands for the whole country in the problems
            // of this loop.
            const std::string field = Tools::CsvHelper::Position(row, 0);
            m_Texts.Use(country.m_Name, m_CountriesFile, field);
            // The limits themselves are allowed: a latitude of 90 or a longitude of -180 passes,
            // while 90.5 or -180.5 is reported.
            if (std::fabs(country.m_Latitude) > 90.0f || std::fabs(country.m_Longitude) > 180.0f)
            {
                m_Problems.emplace_back(m_CountriesFile, field,
                                        "the position lies outside latitude ±90, longitude ±180");
            }
        }
    }

    // Checks the library's own lists and numbers against one another, then copies the values later
    // checks need into members, because `tuning` lives only inside Run.
    void CheckLibraryArrays(const Engine::AssetReader& library, const LibraryManager& tuning)
    {
        // Strictly ascending, so equal neighbours are reported too: 5, 10, 10 gives a problem at
        // index 2. The loop starts at 1, so an empty list or a single value passes. Writing the
        // test as a negated comparison also reports a NaN, which is not below anything.
        const auto ascending = [&](const auto& values, const std::string& field)
        {
            for (std::size_t i = 1; i < values.size(); ++i)
            {
                if (!(values[i - 1] < values[i]))
                {
                    m_Problems.emplace_back(library.File(), Indexed(field, i),
                                            "must be above the value before it (ascending)");
                }
            }
        };
        // The mirror of `ascending`: 0.8, 0.5, 0.5 is reported at index 2, because equal
        // neighbours fail here as well.
        const auto descending = [&](const auto& values, const std::string& field)
        {
            for (std::size_t i = 1; i < values.size(); ++i)
            {
                if (!(values[i - 1] > values[i]))
                {
                    m_Problems.emplace_back(library.File(), Indexed(field, i),
                                            "must be below the value before it (descending)");
                }
            }
        };
        // Asks for at least one colour per threshold, and for one colour even when there are no
        // thresholds. With 5 thresholds 4 colours are reported and 6 are accepted. With 0
        // thresholds and 0 colours the message asks for at least 1.
        const auto longEnough = [&](std::size_t colors, const std::string& colorField, std::size_t thresholds,
                                    const std::string& thresholdField)
        {
            if (colors < thresholds || colors == 0)
            {
                m_Problems.emplace_back(library.File(), colorField,
                                        "holds " + std::to_string(colors) + " colours; " + thresholdField +
                                            " needs at least " +
                                            std::to_string(std::max<std::size_t>(thresholds, 1)));
            }
        };
        ascending(tuning.m_NauticalThresholds, "m_NauticalThresholds");
        ascending(tuning.m_NauticalPowers, "m_NauticalPowers");
        ascending(tuning.m_CurrentThresholds, "m_CurrentThresholds");
        ascending(tuning.m_WeatherWaterThresholds, "m_WeatherWaterThresholds");
        descending(tuning.m_BarThresholds, "m_BarThresholds");
        longEnough(tuning.m_NauticalPowerColors.size(), "m_NauticalPowerColors",
                   tuning.m_NauticalThresholds.size(), "m_NauticalThresholds");
        longEnough(tuning.m_CurrentPowerColors.size(), "m_CurrentPowerColors",
                   tuning.m_CurrentThresholds.size(), "m_CurrentThresholds");
        longEnough(tuning.m_BarColors.size(), "m_BarColors", tuning.m_BarThresholds.size(),
                   "m_BarThresholds");
        if (tuning.m_TimeDaySecondInGame <= 0 || tuning.m_TimeDaySecondInGameWear <= 0)
        {
            m_Problems.emplace_back(library.File(), "m_TimeDaySecondInGame",
                                    "the voyage day and the wear day must both last more than 0 seconds");
        }
        // Negated so that a NaN is reported along with the negative values; a plain test for below
        // 0 would let it through.
        if (!(tuning.m_SailFlogWear >= 0.0f))
        {
            m_Problems.emplace_back(library.File(), "m_SailFlogWear",
                                    "a flogging sail's extra wear must be 0 or more");
        }
        // Stored even when the test below refuses it, because CheckJourneys starts its search from
        // this row.
        m_CountryQG = tuning.m_CountryQG;
        if (m_HasCountries)
        {
            const auto& rows = m_Countries.CountryDataList();
            // The order counts: the two range tests must come before the row is read, since ||
            // stops at the first that holds. A hidden country is refused as home port just like a
            // row that does not exist.
            if (m_CountryQG < 0 || static_cast<std::size_t>(m_CountryQG) >= rows.size() ||
                !rows[static_cast<std::size_t>(m_CountryQG)].m_Show)
            {
                m_Problems.emplace_back(library.File(), "m_CountryQG",
                                        "the home port " + std::to_string(m_CountryQG) +
                                            " is not a shown country");
            }
        }
        // The sizes are what the presets are counted against, so this has to be done before
        // CheckPresets.
        m_NauticalPowerCount = tuning.m_NauticalPowers.size();
        m_WeatherWaterThresholdCount = tuning.m_WeatherWaterThresholds.size();
        m_WeatherExperienceRatioCount = tuning.m_WeatherExperienceRatio.size();
    }

    // Checks that each preset list resolves and has the length its thresholds call for, then the
    // weathers and the steps that draw from them. It also leaves m_DirectionDifficultyCount for
    // the wind direction table.
    void CheckPresets(const Engine::AssetReader& library)
    {
        const auto nautical = NamedAssets(library, "m_NauticalScriptableObjects", "nautical");
        // Thresholds cut a range into one more band than there are thresholds, and each band needs
        // a preset: 12 powers need 13. Only presets that resolved are counted, so an unknown name
        // also shows up here as a wrong count.
        if (nautical.size() != m_NauticalPowerCount + 1)
        {
            m_Problems.emplace_back(library.File(), "m_NauticalScriptableObjects",
                                    "holds " + std::to_string(nautical.size()) +
                                        " presets; m_NauticalPowers needs " +
                                        std::to_string(m_NauticalPowerCount + 1));
        }
        // The returned assets are not needed. The call is made for the problems it reports about
        // names that do not resolve.
        NamedAssets(library, "m_CurrentScriptableObjects", "currents");
        const auto waters = NamedAssets(library, "m_WeatherWaterScriptableObjects", "waters");
        // The same rule of one more preset than thresholds: 4 water thresholds need 5 presets.
        if (waters.size() != m_WeatherWaterThresholdCount + 1)
        {
            m_Problems.emplace_back(library.File(), "m_WeatherWaterScriptableObjects",
                                    "holds " + std::to_string(waters.size()) +
                                        " presets; m_WeatherWaterThresholds needs " +
                                        std::to_string(m_WeatherWaterThresholdCount + 1));
        }
        // This list is optional, so it is read only when the library has it; otherwise its absence
        // would be reported as a failure.
        if (library.Has("m_MissionElements"))
        {
            NamedAssets(library, "m_MissionElements", "missions");
        }
        const auto weathers = CheckWeatherList(library, "m_WeatherScriptableObjects");
        const auto tutorial = CheckWeatherList(library, "m_WeatherScriptableObjectsTutorial");
        // The climate table's days are shown with these presets, found by name among the day weathers.
        for (int sky = 0; sky < Gameplay::SeaClimate::SKY_COUNT; ++sky)
        {
            const std::string name =
                Gameplay::SeaClimate::PresetName(static_cast<Gameplay::SeaClimate::Sky>(sky));
            if (std::find(weathers.begin(), weathers.end(), name) == weathers.end())
            {
                m_Problems.emplace_back(library.File(), "m_WeatherScriptableObjects",
                                        "lacks " + name +
                                            ", which shows the climate table's days of that weather");
            }
        }
        // The ratios go one to one with the weathers, without the extra entry that threshold lists
        // need. The tutorial weathers are not counted.
        if (weathers.size() != m_WeatherExperienceRatioCount)
        {
            m_Problems.emplace_back(library.File(), "m_WeatherExperienceRatio",
                                    "holds " + std::to_string(m_WeatherExperienceRatioCount) +
                                        " ratios; one per weather of m_WeatherScriptableObjects (" +
                                        std::to_string(weathers.size()) + ") is needed");
        }
        Attempt(m_Problems,
                [&]
                {
                    const auto steps = library.Array("m_WeathersToMoveForward");
                    // Stored before the loop, so that a step that fails below still leaves the
                    // right count for the tutorial step and for the wind direction table.
                    m_DirectionDifficultyCount = steps.size();
                    // Offsets may repeat but not fall: 0, 2, 2, 5 passes, while 0, 3, 2 fails at
                    // the third step. Starting from 0 also refuses a negative offset in the first
                    // step.
                    int previousOffset = 0;
                    for (const auto& step : steps)
                    {
                        const int offset = step.Get<int>("m_Offset");
                        if (offset < previousOffset)
                        {
                            // Ends the whole loop through the surrounding Attempt, so the steps
                            // after this one are not checked in this run.
                            step.Fail("m_Offset", "must not be below the offset of the step before");
                        }
                        previousOffset = offset;
                        CheckMoveForward(step, weathers, steps.size());
                    }
                });
        Attempt(m_Problems,
                [&] {
                    // The tutorial step draws its weathers from the tutorial's list, but its
                    // difficulties are positions in the main list of steps, hence the stored
                    // count.
                    CheckMoveForward(library.Child("m_WeatherToMoveForwardTutorial"), tutorial,
                                     m_DirectionDifficultyCount);
                });
    }

    // Returns the names of all weathers that resolved, also of those whose values are refused
    // below. A weather with a bad ratio is then not reported a second time as missing from the
    // list.
    std::vector<std::string> CheckWeatherList(const Engine::AssetReader& library, const std::string& field)
    {
        std::vector<std::string> names;
        const auto assets = NamedAssets(library, field, "weathers");
        for (std::size_t i = 0; i < assets.size(); ++i)
        {
            names.push_back(assets[i]->m_Name);
        }
        // Each weather has its own Attempt. The first rule it breaks ends its checks, and the next
        // weather is still looked at.
        for (std::size_t i = 0; i < assets.size(); ++i)
        {
            const Engine::AssetReader weather(*assets[i]);
            Attempt(m_Problems,
                    [&]
                    {
                        // The ID must equal the weather's place in the list, so the third weather
                        // needs the ID 2. Moving a weather within the list therefore means
                        // renumbering those that shift.
                        if (weather.Get<int>("m_ID") != static_cast<int>(i))
                        {
                            weather.Fail("m_ID",
                                         "must be " + std::to_string(i) + ", its position in " + field);
                        }
                        // Each entry is the position of a weather in the same list, not a
                        // percentage. With 5 weathers the values 0 to 4 are accepted, and a
                        // position may appear more than once.
                        const auto probabilities = weather.GetList<int>("m_Probabilities");
                        if (probabilities.empty())
                        {
                            weather.Fail("m_Probabilities", "must not be empty");
                        }
                        for (std::size_t k = 0; k < probabilities.size(); ++k)
                        {
                            if (probabilities[k] < 0 ||
                                static_cast<std::size_t>(probabilities[k]) >= assets.size())
                            {
                                weather.Fail(Indexed("m_Probabilities", k),
                                             "is not a position in " + field + " (0 to " +
                                                 std::to_string(assets.size() - 1) + ")");
                            }
                        }
                        const float low = weather.Get<float>("m_PowerMinRatio");
                        const float high = weather.Get<float>("m_PowerMaxRatio");
                        // Equal ratios are allowed, so 0.4 and 0.4 passes, while 0.6 and 0.4 is
                        // refused. The negation makes a NaN in either ratio fail too.
                        if (!(0.0f <= low && low <= high && high <= 1.0f))
                        {
                            weather.Fail("m_PowerMinRatio", "the ratios must satisfy 0 <= min <= max <= 1");
                        }
                    });
        }
        return names;
    }

    // Checks one step's two draw lists. The faults found here are added straight to the list
    // instead of being thrown, so all bad entries of a step are reported together. Only a list
    // that cannot be read throws, and the caller's Attempt catches it.
    void CheckMoveForward(const Engine::AssetReader& step, const std::vector<std::string>& weathers,
                          std::size_t stepCount)
    {
        const auto difficulties = step.GetList<int>("m_RandomDifficulties");
        for (std::size_t k = 0; k < difficulties.size(); ++k)
        {
            // A difficulty names a step by its position, so with 6 steps the values 0 to 5 are
            // accepted.
            if (difficulties[k] < 0 || static_cast<std::size_t>(difficulties[k]) >= stepCount)
            {
                m_Problems.emplace_back(step.File(), step.FieldPath(Indexed("m_RandomDifficulties", k)),
                                        "is not a position in m_WeathersToMoveForward");
            }
        }
        const auto names = step.GetList<std::string>("m_RandomWeathers");
        // One problem covers both lists, placed on the step itself because either of them may be
        // the empty one.
        if (names.empty() || difficulties.empty())
        {
            m_Problems.emplace_back(step.File(), step.Path(),
                                    "needs at least one difficulty and one weather to draw");
        }
        for (std::size_t k = 0; k < names.size(); ++k)
        {
            // Names are compared exactly with the list passed in, which is the day list or the
            // tutorial's, depending on the caller.
            if (std::find(weathers.begin(), weathers.end(), names[k]) == weathers.end())
            {
                m_Problems.emplace_back(step.File(), step.FieldPath(Indexed("m_RandomWeathers", k)),
                                        "\"" + names[k] +
                                            "\" is not in the weather list this step draws from");
            }
        }
    }

    // Checks the four tables that share one layout, a sea area followed by its months, then that
    // they agree with each other and with the countries. It needs m_DirectionDifficultyCount from
    // CheckPresets to test the wind direction cells.
    void CheckNauticalTables(const Engine::AssetReader&)
    {
        // Reads one table, checks its cells and returns its sea areas in row order, or nothing
        // when the table is missing or cannot be split into cells. The flags choose the cell
        // format: currents are tested first, then climate, and only for the other two tables does
        // isPower count.
        const auto areas = [&](const char* name, bool isPower, bool isClimate = false,
                               bool isCurrents = false) -> std::optional<std::vector<std::string>>
        {
            const Engine::TextAsset* table = m_Assets->FindText(name);
            if (table == nullptr)
            {
                m_Problems.emplace_back((m_Root / "tables" / (std::string(name) + ".csv")).string(), "",
                                        "is missing");
                return std::nullopt;
            }
            const std::string file = table->m_File.string();
            std::vector<std::string> keys;
            std::vector<std::vector<std::string>> rows;
            if (!Attempt(m_Problems, [&] { rows = Tools::CsvHelper::GetValues(*table); }))
            {
                return std::nullopt;
            }
            for (std::size_t row = 0; row < rows.size(); ++row)
            {
                const auto& cells = rows[row];
                // The area and 12 months make 13 cells.
                if (cells.size() != 13)
                {
                    m_Problems.emplace_back(file, Tools::CsvHelper::Position(row, 0),
                                            "has " + std::to_string(cells.size()) +
                                                " cells; an area and 12 months are needed");
                    // The row's area is not added to the keys, so a row of the wrong length can
                    // also make the comparison of the tables below fail.
                    continue;
                }
                keys.push_back(cells[0]);
                for (std::size_t cell = 1; cell < cells.size(); ++cell)
                {
                    if (isCurrents)
                    {
                        if (!NauticalCsvHelper::ParseCurrentCell(cells[cell]))
                        {
                            m_Problems.emplace_back(
                                file, Tools::CsvHelper::Position(row, cell),
                                "\"" + cells[cell] + "\" is not \"weakest;strongest\" in knots (0 to " +
                                    std::to_string(static_cast<int>(NauticalCsvHelper::CURRENT_MAX)) +
                                    ", the weakest first)");
                        }
                        // Skips the wind formats below, which a current cell does not follow.
                        continue;
                    }
                    if (isClimate)
                    {
                        if (!NauticalCsvHelper::ParseClimateCell(cells[cell]))
                        {
                            m_Problems.emplace_back(
                                file, Tools::CsvHelper::Position(row, cell),
                                "\"" + cells[cell] +
                                    "\" is not \"scale;shape;cloudy;fog;rain;thunder;storm\" "
                                    "(scale and shape above 0, whole percents adding up to "
                                    "100 at most)");
                        }
                        continue;
                    }
                    // CheckMonthCell throws on a bad cell, so each cell has its own Attempt and
                    // one bad month does not hide the others of its row.
                    Attempt(m_Problems, [&] { CheckMonthCell(cells[cell], isPower, file, row, cell); });
                }
            }
            return keys;
        };
        const auto power = areas("wind_power", true);
        const auto direction = areas("wind_direction", false);
        const auto climate = areas("climate", false, true);
        const auto currents = areas("currents", false, false, true);
        // All four tables have been read by now, so each has reported its own faults. The
        // comparisons below need all of them and are left out when one is absent.
        if (!power || !direction || !climate || !currents)
        {
            return;
        }
        // Comparing the vectors asks for the same areas, in the same order and number. wind_power
        // serves as the reference for the other three, so that one table out of step is named
        // once. The lookup result can be used directly, as `areas` has already found this table.
        if (*currents != *power)
        {
            m_Problems.emplace_back(
                m_Assets->FindText("currents")->m_File.string(), "column 1",
                "the currents table must list the sea areas of wind_power.csv in the same order");
        }
        if (*power != *direction)
        {
            m_Problems.emplace_back(m_Assets->FindText("wind_direction")->m_File.string(), "column 1",
                                    "the two nautical tables must list the same sea areas in the same order");
        }
        if (*climate != *power)
        {
            m_Problems.emplace_back(
                m_Assets->FindText("climate")->m_File.string(), "column 1",
                "the climate table must list the sea areas of wind_power.csv in the same order");
        }
        if (!m_HasCountries)
        {
            return;
        }
        const auto& rows = m_Countries.CountryDataList();
        for (std::size_t row = 0; row < rows.size(); ++row)
        {
            // A country's sea area needs a row in each of the four tables, so a misspelt area in
            // the countries table gives four problems, all at the same cell. The pointers avoid
            // copying the key lists for each country.
            for (const auto& [table, keys] :
                 {std::pair{"wind_power", &*power}, std::pair{"wind_direction", &*direction},
                  std::pair{"climate", &*climate}, std::pair{"currents", &*currents}})
            {
                if (std::find(keys->begin(), keys->end(), rows[row].m_Location) == keys->end())
                {
                    m_Problems.emplace_back(m_CountriesFile, Tools::CsvHelper::Position(row, 4),
                                            "the sea area \"" + rows[row].m_Location + "\" has no row in " +
                                                table + ".csv");
                }
            }
        }
    }

    // Checks a wind cell and throws on the first fault, with the cell's position. A power cell
    // holds a range and a direction cell one whole number.
    void CheckMonthCell(const std::string& text, bool isPower, const std::string& file, std::size_t row,
                        std::size_t cell)
    {
        if (isPower)
        {
            const auto split = text.find(';');
            if (split == std::string::npos)
            {
                throw Engine::AssetError(file, Tools::CsvHelper::Position(row, cell),
                                         "must be \"lo;hi\" in knots");
            }
            const int low = Tools::CsvHelper::ParseInt(text.substr(0, split), file, row, cell);
            const int high = Tools::CsvHelper::ParseInt(text.substr(split + 1), file, row, cell);
            // The two speeds must differ: "4;10" gives 4 and 10 and passes, while "10;10" and
            // "10;4" are refused.
            if (!(0 <= low && low < high))
            {
                throw Engine::AssetError(file, Tools::CsvHelper::Position(row, cell),
                                         "the range must satisfy 0 <= lo < hi");
            }
            return;
        }
        const int difficulty = Tools::CsvHelper::ParseInt(text, file, row, cell);
        // The number picks one of the library's steps, so with 6 steps 0 to 5 are accepted. When
        // the count is 0, because the steps could not be read or there are none, only negative
        // numbers are refused. That avoids a problem for each cell of the table.
        if (difficulty < 0 || (m_DirectionDifficultyCount > 0 &&
                               static_cast<std::size_t>(difficulty) >= m_DirectionDifficultyCount))
        {
            throw Engine::AssetError(file, Tools::CsvHelper::Position(row, cell),
                                     "is not a position in the library's m_WeathersToMoveForward");
        }
    }

    // Loads the zones into m_Zones, where ZoneOf finds them for the requirements of zones and
    // journeys. It must run before CheckJourneys, or each journey would be reported as lacking its
    // zone.
    void CheckZones(const Engine::AssetReader& library)
    {
        std::set<int> ids;
        for (const auto* asset : NamedAssets(library, "m_GeneralShopGeographicalZones", "zones"))
        {
            const Engine::AssetReader reader(*asset);
            Attempt(m_Problems,
                    [&]
                    {
                        auto zone =
                            Interfaces::GeneralShopGeographicalZoneScriptableObject::FromAsset(reader);
                        // insert tells whether the ID was new. A zone with a repeated ID fails
                        // here, before its texts are registered and before it enters m_Zones, so
                        // ZoneOf does not find it.
                        if (!ids.insert(zone->m_ID).second)
                        {
                            reader.Fail("m_ID", "the zone ID " + std::to_string(zone->m_ID) +
                                                    " is used by another zone");
                        }
                        m_Texts.Use(zone->m_LocalizationTitleKey, reader.File(), "m_LocalizationTitleKey");
                        m_Texts.Use(zone->m_LocalizationDescriptionKey, reader.File(),
                                    "m_LocalizationDescriptionKey");
                        // Moves the zone away, so nothing after this line in the step may use
                        // `zone`. The file name is kept beside it for the requirement check below.
                        m_Zones.push_back({std::move(zone), reader.File()});
                    });
        }
        // A second pass over the finished list, because a zone may require one that comes later in
        // the library. Null means that the zone requires no other.
        for (const auto& [zone, file] : m_Zones)
        {
            if (zone->m_GeographicalZoneRequirement != Data::GeographicalZoneType::Null &&
                ZoneOf(zone->m_GeographicalZoneRequirement) == nullptr)
            {
                m_Problems.emplace_back(file, "m_GeographicalZoneRequirement",
                                        "no zone item of the library is of this type");
            }
        }
        // With no zone loaded at all, the missing ID 0 would only repeat what the failures above
        // already say.
        if (!m_Zones.empty() && !ids.contains(0))
        {
            m_Problems.emplace_back(library.File(), "m_GeneralShopGeographicalZones",
                                    "no zone has the ID 0, which every player owns from the start");
        }
    }

    // The shop's rules live in ShopContentValidator. Its problems join this list, and its text
    // keys join m_Texts so that they are looked up together with the others, which is why this
    // comes before the text check.
    void CheckShop(const Engine::AssetReader& library)
    {
        auto shop = ShopContentValidator::Run(*m_Assets, library);
        for (auto& problem : shop.m_Problems)
        {
            m_Problems.push_back(std::move(problem));
        }
        for (const auto& text : shop.m_Texts)
        {
            m_Texts.Use(text.m_Key, text.m_File, text.m_Field);
        }
    }

    // Returns the first zone of the type in library order, or nullptr when no loaded zone has it.
    // The zone still belongs to m_Zones, so the caller must not keep the pointer beyond it.
    const Interfaces::GeneralShopGeographicalZoneScriptableObject*
    ZoneOf(Data::GeographicalZoneType type) const
    {
        for (const auto& [zone, file] : m_Zones)
        {
            if (zone->m_GeographicalZoneType == type)
            {
                return zone.get();
            }
        }
        return nullptr;
    }

    // Checks each boat by itself, then what must hold among the boats: unique IDs and positions,
    // elements in one list only, and pay that does not fall as the price rises.
    void CheckBoats(const Engine::AssetReader& library)
    {
        std::map<int, std::string> ids;
        std::map<int, std::string> positions;
        std::map<const Elements::ElementScriptableObject*, std::string> owners;
        std::set<std::string> boatNames;
        // What the price comparison needs of a boat, copied out because the boat itself is
        // released at the end of each turn of the loop.
        struct Rung
        {
            int m_Price = 0;
            float m_PayRatio = 1.0f;
            std::string m_File;
        };
        std::vector<Rung> ladder;
        for (const auto* asset :
             NamedAssets(library, "m_BoatScriptableObjects", Boats::BoatScriptableObject::ASSET_TYPE))
        {
            const Engine::AssetReader reader(*asset);
            std::shared_ptr<Boats::BoatScriptableObject> boat;
            if (!Attempt(
                    m_Problems, [&]
                    { boat = Boats::BoatScriptableObject::FromAsset(reader, m_ElementCache->Resolver()); }))
            {
                continue;
            }
            // Only boats that loaded are entered, so the shop-only list at the end also reports a
            // name whose boat file was refused.
            boatNames.insert(boat->Name());
            for (auto& problem : boat->Validate(reader.File()))
            {
                m_Problems.push_back(std::move(problem));
            }
            // emplace leaves an existing entry alone and returns it, so `it->second` is the boat
            // that took the ID first. The later boat gets the problem, and the message names the
            // earlier one.
            if (auto [it, added] = ids.emplace(boat->m_Id, boat->Name()); !added)
            {
                m_Problems.emplace_back(reader.File(), "m_Id",
                                        "the ID " + std::to_string(boat->m_Id) + " is used by " + it->second);
            }
            if (auto [it, added] = positions.emplace(boat->m_PositionID, boat->Name()); !added)
            {
                m_Problems.emplace_back(reader.File(), "m_PositionID",
                                        "the position " + std::to_string(boat->m_PositionID) +
                                            " is used by " + it->second);
            }
            // The three values share one problem, placed on m_Size. Prices of 0 are allowed, a
            // size of 0 is not.
            if (boat->m_Size <= 0 || boat->m_SoftPrice < 0 || boat->m_HardPrice < 0)
            {
                m_Problems.emplace_back(reader.File(), "m_Size",
                                        "the size must be above 0 and the prices not below 0");
            }
            ladder.push_back({boat->m_SoftPrice, boat->PayRatio(), reader.File()});
            m_Texts.Use(boat->m_LocalizationKeyType, reader.File(), "m_LocalizationKeyType");
            m_Texts.Use(boat->m_LocalizationKeyBrand, reader.File(), "m_LocalizationKeyBrand");
            m_Texts.Use(boat->m_LocalizationKeyDescription, reader.File(), "m_LocalizationKeyDescription");
            m_Texts.Use(boat->m_LocalizationKeyName, reader.File(), "m_LocalizationKeyName");
            for (std::size_t l = 0; l < boat->m_ImprovementBoats.size(); ++l)
            {
                const auto& list = *boat->m_ImprovementBoats[l];
                const std::string listField = Indexed("m_ImprovementBoats", l);
                for (std::size_t g = 0; g < list.m_GroupsKey.size(); ++g)
                {
                    m_Texts.Use(list.m_GroupsKey[g], reader.File(),
                                listField + "." + Indexed("m_GroupsKey", g));
                }
                for (std::size_t e = 0; e < list.m_Elements.size(); ++e)
                {
                    const auto* element = list.m_Elements[e].get();
                    // The address stands for the element, so a repeat is found only if the
                    // resolver hands out the same object each time the same element is named. That
                    // object must also outlive the boat, which is released before the next one is
                    // read. The check covers repeats within one list, between lists and between
                    // boats.
                    if (auto [it, added] = owners.emplace(element, boat->Name() + " " + listField); !added)
                    {
                        m_Problems.emplace_back(reader.File(), listField + "." + Indexed("m_Elements", e),
                                                "\"" + element->Name() + "\" is already in the list " +
                                                    it->second + "; an element belongs to one list only");
                    }
                }
            }
        }
        // Left out when no boat loaded, as the failures above already tell why.
        if (!positions.empty() && !positions.contains(0))
        {
            m_Problems.emplace_back(library.File(), "m_BoatScriptableObjects",
                                    "no boat has the position 0, which the boat shop shows first");
        }
        // Up the price ladder a mile never pays less: a dearer boat is worth its price.
        std::sort(ladder.begin(), ladder.end(),
                  [](const Rung& a, const Rung& b) { return a.m_Price < b.m_Price; });
        // After sorting by price, each boat is compared with the one just below it. Prices 100,
        // 200 and 300 with ratios 1.0, 1.5 and 1.2 give a problem for the third, since 1.2 is
        // below 1.5. Boats of equal price are not compared with each other, and equal ratios are
        // accepted.
        for (std::size_t i = 0; i < ladder.size(); ++i)
        {
            if (ladder[i].m_PayRatio <= 0.0f)
            {
                m_Problems.emplace_back(ladder[i].m_File, "m_PayRatio",
                                        "a mile sailed pays more than nothing");
            }
            else if (i > 0 && ladder[i].m_Price > ladder[i - 1].m_Price &&
                     ladder[i].m_PayRatio < ladder[i - 1].m_PayRatio)
            {
                m_Problems.emplace_back(ladder[i].m_File, "m_PayRatio",
                                        "pays less a mile than the cheaper " + ladder[i - 1].m_File);
            }
        }
        // Filled only if the list can be read; a failure is reported by Attempt and the names are
        // then not compared.
        std::vector<std::string> shopOnly;
        if (Attempt(m_Problems, [&]
                    { shopOnly = library.GetList<std::string>("m_BoatInBoatShopOnlyScriptableObjects"); }))
        {
            for (std::size_t i = 0; i < shopOnly.size(); ++i)
            {
                if (!boatNames.contains(shopOnly[i]))
                {
                    m_Problems.emplace_back(
                        library.File(), Indexed("m_BoatInBoatShopOnlyScriptableObjects", i),
                        "\"" + shopOnly[i] + "\" is not a boat of m_BoatScriptableObjects");
                }
            }
        }
    }

    // The game's own start-up reads the content too; whatever it refuses is a problem here as well, so that
    // this check and the game never disagree.
    void CheckGameLoads()
    {
        // A separate list, so that a refusal can be compared with the earlier problems before it
        // joins them. Build ends at its first exception, so one run adds at most one problem here.
        Problems found;
        Attempt(found,
                [&]
                {
                    // The scene lives only inside this step. It is built for the exceptions it may
                    // throw and dropped again.
                    Engine::Scene scene;
                    GameScene::Build(scene, *m_Assets);
                });
        for (auto& problem : found)
        {
            // Two problems count as the same when their whole messages match, so a check that
            // words a fault differently from the loader gets it reported twice. The string_view
            // makes == compare the characters; on two plain char pointers it would compare
            // addresses.
            const bool known = std::any_of(m_Problems.begin(), m_Problems.end(),
                                           [&](const Engine::AssetError& other)
                                           { return std::string_view(other.what()) == problem.what(); });
            if (!known)
            {
                m_Problems.push_back(std::move(problem));
            }
        }
    }

    // Every element file, also those no list names, loads; its texts exist.
    void CheckAllElements()
    {
        // Goes through the assets by type instead of through the boats' lists, so an element that
        // no boat uses is checked too. It uses the same cache as the boats' resolver.
        for (const auto* asset : m_Assets->DataOfType(Elements::ElementScriptableObject::ASSET_TYPE))
        {
            const Engine::AssetReader reader(*asset);
            std::shared_ptr<const Elements::ElementScriptableObject> element;
            if (!Attempt(m_Problems, [&] { element = m_ElementCache->Get(asset->m_Name, reader, "name"); }))
            {
                continue;
            }
            const auto& global = element->m_ElementGlobalData;
            m_Texts.Use(global.m_TitleKey, reader.File(), "m_ElementGlobalData.m_TitleKey");
            m_Texts.Use(global.m_DescriptionKey, reader.File(), "m_ElementGlobalData.m_DescriptionKey");
            // This key is optional, so it is registered only when set; an empty one would be
            // reported by the text check.
            if (!element->m_ImpactedElementKey.empty())
            {
                m_Texts.Use(element->m_ImpactedElementKey, reader.File(), "m_ImpactedElementKey");
            }
            if (element->m_WearValue < 0.0f)
            {
                m_Problems.emplace_back(reader.File(), "m_WearValue", "a service life cannot be negative");
            }
            // Wear has to matter: a sail or an engine worked at half its base rate (a wind at half its
            // resistance) wears out within a hundred voyages of five minutes.
            const bool drives =
                dynamic_cast<const Elements::AcastillageElementScriptableObject*>(element.get()) != nullptr ||
                dynamic_cast<const Elements::EngineElementScriptableObject*>(element.get()) != nullptr;
            // The wear value counts years, and at half the base rate a part lasts twice as long,
            // hence the 2. With 10000 seconds of play per year, a value of 2 lasts 2 x 10000 x 2 =
            // 40000 seconds, above the limit of 30000, and is reported. The highest value allowed
            // would be 30000 / 10000 / 2 = 1.5.
            const float lifeSeconds = element->m_WearValue * m_WearSecondsPerYear * 2.0f;
            // A wear value of 0 is left out of the limit. The division in the message cannot be by
            // zero, because a life above the limit needs m_WearSecondsPerYear to be above 0.
            if (drives && element->m_WearValue > 0.0f && lifeSeconds > HUNDRED_VOYAGES_SECONDS)
            {
                m_Problems.emplace_back(
                    reader.File(), "m_WearValue",
                    "a service life of " + std::to_string(element->m_WearValue) +
                        " never wears out in a hundred voyages (at most " +
                        std::to_string(HUNDRED_VOYAGES_SECONDS / m_WearSecondsPerYear / 2.0f) + ")");
            }
        }
    }

    // One catalogue of looks per kind, each with enough looks to fill the customization pages.
    void CheckCustomizations()
    {
        // Maps each kind to the name of the first catalogue found for it, which serves both the
        // test for repeats and the test for missing kinds.
        std::map<Data::CustomizationType, std::string> kinds;
        for (const auto* asset : m_Assets->DataOfType(Interfaces::CustomizationScriptableObject::ASSET_TYPE))
        {
            const Engine::AssetReader reader(*asset);
            std::shared_ptr<Interfaces::CustomizationScriptableObject> catalogue;
            if (!Attempt(m_Problems,
                         [&] { catalogue = Interfaces::CustomizationScriptableObject::FromAsset(reader); }))
            {
                continue;
            }
            for (auto& problem : catalogue->Validate(reader.File()))
            {
                m_Problems.push_back(std::move(problem));
            }
            // The second catalogue of a kind gets the problem, with the name of the first in the
            // message.
            if (auto [it, added] = kinds.emplace(catalogue->m_CustomizationType, catalogue->Name()); !added)
            {
                m_Problems.emplace_back(reader.File(), "m_CustomizationType",
                                        "the kind already has the catalogue " + it->second);
            }
            const auto& looks = catalogue->m_ElementCustomizationElements;
            for (std::size_t i = 0; i < looks.size(); ++i)
            {
                m_Texts.Use(looks[i].m_TitleKey, reader.File(),
                            Indexed("m_ElementCustomizationElements", i) + ".m_TitleKey");
            }
        }
        // The three kinds that must have a catalogue. One that failed to load was not entered
        // above, so its kind is also reported as missing here.
        for (const auto type : {Data::CustomizationType::Sail, Data::CustomizationType::Hull,
                                Data::CustomizationType::Equipment})
        {
            if (!kinds.contains(type))
            {
                m_Problems.emplace_back(
                    (m_Root / "data" / Interfaces::CustomizationScriptableObject::ASSET_TYPE).string(), "",
                    "no catalogue of looks of the kind " +
                        Interfaces::CustomizationScriptableObject::TypeName(type));
            }
        }
    }

    // Checks each journey, then the network they form together: a new player must be able to leave
    // the home port, and a chain of journeys must lead to each shown harbour. It reads m_Zones,
    // m_CountryQG and m_CoinsPerMile, so the checks that set them must come first.
    void CheckJourneys(const Engine::AssetReader& library)
    {
        std::map<int, std::string> ids;
        std::map<std::pair<int, int>, std::string> pairs;
        std::map<int, std::vector<int>> links;
        bool openFromHome = false;
        const auto& rows = m_Countries.CountryDataList();
        // Turns an index from a journey into a row, or nullptr when it is negative or past the
        // end, so that the caller can report it.
        const auto countryAt = [&](int index) -> const CountriesCsvHelper::CountryData*
        {
            return index >= 0 && static_cast<std::size_t>(index) < rows.size()
                       ? &rows[static_cast<std::size_t>(index)]
                       : nullptr;
        };
        for (const auto* asset : NamedAssets(library, "m_JourneyScriptableObjects",
                                             Journeys::JourneyScriptableObject::ASSET_TYPE))
        {
            const Engine::AssetReader reader(*asset);
            std::shared_ptr<Journeys::JourneyScriptableObject> journey;
            if (!Attempt(m_Problems, [&] { journey = Journeys::JourneyScriptableObject::FromAsset(reader); }))
            {
                continue;
            }
            const std::string file = reader.File();
            if (auto [it, added] = ids.emplace(journey->m_Id, journey->Name()); !added)
            {
                m_Problems.emplace_back(
                    file, "m_Id", "the ID " + std::to_string(journey->m_Id) + " is used by " + it->second);
            }
            // A rescue never costs more than the journey pays in full.
            const int fullPay = Engine::Mathf::RoundToIntHalfEven(
                m_CoinsPerMile * Tools::Distance::KilometresToMiles(journey->m_JourneyDistance));
            // At 2 coins a mile, a journey of 50 miles pays 100: a rescue price of 100 passes and
            // 101 is reported. The pay is rounded to whole coins first, with halves going to the
            // even number, so 100.5 counts as 100.
            if (journey->m_JourneySOSPrice > fullPay)
            {
                m_Problems.emplace_back(file, "m_JourneySOSPrice",
                                        "the rescue price " + std::to_string(journey->m_JourneySOSPrice) +
                                            " is above the journey's full pay of " + std::to_string(fullPay) +
                                            " coins");
            }
            const auto& requirement = journey->m_RequirementData;
            // Autopilot with an empty key is taken as no accessory required, and nothing is
            // registered. An empty key with any other type is registered on purpose, so that the
            // text check reports it.
            if (!requirement.m_AccessoryKey.empty() ||
                requirement.m_AccessoryType != Data::AccessoryType::Autopilot)
            {
                m_Texts.Use(requirement.m_AccessoryKey, file, "m_RequirementData.m_AccessoryKey");
            }
            if (ZoneOf(requirement.m_GeographicalZoneType) == nullptr)
            {
                m_Problems.emplace_back(file, "m_RequirementData.m_GeographicalZoneType",
                                        "no zone item of the library is of the type " +
                                            Data::EnumerationNames::Name(requirement.m_GeographicalZoneType) +
                                            ", so the journey could never be unlocked");
            }
            // What follows looks up rows of the countries table, so without it only the checks
            // above are made.
            if (!m_HasCountries)
            {
                continue;
            }
            bool indicesValid = true;
            const auto& waypoints = journey->m_JourneyData;
            for (std::size_t w = 0; w < waypoints.size(); ++w)
            {
                const auto* country = countryAt(waypoints[w].m_Index);
                const std::string field = "m_JourneyData[" + std::to_string(w) + "].m_Index";
                // Only the first and last waypoint must be shown harbours. Those between may be
                // hidden rows that merely shape the route.
                const bool isEnd = w == 0 || w + 1 == waypoints.size();
                if (country == nullptr)
                {
                    m_Problems.emplace_back(file, field,
                                            "the country " + std::to_string(waypoints[w].m_Index) +
                                                " does not exist (the countries table has " +
                                                std::to_string(rows.size()) + " rows)");
                    indicesValid = false;
                }
                else if (isEnd && !country->m_Show)
                {
                    m_Problems.emplace_back(file, field,
                                            "the end " + country->m_Name +
                                                " is a hidden waypoint, not a shown harbour");
                }
                for (std::size_t b = 0; b < waypoints[w].m_BonusPoints.size(); ++b)
                {
                    const auto& point = waypoints[w].m_BonusPoints[b];
                    // x holds the latitude and y the longitude, so a point with the two swapped is
                    // caught only when the longitude is beyond 90.
                    if (std::fabs(point.x) > 90.0f || std::fabs(point.y) > 180.0f)
                    {
                        m_Problems.emplace_back(
                            file, "m_JourneyData[" + std::to_string(w) + "]." + Indexed("m_BonusPoints", b),
                            "must be [latitude, longitude] within ±90 and ±180 degrees");
                    }
                }
            }
            // CheckDistance reads the rows by these indices without a test of its own, so a
            // journey with a bad index must not get that far.
            if (!indicesValid)
            {
                continue;
            }
            const int first = journey->FirstIndex();
            const int last = journey->LastIndex();
            if (first == last)
            {
                m_Problems.emplace_back(file, "m_JourneyData", "both ends are the same country");
                continue;
            }
            // minmax puts the smaller index first, so a journey from 3 to 7 and one from 7 to 3
            // share the key (3, 7) and the second is reported.
            if (auto [it, added] = pairs.emplace(std::minmax(first, last), journey->Name()); !added)
            {
                m_Problems.emplace_back(file, "m_JourneyData",
                                        "these two ends are already joined by " + it->second);
            }
            // Entered in both directions, so the search below can follow a journey from either
            // end.
            links[first].push_back(last);
            links[last].push_back(first);
            CheckDistance(*journey, file);
            // These are the means of a player who has just begun: level 1, no miles, no voyages.
            // Both accessory types named here count as available from the start. One such journey
            // touching the home port is enough.
            if ((first == m_CountryQG || last == m_CountryQG) && requirement.m_PlayerLevel <= 1 &&
                requirement.m_MilesTraveled <= 0 && requirement.m_JourneyCount <= 0.0f &&
                (requirement.m_AccessoryType == Data::AccessoryType::Autopilot ||
                 requirement.m_AccessoryType == Data::AccessoryType::FirstFurler))
            {
                const auto* zone = ZoneOf(requirement.m_GeographicalZoneType);
                // The zone counts only with the ID 0, the one CheckZones requires as owned from
                // the start.
                openFromHome = openFromHome || (zone != nullptr && zone->m_ID == 0);
            }
        }
        if (!m_HasCountries)
        {
            return;
        }
        if (!openFromHome)
        {
            m_Problems.emplace_back(
                library.File(), "m_JourneyScriptableObjects",
                "no journey from the home port is open to a new player (level 1, no miles, no "
                "voyages, the starting zone and accessories), so the first voyage can never start");
        }
        // A breadth-first search from the home port. With journeys 0 to 4 and 4 to 9 and the home
        // port 0, it reaches 0, 4 and 9.
        std::set<int> reached{m_CountryQG};
        std::queue<int> open;
        open.push(m_CountryQG);
        while (!open.empty())
        {
            const int from = open.front();
            open.pop();
            for (const int to : links[from])
            {
                // insert succeeds only the first time a country is met, so each is queued at most
                // once and the search ends even when journeys form a loop.
                if (reached.insert(to).second)
                {
                    open.push(to);
                }
            }
        }
        for (std::size_t row = 0; row < rows.size(); ++row)
        {
            // Hidden rows are passed over, since they need not be the end of a journey.
            if (rows[row].m_Show && !reached.contains(static_cast<int>(row)))
            {
                m_Problems.emplace_back(
                    m_CountriesFile, Tools::CsvHelper::Position(row, 0),
                    rows[row].m_Name + " is shown but no chain of journeys reaches it from the home port");
            }
        }
    }

    // Compares the stated distance with the length of the route as drawn. Each waypoint's index
    // must already be known to be a row of the countries table.
    void CheckDistance(const Journeys::JourneyScriptableObject& journey, const std::string& file)
    {
        std::vector<std::pair<double, double>> route;
        for (const auto& waypoint : journey.m_JourneyData)
        {
            const auto& country = m_Countries.CountryDataList()[static_cast<std::size_t>(waypoint.m_Index)];
            route.emplace_back(country.m_Latitude, country.m_Longitude);
            // The bonus points follow their waypoint in stored order, before the next waypoint, so
            // they lengthen the measured route just as they bend the drawn one.
            for (const auto& point : waypoint.m_BonusPoints)
            {
                route.emplace_back(point.x, point.y);
            }
        }
        // Sums the legs between neighbouring points. A single point has no leg and gives 0, and
        // any distance above 0 is then refused.
        double length = 0.0;
        for (std::size_t i = 1; i < route.size(); ++i)
        {
            length += ContentValidator::GreatCircleKilometres(route[i - 1].first, route[i - 1].second,
                                                              route[i].first, route[i].second);
        }
        const double distance = journey.m_JourneyDistance;
        // With the ratios 0.95 and 1.3 that the message names, a drawn route of 1000 km accepts a
        // stated distance from 950 to 1300 km, both included.
        if (distance < ContentValidator::DISTANCE_MIN_RATIO * length ||
            distance > ContentValidator::DISTANCE_MAX_RATIO * length)
        {
            std::ostringstream reason;
            // Together with std::fixed this prints one digit after the point, as in 950.0.
            reason.precision(1);
            reason << std::fixed << distance << " km is not within 0.95 to 1.3 times the drawn route of "
                   << length << " km (" << ContentValidator::DISTANCE_MIN_RATIO * length << " to "
                   << ContentValidator::DISTANCE_MAX_RATIO * length << " km)";
            m_Problems.emplace_back(file, "m_JourneyDistance", reason.str());
        }
    }

    std::filesystem::path m_Root;
    const Engine::AssetDatabase* m_Assets = nullptr;
    std::string m_LibraryFile;
    std::string m_CountriesFile;
    CountriesCsvHelper m_Countries;
    // True only once the whole countries table has been read.
    bool m_HasCountries = false;
    // Row of the home port in the countries table, set by CheckLibraryArrays.
    int m_CountryQG = 0;
    // A hundred voyages of five minutes, in seconds of play.
    static constexpr float HUNDRED_VOYAGES_SECONDS = 100.0f * 5.0f * 60.0f;
    float m_CoinsPerMile = 0.0f;
    // 0 when the library gives no usable ratio or is missing, which turns off the service life
    // limit.
    float m_WearSecondsPerYear = 0.0f;
    // This and the three counts after it are sizes of library lists, kept because the lists that
    // must match them are read in later checks.
    std::size_t m_NauticalPowerCount = 0;
    std::size_t m_WeatherWaterThresholdCount = 0;
    std::size_t m_WeatherExperienceRatioCount = 0;
    std::size_t m_DirectionDifficultyCount = 0;
    // The loaded zones in library order, each with its file for later problems. It is empty until
    // CheckZones has run.
    std::vector<
        std::pair<std::shared_ptr<Interfaces::GeneralShopGeographicalZoneScriptableObject>, std::string>>
        m_Zones;
    std::unique_ptr<Elements::ElementAssetCache> m_ElementCache;
    TextKeys m_Texts;
    Problems m_Problems;
};
} // namespace

// Each call works on a new Validation, so nothing carries over from an earlier run. An empty
// result means that no check found a problem.
std::vector<Engine::AssetError> ContentValidator::Run(const std::filesystem::path& assetsRoot)
{
    return Validation(assetsRoot).Run();
}

// The haversine formula, with latitudes and longitudes in degrees. From (0, 0) to (0, 90) h is the
// square of sin 45°, 0.5. The arcsine of its root is 45°, and doubling gives 90°, a quarter of the
// way round the globe.
double ContentValidator::GreatCircleKilometres(double latitudeA, double longitudeA, double latitudeB,
                                               double longitudeB)
{
    constexpr double DEG = 3.14159265358979323846 / 180.0;
    const double phiA = latitudeA * DEG;
    const double phiB = latitudeB * DEG;
    const double dPhi = phiB - phiA;
    // Needs no wrapping at the date line, because the squared sine below repeats. From 179 to -179
    // the difference is -358 degrees, its half is -179, and the squared sine of that equals that
    // of 1 degree, which gives the true 2 degrees.
    const double dLambda = (longitudeB - longitudeA) * DEG;
    const double h = std::sin(dPhi / 2) * std::sin(dPhi / 2) +
                     std::cos(phiA) * std::cos(phiB) * std::sin(dLambda / 2) * std::sin(dLambda / 2);
    // For points on opposite sides of the globe, rounding can lift the root slightly above 1,
    // where asin gives NaN. The min keeps it at 1, which is half the circumference.
    return 2.0 * EARTH_RADIUS_KILOMETRES * std::asin(std::min(1.0, std::sqrt(h)));
}

} // namespace Brelto::Tidewake::Game
