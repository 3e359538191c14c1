#include "app/GameApp.h"

#include "app/InterfaceInput.h"
#include "app/LocalServices.h"
#include "app/PreferenceFile.h"
#include "app/ScriptRunner.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioDevice.h"
#include "engine/Platform/FrameDriver.h"
#include "engine/Platform/FrameLoop.h"
#include "engine/Platform/PlatformError.h"
#include "engine/Platform/QuitRequest.h"
#include "engine/Prefs/PreferenceLock.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Services/Notifications.h"
#include "engine/Services/Screen.h"
#include "engine/Services/Store.h"
#include "engine/Time/Time.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/UIRenderer.h"
#include "game/Game/ContentValidator.h"
#include "game/Game/GameIdentity.h"
#include "game/Game/GameScene.h"
#include "game/Game/StateManager.h"
#include "game/Interfaces/Kit/Style.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>

namespace Tidewake::App
{

struct GameApp::RunState
{
    using Clock = std::chrono::steady_clock;

    explicit RunState(Engine::Input& input) : m_InterfaceInput(input) {}

    std::optional<ScriptRunner> m_Script;
    std::unique_ptr<Engine::UI::UIRenderer> m_InterfaceRenderer;
    InterfaceInput m_InterfaceInput;
    std::ofstream m_FrameLog;
    Clock::time_point m_Previous;
    int m_FrameCount = 0;
};

GameApp::GameApp(GameOptions options) : m_Options(std::move(options)) {}

GameApp::~GameApp()
{
    if (m_Started)
    {
        Quit();
    }
}

int GameApp::Start(std::string& error)
{
    Engine::Time::Reset();
    Engine::Time::SetFixedFrameDelta(m_Options.m_FixedDeltaTime);
    // A tool that runs the game on a copy of the saved game leaves the data folder alone altogether.
    std::filesystem::path dataDir;
    if (!m_Options.m_UseInstalledStore)
    {
        dataDir = ResolveDataDir(m_Options.m_DataDir);
        // One game at a time on a saved game: a second one would write over what the first one booked.
        m_Lock = Engine::PreferenceLock::Acquire(dataDir, error);
        if (!m_Lock || !InstallPreferenceFile(dataDir, error))
        {
            return EXIT_FAILURE_STATUS;
        }
    }
    // The game starts only on content that `tidewake check-data` passes: the same checks, from one place.
    const auto assetsDir = ResolveAssetsDir(m_Options.m_AssetsDir);
    if (const auto problems = Brelto::Tidewake::Game::ContentValidator::Run(assetsDir); !problems.empty())
    {
        error = std::string(problems.front().what()) +
                (problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) +
                                           " more: tidewake check-data --assets " + assetsDir.string() + ")"
                                     : std::string());
        return EXIT_BAD_DATA;
    }
    InstallLocalServices(dataDir, m_Options.m_Headless);
    try
    {
        m_Assets = std::make_unique<Engine::AssetDatabase>(Engine::AssetDatabase::Load(assetsDir));
        m_Scene = std::make_unique<Engine::Scene>();
        Brelto::Tidewake::Game::GameScene::Build(*m_Scene, *m_Assets);
        m_Scene->Activate();
    }
    catch (const Engine::AssetError& assetError)
    {
        error = assetError.what();
        m_Scene.reset();
        return EXIT_BAD_DATA;
    }
    m_Started = true;
    return EXIT_OK;
}

void GameApp::Frame(float realSeconds)
{
    const int physicsSteps = Engine::Time::BeginFrame(realSeconds);
    for (int step = 0; step < physicsSteps; ++step)
    {
        m_Scene->FixedUpdate();
    }
    m_Scene->Update(Engine::Time::DeltaTime());
    // Reminders come due while the game runs in the background too.
    Engine::Notifications::Backend().Update(Engine::DateTime::Now());
    // Store results (a purchase paid or refused) are delivered on the main thread, between frames.
    Engine::Store::Instance().Poll();
}

void GameApp::Pause(bool pause)
{
    m_Scene->SendApplicationPause(pause);
}

void GameApp::Quit()
{
    if (!m_Started)
    {
        return;
    }
    m_Started = false;
    m_Scene->SendApplicationQuit();
    m_Scene.reset();
}

