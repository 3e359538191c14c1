/*
 * Shows a refusal message for a limited time. Refuse sets the text, shows the root and starts a
 * countdown, which Update runs down each frame until Hide takes the message away.
 */
#include "game/Interfaces/Kit/PurchaseNotice.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Localization.h"
#include "engine/Time/Time.h"
#include "engine/UI/Text.h"
#include "game/Tools/AudioManager.h"
#include "game/Tools/VibrationManager.h"

namespace Brelto::Tidewake::Interfaces
{

void PurchaseNotice::Refuse(const std::string& key)
{
    // The key and the count are kept even when no text or root is there, and Hide doesn't reset
    // them.
    m_LastKey = key;
    ++m_RefusalCount;
    if (Engine::UI::Text* text = m_Text.Get())
    {
        text->m_Text = Engine::Localization::Instance().GetString(key);
    }
    if (Engine::GameObject* root = m_Root.Get())
    {
        root->SetActive(true);
    }
    // A new refusal while one shows restarts the full time instead of adding to it.
    m_TimeLeft = SHOW_SECONDS;
    if (auto* audio = Tools::AudioManager::Instance())
    {
        audio->PlayAudio(Data::AudioID::Drop);
    }
    Tools::VibrationManager::HeavyImpact();
}

void PurchaseNotice::Hide()
{
    m_TimeLeft = 0.0f;
    if (Engine::GameObject* root = m_Root.Get())
    {
        root->SetActive(false);
    }
}

void PurchaseNotice::Update()
{
    // Zero means nothing is counting down, so Hide isn't called again on every idle frame.
    if (m_TimeLeft <= 0.0f)
    {
        return;
    }
    m_TimeLeft -= Engine::Time::DeltaTime();
    if (m_TimeLeft <= 0.0f)
    {
        Hide();
    }
}

bool PurchaseNotice::IsShown() const
{
    const Engine::GameObject* root = m_Root.Get();
    return root != nullptr && root->IsActiveSelf();
}

} // namespace Brelto::Tidewake::Interfaces
