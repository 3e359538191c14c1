/*
 * Builds a small game world in memory before each test and takes it down afterwards, so that wind,
 * weather and current draws can be checked against known tables. SetUp stores the dates, fills the
 * library and the CSV tables, creates the save manager and the three controllers in one scene,
 * then activates the scene and loads the dates. A test can then call SetTables or SetDates to
 * change the conditions and draw again through the controller pointers. The preference store, the
 * CSV tables and the departure and destination IDs are set through static calls and outlive the
 * fixture object, so TearDown has to reset them.
 */
#pragma once

#include "engine/Core/Scene.h"
#include "engine/Prefs/PreferenceStore.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Game/NauticalCsvHelper.h"
#include "game/Gameplay/CurrentController.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/NauticalController.h"
#include "game/Gameplay/WeatherController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Tests
{

// A small world for the wind, weather and current draws: three harbours in two sea areas, a library with
// three ordinary weathers and one tutorial weather, and a saved player whose account is years old.
class WindFixture : public ::testing::Test
{
protected:
    using Weather = std::shared_ptr<const Gameplay::WeatherScriptableObject>;

    // The ratios place a weather's wind inside the power range of the month: with "10;30", Mixed
    // at 0.25 to 0.75 gives 10 + 5 = 15 up to 10 + 15 = 25. The object is created non-const and
    // only handed out as pointer to const, which lets a test change it through a const_cast.
    static Weather MakeWeather(const std::string& name, int id, float minRatio, float maxRatio,
                               std::vector<int> probabilities)
    {
        auto weather = std::make_shared<Gameplay::WeatherScriptableObject>();
        weather->m_Name = name;
        weather->m_ID = id;
        weather->m_WeatherSprite = name + "-day";
        weather->m_WeatherNightSprite = name + "-night";
        weather->m_WeatherBWSprite = name + "-day-bw";
        weather->m_WeatherNightBWSprite = name + "-night-bw";
        weather->m_PowerMinRatio = minRatio;
        weather->m_PowerMaxRatio = maxRatio;
        weather->m_Probabilities = std::move(probabilities);
        return weather;
    }

    void SetUp() override
    {
        // The store must be in place before SetDates, which writes to it at once.
        Engine::Preferences::Install(std::make_unique<Engine::MemoryPreferenceStore>());
        SetDates("15/03/2024", "01/01/2020");

        m_Library = &m_Scene.CreateGameObject("LibraryManager").AddComponent<Game::LibraryManager>();
        auto& library = *m_Library;
        library.m_NauticalPowers = {10, 20, 30};
        for (int i = 0; i < 4; ++i)
        {
            auto preset = std::make_shared<Gameplay::NauticalScriptableObject>();
            preset->m_Name = "Force" + std::to_string(i);
            preset->m_NauticalSprite = "force-" + std::to_string(i);
            library.m_NauticalScriptableObjects.push_back(preset);
        }
        library.m_CurrentThresholds = {2.0f, 4.0f, 6.0f};
        for (int i = 0; i < 3; ++i)
        {
            auto preset = std::make_shared<Gameplay::CurrentScriptableObject>();
            preset->m_Name = "Current" + std::to_string(i);
            preset->m_CurrentSprite = "current-" + std::to_string(i);
            library.m_CurrentScriptableObjects.push_back(preset);
        }
        m_Calm = MakeWeather("Calm", 0, 0.0f, 0.5f, {0});
        m_Mixed = MakeWeather("Mixed", 1, 0.25f, 0.75f, {0, 1, 2});
        m_Storm = MakeWeather("Storm", 2, 0.5f, 1.0f, {1, 2});
        m_TutorialFair = MakeWeather("TutorialFair", 0, 0.0f, 0.5f, {0});
        // The library shares these objects with the fixture's members, so tests can compare
        // weathers by pointer. That matters for TutorialFair, which has the same ID and ratios as
        // Calm.
        library.m_WeatherScriptableObjects = {m_Calm, m_Mixed, m_Storm};
        library.m_WeatherScriptableObjectsTutorial = {m_TutorialFair};
        // The leading number is the limit, in degrees, that the tests put on the day's wind
        // direction either side of the course: 60 for difficulty 2, and 5 in the tutorial entry
        // below.
        library.m_WeathersToMoveForward = {
            {10, {0}, {m_Calm}}, {30, {0, 1}, {m_Calm, m_Mixed}}, {60, {1, 2}, {m_Mixed, m_Storm}}};
        library.m_WeatherToMoveForwardTutorial = {5, {0}, {m_TutorialFair}};
        library.m_TimeDaySecondInGame = 600;

        auto& tablesObject = m_Scene.CreateGameObject("CsvHelperManager");
        auto& tables = tablesObject.AddComponent<Game::CsvHelperManager>();
        auto& countries = tablesObject.AddComponent<Game::CountriesCsvHelper>();
        // Row order matters, because the departure and destination IDs set at the end of SetUp
        // pick rows by position: 1 is Country_East in the Windy area, 0 is Country_West in Gentle.
        countries.GenerateData({{"Country_West", "40.0", "0.0", "TRUE", "Gentle"},
                                {"Country_East", "40.0", "10.0", "TRUE", "Windy"},
                                {"Country_North", "50.0", "0.0", "TRUE", "Windy"}});
        tables.SetHelpers(&countries, nullptr);
        SetTables("10;30", "2");
        // These worlds draw from the weather lists of the library unless a test gives them a climate.
        Game::NauticalCsvHelper::GenerateClimate({});
        Game::NauticalCsvHelper::GenerateCurrents({});

        auto& save = m_Scene.CreateGameObject("SaveManager").AddComponent<Data::SaveManager>();
        save.CreateManagers();
        m_Nautical =
            &m_Scene.CreateGameObject("NauticalController").AddComponent<Gameplay::NauticalController>();
        m_Weather =
            &m_Scene.CreateGameObject("WeatherController").AddComponent<Gameplay::WeatherController>();
        m_Current =
            &m_Scene.CreateGameObject("CurrentController").AddComponent<Gameplay::CurrentController>();
        m_Scene.Activate();
        // Loads the dates stored at the start of SetUp, now that the managers exist and the scene
        // is active.
        save.InitializeAllPreferences();

        Gameplay::LevelDestination::SetDepartureID(1);
        Gameplay::LevelDestination::SetDestinationID(0);
    }

    // Every month of the "Windy" area gets `power` and `difficulty`; "Gentle" stays light and fair.
    static void SetTables(const std::string& power, const std::string& difficulty)
    {
        // Each row starts with its area name, followed by twelve monthly cells, January first.
        std::vector<std::string> gentlePower{"Gentle"}, windyPower{"Windy"}, gentleDirection{"Gentle"},
            windyDirection{"Windy"};
        for (int month = 0; month < 12; ++month)
        {
            gentlePower.push_back("2;8");
            windyPower.push_back(power);
            gentleDirection.push_back("0");
            windyDirection.push_back(difficulty);
        }
        Game::NauticalCsvHelper::GenerateData({gentlePower, windyPower}, {gentleDirection, windyDirection});
    }

    void SetDates(const std::string& playerDate, const std::string& accountDate)
    {
        auto& store = Engine::Preferences::Store();
        store.SetString(Data::SavePlayerManager::PLAYER_DATE, playerDate);
        store.SetString(Data::SavePlayerManager::PLAYER_CREATE_ACCOUNT_DATE, accountDate);
        // The null check covers the call at the start of SetUp, made before the fixture has
        // created a SaveManager. Later calls reload the preferences, so a new date takes effect in
        // the middle of a test.
        if (auto* save = Data::SaveManager::Instance())
        {
            save->InitializeAllPreferences();
        }
    }

    void TearDown() override
    {
        // The scene goes first, while the store and the tables its components use are still there;
        // the store is removed last.
        m_Scene.Clear();
        Game::NauticalCsvHelper::GenerateData({}, {});
        Game::NauticalCsvHelper::GenerateClimate({});
        Game::NauticalCsvHelper::GenerateCurrents({});
        Gameplay::LevelDestination::SetDepartureID(-1);
        Gameplay::LevelDestination::SetDestinationID(-1);
        Engine::Preferences::Install(nullptr);
    }

    Engine::Scene m_Scene;
    // These four pointers do not own anything: the components belong to m_Scene and are gone once
    // TearDown clears it.
    Game::LibraryManager* m_Library = nullptr;
    Gameplay::NauticalController* m_Nautical = nullptr;
    Gameplay::WeatherController* m_Weather = nullptr;
    Gameplay::CurrentController* m_Current = nullptr;
    Weather m_Calm, m_Mixed, m_Storm, m_TutorialFair;
};

} // namespace Brelto::Tidewake::Tests
