/*
 * Renders still pictures with the scene command, run as a separate process, and judges them by
 * colour instead of comparing them with stored images. One helper runs the command and loads the
 * picture, another averages a band of its rows, so skies and seas can be compared between hours
 * and weathers. The remaining checks cover refused arguments and a data folder that must stay
 * without a saved game.
 */
#include "engine/Render/Image.h"
#include "tests/Support/GameProcess.h"
#include "tests/Support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <optional>

namespace
{

using TestSupport::Quoted;
using TestSupport::RunGame;

// The status stays beside the image because the load is tried even after a failed run; check both
// before using the picture.
struct Picture
{
    int m_Status = -1;
    std::optional<Engine::Image> m_Image;
};

Picture Scene(const TestSupport::TempFolder& folder, const std::string& weather, int hour,
              const std::string& extra = "")
{
    // Only weather and hour make the name, for example Sunny-12.png, so two pictures in one folder
    // that differ just in the extra options would overwrite each other.
    const auto file = folder / (weather + "-" + std::to_string(hour) + ".png");
    const auto result = RunGame("scene --weather " + weather + " --hour " + std::to_string(hour) +
                                " --size 108x192 --data-dir " + Quoted(folder / "data") + " --out " +
                                Quoted(file) + " " + extra);
    return {result.m_Status, Engine::Image::LoadPng(file.string())};
}

// Mean colour of a band of rows (0 at the top, 1 at the bottom).
glm::vec3 Band(const Engine::Image& image, float from, float to)
{
    glm::vec3 sum(0.0f);
    int count = 0;
    // The end row is left out. In a picture 192 rows high, 0 to 0.2 covers rows 0 to 37 and 0.8 to
    // 1 covers rows 153 to 191.
    for (int y = static_cast<int>(from * image.GetHeight()); y < static_cast<int>(to * image.GetHeight());
         ++y)
    {
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            const auto p = image.GetPixel(x, y);
            sum += glm::vec3(p.r, p.g, p.b);
            ++count;
        }
    }
    // An empty band gives black instead of a division by zero.
    return sum / static_cast<float>(std::max(count, 1));
}

TEST(SceneCommand, RefusesABadPresetOrHourWithStatusTwo)
{
    TestSupport::TempFolder folder;
    for (const std::string arguments :
         {"--weather Hail --hour 12", "--weather Sunny --hour 25", "--weather Sunny --hour noon",
          "--weather Sunny --hour 12 --wind -3", "--weather Sunny", "--hour 12"})
    {
        const auto result = RunGame("scene " + arguments + " --out " + Quoted(folder / "x.png"));
        EXPECT_EQ(result.m_Status, 2) << arguments << "\n" << result.m_Output;
        EXPECT_NE(result.m_Output.find("tidewake scene:"), std::string::npos) << result.m_Output;
    }
    // The option takes the short name Sunny, while the message lists presets with their Weather_
    // prefix.
    EXPECT_NE(RunGame("scene --weather Hail --hour 12 --out x.png").m_Output.find("Weather_Sunny"),
              std::string::npos)
        << "the message lists the presets";
}

TEST(SceneCommand, TheSkyFollowsTheHourAndTheWeather)
{
    TestSupport::TempFolder folder;
    const Picture noon = Scene(folder, "Sunny", 12);
    const Picture night = Scene(folder, "Sunny", 23);
    const Picture dawn = Scene(folder, "Sunny", 6);
    const Picture storm = Scene(folder, "Storm", 12);
    // Every picture is checked before the first comparison, since the bands below dereference the
    // images.
    for (const Picture* picture : {&noon, &night, &dawn, &storm})
    {
        ASSERT_EQ(picture->m_Status, 0);
        ASSERT_TRUE(picture->m_Image.has_value());
    }
    const auto brightness = [](glm::vec3 c)
    {
        return c.r + c.g + c.b;
    };
    const glm::vec3 noonSky = Band(*noon.m_Image, 0.0f, 0.2f);
    // Night is far darker than noon, dawn in between; a storm greys the sky (less blue than a clear noon).
    EXPECT_LT(brightness(Band(*night.m_Image, 0.0f, 0.2f)), 0.5f * brightness(noonSky));
    EXPECT_LT(brightness(Band(*dawn.m_Image, 0.0f, 0.2f)), brightness(noonSky));
    EXPECT_GT(brightness(Band(*dawn.m_Image, 0.0f, 0.2f)), brightness(Band(*night.m_Image, 0.0f, 0.2f)));
    const glm::vec3 stormSky = Band(*storm.m_Image, 0.0f, 0.2f);
    // Blue minus red measures how blue the sky is, whatever its brightness: a grey of (100, 110,
    // 120) gives 20, a clear blue of (90, 150, 220) gives 130.
    EXPECT_LT(stormSky.b - stormSky.r, noonSky.b - noonSky.r);
    // The sea, too, takes the weather's colours.
    EXPECT_NE(Band(*storm.m_Image, 0.8f, 1.0f), Band(*noon.m_Image, 0.8f, 1.0f));
}

TEST(SceneCommand, ASavedGameWithoutABoatShowsTheFirstCatalogueBoatAndIsLeftUntouched)
{
    TestSupport::TempFolder folder;
    const Picture noon = Scene(folder, "Sunny", 12, "--progress 0.5"); // open sea, no harbour
    ASSERT_EQ(noon.m_Status, 0);
    ASSERT_TRUE(noon.m_Image.has_value());
    // The sails stand white against the blue sky above the horizon.
    int white = 0;
    const auto& image = *noon.m_Image;
    // Rows 19 to 56 of the 192, a strip of sky that the sails reach into.
    for (int y = image.GetHeight() / 10; y < image.GetHeight() * 3 / 10; ++y)
    {
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            const auto p = image.GetPixel(x, y);
            // All three channels must be high, so a bright blue sky with less red does not count
            // as sail.
            white += p.r > 215 && p.g > 215 && p.b > 215 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 20) << "no sail in the sky";
    // The command was given this data folder, so a store opened for writing there would have left
    // the file.
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "prefs.sqlite3"))
        << "the picture wrote a saved game";
}

} // namespace
