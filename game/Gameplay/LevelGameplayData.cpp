/*
 * Runs one voyage from departure to result. Initialization prepares the other voyage singletons,
 * and the end of the start animation unlocks play, taking up a kept voyage if one is pending.
 * UpdateGameplay then either replays the time away in slices through CatchUp or takes one ordinary
 * step. Both go through Sail, which moves clock, fuel and distance, recomputes the speed and ends
 * the voyage once no miles are left. Finished settles the result, and m_Lock holds the voyage
 * still before the start and after the end.
 */
#include "game/Gameplay/LevelGameplayData.h"

#include "engine/Time/Time.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/CurrentManager.h"
#include "game/Gameplay/LevelBoat.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelElements.h"
#include "game/Gameplay/LevelEndAnimation.h"
#include "game/Gameplay/LevelEnvironment.h"
#include "game/Gameplay/LevelFuel.h"
#include "game/Gameplay/LevelHarborController.h"
#include "game/Gameplay/LevelStartAnimation.h"
#include "game/Gameplay/LevelTime.h"
#include "game/Gameplay/NauticalManager.h"
#include "game/Gameplay/SateliteController.h"
#include "game/Gameplay/VoyageDay.h"
#include "game/Gameplay/VoyageKeeper.h"
#include "game/Gameplay/WeatherManager.h"
#include "game/Interfaces/Voyage/LevelCanvas.h"
#include "game/Interfaces/Voyage/MainActionController.h"
#include "game/Interfaces/Voyage/SOSYesButton.h"
#include "game/Tools/Distance.h"

#include <algorithm>
#include <chrono>