int GameApp::Run()
{
    Engine::WindowOptions windowOptions;
    windowOptions.m_Width = m_Options.m_Width;
    windowOptions.m_Height = m_Options.m_Height;
    windowOptions.m_Headless = m_Options.m_Headless;
    windowOptions.m_Title = Brelto::Tidewake::Game::GameIdentity::NAME;
    try
    {
        m_Frame = std::make_unique<Engine::FrameDriver>(windowOptions);
    }
    catch (const Engine::PlatformError& platformError)
    {
        std::cerr << "tidewake: cannot open the game's window: " << platformError.what() << "\n";
        return EXIT_FAILURE_STATUS;
    }
    Engine::Screen::SetBackend([](bool neverSleep) { Engine::Window::SetScreenSleepAllowed(!neverSleep); });
    m_Frame->SetClearColor(Brelto::Tidewake::Interfaces::Style::BACKGROUND);
    // Without any audio device the game still runs, silently (the device says so once).
    Engine::AudioDevice::Open();

    std::optional<ScriptRunner> script;
    std::string error;
    if (!m_Options.m_Script.empty())
    {
        script = ScriptRunner::Load(m_Options.m_Script, error);
        if (!script)
        {
            // A script that cannot be used is bad input, like an unknown option.
            std::cerr << "tidewake: " << error << "\n";
            Engine::AudioDevice::Close();
            m_Frame.reset();
            return EXIT_BAD_DATA;
        }
    }
    if (const int status = Start(error); status != EXIT_OK)
    {
        std::cerr << "tidewake: " << error << "\n";
        m_Frame->GetWindow().ShowError(Brelto::Tidewake::Game::GameIdentity::NAME, error);
        Engine::AudioDevice::Close();
        m_Frame.reset();
        return status;
    }
    // What the frames need lives with the game, not on this call's stack: in the browser the frames run
    // after this call has handed the program to the page (see Engine::FrameLoop).
    m_Run = std::make_unique<RunState>(m_Frame->GetInput());
    m_Run->m_Script = std::move(script);
    m_Run->m_InterfaceRenderer = std::make_unique<Engine::UI::UIRenderer>();
    m_Frame->SetOverlay([this](glm::ivec2 size) { m_Run->m_InterfaceRenderer->Draw(*m_Scene, size); });
    // For the start-up benchmark: one line a presented frame with the monotonic clock and the game state.
    if (const char* logFile = std::getenv("TIDEWAKE_FRAME_LOG"))
    {
        m_Run->m_FrameLog.open(logFile);
    }
    m_Run->m_Previous = RunState::Clock::now();
    // A window's frames are paced to the screen; headless runs go as fast as they can.
    return Engine::FrameLoop::Run([this] { return PlayFrame(); }, !m_Options.m_Headless,
                                  [this] { return Finish(); });
}

bool GameApp::PlayFrame()
{
    RunState& run = *m_Run;
    std::optional<ScriptRunner>& script = run.m_Script;
    if (m_Options.m_Frames && run.m_FrameCount >= *m_Options.m_Frames)
    {
        return false;
    }
    ++run.m_FrameCount;
    const auto now = RunState::Clock::now();
    const float realSeconds = std::chrono::duration<float>(now - run.m_Previous).count();
    run.m_Previous = now;
    const Engine::FrameEvents events =
        m_Frame->PollEvents(Engine::Time::FixedFrameDelta().value_or(realSeconds));
    if (events.m_Quit || Engine::QuitRequest::Take())
    {
        return false;
    }
    if (events.m_Paused || events.m_Resumed)
    {
        Pause(events.m_Paused);
    }
    Engine::UI::Canvas::SetScreenSize(glm::vec2(m_Frame->GetFramebufferSize()));
    if (script && !script->BeforeUpdate(*m_Scene, m_Frame->GetInput()))
    {
        return false;
    }
    run.m_InterfaceInput.Dispatch();
    Frame(realSeconds);
    // Headless, a frame nobody looks at is drawn without filling its pixels.
    m_Frame->SetDrawsPixels(!m_Options.m_Headless || !script || script->NeedsPixels());
    m_Frame->Render(m_Scene.get());
    if (script)
    {
        script->AfterRender([this](const std::string& file, std::string& message)
                            { return m_Frame->SaveScreenshot(file, &message); });
    }
    m_Frame->Present();
    if (run.m_FrameLog.is_open())
    {
        const auto* states = Brelto::Tidewake::Game::StateManager::Instance();
        run.m_FrameLog << std::fixed << std::setprecision(6)
                       << std::chrono::duration<double>(RunState::Clock::now().time_since_epoch()).count()
                       << ' '
                       << static_cast<int>(states != nullptr ? states->CurrentStateType()
                                                             : Brelto::Tidewake::Data::StateType::Null)
                       << '\n'
                       << std::flush;
    }
    return true;
}

int GameApp::Finish()
{
    int exitStatus = EXIT_OK;
    std::optional<ScriptRunner>& script = m_Run->m_Script;
    if (script && !script->IsFinished())
    {
        script->Interrupted();
    }
    if (script && script->Status() != EXIT_OK)
    {
        std::cerr << "tidewake: " << script->Message() << "\n";
        exitStatus = script->Status();
    }
    m_Frame->SetOverlay(nullptr);
    // The renderer holds GL objects of the window's context, which goes away with the frame driver.
    m_Run.reset();
    Quit();
    // No thread is left decoding while the process ends.
    Engine::AudioClip::StopBackgroundDecoding();
#ifndef TIDEWAKE_SANITIZED_BUILD
    // The game is gone right after its last frame: the saved game is already on disk (every write is
    // committed), so the store is closed and the system takes back the window, the GL context and the audio
    // device, far faster than tearing them down one by one. Sanitizer builds tear down, for the leak check.
    Engine::Preferences::Install(nullptr);
    std::cout.flush();
    std::cerr.flush();
    Engine::FrameLoop::Exit(exitStatus);
#else
    Engine::AudioDevice::Close();
    Engine::Screen::SetBackend(nullptr);
    m_Frame.reset();
    return exitStatus;
#endif
}

} // namespace Tidewake::App
