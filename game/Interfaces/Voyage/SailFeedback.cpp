/*
 * Shared helpers for the sail controls: the tick, and the wind figures for an angle and a weather
 * index. They keep no state and look up the level's objects on each call; the ratios read directly
 * from the nautical controller fall back to zero without one.
 */
#include "game/Interfaces/Voyage/SailFeedback.h"

#include "engine/Math/Mathf.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelTime.h"
#include "game/Gameplay/NauticalController.h"
#include "game/Gameplay/VoyageDay.h"
#include "game/Tools/AudioManager.h"
#include "game/Tools/VibrationManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

void SailFeedback::PlayTick()
{
    if (auto* audio = Tools::AudioManager::Instance())
    {
        audio->PlayAudio(Data::AudioID::Drop);
    }
    Tools::VibrationManager::MediumImpact();
}

int SailFeedback::FinishDayCount()
{
    const auto* time = Gameplay::LevelTime::Instance();
    return time != nullptr ? time->FinishDayCount() : 0;
}

float SailFeedback::KnotSpeedRatio(float angle, int weatherIndex)
{
    const auto* nautical = Gameplay::NauticalController::Instance();
    return nautical != nullptr ? nautical->GetKnotSpeedRatioWithAngle(angle, FinishDayCount(), weatherIndex)
                               : 0.0f;
}

float SailFeedback::WearRatio(float angle, int weatherIndex)
{
    const auto* nautical = Gameplay::NauticalController::Instance();
    return nautical != nullptr ? nautical->GetWearRatioWithAngle(angle, FinishDayCount(), weatherIndex)
                               : 0.0f;
}

float SailFeedback::SailWearRatio(float angle, int weatherIndex)
{
    const auto* nautical = Gameplay::NauticalController::Instance();
    if (nautical == nullptr)
    {
        return 0.0f;
    }
    const int day = FinishDayCount();
    // An angle wear of 0.2 with a flogging wear of 0.5 and a flogging ratio of 0.4 gives 0.2 + 0.5
    // x 0.4 = 0.4.
    return nautical->GetWearRatioWithAngle(angle, day, weatherIndex) +
           Gameplay::VoyageDay::Library().m_SailFlogWear *
               nautical->GetFlogRatioWithAngle(angle, day, weatherIndex);
}

float SailFeedback::DrawShare(float angle, int weatherIndex)
{
    float best = 0.0f;
    // Tries the 181 whole degrees from -180 to 0, so every call costs that many lookups.
    for (int whole = -180; whole <= 0; ++whole)
    {
        best = std::max(best, KnotSpeedRatio(static_cast<float>(whole), weatherIndex));
    }
    // Also the case without a nautical controller, where each speed ratio is zero.
    if (best <= 0.0f)
    {
        return 1.0f;
    }
    // A speed ratio of 0.6 against a best of 0.8 gives 0.75. An angle between two whole degrees
    // may beat the best one found, hence the clamp.
    return Engine::Mathf::Clamp01(KnotSpeedRatio(angle, weatherIndex) / best);
}

} // namespace Brelto::Tidewake::Interfaces