namespace Brelto::Tidewake::Gameplay
{

void LevelGameplayData::SetAnimations(LevelStartAnimation* start, LevelEndAnimation* end)
{
    m_LevelStartAnimation = start != nullptr ? start->SelfRef<LevelStartAnimation>() : nullptr;
    m_LevelEndAnimation = end != nullptr ? end->SelfRef<LevelEndAnimation>() : nullptr;
}

void LevelGameplayData::SetHarborController(LevelHarborController* harbors)
{
    m_LevelHarborController = harbors != nullptr ? harbors->SelfRef<LevelHarborController>() : nullptr;
}

void LevelGameplayData::Initialization()
{
    // Stays locked until the start animation has finished; meanwhile UpdateGameplay moves only the
    // environment.
    m_Lock = true;
    m_IsFinished = false;
    m_KeptSettings.reset();
    m_CatchUpLeft = m_CatchUpTotal = 0.0f;
    m_CatchUpStart.reset();
    m_CatchUpBar = false;
    m_CatchUpFrames = 0;
    m_Statement = {};
    m_Tutorial = false;
    if (auto* nautical = NauticalManager::Instance())
    {
        nautical->Initialization();
    }
    if (auto* weather = WeatherManager::Instance())
    {
        weather->Initialization();
    }
    if (auto* current = CurrentManager::Instance())
    {
        current->Initialization();
    }
    if (auto* boat = LevelBoat::Instance())
    {
        boat->Initialization();
    }
    if (auto* time = LevelTime::Instance())
    {
        time->Initialization();
    }
    if (auto* fuel = LevelFuel::Instance())
    {
        fuel->Initialization();
    }
    if (auto* elements = LevelElements::Instance())
    {
        elements->Initialization();
    }
    if (auto* environment = LevelEnvironment::Instance())
    {
        environment->Initialization();
    }
    const Journeys::JourneyScriptableObject* journey = LevelDestination::GetJourney();
    if (auto* satelite = SateliteController::Instance())
    {
        satelite->Initialization(journey);
    }

    // A pair of harbours without a journey sails no distance and arrives at once instead of failing.
    const float kilometres = journey != nullptr ? journey->m_JourneyDistance : 0.0f;
    m_InitialeMilesValue = m_MilesValue = Tools::Distance::KilometresToMiles(kilometres);
    m_SpeedValue = m_EngineSpeed = m_StructureSpeed = m_FrontSailSpeed = m_MainSailSpeed = 0.0f;
    m_AllEngineActivated = false;
    m_SpeedRatio = VoyageDay::Library().GetTimeDaySecondRatio();

    if (auto* harbors = m_LevelHarborController.Get())
    {
        harbors->Initialization();
    }

    // The four speed handlers only store the last value announced. ComputeSpeed combines them once
    // per step, so the order in which the elements report within a frame does not matter.
    m_EngineSpeedSubscription = LevelEngineElements::OnKnotSpeedChanged.Subscribe(
        [this](float knotSpeed, bool allEngineActivated)
        {
            m_EngineSpeed = knotSpeed;
            m_AllEngineActivated = allEngineActivated;
        },
        this);
    m_StructureSpeedSubscription = LevelStructureElements::OnKnotSpeedChanged.Subscribe(
        [this](float knotSpeed) { m_StructureSpeed = knotSpeed; }, this);
    m_FrontSailSpeedSubscription = LevelFrontSailElements::OnKnotSpeedChanged.Subscribe(
        [this](float knotSpeed) { m_FrontSailSpeed = knotSpeed; }, this);
    m_MainSailSpeedSubscription = LevelMainSailElements::OnKnotSpeedChanged.Subscribe(
        [this](float knotSpeed) { m_MainSailSpeed = knotSpeed; }, this);
    m_SOSSubscription =
        Interfaces::SOSYesButton::OnButtonClicked.Subscribe([this] { Finished(false); }, this);

    // The start animation may finish at once, so the speed subscriptions above are in place before it runs.
    if (auto* start = m_LevelStartAnimation.Get())
    {
        m_StartAnimationSubscription =
            start->OnAnimationFinished.Subscribe([this] { LevelStartAnimation_OnAnimationFinished(); }, this);
        start->StartRoutine(start->CO_StartAnimation());
    }
    else
    {
        LevelStartAnimation_OnAnimationFinished();
    }
}

void LevelGameplayData::LevelStartAnimation_OnAnimationFinished()
{
    m_StartAnimationSubscription.Reset();
    // A voyage kept from an earlier run takes up where it was left: distance, clock, tank and settings.
    const auto kept = m_Tutorial ? std::nullopt : VoyageKeeper::TakePending();
    if (kept)
    {
        // The starting distance is restored too, so that Progress still measures the whole voyage:
        // 100 miles at departure with 40 left gives 0.6, where restarting from the 40 would give
        // 0.
        m_InitialeMilesValue = kept->m_InitialMiles;
        m_MilesValue = kept->m_MilesLeft;
        m_CatchUpLeft = m_CatchUpTotal = VoyageKeeper::SecondsAway(*kept);
        m_CatchUpMiles = m_MilesValue;
        m_CatchUpStart.reset();
        m_CatchUpBar = false;
        m_CatchUpFrames = 0;
        if (auto* time = LevelTime::Instance())
        {
            time->Resume(kept->m_ClockSeconds, kept->m_ClockDays);
        }
        if (auto* fuel = LevelFuel::Instance())
        {
            fuel->Resume(kept->m_Fuel);
        }
    }
    m_SinceKept = 0.0f;
    OnValueInitialized.Invoke(m_MilesValue, m_SpeedValue);
    m_Lock = false;
    // The controls take their settings on the first frame the voyage screen shows them unlocked.
    m_KeptSettings = kept;
}

void LevelGameplayData::RestoreKeptSettings()
{
    // The screen resets its controls as it shows: the settings go in after that.
    const auto* canvas = GetScene().FindObjectOfType<Interfaces::LevelCanvas>();
    auto* controls = GetScene().FindObjectOfType<Interfaces::MainActionController>();
    // Until both the active canvas and the controls are found, the settings stay in m_KeptSettings
    // and UpdateGameplay tries again on the next frame.
    if (canvas != nullptr && canvas->IsActive() && controls != nullptr)
    {
        controls->RestoreSettings(*m_KeptSettings);
        m_KeptSettings.reset();
    }
}

void LevelGameplayData::Keep() const
{
    if (!m_Lock && !m_IsFinished && !m_Tutorial && m_CatchUpLeft <= 0.0f)
    {
        VoyageKeeper::Save(*this);
    }
}

// Gives no estimate while the voyage is locked, finished, a tutorial, not moving forward or
// already there. At 10 knots and a ratio of 360 the boat covers 10 / 3600 * 360 = 1 mile a second,
// so 50 miles left means 50 seconds.
std::optional<float> LevelGameplayData::SecondsToArrival() const
{
    // The distance falls by speed / 3600 * ratio a second (UpdateGameplay).
    const float perSecond = m_SpeedValue / 3600.0f * m_SpeedRatio;
    if (m_Lock || m_IsFinished || m_Tutorial || perSecond <= 0.0f || m_MilesValue <= 0.0f)
    {
        return std::nullopt;
    }
    return m_MilesValue / perSecond;
}

float LevelGameplayData::CatchUpProgress() const
{
    if (m_CatchUpTotal <= 0.0f)
    {
        return 1.0f;
    }
    // Takes whichever is further along, the time replayed or the miles covered, because arriving
    // can end the catch-up before the time away is used up. With 750 of 1000 seconds left and 80
    // miles down to 40, time gives 0.25 and miles 0.5, so the result is 0.5.
    const float time = 1.0f - m_CatchUpLeft / m_CatchUpTotal;
    const float miles = m_CatchUpMiles > 0.0f ? 1.0f - m_MilesValue / m_CatchUpMiles : 0.0f;
    return std::clamp(std::max(time, miles), 0.0f, 1.0f);
}

float LevelGameplayData::Progress() const
{
    // A voyage of no distance counts as complete, which also avoids dividing by zero.
    return m_InitialeMilesValue > 0.0f ? 1.0f - m_MilesValue / m_InitialeMilesValue : 1.0f;
}

void LevelGameplayData::UpdateGameplay()
{
    if (auto* environment = LevelEnvironment::Instance())
    {
        environment->ManualUpdate();
    }
    if (m_Lock)
    {
        return;
    }
    if (m_KeptSettings)
    {
        RestoreKeptSettings();
    }
    // Catching up waits for the kept settings, since the time away would otherwise be sailed with
    // the controls as the screen reset them. The return keeps this frame's ordinary step from
    // being added on top.
    if (m_CatchUpLeft > 0.0f && !m_KeptSettings)
    {
        CatchUp();
        return;
    }
    Sail();
}

void LevelGameplayData::CatchUp()
{
    // A slice of the time away each frame, so that the screen stays alive while the voyage catches up.
    const auto start = std::chrono::steady_clock::now();
    if (!m_CatchUpStart)
    {
        m_CatchUpStart = start;
    }
    auto* controls = GetScene().FindObjectOfType<Interfaces::MainActionController>();
    ++m_CatchUpFrames;
    int steps = 0;
    // Stops at the first of four limits: no time left, voyage finished, step count reached (0
    // means no such limit) or time budget spent. The clock is checked between steps, so one slow
    // step can run past the budget.
    while (m_CatchUpLeft > 0.0f && !m_IsFinished &&
           (s_CatchUpStepsPerFrame == 0 || steps < s_CatchUpStepsPerFrame) &&
           std::chrono::steady_clock::now() - start <
               std::chrono::milliseconds(CATCH_UP_MILLISECONDS_PER_FRAME))
    {
        ++steps;
        // The last step takes just the remainder: were the step 2 seconds, 5 seconds away would be
        // sailed as 2, 2 and 1. The scope lives to the end of the loop body, so Sail and the
        // controls' update run under the same step.
        const float step = std::min(CATCH_UP_STEP, m_CatchUpLeft);
        m_CatchUpLeft -= step;
        const Engine::Time::StepScope scope(step);
        Sail();
        // The parts wear as they would have on screen.
        if (controls != nullptr && !m_IsFinished)
        {
            controls->ManualUpdate();
        }
    }
    // The bar shows once the whole catch-up, at the pace of the frames so far, is expected to take longer
    // than a second: of the wall time, or of paced frames when the frames run faster than a window's.
    const double done = CatchUpProgress();
    // Dividing the time spent by the share done estimates the whole: 0.5 seconds for a quarter of
    // the way predicts 2 seconds. A share of zero is skipped as it allows no estimate, and once
    // shown the bar is not reconsidered.
    if (!m_CatchUpBar && m_CatchUpLeft > 0.0f && !m_IsFinished && done > 0.0)
    {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - *m_CatchUpStart;
        const double spent = std::max(elapsed.count(), m_CatchUpFrames * PACED_FRAME_SECONDS);
        // Not before a quarter of a second: a catch-up over by then never flashes its bar.
        m_CatchUpBar = spent >= CATCH_UP_BAR_DELAY && spent / done > CATCH_UP_BAR_SECONDS;
    }
    if (m_CatchUpLeft <= 0.0f)
    {
        m_CatchUpLeft = 0.0f;
        m_SinceKept = 0.0f;
        // Caught up: the next kill starts from here. Until now the snapshot taken before the game went away
        // stands, so a kill during the catch-up only makes the next start catch up again from it.
        Keep();
    }
}

void LevelGameplayData::Sail()
{
    // In a tutorial the clock, the tank and the distance stand still, while the speed is still
    // computed and announced.
    if (!m_Tutorial)
    {
        if (auto* time = LevelTime::Instance())
        {
            time->ManualUpdate();
        }
        if (auto* fuel = LevelFuel::Instance())
        {
            fuel->ManualUpdate();
        }
    }
    if (auto* satelite = SateliteController::Instance())
    {
        satelite->ManualUpdate(Progress());
    }
    if (!m_Tutorial)
    {
        // The distance moves with the speed of the previous frame.
        m_MilesValue = m_MilesValue + (m_SpeedValue / -3600.0f) * m_SpeedRatio * Engine::Time::DeltaTime();
    }
    // Follows the distance update, so a control changed now moves the boat from the next step on.
    // The harbours below get the progress after this step's move, the satelite above the one
    // before it.
    ComputeSpeed();
    if (auto* harbors = m_LevelHarborController.Get())
    {
        harbors->ManualUpdate(Progress());
    }
    if (m_MilesValue > 0.0f)
    {
        OnDistanceValueChanged.Invoke(m_MilesValue);
        OnSpeedValueChanged.Invoke(m_SpeedValue);
        m_SinceKept += Engine::Time::DeltaTime();
        // The interval counts simulated time and also grows during a catch-up, when nothing is
        // saved; CatchUp sets it back to zero at its end.
        if (m_SinceKept >= VoyageKeeper::SAVE_INTERVAL && m_CatchUpLeft <= 0.0f)
        {
            m_SinceKept = 0.0f;
            Keep();
        }
    }
    else
    {
        // The last step can carry the distance below zero, so listeners are given a plain 0 before
        // the win is settled.
        OnDistanceValueChanged.Invoke(0.0f);
        OnSpeedValueChanged.Invoke(0.0f);
        Finished(true);
    }
}

// Sails and engines drive the boat, and an engine sharing the work with a sail is scaled by the
// sail ratio even when all engines run. Structure speed counts only while something drives: sail
// 4, engine 10 and a ratio of 0.5 would give 9, and structure -1 makes it 8. With no drive it is
// ignored, so gear alone cannot move the boat.
void LevelGameplayData::ComputeSpeed()
{
    const float sail = m_FrontSailSpeed + m_MainSailSpeed;
    float engine = m_EngineSpeed;
    if (sail > 0.0f)
    {
        engine = m_EngineSpeed * ENGINE_AND_SAIL_ACTIVATED_SPEED_RATIO;
    }
    else if (m_AllEngineActivated)
    {
        engine = m_EngineSpeed * ALL_ENGINE_ACTIVATED_SPEED_RATIO;
    }
    const float moving = sail + engine;
    m_SpeedValue = moving > 0.0f ? moving + m_StructureSpeed : moving;
}

void LevelGameplayData::Finished(bool win)
{
    // Arrival and the SOS button can both end the voyage; the first one counts. The flag is set
    // before any event goes out, so a listener that calls back in here changes nothing.
    if (m_IsFinished)
    {
        return;
    }
    m_IsFinished = true;
    m_Lock = true;
    const float travelled = m_InitialeMilesValue - m_MilesValue;
    const LevelFuel* fuel = LevelFuel::Instance();
    const float fuelUsed = fuel != nullptr ? fuel->FuelUsed() : 0.0f;
    const LevelBoat* boat = LevelBoat::Instance();
    // Settled before OnFinished is raised, so listeners already find the statement filled. Without
    // a boat, -1 goes in as its ID.
    m_Statement = VoyageSettlement::Settle(win, travelled, fuelUsed, boat != nullptr ? boat->BoatID() : -1);
    OnFinished.Invoke(win);
    OnSendValue.Invoke(win, travelled, fuelUsed);
    // A lost voyage closes at once. A win first brings the harbour in and plays the end animation,
    // and the level closes when that reports its end.
    if (!win)
    {
        OnLevelClosed.Invoke(false);
        return;
    }
    if (auto* harbors = m_LevelHarborController.Get())
    {
        harbors->Stop();
    }
    if (auto* end = m_LevelEndAnimation.Get())
    {
        // Subscribed before the routine starts: an animation that finished at once would otherwise
        // go unheard, and OnLevelClosed would not be raised.
        m_EndAnimationSubscription =
            end->OnAnimationFinished.Subscribe([this] { LevelEndAnimation_OnAnimationFinished(); }, this);
        end->StartRoutine(end->CO_StartAnimation());
    }
    else
    {
        LevelEndAnimation_OnAnimationFinished();
    }
}

void LevelGameplayData::LevelEndAnimation_OnAnimationFinished()
{
    m_EndAnimationSubscription.Reset();
    OnLevelClosed.Invoke(true);
}

void LevelGameplayData::Stop()
{
    // Halts the voyage without settling it: m_IsFinished is left alone and no result is announced.
    // UpdateGameplay may still be called and then moves only the environment.
    m_Lock = true;
    if (auto* satelite = SateliteController::Instance())
    {
        satelite->Stop();
    }
    m_EngineSpeedSubscription.Reset();
    m_StructureSpeedSubscription.Reset();
    m_FrontSailSpeedSubscription.Reset();
    m_MainSailSpeedSubscription.Reset();
    m_SOSSubscription.Reset();
}

} // namespace Brelto::Tidewake::Gameplay
