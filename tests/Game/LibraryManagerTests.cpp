/*
 * Checks colour lookup, tuning loading and default preferences by setting public fields or feeding
 * JSON text, then comparing exact results. The library tests put the component in a scene that is
 * never activated, so the values it works with are the ones the test assigns or loads. The
 * preference test replaces the process-wide store with one in memory and removes it at the end;
 * its steps build on each other, since each read depends on what earlier ones stored.
 */
#include "engine/Core/Scene.h"
#include "game/Data/SavePreferencesManager.h"
#include "game/Game/LibraryManager.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;

TEST(LibraryManager, ColourLookupsStepThroughTheirBands)
{
    Engine::Scene scene;
    auto& library = scene.CreateGameObject("Library").AddComponent<Game::LibraryManager>();
    const Engine::Color a = Engine::Color::FromHex(0x112233);
    const Engine::Color b = Engine::Color::FromHex(0x445566);
    const Engine::Color c = Engine::Color::FromHex(0x778899);
    const Engine::Color d = Engine::Color::FromHex(0xAABBCC);
    // Three rising thresholds need four colours, the last for values above them all. A threshold
    // belongs to the band it closes: 20 gives b, while 31 passes 30 and gives d.
    library.m_NauticalThresholds = {10, 20, 30};
    library.m_NauticalPowerColors = {a, b, c, d};
    EXPECT_EQ(library.LerpNauticalColors(20), b);
    EXPECT_EQ(library.LerpNauticalColors(31), d);
    EXPECT_EQ(library.LerpNauticalColors(-5), a);

    // These thresholds fall instead of rise, with one colour each. 0.75 lies below 1.0 but above
    // 0.5 and keeps a; exactly 0.5 moves on to b. A value above the first threshold, such as 1.2,
    // gets the last colour.
    library.m_BarThresholds = {1.0f, 0.5f, 0.0f};
    library.m_BarColors = {a, b, c};
    EXPECT_EQ(library.LerpBarColors(0.5f), b);
    EXPECT_EQ(library.LerpBarColors(0.75f), a);
    EXPECT_EQ(library.LerpBarColors(0.0f), c);
    EXPECT_EQ(library.LerpBarColors(1.2f), c);

    library.m_TimeDaySecondInGame = 7;
    // 86400 / 7 is about 12342.857; a whole-number division would give 12342 and fail here.
    EXPECT_FLOAT_EQ(library.GetTimeDaySecondRatio(), 86400.0f / 7.0f) << "computed in floating point";
    EXPECT_FLOAT_EQ(Game::LibraryManager::CapDisplayedValue(12345678.0f), 9999999.0f);
}

TEST(LibraryManager, TuningIsReadWithColoursInEitherForm)
{
    Engine::Scene scene;
    auto& library = scene.CreateGameObject("Library").AddComponent<Game::LibraryManager>();
    const auto json = nlohmann::ordered_json::parse(
        R"({"name": "Library", "m_GTUANDPPVersion": 3, "m_BarColors": ["#FF6B5B", [0, 0.5, 1, 0.25], "#0B3C5D80"]})");
    library.LoadTuning(Engine::AssetReader("Library.json", "", json));
    EXPECT_EQ(library.m_GTUANDPPVersion, 3);
    EXPECT_EQ(library.m_WeatherTokenMaxCount, 10) << "unset values keep their defaults";
    ASSERT_EQ(library.m_BarColors.size(), 3u);
    EXPECT_EQ(library.m_BarColors[0], Engine::Color::FromHex(0xFF6B5B));
    EXPECT_FLOAT_EQ(library.m_BarColors[1].a, 0.25f);
    // The last two hex digits are the alpha: 0x80 is 128, so about 0.502.
    EXPECT_NEAR(library.m_BarColors[2].a, 128.0f / 255.0f, 1e-6f);

    const auto bad = nlohmann::ordered_json::parse(R"({"m_BarColors": ["#12"]})");
    try
    {
        library.LoadTuning(Engine::AssetReader("Library.json", "", bad));
        // Reached only if no error was thrown; without it a silently accepted colour would pass
        // the test.
        ADD_FAILURE();
    }
    catch (const Engine::AssetError& error)
    {
        EXPECT_EQ(error.Field(), "m_BarColors[0]");
    }
}

TEST(SavePreferencesManager, TheFirstReadStoresTheDefaultAndLaterReadsKeepTheStoredValue)
{
    Engine::Preferences::Install(std::make_unique<Engine::MemoryPreferenceStore>());
    using Data::SavePreferencesManager;
    EXPECT_EQ(SavePreferencesManager::InitializeIntValue("Count", 3), 3);
    // The first call stored 3, so the new default 9 is ignored.
    EXPECT_EQ(SavePreferencesManager::InitializeIntValue("Count", 9), 3);
    const SavePreferencesManager::IntArrayWrapper reached{{1, 4}};
    EXPECT_EQ(SavePreferencesManager::InitializeClassValue("Reached", reached), reached);
    EXPECT_EQ(Engine::Preferences::Store().GetString("Reached"), R"({"m_Array":[1,4]})");
    SavePreferencesManager::SetClassValue("Reached", SavePreferencesManager::IntArrayWrapper{{7}});
    EXPECT_EQ(SavePreferencesManager::InitializeClassValue("Reached", reached)->m_Array, std::vector<int>{7});
    SavePreferencesManager::SetStringValue("Empty", "");
    EXPECT_FALSE(SavePreferencesManager::InitializeClassValue("Empty", reached))
        << "empty text gives nothing";
    Engine::Preferences::Install(nullptr);
}

} // namespace
