/*
 * Gives drawing tests a windowless frame driver and decides what happens when none can be made.
 * The helper reports through its return value and a reason string, and the macro turns that pair
 * into a running, skipped or failed test. A machine without a display thus skips, while a broken
 * context still shows up as a failure.
 */
#pragma once

#include "engine/Platform/FrameDriver.h"
#include "engine/Platform/PlatformError.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace TidewakeTests
{

// A headless frame driver for tests that draw. Leaves `driver` empty and sets `skipReason` only when no
// EGL display can be opened at all; any other failure to create the context is a test failure.
inline std::unique_ptr<Engine::FrameDriver> MakeHeadlessDriver(int width, int height, std::string& skipReason,
                                                               Engine::Input& input)
{
    Engine::WindowOptions options;
    options.m_Width = width;
    options.m_Height = height;
    options.m_Headless = true;
    try
    {
        return std::make_unique<Engine::FrameDriver>(options, input);
    }
    catch (const Engine::PlatformError& error)
    {
        // The display is probed only after construction has failed, to tell a missing display from
        // a real fault. A null result with an empty reason means the failure has already been
        // recorded.
        if (!Engine::Window::CanOpenHeadlessDisplay())
        {
            skipReason = std::string("no EGL display for headless rendering: ") + error.what();
            return nullptr;
        }
        ADD_FAILURE() << "headless window failed although an EGL display opens: " << error.what();
        return nullptr;
    }
}

// Expands to bare statements because `name` must stay visible in the test body. It also returns
// from the enclosing function, so it fits only where a plain `return;` compiles. `input` has to be
// a named object, since the helper takes it by non-const reference.
#define TIDEWAKE_HEADLESS_DRIVER(name, width, height, input)                                                 \
    std::string name##SkipReason;                                                                            \
    auto name = ::TidewakeTests::MakeHeadlessDriver(width, height, name##SkipReason, input);                 \
    if (!name)                                                                                               \
    {                                                                                                        \
        if (!name##SkipReason.empty())                                                                       \
        {                                                                                                    \
            GTEST_SKIP() << name##SkipReason;                                                                \
        }                                                                                                    \
        return;                                                                                              \
    }

} // namespace TidewakeTests
