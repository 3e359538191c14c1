#include "HeadlessGl.h"
#include "engine/Render/Image.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{

TEST(WindowTests, HeadlessFrameIsClearedAndScreenshotHasTheRequestedSize)
{
    Engine::Input input;
    TIDEWAKE_HEADLESS_DRIVER(driver, 108, 192, input);
    EXPECT_TRUE(driver->GetWindow().IsHeadless());
    EXPECT_EQ(driver->GetFramebufferSize(), glm::ivec2(108, 192));

    bool overlayCalled = false;
    driver->SetOverlay(
        [&](glm::ivec2 size)
        {
            overlayCalled = true;
            EXPECT_EQ(size, glm::ivec2(108, 192));
        });
    driver->SetClearColor(Engine::Color::FromHex(0x1D7FB8));
    const Engine::FrameEvents events = driver->PollEvents(1.0f / 60.0f);
    EXPECT_FALSE(events.m_Quit);
    EXPECT_EQ(events.m_FramebufferSize, glm::ivec2(108, 192));
    driver->Render(nullptr);
    EXPECT_TRUE(overlayCalled);

    const auto path = std::filesystem::temp_directory_path() / "tidewake-window-clear.png";
    std::string error;
    ASSERT_TRUE(driver->SaveScreenshot(path.string(), &error)) << error;
    driver->Present();
    const std::optional<Engine::Image> shot = Engine::Image::LoadPng(path.string(), &error);
    std::filesystem::remove(path);
    ASSERT_TRUE(shot.has_value()) << error;
    EXPECT_EQ(shot->GetWidth(), 108);
    EXPECT_EQ(shot->GetHeight(), 192);
    const Engine::Image::Pixel expected{0x1D, 0x7F, 0xB8, 255};
    EXPECT_EQ(shot->GetPixel(0, 0), expected);
    EXPECT_EQ(shot->GetPixel(107, 191), expected);
}

TEST(WindowTests, HeadlessResizeChangesTheFrameSize)
{
    Engine::Input input;
    TIDEWAKE_HEADLESS_DRIVER(driver, 64, 64, input);
    driver->GetWindow().SetSize(90, 160);
    driver->PollEvents(0.0f);
    driver->Render(nullptr);
    EXPECT_EQ(driver->ReadFramePixels().GetWidth(), 90);
    EXPECT_EQ(driver->ReadFramePixels().GetHeight(), 160);
    EXPECT_EQ(input.GetScreenSize(), glm::ivec2(90, 160));
}

TEST(WindowTests, ScreenSleepSettingIsKept)
{
    Engine::Input input;
    TIDEWAKE_HEADLESS_DRIVER(driver, 16, 16, input);
    Engine::Window::SetScreenSleepAllowed(false);
    EXPECT_FALSE(Engine::Window::IsScreenSleepAllowed());
    Engine::Window::SetScreenSleepAllowed(true);
    EXPECT_TRUE(Engine::Window::IsScreenSleepAllowed());
}

TEST(WindowTests, OnlyOneWindowAtATime)
{
    Engine::Input input;
    TIDEWAKE_HEADLESS_DRIVER(driver, 16, 16, input);
    Engine::WindowOptions options;
    options.m_Headless = true;
    EXPECT_THROW(Engine::Window second(options), Engine::PlatformError);
}

} // namespace
