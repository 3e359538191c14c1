#pragma once

#include "engine/Calendar/DateTime.h"
#include "engine/Services/Localization.h"
#include "engine/Time/Time.h"
#include "game/Game/GameScene.h"

namespace TestSupport
{

// The calendar instant every test starts on, whatever the machine's date; a test that needs another day
// sets it with Engine::Calendar::SetNow (and the game programs it starts take TEST_DATE, GameProcess.h).
inline Engine::DateTime TestNow()
{
    return *Engine::DateTime::FromDate(2026, 3, 14, 10, 0, 0);
}

// What one test may leave behind in this process, put back as a fresh program has it: the clock, the
// frame time, the language and the game's choices kept outside its scene.
inline void ResetProcessState()
{
    Engine::Calendar::SetNow(TestNow());
    Engine::Time::SetFixedFrameDelta(std::nullopt);
    Engine::Time::Reset();
    Engine::Localization::SetSystemLanguageOverride(std::string(Engine::Localization::FALLBACK_LOCALE));
    auto& localization = Engine::Localization::Instance();
    if (localization.HasLocale(Engine::Localization::FALLBACK_LOCALE))
    {
        localization.SelectLocale(Engine::Localization::FALLBACK_LOCALE);
    }
    Brelto::Tidewake::Game::GameScene::ResetSharedState();
}

} // namespace TestSupport
