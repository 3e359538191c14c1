/*
 * Checks the drawn weather and wind pictures from two sides. The first test rasterizes each
 * picture that WeatherPictograms lists and looks at its pixels. The second walks the loaded
 * weathers and winds and checks that the sprites they name are in that same list.
 * StyleSheet::Install runs before the first test reads the shared SpriteLibrary, and the second
 * needs an activated GameHarness before it asks LibraryManager for content.
 */
#include "Support/GameHarness.h"
#include "engine/Services/Localization.h"
#include "engine/UI/SpriteLibrary.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/NauticalScriptableObject.h"
#include "game/Gameplay/WeatherScriptableObject.h"
#include "game/Interfaces/Kit/StyleSheet.h"
#include "game/Interfaces/Kit/WeatherPictograms.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace
{

using namespace Brelto::Tidewake;
using Engine::UI::SpriteLibrary;

// Each weather and wind picture is drawn in colour, is its own, and leaves room round it.
TEST(WeatherPictograms, EachPictureIsDrawnAndDiffersFromTheOthers)
{
    Interfaces::StyleSheet::Install();
    auto& sprites = SpriteLibrary::Instance();
    std::set<std::vector<std::uint8_t>> seen;
    for (const auto& name : Interfaces::WeatherPictograms::Names())
    {
        // Stops the test here, because the next line dereferences what Find returns.
        ASSERT_TRUE(sprites.Exists(name)) << name;
        EXPECT_FALSE(sprites.Find(name)->m_Tintable) << name << " keeps its own colours";
        const auto bitmap = sprites.Rasterize(name, 48);
        ASSERT_TRUE(bitmap && bitmap->m_Width == 48 && bitmap->m_Height == 48) << name;
        int opaque = 0;
        // Pixels take four bytes with alpha last, so the walk starts at byte 3 and steps by 4.
        for (std::size_t i = 3; i < bitmap->m_Pixels.size(); i += 4)
        {
            opaque += bitmap->m_Pixels[i] > 128 ? 1 : 0;
        }
        // A 48 by 48 bitmap has 2304 pixels, so between 193 and 1535 of them must be more than
        // half opaque.
        EXPECT_GT(opaque, 48 * 48 / 12) << name << " is drawn";
        EXPECT_LT(opaque, 48 * 48 * 2 / 3) << name << " leaves room round it";
        EXPECT_EQ(bitmap->Pixel(0, 0)[3], 0) << name << ": its corner is clear";
        EXPECT_TRUE(seen.insert(bitmap->m_Pixels).second) << name << " looks like another";
    }
}

// The content names drawn pictures, never emoji, and every weather a name in both languages.
TEST(WeatherPictograms, EveryWeatherAndWindOfTheContentShowsADrawnPictureAndAName)
{
    TestSupport::GameHarness game;
    game.Activate();
    const auto& library = *Game::LibraryManager::Instance();
    const auto& names = Interfaces::WeatherPictograms::Names();
    const auto drawn = [&names](const std::string& sprite)
    {
        return std::find(names.begin(), names.end(), sprite) != names.end();
    };
    auto weathers = library.m_WeatherScriptableObjects;
    // Tutorial weathers are held in a list of their own and must meet the same rules.
    weathers.insert(weathers.end(), library.m_WeatherScriptableObjectsTutorial.begin(),
                    library.m_WeatherScriptableObjectsTutorial.end());
    ASSERT_EQ(weathers.size(), 9u);
    auto& localization = Engine::Localization::Instance();
    for (const char* locale : {"en", "fr"})
    {
        ASSERT_TRUE(localization.SelectLocale(locale));
        std::set<std::string> shown;
        for (const auto& weather : weathers)
        {
            EXPECT_TRUE(drawn(weather->WeatherSprite())) << weather->Name();
            EXPECT_TRUE(drawn(weather->WeatherNightSprite())) << weather->Name();
            const std::string name = localization.GetString(weather->LocalizationKey());
            // A text equal to its key counts as a missing translation.
            EXPECT_NE(name, weather->LocalizationKey()) << weather->Name() << " has a name in " << locale;
            shown.insert(name);
        }
        // Nine entries give seven different names, so some entries share one.
        EXPECT_EQ(shown.size(), 7u) << "seven weathers, seven names in " << locale;
    }
    ASSERT_EQ(library.m_NauticalScriptableObjects.size(), 5u);
    std::set<std::string> arrows;
    for (const auto& wind : library.m_NauticalScriptableObjects)
    {
        EXPECT_TRUE(drawn(wind->NauticalSprite())) << wind->Name();
        arrows.insert(wind->NauticalSprite());
    }
    EXPECT_EQ(arrows.size(), 5u) << "a wind force, an arrow";
}

} // namespace
