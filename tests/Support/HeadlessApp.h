#pragma once

#include "Support/TestClock.h"
#include "app/GameApp.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace TestSupport
{

// A fresh folder for the saved game of the running test, named after `prefix`, the test and its random seed.
inline std::filesystem::path TestDataDir(const std::string& prefix)
{
    const auto* unit = ::testing::UnitTest::GetInstance();
    auto folder =
        std::filesystem::temp_directory_path() /
        (prefix + "-" + std::to_string(unit->random_seed()) + "-" + unit->current_test_info()->name());
    std::filesystem::remove_all(folder);
    return folder;
}

// The whole game started headless on the shipped content, every frame `frame` seconds long, its saved game
// in `dataDir`, and its first frame played. Null, with `error` set, when it does not start.
inline std::unique_ptr<Tidewake::App::GameApp> StartHeadlessApp(const std::filesystem::path& dataDir,
                                                                float frame, std::string& error)
{
    // On the tests' day, not the machine's: the voyage sails that day's wind.
    Engine::Calendar::SetNow(TestNow());
    Tidewake::App::GameOptions options;
    options.m_Headless = true;
    options.m_FixedDeltaTime = frame;
    options.m_DataDir = dataDir;
    options.m_AssetsDir = std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "assets";
    auto app = std::make_unique<Tidewake::App::GameApp>(options);
    if (app->Start(error) != Tidewake::App::GameApp::EXIT_OK)
    {
        return nullptr;
    }
    app->Frame(frame);
    return app;
}

} // namespace TestSupport
