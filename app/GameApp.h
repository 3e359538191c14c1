#pragma once

#include "app/CommandLine.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Core/Scene.h"
#include "engine/Prefs/PreferenceLock.h"

#include <memory>
#include <string>

namespace Engine
{
class FrameDriver;
}

namespace Tidewake::App
{

// One run of the game: the saved state, the content, the scene and the main loop.
class GameApp
{
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_FAILURE_STATUS = 1;
    static constexpr int EXIT_BAD_DATA = 2;

    explicit GameApp(GameOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Opens the saved state, loads the content, builds and wakes the scene. On failure returns the exit
    // status (EXIT_BAD_DATA for content that does not load) and sets `error`.
    int Start(std::string& error);
    // One frame of `realSeconds` wall time (replaced by the fixed frame delta when one is set).
    void Frame(float realSeconds);
    void Pause(bool pause);
    // Tells the components the game quits and tears the scene down.
    void Quit();
    // Runs until the frame count is reached or the player quits and returns the exit status, or ends the
    // process with it at once (outside sanitizer builds). The frames are drawn into a window, or offscreen
    // when headless.
    int Run();

    Engine::Scene& Scene() { return *m_Scene; }
    const Engine::AssetDatabase& Assets() const { return *m_Assets; }

private:
    struct RunState;

    // One frame of Run; false when the run ends (the frame count reached, the window closed, the script
    // done).
    bool PlayFrame();
    // After the last frame: the script's verdict, then the scene and the window go; returns the exit status
    // or ends the process with it.
    int Finish();

    GameOptions m_Options;
    std::unique_ptr<Engine::AssetDatabase> m_Assets;
    std::unique_ptr<Engine::Scene> m_Scene;
    std::unique_ptr<Engine::FrameDriver> m_Frame;
    std::unique_ptr<Engine::PreferenceLock> m_Lock;
    std::unique_ptr<RunState> m_Run;
    bool m_Started = false;
};

} // namespace Tidewake::App
