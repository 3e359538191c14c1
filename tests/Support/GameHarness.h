/*
 * Runs the whole game scene in a test, with no window and no real time passing. The constructor
 * fixes the clock and the frame length, installs the saved state, loads the assets and builds the
 * scene; the test then calls Activate once and moves time with Frames. The clocks and preferences
 * are global, so two harnesses must not be alive together.
 */
#pragma once

#include "engine/Assets/AssetDatabase.h"
#include "engine/Calendar/DateTime.h"
#include "engine/Core/Scene.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Time/Time.h"
#include "game/Game/GameScene.h"
#include "game/Tools/AudioManager.h"

#include <memory>

namespace TestSupport
{

// The path is set at compile time, so tests find the assets from any working directory.
inline std::filesystem::path ShippedAssets()
{
    return std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "assets";
}

// The real game scene on the shipped content, with an in-memory saved state and a fixed clock.
class GameHarness
{
public:
    explicit GameHarness(std::unique_ptr<Engine::PreferenceStore> store = nullptr)
    {
        Engine::Time::Reset();
        Engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        Engine::Calendar::SetNow(Engine::DateTime::FromDate(2026, 3, 14, 10, 0, 0));
        Engine::Preferences::Install(store ? std::move(store)
                                           : std::make_unique<Engine::MemoryPreferenceStore>());
        m_Assets = std::make_unique<Engine::AssetDatabase>(Engine::AssetDatabase::Load(ShippedAssets()));
        m_Scene = std::make_unique<Engine::Scene>();
        Brelto::Tidewake::Game::GameScene::Build(*m_Scene, *m_Assets);
        // The shipped assets sit in the sources; the synthesized clips only in the build.
        m_Scene->FindObjectOfType<Brelto::Tidewake::Tools::AudioManager>()->Load(
            *m_Assets, std::filesystem::path(TIDEWAKE_BINARY_DIR) / "sounds");
    }
    ~GameHarness()
    {
        // The scene goes first, while the assets and the fixed clock it uses are still there. The
        // clocks are then released for later tests.
        m_Scene.reset();
        Engine::Calendar::SetNow(std::nullopt);
        Engine::Time::SetFixedFrameDelta(std::nullopt);
        Engine::Time::Reset();
    }

    void Activate() { m_Scene->Activate(); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // The fixed delta replaces the measured time, hence the 0. The physics steps due,
            // possibly none, run before the frame's update. Sixty frames make one second.
            const int steps = Engine::Time::BeginFrame(0.0f);
            for (int step = 0; step < steps; ++step)
            {
                m_Scene->FixedUpdate();
            }
            m_Scene->Update(Engine::Time::DeltaTime());
        }
    }

    Engine::Scene& Scene() { return *m_Scene; }
    const Engine::AssetDatabase& Assets() const { return *m_Assets; }

private:
    // Declared before the scene so that it is destroyed after it.
    std::unique_ptr<Engine::AssetDatabase> m_Assets;
    std::unique_ptr<Engine::Scene> m_Scene;
};

} // namespace TestSupport
