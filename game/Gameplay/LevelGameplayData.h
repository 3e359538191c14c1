#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Game/BaseGameplayData.h"
#include "game/Gameplay/VoyageSettlement.h"
#include "game/Gameplay/VoyageSnapshot.h"

#include <chrono>
#include <optional>

namespace Brelto::Tidewake::Gameplay
{

class LevelStartAnimation;
class LevelEndAnimation;
class LevelHarborController;

// The voyage: it owns the remaining distance and the boat's speed, runs the clock and the tank, decides
// when the voyage is won (the distance reaches 0) or lost (the distress call is confirmed) and tells the
// rest of the game through its static events.
class LevelGameplayData : public Game::BaseGameplayData
{
public:
    static constexpr float ENGINE_AND_SAIL_ACTIVATED_SPEED_RATIO = 0.5f;
    static constexpr float ALL_ENGINE_ACTIVATED_SPEED_RATIO = 0.7f;
    // The step the time away is sailed in (the autopilot's frame) and the wall time a frame gives to it.
    static constexpr float CATCH_UP_STEP = 0.2f;
    static constexpr int CATCH_UP_MILLISECONDS_PER_FRAME = 25;
    // A catch-up expected to last longer than this many real seconds shows its progress bar; a frame lasts
    // at least PACED_FRAME_SECONDS in a window (a headless run plays its frames faster than that).
    static constexpr double CATCH_UP_BAR_SECONDS = 1.0;
    static constexpr double PACED_FRAME_SECONDS = 1.0 / 60.0;
    static constexpr double CATCH_UP_BAR_DELAY = 0.25;

    // (miles, knots) once the start animation has finished.
    static inline Engine::Event<float, float> OnValueInitialized;
    static inline Engine::Event<float> OnDistanceValueChanged;
    static inline Engine::Event<float> OnSpeedValueChanged;
    static inline Engine::Event<bool> OnFinished;
    // (win, miles travelled, fuel used), right after OnFinished; the voyage is already paid and booked
    // (`Statement()`).
    static inline Engine::Event<bool, float, float> OnSendValue;
    static inline Engine::Event<bool> OnLevelClosed;

    LevelGameplayData() : BaseGameplayData(Data::StateType::Level) {}

    void SetAnimations(LevelStartAnimation* start, LevelEndAnimation* end);
    void SetHarborController(LevelHarborController* harbors);

    void Initialization() override;
    void UpdateGameplay() override;
    void Stop() override;

    void ManageTutorial(bool isActive) { m_Tutorial = isActive; }
    void ComputeSpeed();
    // Ends the voyage once and settles it (`VoyageSettlement`) before telling anyone: a later call (a second
    // distress confirmation, one on the finishing frame) is ignored, so nothing is paid or dated twice.
    void Finished(bool win);
    // What the finished voyage paid.
    const VoyageStatement& Statement() const { return m_Statement; }

    float InitialeMilesValue() const { return m_InitialeMilesValue; }
    float MilesValue() const { return m_MilesValue; }
    float SpeedValue() const { return m_SpeedValue; }
    float SpeedRatio() const { return m_SpeedRatio; }
    bool IsLocked() const { return m_Lock; }
    bool IsFinished() const { return m_IsFinished; }
    // True while the time the game was away is being sailed.
    bool IsCatchingUp() const { return m_CatchUpLeft > 0.0f; }
    // Part of the catch-up done, 0 to 1: of the time away, or of the miles that were left, whichever ends
    // it first.
    float CatchUpProgress() const;
    // True while a catch-up that takes longer than CATCH_UP_BAR_SECONDS runs: its progress bar shows.
    bool ShowsCatchUpBar() const { return m_CatchUpBar && IsCatchingUp() && !m_IsFinished; }
    // At most this many catch-up steps a frame, besides its wall time (a slower device, in a test); 0 for
    // no such limit.
    static void SetCatchUpStepsPerFrame(int steps) { s_CatchUpStepsPerFrame = steps < 0 ? 0 : steps; }
    bool IsTutorial() const { return m_Tutorial; }
    // Real seconds until the arrival at the present speed; nothing when the boat lies still or no voyage
    // runs.
    std::optional<float> SecondsToArrival() const;
    // Part of the journey sailed, 0 to 1 (1 for a journey without length).
    float Progress() const;

    // Keeps the voyage in the saved game now (a pause, a quit), when it runs.
    void Keep() const;

    void LevelStartAnimation_OnAnimationFinished();
    void RestoreKeptSettings();
    // One step of the voyage: clock, tank, distance, speed, arrival.
    void Sail();
    // The time away sailed headless, in steps of CATCH_UP_STEP, a slice each frame.
    void CatchUp();
    void LevelEndAnimation_OnAnimationFinished();

private:
    Engine::Ref<LevelStartAnimation> m_LevelStartAnimation;
    Engine::Ref<LevelEndAnimation> m_LevelEndAnimation;
    Engine::Ref<LevelHarborController> m_LevelHarborController;
    float m_InitialeMilesValue = 0.0f;
    float m_MilesValue = 0.0f;
    float m_SpeedValue = 0.0f;
    float m_SpeedRatio = 0.0f;
    float m_EngineSpeed = 0.0f;
    float m_StructureSpeed = 0.0f;
    float m_FrontSailSpeed = 0.0f;
    float m_MainSailSpeed = 0.0f;
    bool m_AllEngineActivated = false;
    bool m_Lock = true;
    bool m_Tutorial = false;
    bool m_IsFinished = false;
    // Seconds of play since the voyage was last kept in the saved game.
    float m_SinceKept = 0.0f;
    // The sails' and engines' settings of a voyage taken up again, until the controls take them.
    std::optional<VoyageSnapshot> m_KeptSettings;
    // Seconds of the time the game was away still to sail.
    float m_CatchUpLeft = 0.0f;
    // The whole time away, when its first slice started, and whether its bar shows.
    float m_CatchUpTotal = 0.0f;
    float m_CatchUpMiles = 0.0f;
    std::optional<std::chrono::steady_clock::time_point> m_CatchUpStart;
    bool m_CatchUpBar = false;
    int m_CatchUpFrames = 0;
    static inline int s_CatchUpStepsPerFrame = 0;
    VoyageStatement m_Statement;

    Engine::Subscription m_StartAnimationSubscription;
    Engine::Subscription m_EndAnimationSubscription;
    Engine::Subscription m_EngineSpeedSubscription;
    Engine::Subscription m_StructureSpeedSubscription;
    Engine::Subscription m_FrontSailSpeedSubscription;
    Engine::Subscription m_MainSailSpeedSubscription;
    Engine::Subscription m_SOSSubscription;
};

} // namespace Brelto::Tidewake::Gameplay
