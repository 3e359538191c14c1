#include "game/Interfaces/Voyage/SailFeedback.h"

#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelTime.h"
#include "game/Gameplay/NauticalController.h"
#include "game/Gameplay/VoyageDay.h"
#include "game/Tools/AudioManager.h"
#include "game/Tools/VibrationManager.h"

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
    return nautical->GetWearRatioWithAngle(angle, day, weatherIndex) +
           Gameplay::VoyageDay::Library().m_SailFlogWear *
               nautical->GetFlogRatioWithAngle(angle, day, weatherIndex);
}

} // namespace Brelto::Tidewake::Interfaces
