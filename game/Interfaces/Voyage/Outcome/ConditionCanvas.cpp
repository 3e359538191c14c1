/*
 * Shows or hides an outcome screen with its entrance animation and greeting sound. A call that
 * would not change the active state returns at once, so repeated calls neither restart the
 * animation nor replay the sound.
 */
#include "game/Interfaces/Voyage/Outcome/ConditionCanvas.h"

#include "game/Tools/AnimationController.h"
#include "game/Tools/AudioManager.h"

namespace Brelto::Tidewake::Interfaces
{

void ConditionCanvas::Show()
{
    if (IsActive())
    {
        return;
    }
    BaseInterface::Show();
    if (auto* animation = m_ShowAnimation.Get())
    {
        animation->Initialization(true);
    }
    if (auto* audio = Tools::AudioManager::Instance())
    {
        audio->PlayAudio(Sound());
    }
}

void ConditionCanvas::Hide()
{
    if (!IsActive())
    {
        return;
    }
    if (auto* animation = m_ShowAnimation.Get())
    {
        animation->Stop();
    }
    BaseInterface::Hide();
}

} // namespace Brelto::Tidewake::Interfaces
