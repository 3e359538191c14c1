/*
 * Runs the render driver with a hidden window and checks what comes out of it: frame pixels,
 * sizes, window rules and translated input. Each test creates an Input first and then a driver
 * that feeds it, so the Input outlives the driver. Events are pushed into the SDL queue and take
 * effect at the next PollEvents, whose result and the Input are then compared with the expected
 * values.
 */
#include "HeadlessGl.h"
#include "Support/TempFolder.h"
#include "engine/Render/Image.h"

#include <SDL.h>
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
    // The colour splits into red 0x1D, green 0x7F and blue 0xB8, the bytes expected back from the
    // screenshot with full alpha.
    driver->SetClearColor(Engine::Color::FromHex(0x1D7FB8));
    const Engine::FrameEvents events = driver->PollEvents(1.0f / 60.0f);
    EXPECT_FALSE(events.m_Quit);
    EXPECT_EQ(events.m_FramebufferSize, glm::ivec2(108, 192));
    driver->Render(nullptr);
    EXPECT_TRUE(overlayCalled);

    const TestSupport::TempFolder folder;
    const auto path = folder / "window-clear.png";
    std::string error;
    // The frame is saved before Present, because OpenGL leaves the back buffer undefined after a
    // swap.
    ASSERT_TRUE(driver->SaveScreenshot(path.string(), &error)) << error;
    driver->Present();
    const std::optional<Engine::Image> shot = Engine::Image::LoadPng(path.string(), &error);
    std::filesystem::remove(path);
    ASSERT_TRUE(shot.has_value()) << error;
    EXPECT_EQ(shot->GetWidth(), 108);
    EXPECT_EQ(shot->GetHeight(), 192);
    const Engine::Image::Pixel expected{0x1D, 0x7F, 0xB8, 255};
    EXPECT_EQ(shot->GetPixel(0, 0), expected);
    // The far corner is width - 1 and height - 1, so the two checks together show that the clear
    // covered the frame from end to end.
    EXPECT_EQ(shot->GetPixel(107, 191), expected);
}

TEST(WindowTests, HeadlessResizeChangesTheFrameSize)
{
    Engine::Input input;
    TIDEWAKE_HEADLESS_DRIVER(driver, 64, 64, input);
    // The new size is checked after a poll and a render, both in the pixels read back and in the
    // screen size that input reports.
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
    // The setting is static and outlives the driver, so both values are tried and the test ends
    // with sleep allowed.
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
    // The driver already holds a window. The second one is headless too, so a lacking display
    // cannot be the reason for the throw.
    EXPECT_THROW(Engine::Window second(options), Engine::PlatformError);
}

// SDL copies the event into its queue, so the local may go out of scope. The zeroed fields leave
// the window ID at 0.
void PushWindowEvent(Uint8 which)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = which;
    SDL_PushEvent(&event);
}

TEST(WindowTests, EventPumpReportsPauseResumeAndQuitOncePerTransition)
{
    Engine::Input input;
    TIDEWAKE_HEADLESS_DRIVER(driver, 32, 32, input);
    // Minimizing and entering the background both mean a pause; they arrive in one poll, and the
    // next poll, with nothing new queued, must not report it again.
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&background);
    Engine::FrameEvents events = driver->PollEvents(0.0f);
    EXPECT_TRUE(events.m_Paused);
    EXPECT_FALSE(events.m_Resumed);
    events = driver->PollEvents(0.0f);
    EXPECT_FALSE(events.m_Paused);

    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&foreground);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    events = driver->PollEvents(0.0f);
    EXPECT_TRUE(events.m_Resumed);
    EXPECT_FALSE(events.m_Paused);
    EXPECT_FALSE(events.m_Quit);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(driver->PollEvents(0.0f).m_Quit);
}

TEST(WindowTests, EventPumpFeedsMouseFingersAndWheelInFramePixels)
{
    Engine::Input input;
    TIDEWAKE_HEADLESS_DRIVER(driver, 100, 200, input);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    // A frame 200 high turns row 150 from the top into 200 - 150 = 50 from the bottom.
    down.button.y = 150; // window rows count from the top
    SDL_PushEvent(&down);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 3;
    finger.tfinger.fingerId = 9;
    // Finger positions are fractions of the window, also from the top: 0.5 * 100 = 50 and (1 -
    // 0.25) * 200 = 150.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    // A mouse event the platform made up from a finger must not count twice.
    SDL_Event synthesized = down;
    synthesized.button.which = SDL_TOUCH_MOUSEID;
    SDL_PushEvent(&synthesized);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.0f;
    wheel.wheel.y = 1;
    SDL_PushEvent(&wheel);
    driver->PollEvents(0.0f);

    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_TRUE(input.Touches()[0].m_IsMouse);
    EXPECT_EQ(input.Touches()[0].m_Position, glm::vec2(10.0f, 50.0f));
    // Reference positions are scaled to 1080 by 1920: 10 * 1080 / 100 = 108 and 50 * 1920 / 200 =
    // 480.
    EXPECT_EQ(input.Touches()[0].m_ReferencePosition, glm::vec2(108.0f, 480.0f));
    EXPECT_EQ(input.Touches()[1].m_Position, glm::vec2(50.0f, 150.0f));
    // The touch gets a small number of its own, not the finger ID 9 that SDL gave.
    EXPECT_EQ(input.Touches()[1].m_FingerId, 1);
    EXPECT_LT(input.PinchAmount(), 0.0f) << "wheel away from the player zooms in";
}

} // namespace
